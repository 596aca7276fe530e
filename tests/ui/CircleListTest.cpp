/*
 * Checks how a CircleList lays its cells along an arc, turns under a finger and settles after the
 * release. SetUp builds a list of 12 cells that starts at angle 0; the tests then hand it press,
 * drag and release events directly and run frames so that the turning can play out. The indices of
 * tapped cells collect in a vector, which shows whether a gesture counted as a tap. An upward drag
 * makes the angle negative and brings later cells forward: cell i is at the front when the angle
 * is -20 * i.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScreensFixture.h"
#include "ui/widgets/CircleList.h"

namespace zefUI::testing {
namespace {

/// A vertical arc of radius 400 in a list 200 x 300, cells 20 degrees apart.
class CircleListTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Object* listObj = element(canvas, "arc", {0, 0}, {200, 300});
        engine::Object* templ = element(canvas, "cell", {0, 0}, {120, 40});
        templ->addComponent<engine::Image>();
        templ->setActive(false);
        // The list is off while its template, step and radius are set, so it becomes active with
        // all of them in place. The count callback has to be there before reoadData lays out the
        // cells.
        listObj->setActive(false);
        list = listObj->addComponent<CircleList>();
        list->mObjectItem = engine::Ref<engine::Object>(templ);
        list->mDeltaAngle = 20;
        list->mRadius = 400;
        listObj->setActive(true);
        list->mGetCellNumber = [] { return 12; };
        list->fcellTouched = [this](engine::Object*, int idx) { tapped.push_back(idx); };
        list->reoadData(false);
    }
    // Leaves the finger down; a test that wants the arc to settle sends onPointerUp itself.
    void dragY(float y0, float y1) {
        list->onPointerDown(pointer({480, y0}, {480, y0}));
        list->onDrag(pointer({480, y1}, {480, y0}));
    }

    CircleList* list = nullptr;
    std::vector<int> tapped;
};

TEST_F(CircleListTest, TheVisibleRangeReachesOneCellBeyondTheListAndTheEndIsWhereTheLastCellShows) {
    // Half the list's height over the radius gives asin(150 / 400), about 22.02 degrees; one more
    // step of 20 puts the end of the visible range at 42.02.
    const float h = std::asin(150.0f / 400) * 180 / 3.14159265f;
    EXPECT_NEAR(list->maxShowAngle(), h + 20, 1e-3f);
    EXPECT_NEAR(list->minShowAngle(), -h - 20, 1e-3f);
    EXPECT_NEAR(list->lowestAngle(), -20 * 12 + list->maxShowAngle() / 2, 1e-3f);
    EXPECT_EQ(list->liveCellCount(), 3)
        << "cells at 0, 20 and 40 degrees; 60 is beyond " << list->maxShowAngle();
    EXPECT_NEAR(list->getCellAtIdx(0)->transform().localPosition().x, 0, 1e-3f) << "angle 0 at the origin";
}

TEST_F(CircleListTest, DraggingTurnsTheArcOneDegreeForTenPixelsAgainstTheFinger) {
    dragY(270, 370);  // the finger goes up 100
    EXPECT_NEAR(list->angle(), -10, 1e-4f);
    list->onDrag(pointer({480, 270}, {480, 270}));  // and down 100 again
    EXPECT_NEAR(list->angle(), 0, 1e-4f);
}

TEST_F(CircleListTest, ReleasedBeyondAnEndTheArcSpringsBackAtNinetyDegreesASecond) {
    dragY(270, 70);  // down 200: +20 degrees, beyond the top end
    ASSERT_NEAR(list->angle(), 20, 1e-4f);
    list->onPointerUp(pointer({480, 70}, {480, 270}));
    // 0.1 s at this speed takes 9 off the 20 degrees. The next 0.2 s could take 18 more, so the
    // arc has to stop at 0 and not run on to -7.
    run(0.1f);
    EXPECT_NEAR(list->angle(), 11, 1e-3f);
    run(0.2f);
    EXPECT_NEAR(list->angle(), 0, 1e-4f);
    EXPECT_FALSE(list->turning());
    EXPECT_TRUE(tapped.empty());
}

TEST_F(CircleListTest, AReleaseInsideCoastsOntoTheNearestCell) {
    dragY(270, 600);  // up by 330: -33 degrees
    list->onPointerUp(pointer({480, 600}, {480, 270}));
    run(0.52f);
    // -33 is 7 degrees from -40 but 13 from -20, so the arc goes on to cell 2.
    EXPECT_NEAR(list->angle(), -40, 1e-3f);
}

TEST_F(CircleListTest, ATapTurnsTheCellToTheFrontAndADragCancelsIt) {
    list->onDrag(pointer({480, 270}, {480, 270}));  // nothing pressed yet: stays at 0
    engine::Object* cell1 = list->getCellAtIdx(1);
    const engine::Vec3 at = cell1->transform().position();
    list->onPointerDown(pointer({at.x, at.y}, {at.x, at.y}));
    list->onPointerUp(pointer({at.x, at.y}, {at.x, at.y}));
    EXPECT_EQ(tapped, std::vector<int>{1});
    run(0.52f);
    EXPECT_NEAR(list->angle(), -20, 1e-3f) << "cell 1 stands at angle 0";

    engine::Object* cell2 = list->getCellAtIdx(2);
    const engine::Vec3 at2 = cell2->transform().position();
    list->onPointerDown(pointer({at2.x, at2.y}, {at2.x, at2.y}));
    // Three units of movement are enough to turn the press into a drag, so cell 2 never reaches
    // the list of taps.
    list->onDrag(pointer({at2.x, at2.y + 3}, {at2.x, at2.y}));
    list->onPointerUp(pointer({at2.x, at2.y + 3}, {at2.x, at2.y}));
    EXPECT_EQ(tapped, std::vector<int>{1});
}

TEST_F(CircleListTest, ReloadingWithTheAnimationTurnsInFromTheTopAndStopsAtZero) {
    list->reoadData(true);
    EXPECT_FLOAT_EQ(list->angle(), list->maxShowAngle());
    run(0.6f);
    EXPECT_FLOAT_EQ(list->angle(), 0);
    EXPECT_FALSE(list->turning());
}

}  // namespace
}  // namespace zefUI::testing
