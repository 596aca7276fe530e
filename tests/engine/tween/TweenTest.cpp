/*
 * Checks easing curves, tweens, sequences and rich text helpers by comparing values at known
 * moments. The tween tests step a world by hand, so they depend on simulated time and not on the
 * real clock. Calls such as `Tween::sequence()` are given no world, which is why the fixture makes
 * its own world current before a test creates anything. It also compares the count of logged
 * errors before and after, so a test with correct values still fails if it caused an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tintable.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

/// A component with a colour, as images and texts have.
class Swatch : public Component, public Tintable {
public:
    Color color() const override { return mColor; }
    void setColor(Color c) override { mColor = c; }
    Color mColor;
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.makeCurrent();
        // Earlier tests in the same process may have logged errors, so the count is compared with
        // this starting value and not with zero.
        errors = log::errorCount();
        box = world.create("box");
    }
    void TearDown() override { EXPECT_EQ(log::errorCount(), errors) << "an error was logged"; }

    /// Runs whole frames for `seconds` (50 a second).
    void run(float seconds) {
        // Rounded, not truncated: a float quotient can land just under a whole number, and cutting
        // it off would lose a step.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / Clock::kStep)); i < n; ++i) world.step();
    }
    float x() const { return box->transform().localPosition().x; }

    World world;
    Object* box = nullptr;
    int errors = 0;
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // `InOutBounce` is the upper bound, so a curve added after it is not covered until this line
    // changes.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(applyEase(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_FLOAT_EQ(applyEase(static_cast<Ease>(e), 1), 1) << e;
    }
}

TEST(EaseTest, CurvesHaveTheirShapeHalfWay) {
    struct Case {
        Ease ease;
        float at, expected;
    };
    // The values follow from the formulas: out-quad at 0.5 is 1 - 0.5² = 0.75, in-quint is 0.5⁵ =
    // 0.03125, and out-sine at a third is the sine of 30 degrees, 0.5. Out-bounce first touches 1
    // at 1 / 2.75.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InOutQuint, 0.5f, 0.5f}, {Ease::OutSine, 1.0f / 3, 0.5f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f}, {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(applyEase(c.ease, c.at), c.expected, 1e-5f) << static_cast<int>(c.ease);
    EXPECT_LT(applyEase(Ease::InBack, 0.2f), 0) << "in-back pulls back first";
    EXPECT_GT(applyEase(Ease::OutBack, 0.8f), 1) << "out-back overshoots";
    EXPECT_GT(applyEase(Ease::OutElastic, 0.1f), 1) << "elastic swings past the end";
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tween::localMoveX(*box, 10, 1);
    run(0.5f);
    // Out-quad covers 0.75 of the way in half the time, where a linear move would be at 5.
    EXPECT_NEAR(x(), 7.5f, 1e-3f);
    run(0.5f);
    EXPECT_FLOAT_EQ(x(), 10);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    Tween::localMoveX(*box, 10, 1).setDelay(0.5f).setEase(Ease::Linear);
    run(0.3f);
    EXPECT_TRUE(Tween::isTweening(*box)) << "a delayed tween is running";
    box->transform().setLocalPosition({4, 0, 0});
    run(0.7f);  // 0.5 s into the move, from 4
    // Half of the way from 4 to 10 is 7; a start value taken at creation would give 5.
    EXPECT_NEAR(x(), 7, 1e-3f);
}

TEST_F(TweenTest, RunsOnInactiveObjectsAndCompletesWhenNothingChanges) {
    box->setActive(false);
    int moved = 0, completed = 0;
    Tween::localMoveX(*box, 3, 0.2f).onComplete([&] { ++moved; });
    Tween::scale(*box, 1, 0.2f).onComplete([&] { ++completed; });  // already at 1
    run(0.1f);
    EXPECT_EQ(completed, 0) << "a tween to the current value still takes its time";
    run(0.1f);
    EXPECT_FLOAT_EQ(x(), 3);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    int calls = 0;
    auto t = Tween::localMoveX(*box, 3, 1).onComplete([&] { ++calls; }).onUpdate([&] { ++calls; });
    run(0.1f);
    world.destroyImmediate(box);
    // The first 0.1 s has already counted updates. Starting again from zero leaves just the calls
    // made after the destruction, and 1.2 s runs past the moment the tween would have ended.
    calls = 0;
    run(1.2f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, ZeroDurationAppliesInsideTheCallAndCompletesAtTheNextStep) {
    int completed = 0;
    Tween::localMoveX(*box, 5, 0).onComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(x(), 5);
    // `onComplete` is attached after `localMoveX` has returned, so a completion inside that call
    // would come too early for the callback.
    EXPECT_EQ(completed, 0);
    world.step();
    EXPECT_EQ(completed, 1);

    // Delayed afterwards, it waits like any other tween.
    Tween::localMoveX(*box, 9, 0).setDelay(0.1f);
    // With a delay, the value of a zero-length tween must not show yet: x reads the old 5 until
    // 0.1 s has passed.
    EXPECT_FLOAT_EQ(x(), 5);
    run(0.1f);
    EXPECT_FLOAT_EQ(x(), 9);
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensOnly) {
    Object* other = world.create("other");
    Tween::localMoveX(*box, 10, 1).setEase(Ease::Linear);
    Tween::localMoveX(*other, 10, 1).setEase(Ease::Linear).setUnscaled();
    world.setTimeScale(0);
    // Frames still run at scale 0, but scaled time stands still. The unscaled tween alone gets its
    // 0.5 s, which takes it to 5.
    run(0.5f);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_NEAR(other->transform().localPosition().x, 5, 1e-3f);
    world.setTimeScale(1);
}

TEST_F(TweenTest, TurnsGoTheShortWayUnlessAskedForTheWholeTurn) {
    box->transform().setLocalAngle(350);
    Tween::rotate(*box, 10, 1).setEase(Ease::Linear);
    run(0.5f);
    // The short way from 350 to 10 is 20 degrees forwards, so half way is 360, which must read as
    // 0.
    EXPECT_NEAR(box->transform().localAngle(), 0, 1e-2f);

    Object* other = world.create("other");
    other->transform().setLocalAngle(350);
    Tween::rotate(*other, 10, 1, RotateMode::Beyond360).setEase(Ease::Linear);
    run(0.5f);
    // Here the plain difference counts: 10 - 350 = -340, and half of that leads from 350 down to
    // 180.
    EXPECT_NEAR(other->transform().localAngle(), 180, 1e-2f);
}

TEST_F(TweenTest, LoopsRepeatByTheirKindAndReportEveryLoop) {
    struct Case {
        LoopType type;
        float atHalfOfSecondLoop, atEnd;
    };
    // After 1.5 s the second loop is half done. Restart is again at 5, yoyo is on its way back
    // from 10 and also at 5, and incremental has added a full 10 to reach 15. Three incremental
    // loops end at 30.
    const Case cases[] = {
        {LoopType::Restart, 5, 10},
        {LoopType::Yoyo, 5, 10},  // third loop runs forwards again
        {LoopType::Incremental, 15, 30},
    };
    for (const Case& c : cases) {
        Object* o = world.create("looper");
        int steps = 0, completes = 0;
        Tween::localMoveX(*o, 10, 1)
            .setEase(Ease::Linear)
            .setLoops(3, c.type)
            .onStepComplete([&] { ++steps; })
            .onComplete([&] { ++completes; });
        run(1.5f);
        EXPECT_NEAR(o->transform().localPosition().x, c.atHalfOfSecondLoop, 1e-3f)
            << static_cast<int>(c.type);
        EXPECT_EQ(steps, 1);
        // The loops end at 3 s and this runs to 3.5 s, so a callback fired once too often would
        // also be counted.
        run(2);
        EXPECT_NEAR(o->transform().localPosition().x, c.atEnd, 1e-3f) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, YoyoComesBackOnTheSecondLoop) {
    Tween::localMoveX(*box, 10, 1).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo);
    run(1.3f);
    // The way back began at 1 s from 10, so 0.3 s later x has dropped by 3.
    EXPECT_NEAR(x(), 7, 1e-3f);
    run(0.7f);
    EXPECT_NEAR(x(), 0, 1e-3f);
}

TEST_F(TweenTest, CompletingAtOnceWithAndWithoutCallbacks) {
    int completed = 0;
    auto a = Tween::localMoveX(*box, 10, 1).onComplete([&] { ++completed; });
    a.complete(false);
    EXPECT_FLOAT_EQ(x(), 10);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(a.isActive());

    auto b = Tween::localMoveX(*box, 4, 1).setDelay(2).onComplete([&] { ++completed; });
    // The count is 1 because `a` has already finished and `b` is the one tween left on the box,
    // even though its delay is still running.
    EXPECT_EQ(Tween::completeAll(*box), 1);
    EXPECT_FLOAT_EQ(x(), 4) << "a delayed tween completed at once takes its start value then";
    EXPECT_EQ(completed, 1);

    // An endless loop completes at the end of its current loop.
    auto c = Tween::localMoveX(*box, 8, 1).setLoops(-1).onComplete([&] { ++completed; });
    run(0.3f);
    c.complete();
    EXPECT_FLOAT_EQ(x(), 8);
    EXPECT_EQ(completed, 2);
    run(1);
    EXPECT_FLOAT_EQ(x(), 8);
}

TEST_F(TweenTest, KillStopsWithOrWithoutCompleting) {
    int completed = 0;
    auto a = Tween::localMoveX(*box, 10, 1).setEase(Ease::Linear).onComplete([&] { ++completed; });
    run(0.5f);
    a.kill();
    run(1);
    EXPECT_NEAR(x(), 5, 1e-3f);
    EXPECT_EQ(completed, 0);

    Tween::localMoveX(*box, 2, 1).onComplete([&] { ++completed; });
    Tween::scaleY(*box, 3, 1);
    // The x move and the y scale are counted, the killed `a` is not. Passing true completes them
    // first, so both jump to their end values and the callback runs.
    EXPECT_EQ(Tween::killAll(*box, true), 2);
    EXPECT_FLOAT_EQ(x(), 2);
    EXPECT_FLOAT_EQ(box->transform().localScale().y, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::isTweening(*box));
}

TEST_F(TweenTest, SequencePlacesItsItemsInTime) {
    std::vector<std::string> log;
    auto stamp = [&](const std::string& what) {
        // `what` is copied because the caller's string is a temporary that is gone by the time the
        // callback runs; `log` outlives the sequence's run and is taken by reference.
        return [&log, what, this] {
            // Rounding to hundredths removes float noise from the summed steps, so the stamps can
            // be compared as text.
            log.push_back(what + "@" +
                          formatFloat(std::round(static_cast<float>(world.clock().time) * 100) / 100));
        };
    };
    // The joined scale starts together with the first move and lasts until 0.4, so the interval
    // runs from 0.4 to 0.5 and the callback comes there. The last move waits 0.1 and takes 0.2,
    // ending at 0.8. The inserted item sits at 0.1 and shifts nothing.
    auto s = Tween::sequence();
    s.append(Tween::localMoveX(*box, 1, 0.2f).onComplete(stamp("a")))
        .join(Tween::scaleX(*box, 2, 0.4f).onComplete(stamp("joined")))
        .appendInterval(0.1f)
        .appendCallback(stamp("callback"))
        .append(Tween::localMoveY(*box, 1, 0.2f).setDelay(0.1f).onComplete(stamp("b")))
        .insert(0.1f, Tween::delay(0).onComplete(stamp("inserted")));
    s.onComplete(stamp("sequence"));
    run(1);
    // Order matters as well as time: the last item and the sequence both end at 0.8, and the item
    // reports first.
    const std::vector<std::string> expected = {"inserted@0.1", "a@0.2", "joined@0.4",
                                               "callback@0.5", "b@0.8", "sequence@0.8"};
    EXPECT_EQ(log, expected);
}

TEST_F(TweenTest, SequencedTweenTakesItsStartWhenReachedAndCountsAsRunning) {
    auto s = Tween::sequence();
    s.append(Tween::localMoveX(*box, 10, 0.5f))
        .append(Tween::localMoveX(*box, 0, 0.5f).setEase(Ease::Linear));
    run(0.5f);
    EXPECT_FLOAT_EQ(x(), 10);
    EXPECT_TRUE(Tween::isTweening(*box));
    run(0.2f);
    // x was 0 when both moves were created, so a start taken then would leave the second move with
    // no distance. Taken at 0.5 s it is 10, and 0.2 of 0.5 s brings it down to 6.
    EXPECT_NEAR(x(), 6, 1e-3f) << "the second move starts from where the first ended";
    run(0.3f);
    EXPECT_FALSE(Tween::isTweening(*box));
}

TEST_F(TweenTest, LoopedSequenceReportsEachLoopAndDiesWithItsTarget) {
    int loops = 0;
    auto s = Tween::sequence();
    s.append(Tween::localMoveX(*box, -1, 0.1f)).append(Tween::localMoveX(*box, 0, 0.2f));
    s.setLoops(5).onStepComplete([&] { ++loops; });
    // One loop lasts 0.1 + 0.2 = 0.3 s, so two are done here. The 1 s after the destruction would
    // have been enough for the remaining three.
    run(0.6f);
    EXPECT_EQ(loops, 2);
    world.destroyImmediate(box);
    run(1);
    EXPECT_EQ(loops, 2) << "no loop is reported for an object that is gone";
    EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, FadeAndColourDriveTintables) {
    auto* swatch = box->addComponent<Swatch>();
    Tween::fade(*swatch, 0, 0.5f).setEase(Ease::Linear);
    run(0.2f);
    // After 0.2 of 0.5 s alpha has gone 40 percent of the way from 1 to 0, and the other channels
    // must stay as they were.
    EXPECT_NEAR(swatch->mColor.a, 0.6f, 1e-3f);
    EXPECT_FLOAT_EQ(swatch->mColor.r, 1);
    run(0.3f);
    Tween::color(*swatch, {0, 0, 1, 1}, 0.5f);
    run(0.5f);
    // The colour tween drives alpha too: it was faded to 0 and must be back at 1.
    EXPECT_EQ(swatch->mColor, (Color{0, 0, 1, 1}));
}

TEST_F(TweenTest, FloatTweenAndSpeedBasedDuration) {
    float value = 2;
    // Speed-based turns the 5 from seconds into units a second: the distance from 2 to 12 is 10,
    // so the tween lasts 2 s.
    Tween::to([&] { return value; }, [&](float v) { value = v; }, 12, 5)
        .setSpeedBased()
        .setEase(Ease::Linear);
    run(1);
    EXPECT_NEAR(value, 7, 1e-3f) << "5 a second over a distance of 10";
    run(1);
    EXPECT_FLOAT_EQ(value, 12);
}

TEST(RichTextTest, RevealKeepsTagsWholeAndClosesThem) {
    const std::string text = "ab<color=#ff0>cd</color>e";
    EXPECT_EQ(richTextLength(text), 5);
    // Tags have no length. At 2 the text stops before the opening tag, so no empty pair is left
    // behind; at 3 the open colour is closed after `c`.
    const std::pair<int, std::string> cases[] = {
        {0, ""}, {2, "ab"}, {3, "ab<color=#ff0>c</color>"}, {4, "ab<color=#ff0>cd</color>"}, {5, text},
    };
    for (const auto& [n, expected] : cases) EXPECT_EQ(revealRichText(text, n), expected) << n;
    EXPECT_EQ(revealRichText("a < b", 3), "a <") << "a lone < is a character";
    EXPECT_EQ(revealRichText("現金子彈", 2), "現金") << "characters, not bytes";
}

TEST(RichTextTest, RevealInPlaceKeepsTheRestTransparentSoLinesBreakAsTheWholeTextDoes) {
    const std::string text = "ab<color=#ff0>cd</color>e";
    // The hidden rest goes into one fully transparent colour and drops its own tags, since an
    // inner colour would make those letters visible again. At 5 nothing is hidden, so no wrapper
    // is added.
    const std::pair<int, std::string> cases[] = {
        {0, "<color=#00000000>abcde</color>"},
        {2, "ab<color=#00000000>cde</color>"},
        {3, "ab<color=#ff0>c</color><color=#00000000>de</color>"},
        {5, text},
    };
    for (const auto& [n, expected] : cases) EXPECT_EQ(revealRichTextInPlace(text, n), expected) << n;
    EXPECT_EQ(revealRichTextInPlace("現金子彈", 3), "現金子<color=#00000000>彈</color>");
}

TEST_F(TweenTest, TypedTextHandsOverTheVisiblePart) {
    std::vector<std::string> seen;
    Tween::typeText([&](const std::string& s) { seen.push_back(s); }, "<b>hey</b>", 0.3f)
        .setEase(Ease::Linear);
    run(0.3f);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "");
    EXPECT_EQ(seen.back(), "<b>hey</b>");
    // Three letters share the 0.3 s, so a stage with one letter must turn up on the way, with its
    // bold tag closed.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "<b>h</b>"), seen.end());
}

TEST_F(TweenTest, ShakeReturnsToRest) {
    box->transform().setLocalPosition({3, 4, 0});
    // The box is back at rest when the run ends, so any movement has to be noted while the shake
    // is going on.
    bool moved = false;
    Tween::shakePosition(*box, 0.2f, 5).onUpdate([&] {
        moved = moved || box->transform().localPosition().x != 3;
    });
    run(0.2f);
    EXPECT_TRUE(moved);
    EXPECT_EQ(box->transform().localPosition(), (Vec3{3, 4, 0}));
}

}  // namespace
}  // namespace engine
