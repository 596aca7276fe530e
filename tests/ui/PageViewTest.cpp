/*
 * Checks a pager whose pages stand side by side, one page width apart, and move together as a row.
 * A swipe drags the row; the release picks a page, and a tween then aligns the row with it. The
 * tests count two callbacks: one for each release and one for each finished movement. With the
 * current page c and the row at rest, page i stands at 600 * (i - c), which is the rule most
 * checks come back to.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/PageView.h"

namespace zefUI::testing {
namespace {

/// Three pages under a pager 600 wide, the first one current.
class PageViewTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Object* pagerObj = element(canvas, "pager", {0, 0}, {600, 400});
        // Kept off until the fields and the three pages are in place, so the pager becomes active
        // with its whole row.
        pagerObj->setActive(false);
        pager = pagerObj->addComponent<PageView>();
        pager->pagesPosY = -10;
        pager->mBlackCover = true;
        for (int i = 0; i < 3; ++i) {
            engine::Object* page = element(pagerObj, "page " + std::to_string(i), {0, 0}, {600, 400});
            page->addComponent<engine::Image>();
            // A child for the black cover test, which checks that the cover switches off what
            // stands on a page as well as its picture.
            element(page, "stage", {0, 0}, {100, 100});
            pager->mPages.emplace_back(page);
        }
        pagerObj->setActive(true);
        pager->ScrollCompleteCallBack.add([this] { ++ended; });
        pager->dragCalcel.add([this] { ++cancels; });
    }

    // Only for an index that exists: PageAtIndex gives null beyond the last page.
    float x(int page) const { return pager->PageAtIndex(page)->transform().localPosition().x; }
    /// A press at x0 and a drag to x1 over several events, then the release there.
    void swipe(float x0, float x1) {
        pager->onPointerDown(pointer({x0, 270}, {x0, 270}));
        for (int k = 1; k <= 4; ++k) {
            const float at = x0 + (x1 - x0) * k / 4;
            // The press position stays at x0 while the finger moves in four equal steps, as in a
            // real drag; a swipe from 480 to 280 passes 430, 380 and 330.
            pager->onDrag(pointer({at, 270}, {x0, 270}));
        }
        pager->onPointerUp(pointer({x1, 270}, {x0, 270}));
    }

    PageView* pager = nullptr;
    int ended = 0;
    int cancels = 0;
};

TEST_F(PageViewTest, PagesStandOnePageWideFromTheCurrentOne) {
    EXPECT_EQ(x(0), 0);
    EXPECT_EQ(x(1), 600);
    EXPECT_EQ(x(2), 1200);
    EXPECT_EQ(pager->PageAtIndex(2)->transform().localPosition().y, -10);
    pager->setCurrentPage(2);
    EXPECT_EQ(x(0), -1200);
    EXPECT_EQ(x(2), 0);
}

TEST_F(PageViewTest, AThirdOfAPageOrMoreTurnsItAndLessSnapsBack) {
    struct Case {
        int from;
        float dx;
        int to;
        // How long the row moves after the release: 0.3 s when the drag reached a third of a page,
        // even if there is no page to turn to, and 0.2 s for a shorter one.
        float time;
    };
    const Case cases[] = {
        {0, -200, 1, 0.3f},  // exactly a third to the left: the next page
        {1, 250, 0, 0.3f},   // to the right: the previous one
        {0, -199, 0, 0.2f},  // short of a third: back
        {2, -400, 2, 0.3f},  // no page to the right of the last: it stays
        {0, 300, 0, 0.3f},   // nor to the left of the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.dx));
        pager->setCurrentPage(c.from);
        // Taken after setCurrentPage and compared as differences, so that each case stands apart
        // from those before it.
        const int endedBefore = ended, cancelsBefore = cancels;
        swipe(480, 480 + c.dx);
        EXPECT_EQ(cancels, cancelsBefore + 1) << "every release is reported";
        // The index changes at the release, while the pages are still on their way.
        EXPECT_EQ(pager->getCuuentPageIdx(), c.to);
        run(c.time - 0.04f);
        EXPECT_EQ(ended, endedBefore) << "still moving";
        // With the run above this makes 16 frames, or 0.32 s, for a movement of 0.3 s: just past
        // its end.
        run(0.06f);
        EXPECT_EQ(ended, endedBefore + 1);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(x(i), 600.0f * (i - c.to), 0.01f) << "page " << i;
    }
}

TEST_F(PageViewTest, APressDuringAPageTweenStillEndsWithTheRowAligned) {
    pager->toPage(1);
    run(0.1f);  // halfway to page 1
    // These bounds prove that the press really comes in the middle of the tween; otherwise the
    // test would pass without trying it.
    ASSERT_GT(x(0), -600);
    ASSERT_LT(x(0), 0);
    swipe(480, 470);  // a small drag from where the pages stopped
    run(0.3f);
    // toPage had already made page 1 current, so the short drag of 10 snaps back to page 1 and not
    // to page 0, where the row came from.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(x(i), 600.0f * (i - 1), 0.01f) << "page " << i;
}

TEST_F(PageViewTest, ToPageOutsideThePagesDoesNothing) {
    pager->toPage(3);
    pager->toPage(-1);
    run(0.3f);
    // A refused call must not report an end either, or a listener would take it for a finished
    // turn.
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(x(0), 0);
    pager->toPage(2);
    run(0.22f);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(x(2), 0, 0.01f);
}

TEST_F(PageViewTest, TheBlackCoverHidesTheOtherPagesAndLeavesTheirChildrenOff) {
    // The press alone hides the other pages; no drag is needed.
    pager->onPointerDown(pointer({480, 270}, {480, 270}));
    EXPECT_EQ(pager->PageAtIndex(1)->getComponent<engine::Image>()->alpha(), 0);
    EXPECT_FALSE(pager->PageAtIndex(1)->findChild("stage")->activeSelf());
    EXPECT_TRUE(pager->PageAtIndex(0)->findChild("stage")->activeSelf());
    pager->onPointerUp(pointer({480, 270}, {480, 270}));
    run(0.12f);
    EXPECT_EQ(pager->PageAtIndex(1)->getComponent<engine::Image>()->alpha(), 1);
    EXPECT_FALSE(pager->PageAtIndex(1)->findChild("stage")->activeSelf());
}

TEST_F(PageViewTest, PagesAddedAndInsertedFollowTheRow) {
    engine::Object* extra = element(canvas, "extra", {0, 0}, {600, 400});
    pager->addPage(extra);
    EXPECT_EQ(pager->getPageIndex(extra), 3);
    EXPECT_EQ(extra->transform().localPosition().x, 1800);
    pager->setCurrentPage(1);
    engine::Object* first = element(canvas, "first", {0, 0}, {600, 400});
    pager->insertPageAtIndex(first, 0);
    EXPECT_EQ(pager->getPageIndex(first), 0);
    // The inserted page takes the first slot at -600 and the others move one width to the right,
    // so the old first page now stands at 0. The fifth page is at -600 + 4 * 600 = 1800.
    EXPECT_EQ(x(0), -600) << "the row keeps its offset";
    EXPECT_EQ(x(4), 1800);
    EXPECT_EQ(pager->PageAtIndex(5), nullptr);
}

}  // namespace
}  // namespace zefUI::testing
