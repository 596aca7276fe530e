/*
 * Steps a TimeCounter by hand and checks which callbacks fire, in what order and at which tick.
 * Time counts only after Start(), and reaching the length fires the finish, parameter and end
 * callbacks within one updateTime call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/TimeCounter.h"

namespace {

struct Calls {
    std::vector<std::string> log;
    // The callbacks capture this, so the Calls object must exist whenever the counter is updated.
    // The parameter must hold a std::string, or the any_cast throws.
    void wire(TimeCounter& c) {
        c.mStartCallback = [this] { log.push_back("start"); };
        c.mFinishCallBack = [this] { log.push_back("finish"); };
        c.mFinishWitParam = [this](const std::any& p) {
            log.push_back("param " + std::any_cast<std::string>(p));
        };
        c.mEndCallBack = [this](TimeCounter&) { log.push_back("end"); };
    }
};

TEST(TimeCounterTest, FiresStartThenFinishParamAndEndInThatOrder) {
    TimeCounter c(1);
    Calls calls;
    calls.wire(c);
    c.mParam = std::string("x");
    c.updateTime(0.4f);  // not started: nothing
    EXPECT_TRUE(calls.log.empty());
    EXPECT_EQ(c.mState, TimeCounter::Time_State_none);
    c.Start();
    c.updateTime(0.4f);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"start"}));
    c.updateTime(0.4f);
    // The total goes 0.4, 0.8, 1.2 and passes the length of 1 here. The tick before Start() is not
    // included, and the progress keeps the overshoot of 1.2.
    c.updateTime(0.4f);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"start", "finish", "param x", "end"}));
    EXPECT_FLOAT_EQ(c.getPregress(), 1.2f);
    c.updateTime(0.4f);  // ended: nothing more
    EXPECT_EQ(calls.log.size(), 4u);
}

TEST(TimeCounterTest, ATickLandingExactlyOnTheLengthEndsIt) {
    TimeCounter c(0.5f);
    c.Start();
    // 0.25 and 0.5 are exact in binary, so the sum equals the length without rounding and the
    // counter must end on equality.
    c.updateTime(0.25f);
    c.updateTime(0.25f);
    EXPECT_EQ(c.mState, TimeCounter::Time_State_end);
}

TEST(TimeCounterTest, RestartingInTheFinishCallbackSkipsTheEndAndCountsAgain) {
    TimeCounter c(1);
    int ends = 0, finishes = 0;
    c.mFinishCallBack = [&] {
        // Only the first finish restarts the counter. The state is then start again, so the end
        // callback is held back until the second run finishes.
        if (++finishes == 1) c.Start();
    };
    c.mEndCallBack = [&](TimeCounter&) { ++ends; };
    c.Start();
    c.updateTime(1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(c.mState, TimeCounter::Time_State_start);
    c.updateTime(1);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(ends, 1);
}

}  // namespace
