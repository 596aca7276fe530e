/*
 * Plays a tap script through the driver to prove that an open store sheet takes a press meant for
 * its button, even with a game button underneath. The script is parsed into commands, the driver
 * works on the fixture's world through the small host class, and the purchase answer ends at the
 * camera. The fixture's own tap() clicks a button directly and would not notice a graphic lying on
 * top.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Driver.h"
#include "HostFixture.h"
#include "core/services/androidMethd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace host::testing {
namespace {

/// The fixture's world as the scripted player sees it: presses go through the real hit test.
class FixtureDrive : public drive::Host {
public:
    FixtureDrive(engine::World& world, engine::Input& input) : mWorld(world), mInput(input) {}
    engine::World& world() override { return mWorld; }
    engine::Input& input() override { return mInput; }
    // Keeps the order of HostFixture::steps(): the world runs first and endStep() closes the input
    // frame after it, so components still see this frame's presses.
    void step() override {
        mWorld.step();
        mInput.endStep();
    }
    engine::Object* pressTarget(engine::Vec2 point) override { return drive::uiPressTarget(mWorld, point); }
    std::optional<engine::Vec2> screenPoint(engine::Object& o) override {
        return drive::screenPointOf(mWorld, o);
    }
    bool shot(const std::string&, std::string& error) override {
        error = "no renderer";
        return false;
    }
    std::string stats() override { return {}; }
    void background(float) override {}
    void quit() override {}
    bool quitting() const override { return false; }

private:
    engine::World& mWorld;
    engine::Input& mInput;
};

class DriverTapTest : public HostFixture {
protected:
    // Gives back what the driver's run returns; the test takes nullopt as a script that ran
    // without an error.
    std::optional<std::string> play(const std::string& script) {
        FixtureDrive drive(world, *input);
        std::ostringstream out;
        drive::Driver d(drive, out);
        return d.run(drive::parseScript(script).commands);
    }
};

TEST_F(DriverTapTest, AScriptBuysThroughTheStoreSheetAndTheGameBelowIsCovered) {
    // A button of the game, where the sheet's Buy button will be: the sheet must take the press.
    engine::Object* canvas = world.create("Canvas");
    canvas->addComponent<engine::Canvas>();
    world.create("EventSystem", canvas)->addComponent<engine::EventSystem>();
    engine::Object* under = world.create("btn_game", canvas);
    under->transform().makeRect();
    under->transform().rect().sizeDelta = {960, 540};
    under->addComponent<engine::Image>();
    under->addComponent<engine::Button>();

    zefCommon::androidMethd::Pauches(4, "gold_pack_1", "Gold pack", 4.99f, 400);
    steps(1);
    // The wait supplies the frames in which the queued answer is sent; right after the tap, heard
    // could still be empty.
    EXPECT_EQ(play("tap btn_buy\nwait 0.1\n"), std::nullopt);
    EXPECT_EQ(camera->heard, std::vector<std::string>{"PauchesComplete 4,1"});
}

}  // namespace
}  // namespace host::testing
