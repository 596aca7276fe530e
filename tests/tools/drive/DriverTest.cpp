/*
 * Feeds short scripts to the Driver against a fake game and checks the outcome. runText parses a
 * script, runs it on a FakeHost and returns nothing on success or a text naming the line and
 * reason on failure. The host owns a real world and input, which advance only through step, so
 * script time is counted in steps.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <sstream>

#include "Driver.h"
#include "engine/base/Log.h"
#include "engine/scene/Statics.h"
#include "support/LoggedErrors.h"

namespace drive {
namespace {

/// A game of bare objects: a press reaches whatever object sits at a named point.
class FakeHost : public Host {
public:
    engine::World& world() override { return mWorld; }
    engine::Input& input() override { return mInput; }
    // onStep comes last, so whatever a test changes there is in place when the driver next reads
    // the world.
    void step() override {
        mWorld.step();
        mInput.endStep();
        if (onStep) onStep();
    }
    // The first entry within 5 units wins, so the order of places decides which object lies on
    // top.
    engine::Object* pressTarget(engine::Vec2 p) override {
        for (auto& [obj, at] : places)
            if (glm::length(at - p) < 5) return obj;
        return nullptr;
    }
    std::optional<engine::Vec2> screenPoint(engine::Object& o) override {
        for (auto& [obj, at] : places)
            if (obj == &o) return at;
        return std::nullopt;
    }
    bool shot(const std::string&, std::string& error) override {
        error = "no renderer";
        return false;
    }
    std::string stats() override { return "frames=" + std::to_string(mWorld.clock().frameCount); }
    void background(float) override {}
    void quit() override { mQuit = true; }
    bool quitting() const override { return mQuit; }

    // The object pointers are not owned here; the tests create the objects in mWorld.
    std::vector<std::pair<engine::Object*, engine::Vec2>> places;
    engine::World mWorld;
    engine::Input mInput;
    bool mQuit = false;
    std::function<void()> onStep;
};

// Every call makes a new Driver and numbers lines from 1 again, but the host's world and clock
// carry over. The output is handed back even when the run fails.
std::optional<std::string> runText(FakeHost& host, const std::string& text, std::string* out = nullptr) {
    std::ostringstream os;
    Driver d(host, os);
    auto parsed = parseScript(text);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    auto result = d.run(parsed.commands);
    if (out) *out = os.str();
    return result;
}

TEST(ScriptTest, QuotesKeepSpacesAndHashStartsAComment) {
    auto r = parseScript("tap \"btn ok\"  # press it\n\n  # only a comment\nwait 1");
    ASSERT_TRUE(r.error.empty());
    ASSERT_EQ(r.commands.size(), 2u);
    EXPECT_EQ(r.commands[0].words, (std::vector<std::string>{"tap", "btn ok"}));
    // Blank and comment lines yield no command but still count, so errors point at the real line
    // of the script.
    EXPECT_EQ(r.commands[1].line, 4);
    EXPECT_FALSE(parseScript("print \"open").error.empty());
}

TEST(DriverTest, WaitRunsFiftyStepsASecondAndPrintReadsStatics) {
    FakeHost host;
    static int gold = 250;
    engine::statics::variable("Test.Gold", gold);
    std::string out;
    EXPECT_EQ(runText(host, "wait 2\nprint Test.Gold\nset Test.Gold 300\nexpect Test.Gold == 300", &out),
              std::nullopt);
    // 2 s at 50 steps a second make 100; print, set and expect take no step.
    EXPECT_EQ(host.mWorld.clock().frameCount, 100);
    EXPECT_EQ(out, "250\n");
}

TEST(DriverTest, FailuresNameTheLineAndTheReason) {
    FakeHost host;
    static int lives = 3;
    engine::statics::variable("Test.Lives", lives);
    EXPECT_EQ(runText(host, "wait 0.1\nexpect Test.Lives > 5"), "line 2: expected Test.Lives > 5, got 3");
    // The value stays 3, so until gives up after its 0.2 s, which is 10 steps.
    EXPECT_EQ(runText(host, "until Test.Lives == 4 within 0.2"),
              "line 1: Test.Lives == 4 did not hold within 0.2 s");
    EXPECT_EQ(runText(host, "dance"), "line 1: unknown command dance");
}

TEST(DriverTest, UntilWaitsForWhatItReadsToAppear) {
    FakeHost host;
    engine::Object* marker = host.mWorld.create("marker");
    // An inactive object cannot be read, and until treats that as not yet true instead of failing
    // at once.
    marker->setActive(false);
    int steps = 0;
    host.onStep = [&] {
        if (++steps == 10) marker->setActive(true);
    };
    EXPECT_EQ(runText(host, "until x:marker == 0 within 1"), std::nullopt);
    // until stops at the first step where the condition holds, well short of the 50 steps in its
    // limit.
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(runText(host, "until x:nothing == 0 within 0.1"),
              "line 1: x:nothing == 0 did not hold within 0.1 s (no active object nothing)");
}

TEST(DriverTest, ALoggedErrorFailsTheRun) {
    FakeHost host;
    testsupport::ExpectLoggedErrors expected;
    // Logged before runText even builds its Driver, and the first command still fails for it.
    engine::log::error("something broke");
    EXPECT_EQ(runText(host, "wait 0.02"), "line 1: an error was logged");
    EXPECT_EQ(expected.count(), 1);
}

TEST(DriverTest, TapFailsWhenSomethingElseTakesThePress) {
    FakeHost host;
    engine::Object* ok = host.mWorld.create("btn_ok");
    engine::Object* cover = host.mWorld.create("cover");
    // Both objects sit at the same point with cover first, so pressTarget returns cover for a
    // press meant for btn_ok.
    host.places = {{cover, {100, 440}}, {ok, {100, 440}}};
    auto r = runText(host, "tap btn_ok");
    ASSERT_TRUE(r);
    EXPECT_NE(r->find("taken by cover"), std::string::npos);
    host.places = {{ok, {100, 440}}};
    EXPECT_EQ(runText(host, "tap btn_ok\ntap 100 100"),
              std::nullopt);  // 100 from the top is 440 from the bottom
}

TEST(DriverTest, ObjectsAreFoundByTheEndOfTheirPathIgnoringClone) {
    FakeHost host;
    engine::Object* panel = host.mWorld.create("img_gold_1(Clone)");
    engine::Object* btn = host.mWorld.create("btn_gold_1", panel);
    std::ostringstream os;
    Driver d(host, os);
    EXPECT_EQ(d.findObject("img_gold_1/btn_gold_1"), btn);
    EXPECT_EQ(d.findObject("btn_gold_1"), btn);
    btn->setActive(false);
    EXPECT_EQ(d.findObject("btn_gold_1"), nullptr);
    // findObject skips inactive objects, but the active: query still answers "false" for one
    // instead of reporting it as not found.
    EXPECT_EQ(d.evaluate("active:btn_gold_1"), "false");
}

}  // namespace
}  // namespace drive
