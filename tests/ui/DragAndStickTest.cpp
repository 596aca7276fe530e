/*
 * Covers two widgets that turn finger input into callbacks: UIDragTools, which reports a press,
 * its drags and its release along with itself, and JoyStick, which reports when it is taken, moved
 * and let go. Some tests hand events straight to the stick to check single steps; others go
 * through the event system, where the stick's work on each frame also plays a part. The callbacks
 * write to lists in order, so the tests can check the sequence of reports as well as their number.
 * Directions come out with length 1, while getLength is the knob's distance from the centre.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "ScreensFixture.h"
#include "engine/ui/Image.h"
#include "ui/widgets/JoyStick.h"
#include "ui/widgets/UIDragTools.h"

namespace zefUI::testing {
namespace {

using DragToolTest = ScreensTest;

TEST_F(DragToolTest, ReportsItselfWithThePressInItsOwnRectangleAndIgnoresPressesNobodyHears) {
    addEventSystem();
    engine::Object* slot = &image(canvas, "slot", {100, 0}, {80, 80})->object();
    auto* tool = slot->addComponent<UIDragTools>();
    EXPECT_EQ(tool->mUserData, -1);
    // Nobody listens yet, so this press and release must leave nothing behind: the first report
    // heard later has to be the start of the second press.
    press(1, screen({110, 5}));
    lift(1, screen({110, 5}));

    tool->mUserData = 3;
    std::vector<std::string> heard;
    // Starts at a value that the press cannot produce, so a callback that never ran would show in
    // the check on local.
    engine::Vec2 local{-1, -1}, end{0, 0};
    tool->fCellStartTouch.add([&](engine::Vec2, engine::Vec2 l, UIDragTools* who) {
        heard.push_back("start " + std::to_string(who->mUserData));
        local = l;
    });
    tool->fCellDrag.add(
        [&](engine::Vec2, UIDragTools* who) { heard.push_back("drag " + std::to_string(who->mUserData)); });
    tool->fCellEndTouch.add([&](engine::Vec2 at, UIDragTools*) {
        heard.push_back("end");
        end = at;
    });
    press(1, screen({110, 5}));
    // Six moves, from 130 to 300 in steps of 34. The element ends at x = 140, so the drag goes on
    // being reported after the finger has left it.
    for (float x = 130; x <= 300; x += 34) move(1, screen({x, 5}));
    lift(1, screen({300, 5}));
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.front(), "start 3");
    EXPECT_EQ(heard[1], "drag 3");
    EXPECT_EQ(heard.back(), "end");
    // The slot's centre is at (100, 0) and the press at (110, 5), which leaves (10, 5).
    EXPECT_EQ(local, (engine::Vec2{10, 5})) << "from the element's pivot";
    EXPECT_EQ(end, screen({300, 5})) << "released far outside the element";
}

/// A base 200 wide with a knob 60 wide: the knob may go 70 from the centre.
class JoyStickTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Object* base = element(canvas, "stick", {0, 0}, {200, 200});
        knob = element(base, "knob", {0, 0}, {60, 60});
        stick = base->addComponent<JoyStick>();
        stick->setKnob(knob);
        // The callbacks are added only after the stick has its knob and has run a frame, so the
        // lists hold nothing from the set-up.
        frame();
        stick->onActive.add([this] { events.push_back("active"); });
        stick->onMove.add([this](engine::Vec2 d) { moves.push_back(d); });
        stick->onDisActive.add([this] { events.push_back("released"); });
    }
    void TearDown() override {
        // The callbacks write to this fixture's own lists. Members of a derived class are
        // destroyed before those of its base, so a stick that lived as long as the world could
        // report to lists that no longer exist.
        world.destroyImmediate(&stick->object());  // its release report reaches the lists below
        ScreensTest::TearDown();
    }
    engine::Vec2 knobAt() const { return knob->transform().localPosition(); }
    /// A picture on the base and an event system, so that fingers and keys reach it.
    void reachable() {
        addEventSystem();
        stick->object().addComponent<engine::Image>();
    }

    JoyStick* stick = nullptr;
    engine::Object* knob = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Vec2> moves;
};

TEST_F(JoyStickTest, APressNearTheRimShowsTheKnobThereUntilTheFirstDragClampsIt) {
    // Half the base less half the knob: 100 - 30 = 70, which keeps the knob's edge on the rim at
    // full tilt.
    EXPECT_FLOAT_EQ(stick->Radius(), 70);
    EXPECT_FLOAT_EQ(stick->getPointRadius(), 30);
    stick->onPointerDown(pointer(screen({90, 0}), screen({90, 0})));
    EXPECT_EQ(events, std::vector<std::string>{"active"});
    EXPECT_FLOAT_EQ(stick->getLength(), 90);
    EXPECT_EQ(knobAt(), (engine::Vec2{90, 0}));

    // The finger is 400 from the centre but the knob stops at 70. The single move reported is the
    // direction (0, 1), and the press before it reported none.
    stick->onDrag(pointer(screen({0, 400}), screen({90, 0})));
    EXPECT_FLOAT_EQ(stick->getLength(), 70);
    EXPECT_EQ(knobAt(), (engine::Vec2{0, 70}));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(glm::length(moves[0]), 1, 1e-6f);
    EXPECT_NEAR(moves[0].y, 1, 1e-6f);
}

TEST_F(JoyStickTest, AReleaseIsAlwaysReportedButSwitchingOffOnlyAHeldStick) {
    stick->onPointerUp(pointer(screen({0, 0}), screen({0, 0})));
    EXPECT_EQ(events, std::vector<std::string>{"released"}) << "an up without a press still reports";
    // Off and on again must add no second release, since the one above has already ended whatever
    // there was to end.
    stick->setEnabled(false);
    stick->setEnabled(true);
    EXPECT_EQ(events.size(), 1u) << "switching off a stick that nobody holds says nothing";

    stick->onPointerDown(pointer(screen({20, 20}), screen({20, 20})));
    stick->setEnabled(false);
    EXPECT_EQ(events.back(), "released");
    EXPECT_FALSE(stick->isActive());
    EXPECT_EQ(knobAt(), (engine::Vec2{0, 0}));
    EXPECT_EQ(stick->direction(), (engine::Vec2{0, 0}));
}

// Through the UI system, as a hand plays it: the engine stick underneath follows the finger every
// frame, yet the press point holds until the first drag, and only drags report moves.
TEST_F(JoyStickTest, AHeldPressStaysPutOverFramesAndOnlyItsDragsReportMoves) {
    reachable();
    press(1, screen({90, 0}));
    run(0.2f);
    EXPECT_EQ(events, std::vector<std::string>{"active"});
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(knobAt(), (engine::Vec2{90, 0}));
    EXPECT_FLOAT_EQ(stick->getLength(), 90);

    move(1, screen({90, 60}));
    run(0.2f);
    ASSERT_EQ(moves.size(), 1u) << "one drag, one move; a finger that stays put reports none";
    EXPECT_NEAR(stick->getLength(), 70, 1e-4f);
    EXPECT_NEAR(glm::length(knobAt()), 70, 1e-3f);
    // The finger is sqrt(90 * 90 + 60 * 60) = 108.17 from the centre, so x is 90 / 108.17 = 0.832.
    // Clamping the knob to 70 changes the length but not the direction.
    EXPECT_NEAR(stick->dir().x, 0.8321f, 1e-4f);

    lift(1, screen({90, 60}));
    EXPECT_EQ(events, (std::vector<std::string>{"active", "released"}));
    EXPECT_FALSE(stick->isActive());
    EXPECT_EQ(knobAt(), (engine::Vec2{0, 0}));
}

// Keys and a fed direction (the mouse on the field) are the engine stick's, and report like a hand:
// a press, a move each frame they hold, a release; a finger takes over from them.
TEST_F(JoyStickTest, KeysAndAFedDirectionPressMoveAndReleaseLikeAHand) {
    reachable();
    // The lists stand for up, down, left and right: D is in the last one and gives (1, 0).
    stick->bindKeys({"W"}, {"S"}, {"A"}, {"D"});
    input->keyDown("D");
    run(0.1f);
    EXPECT_EQ(events, std::vector<std::string>{"active"});
    EXPECT_TRUE(stick->isActive());
    // 0.1 s is five frames of 20 ms, with one move for each.
    ASSERT_EQ(moves.size(), 5u);
    EXPECT_EQ(moves.back(), (engine::Vec2{1, 0}));
    EXPECT_FLOAT_EQ(stick->getLength(), 70);
    input->keyUp("D");
    // Letting go of a key is reported on the next frame, not at the key event itself.
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"active", "released"}));
    EXPECT_FALSE(stick->isActive());

    stick->hold({0, -2});
    frame();
    EXPECT_EQ(events.back(), "active");
    // The fed length of 2 does not show in the report; only the direction is kept.
    EXPECT_EQ(moves.back(), (engine::Vec2{0, -1}));
    stick->onPointerDown(pointer(screen({0, 30}), screen({0, 30})));
    // The finger first ends the fed hold with a release and then starts a press of its own, so
    // listeners see the two as separate holds.
    EXPECT_EQ(events, (std::vector<std::string>{"active", "released", "active", "released", "active"}));
    EXPECT_FLOAT_EQ(stick->getLength(), 30);
    stick->DisActive();
    EXPECT_EQ(events.back(), "released");
    EXPECT_FALSE(stick->touched()) << "the engine stick lets go as well";
}

}  // namespace
}  // namespace zefUI::testing
