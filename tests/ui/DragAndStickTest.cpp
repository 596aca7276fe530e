#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "ScreensFixture.h"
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
    press(1, screen({110, 5}));
    lift(1, screen({110, 5}));

    tool->mUserData = 3;
    std::vector<std::string> heard;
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
    for (float x = 130; x <= 300; x += 34) move(1, screen({x, 5}));
    lift(1, screen({300, 5}));
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.front(), "start 3");
    EXPECT_EQ(heard[1], "drag 3");
    EXPECT_EQ(heard.back(), "end");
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
        frame();
        stick->onActive.add([this] { events.push_back("active"); });
        stick->onMove.add([this](engine::Vec2 d) { moves.push_back(d); });
        stick->onDisActive.add([this] { events.push_back("released"); });
    }
    void TearDown() override {
        world.destroyImmediate(&stick->object());  // its release report reaches the lists below
        ScreensTest::TearDown();
    }
    engine::Vec2 knobAt() const { return knob->transform().localPosition(); }

    JoyStick* stick = nullptr;
    engine::Object* knob = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Vec2> moves;
};

TEST_F(JoyStickTest, APressNearTheRimShowsTheKnobThereUntilTheFirstDragClampsIt) {
    EXPECT_FLOAT_EQ(stick->Radius(), 70);
    EXPECT_FLOAT_EQ(stick->getPointRadius(), 30);
    stick->onPointerDown(pointer(screen({90, 0}), screen({90, 0})));
    EXPECT_EQ(events, std::vector<std::string>{"active"});
    EXPECT_FLOAT_EQ(stick->getLength(), 90);
    EXPECT_EQ(knobAt(), (engine::Vec2{90, 0}));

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

}  // namespace
}  // namespace zefUI::testing
