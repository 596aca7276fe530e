/*
 * Checks the on-screen joystick: how a touch, bound keys or a direction fed by code hold it, and
 * what it reports. The fixture places two sticks and attaches a log to each, so a test can compare
 * counts of starts, moves and releases with the stick's state. Touches and keys take effect when a
 * frame runs, while hold(), releaseHold() and switching the stick off act at once. Each hold is
 * expected to end in exactly one release.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Joystick.h"

namespace engine::uitest {
namespace {

/// Counts what a stick reports.
struct StickLog {
    int starts = 0, moves = 0, releases = 0;
    Vec2 lastMove{0, 0};
    // The handlers keep a pointer to this log, so it must stay in place while the stick can
    // report; a copy would not receive the counts.
    void watch(Joystick& stick) {
        stick.onMoveStart.add([this] { ++starts; });
        stick.onMove.add([this](Vec2 d) {
            ++moves;
            lastMove = d;
        });
        stick.onRelease.add([this] { ++releases; });
    }
};

class StickTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addEventSystem();
        moveStick = makeStick("moveStick", {-300, -100});
        fireStick = makeStick("fireStick", {300, -100});
        moveLog.watch(*moveStick);
        fireLog.watch(*fireStick);
    }
    /// A 200 x 200 background with an 80 x 80 thumb: the thumb may travel 60 from the centre.
    Joystick* makeStick(const std::string& name, Vec2 at) {
        // The joystick goes on the background's object, so that image is the area that takes the
        // press.
        Object* base = &image(canvas, name, at, {200, 200})->object();
        Object* thumb = &image(base, "thumb", {0, 0}, {80, 80})->object();
        auto* stick = base->addComponent<Joystick>();
        stick->setThumb(thumb);
        return stick;
    }
    Vec2 thumbAt(Joystick* s) {
        const Vec3 p = s->object().findChild("thumb")->transform().localPosition();
        return {p.x, p.y};
    }

    Joystick* moveStick = nullptr;
    Joystick* fireStick = nullptr;
    StickLog moveLog, fireLog;
};

TEST_F(StickTest, APressStartsTheStickAndItReportsAMoveEveryFrameUntilReleased) {
    // Half the background less half the thumb: 100 - 40 = 60. The thumb's own radius is 40.
    EXPECT_FLOAT_EQ(moveStick->radius(), 60);
    EXPECT_FLOAT_EQ(moveStick->pointRadius(), 40);
    press(1, screen({-300 + 30, -100}));
    EXPECT_TRUE(moveStick->touched());
    EXPECT_EQ(moveLog.starts, 1);
    // The finger is 30 right of the centre, and 30 / 60 gives 0.5.
    EXPECT_EQ(moveStick->direction(), (Vec2{0.5f, 0}));
    EXPECT_FLOAT_EQ(moveStick->displacement(), 30);
    frame();
    frame();
    EXPECT_EQ(moveLog.moves, 3);  // the press frame and two more, without the finger moving

    move(1, screen({-300, -100 + 500}));  // far above the stick
    // Beyond the radius the direction stays at length 1 and the thumb stops at 60, however far the
    // finger goes.
    EXPECT_FLOAT_EQ(moveStick->direction().y, 1);
    EXPECT_FLOAT_EQ(moveStick->displacement(), 60);
    EXPECT_EQ(thumbAt(moveStick), (Vec2{0, 60}));
    EXPECT_EQ(moveLog.lastMove, (Vec2{0, 1}));

    lift(1, screen({-300, 400}));
    EXPECT_FALSE(moveStick->touched());
    EXPECT_EQ(moveLog.releases, 1);
    EXPECT_EQ(moveStick->direction(), (Vec2{0, 0}));
    EXPECT_EQ(thumbAt(moveStick), (Vec2{0, 0}));
    // The lift has set the stick back to its centre; a further frame must report no move.
    const int moves = moveLog.moves;
    frame();
    EXPECT_EQ(moveLog.moves, moves);
}

TEST_F(StickTest, SwitchingAStickOffDropsItsTouchAndReportsTheReleaseOnlyWhenHeld) {
    moveStick->setEnabled(false);
    // Nothing held it, so there is no release to report.
    EXPECT_EQ(moveLog.releases, 0);
    moveStick->setEnabled(true);

    press(1, screen({-300, -100}));
    moveStick->setEnabled(false);
    EXPECT_EQ(moveLog.releases, 1);
    EXPECT_FALSE(moveStick->touched());
    moveStick->setEnabled(true);  // off and on again: the finger must press anew
    frame();
    EXPECT_FALSE(moveStick->touched());
    // The release was already reported when the stick was switched off, so lifting the finger must
    // not add a second.
    lift(1, screen({-300, -100}));
    EXPECT_EQ(moveLog.releases, 1);
}

TEST_F(StickTest, HiddenAndDisabledAreSeparate) {
    press(1, screen({-300, -100}));
    moveStick->setHidden(true);
    EXPECT_EQ(moveLog.releases, 1);
    // Hiding drops the touch just as disabling does, but leaves the enabled flag alone.
    EXPECT_TRUE(moveStick->enabled());
    lift(1, screen({-300, -100}));
    press(1, screen({-300, -100}));  // a hidden stick takes nothing
    EXPECT_FALSE(moveStick->touched());
    lift(1, screen({-300, -100}));

    moveStick->setHidden(false);
    moveStick->setEnabled(false);
    // The reverse case: a disabled stick is not hidden, yet it refuses the press too.
    EXPECT_FALSE(moveStick->isHidden());
    press(1, screen({-300, -100}));
    EXPECT_FALSE(moveStick->touched());
    lift(1, screen({-300, -100}));
}

TEST_F(StickTest, TwoSticksWorkAtOnceWithAFingerEach) {
    // Both pointers go down before a single frame, so the two presses are handled in the same
    // step.
    input->pointerDown(1, screen({-300 - 30, -100}));
    input->pointerDown(2, screen({300, -100 + 30}));
    frame();
    EXPECT_TRUE(moveStick->touched());
    EXPECT_TRUE(fireStick->touched());
    EXPECT_EQ(moveStick->direction(), (Vec2{-0.5f, 0}));
    EXPECT_EQ(fireStick->direction(), (Vec2{0, 0.5f}));
    lift(2, screen({300, -70}));
    EXPECT_TRUE(moveStick->touched());
    EXPECT_FALSE(fireStick->touched());
    // Lifting finger 2 ends only the stick it was holding.
    EXPECT_EQ(moveLog.releases, 0);
    EXPECT_EQ(fireLog.releases, 1);
}

TEST_F(StickTest, KeysAndAFedDirectionHoldTheStickWhileItCouldBeTouched) {
    moveStick->bindKeys({"W", "Up"}, {"S", "Down"}, {"A", "Left"}, {"D", "Right"});
    input->keyDown("W");
    frame();
    EXPECT_TRUE(moveStick->touched());
    EXPECT_EQ(moveLog.starts, 1);
    EXPECT_EQ(moveStick->direction(), (Vec2{0, 1}));
    input->keyDown("D");
    frame();
    // Two keys at once give a diagonal of length 1, so each part is 1 / sqrt(2), not 1.
    EXPECT_NEAR(moveStick->direction().x, 0.7071f, 1e-4f);
    EXPECT_NEAR(moveStick->direction().y, 0.7071f, 1e-4f);
    input->keyUp("W");
    input->keyUp("D");
    frame();
    EXPECT_FALSE(moveStick->touched());
    EXPECT_EQ(moveLog.releases, 1);

    moveStick->setHidden(true);
    input->keyDown("Up");
    frame();
    EXPECT_FALSE(moveStick->touched());
    // The key is let go before the stick is shown again, so that it cannot take hold of it.
    input->keyUp("Up");
    moveStick->setHidden(false);

    fireStick->hold({3, 4});  // the mouse held on the field, from the soldier to the pointer
    EXPECT_TRUE(fireStick->touched());
    EXPECT_EQ(fireLog.starts, 1);
    // Scaled to length 1: (3, 4) has length 5, and 3 / 5 = 0.6.
    EXPECT_NEAR(fireStick->direction().x, 0.6f, 1e-6f);
    frame();
    // hold() reports the start at once; the first move comes with the frame.
    EXPECT_EQ(fireLog.moves, 1);
    fireStick->releaseHold();
    EXPECT_EQ(fireLog.releases, 1);

    fireStick->setEnabled(false);
    fireStick->hold({1, 0});
    EXPECT_FALSE(fireStick->touched());
}

}  // namespace
}  // namespace engine::uitest
