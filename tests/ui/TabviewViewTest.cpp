/*
 * Checks a list that keeps cell objects only for the rows in view and reuses them while it
 * scrolls. makeList builds a scroll view, a hidden template and a data source; the source asks the
 * list for a parked cell first and makes a new one only when there is none, and a counter records
 * how many were made. The tests move the offset directly or play a finger through the event
 * system, then look at which indices have a cell and where these stand. Cell i of height h has its
 * centre at -(h * i + h / 2) from the content's top.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/TabviewView.h"

namespace zefUI::testing {
namespace {

/// A list 200 x 300 in the middle of the canvas, its content a line along its top edge, and a data
/// source that counts the cells it makes.
class TabviewViewTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        addEventSystem();
    }

    ScrollList* makeList(TabviewView::Arrangement arrangement, engine::Vec2 listSize, engine::Vec2 cellSize,
                         int count) {
        engine::Object* listObj = element(canvas, "list", {0, 0}, listSize);
        // The picture is invisible but gives the list something for presses to land on.
        listObj->addComponent<engine::Image>()->setColor({0, 0, 0, 0});
        engine::Object* content = element(listObj, "content", {0, 0}, {0, 0});
        // Anchored to the whole top edge: the content's height is its sizeDelta.y, while its width
        // is the list's width plus sizeDelta.x. The size checks below depend on this.
        content->transform().rect().anchorMin = {0, 1};
        content->transform().rect().anchorMax = {1, 1};
        auto* scroll = listObj->addComponent<engine::ScrollRect>();
        scroll->setContent(content);
        scroll->setHorizontal(arrangement == TabviewView::Horizontal);
        scroll->setVertical(arrangement != TabviewView::Horizontal);
        // Without inertia the content stops where the finger or setOffSet leaves it, so positions
        // are exact.
        scroll->setInertia(false);
        engine::Object* templ = element(canvas, "cell", {0, 0}, cellSize);
        templ->addComponent<engine::Image>();
        templ->setActive(false);

        // The fields a view object would set, in place before the list wakes.
        listObj->setActive(false);
        auto* list = listObj->addComponent<ScrollList>();
        list->arrangement = arrangement;
        list->mCellItem = engine::Ref<engine::Object>(templ);
        list->mCellItemSize = cellSize;
        list->mCellItemNum = count;
        listObj->setActive(true);
        // The default source goes first, so that the count and the cells come from the callbacks
        // added here. Both must be in place before reloadData.
        list->removeDefaultSource();
        // Reads the field at every call, so a test can change mCellItemNum and reload.
        list->fCellNumber.add([list] { return list->mCellItemNum; });
        list->fcellAtIndex.add([this, list](TabviewView& tv, int idx) {
            // Must be tried before newCell: parked cells would otherwise pile up while new ones
            // are made at each step.
            engine::Object* cell = tv.dequeueCell();
            if (!cell) {
                cell = list->newCell();
                ++made;
            }
            cell->setName("cell " + std::to_string(idx));
            return cell;
        });
        list->reloadData();
        return list;
    }
    // An index without a cell gives null, so the result is the indices in view, in rising order.
    std::vector<int> liveIndices(const TabviewView& list) const {
        std::vector<int> out;
        for (int i = 0; i < list.cellCount(); ++i)
            if (list.getCellAtIdx(i)) out.push_back(i);
        return out;
    }

    int made = 0;
};

TEST_F(TabviewViewTest, AHundredItemsNeedOnlyTheCellsThatCanBeSeen) {
    ScrollList* list = makeList(TabviewView::Vertical, {200, 300}, {200, 100}, 100);
    EXPECT_EQ(liveIndices(*list), (std::vector<int>{0, 1, 2, 3})) << "cells 0 to 3 reach into the view";
    EXPECT_EQ(list->getCellAtIdx(2)->transform().localPosition(), (engine::Vec3{100, -250, 0}));

    // Small steps of half a cell, so that cells leave and enter one at a time. At 9650 the view
    // spans 9650 to 9950 and cuts through cells 96 to 99.
    for (float p = 0; p <= 9650; p += 50) list->setOffSet(p);
    EXPECT_LE(made, 6) << "cells are parked and reused, not made anew";
    EXPECT_EQ(liveIndices(*list), (std::vector<int>{96, 97, 98, 99}));
    EXPECT_EQ(list->getCellAtIdx(99)->transform().localPosition(), (engine::Vec3{100, -9950, 0}));
    const int total = list->content()->childCount();
    // Each child of the content is either live or parked; a cell that was in neither group would
    // be lost to reuse.
    EXPECT_EQ(total, list->liveCellCount() + list->parkedCellCount());
    for (int i = 0; i < total; ++i) {
        engine::Object* c = list->content()->child(i);
        if (list->getCellAtIdx(96) != c && list->getCellAtIdx(97) != c && list->getCellAtIdx(98) != c &&
            list->getCellAtIdx(99) != c) {
            // Parked cells stay active children of the content but are moved far out of sight.
            EXPECT_EQ(c->transform().localPosition(), (engine::Vec3{100000, 100000, 0}));
        }
    }

    for (float p = 9650; p >= 0; p -= 50) list->setOffSet(p);
    // Cell 3 begins at 300, exactly on the lower edge of the view. It counts as visible after a
    // reload but is parked when the list scrolls back, so the set at offset 0 depends on how the
    // list got there.
    EXPECT_EQ(liveIndices(*list), (std::vector<int>{0, 1, 2})) << "backwards, cell 3 at the edge is parked";
    EXPECT_LE(made, 6);
    EXPECT_FLOAT_EQ(list->content()->transform().rect().sizeDelta.y, 10000)
        << "the content is the sum of the cells";
}

TEST_F(TabviewViewTest, AFlingPastEveryLiveCellFillsTheViewAtTheCellsOwnSlots) {
    ScrollList* list = makeList(TabviewView::Vertical, {200, 300}, {200, 100}, 100);
    // One jump of 20 cells, so none of the cells that were live is still in view and the new ones
    // cannot be placed next to an old neighbour. Cell 20 belongs at -2050.
    list->setOffSet(2000);
    for (int i : {20, 21, 22, 23}) {
        ASSERT_NE(list->getCellAtIdx(i), nullptr) << i;
        EXPECT_FLOAT_EQ(list->getCellAtIdx(i)->transform().localPosition().y, -(100.0f * i + 50));
    }
}

TEST_F(TabviewViewTest, AHorizontalListNarrowerThanItsFirstCellPlacesTheSecondAfterIt) {
    ScrollList* list = makeList(TabviewView::Horizontal, {150, 100}, {200, 100}, 5);
    // A horizontal list scrolls with negative offsets. The view now spans 60 to 210, so 10 units
    // of cell 1, which begins at 200, come into sight.
    list->setOffSet(-60);
    ASSERT_NE(list->getCellAtIdx(1), nullptr);
    EXPECT_FLOAT_EQ(list->getCellAtIdx(1)->transform().localPosition().x, 300) << "S(1) + w/2";
    EXPECT_FLOAT_EQ(list->getCellAtIdx(1)->transform().localPosition().y, -50);
    // Five cells are 1000 wide, and the anchors already supply the list's own 150.
    EXPECT_FLOAT_EQ(list->content()->transform().rect().sizeDelta.x, 1000 - 150);
}

TEST_F(TabviewViewTest, ReloadingNoCellsDestroysThemAllAndKeepsTheContentSize) {
    ScrollList* list = makeList(TabviewView::Vertical, {200, 300}, {200, 100}, 10);
    const engine::Vec2 size = list->content()->transform().rect().sizeDelta;
    list->mCellItemNum = 0;
    list->reloadData();
    // Checked without running a frame: the cells have left the content by the time reloadData
    // returns.
    EXPECT_EQ(list->content()->childCount(), 0);
    EXPECT_EQ(list->liveCellCount(), 0);
    EXPECT_EQ(list->content()->transform().rect().sizeDelta, size);
}

TEST_F(TabviewViewTest, APressShrinksTheCellAndATapWithoutScrollingReportsIt) {
    ScrollList* list = makeList(TabviewView::Vertical, {200, 300}, {200, 100}, 10);
    std::vector<int> tapped, started;
    list->fcellTouched.add([&](engine::Object*, int idx) { tapped.push_back(idx); });
    list->fCellStartTouch.add(
        [&](engine::Vec2, engine::Vec2, engine::Object*, int idx) { started.push_back(idx); });
    int ended = 0;
    list->fCellEndTouch.add([&](engine::Vec2, engine::Vec2, engine::Object*) { ++ended; });

    const engine::Vec2 cell1 = screen({0, 0});  // the list's middle: cell 1 (100 to 200 from the top)
    press(1, cell1);
    EXPECT_EQ(started, std::vector<int>{1});
    EXPECT_FLOAT_EQ(list->getCellAtIdx(1)->transform().localScale().x, 0.9f);
    // No move event comes before the lift, so the list has not scrolled although the finger ends
    // 30 to the side.
    lift(1, cell1 + engine::Vec2{30, 0});
    EXPECT_EQ(tapped, std::vector<int>{1}) << "lifted anywhere, a press that did not scroll is a tap";
    EXPECT_FLOAT_EQ(list->getCellAtIdx(1)->transform().localScale().x, 1);

    press(1, cell1);
    // Moves of 10 up to 60 in all, enough for the scroll view to take the press over as a scroll.
    for (float dy = 10; dy <= 60; dy += 10) move(1, cell1 + engine::Vec2{0, dy});
    lift(1, cell1 + engine::Vec2{0, 60});
    EXPECT_EQ(tapped, std::vector<int>{1}) << "a press that scrolled the list is no tap";
    // The end of a touch is reported for both presses, the tap and the scroll.
    EXPECT_EQ(ended, 2);
    // The pressed cell must get its size back after a scroll too. All live cells are checked,
    // since a cell left at 0.9 would carry that scale into its next use.
    for (int i = 0; i < list->cellCount(); ++i)
        if (auto* c = list->getCellAtIdx(i)) {
            EXPECT_FLOAT_EQ(c->transform().localScale().x, 1) << i;
        }
}

TEST_F(TabviewViewTest, ScrollingCanBeSwitchedOffWhileACellIsDraggedOut) {
    ScrollList* list = makeList(TabviewView::Vertical, {200, 300}, {200, 100}, 10);
    list->disAbleScroll();
    EXPECT_FALSE(list->isScrollEnable());
    press(1, screen({0, 0}));
    // This short tap is enough to bring scrolling back, so a caller that wants it off for longer
    // has to call disAbleScroll again after each release.
    lift(1, screen({0, 0}));
    EXPECT_TRUE(list->isScrollEnable()) << "a release switches the scroll view back on";
}

}  // namespace
}  // namespace zefUI::testing
