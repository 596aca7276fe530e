/*
 * Drives a hub through start-up, date replies, pause notices, frame steps, shakes and zooms, and
 * checks the results mostly in the static PlayerData and Global state. A hub loads the game only
 * while Global::mNeedLoad is set, so a test that imitates a restart saves, calls classInit on both
 * classes and then makes a new hub. Time comes from two sources: world.step() advances one frame,
 * while mNow is the clock that time away is measured against. The first pause notice after a start
 * is set-up only, so tests of time away send it before anything else.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/services/AppExit.h"
#include "core/services/HubFixture.h"
#include "engine/storage/Settings.h"
#include "support/LoggedErrors.h"

namespace zefCommon::testing {
namespace {

class MianCameraTest : public HubFixture {};

TEST_F(MianCameraTest, TheFirstHubLoadsANewGameAndAsksTheMachinesDateServerWithoutAnAddress) {
    ASSERT_TRUE(Global::mNeedLoad);
    makeHub();
    EXPECT_FALSE(Global::mNeedLoad);
    EXPECT_EQ(PlayerData::Gold(), 1000);
    // The date request and its answer are checked after one frame step, not straight after
    // makeHub.
    world.step();
    EXPECT_EQ(localServer.asked, std::vector<std::string>{MianCamera::kServerTimePath});
    EXPECT_EQ(PlayerData::mCurYear, 2026);
    EXPECT_EQ(PlayerData::mLastMonth, 6);
    EXPECT_EQ(PlayerData::mLastDay, 1);
    EXPECT_TRUE(PlayerData::mCanGetDailyReward);

    // A second scene's hub loads nothing again.
    PlayerData::setGold(5);
    makeHub();
    EXPECT_EQ(PlayerData::Gold(), 5);
}

TEST_F(MianCameraTest, ASavedGameIsReadBackByTheFirstHub) {
    loadTables();
    Global::mNeedLoad = false;
    PlayerData::setGold(4321);
    PlayerData::mListRole.clear();
    PlayerData::addRole(0).mLocked = false;
    ASSERT_TRUE(PlayerData::savtoFile());
    // Resets the static state between the save and the new hub, so the 4321 checked below has to
    // come from the file.
    Global::classInit();
    PlayerData::classInit();
    makeHub();
    EXPECT_FALSE(Global::mNeedLoad);
    EXPECT_EQ(PlayerData::Gold(), 4321);
}

TEST_F(MianCameraTest, ABadTableFailsTheStartAndNothingIsEverSaved) {
    testsupport::ExpectLoggedErrors expected;
    // Gives malformed text for any resource asked for, so the table load cannot succeed. mNeedLoad
    // then stays set, which marks the state in memory as never loaded.
    core::setTextResourceReader([](std::string_view) -> std::optional<std::string> { return "<nonsense"; });
    MianCamera& hub = makeHub();
    EXPECT_TRUE(MianCamera::startUpLoadFailed());
    EXPECT_TRUE(Global::mNeedLoad);
    hub.onApplicationPause(false);  // the first notice
    // Going to the background, quitting and QuitGame are tried in turn, and none may write the
    // file: a save now would replace a player's progress with state that was never read.
    hub.onApplicationPause(true);
    hub.onApplicationQuit();
    hub.QuitGame("");
    EXPECT_FALSE(std::filesystem::exists(PlayerData::saveFilePath()));
    engine::log::resetErrorCount();
}

// One date reply and the stored state it meets. A later date replaces the stored one and makes the
// reward claimable; the same date keeps the stored flag; an earlier or malformed reply changes
// nothing. Months may be 0, as in "2020,0,1", and the year is compared first: 2019,11,31 is older
// than 2020,0,1 although its month is larger.
struct DateCase {
    const char* what;
    int year, month, day;  // stored
    bool claimable;        // stored flag
    const char* reply;
    bool expectClaimable;
    int expectYear, expectMonth, expectDay;
};

TEST_F(MianCameraTest, TheServerDateDecidesTheDailyRewardAndTheReset) {
    const DateCase cases[] = {
        {"a new year, whatever the month", 2019, 11, 31, false, "2020,0,1", true, 2020, 0, 1},
        {"the same day, already claimed", 2020, 3, 10, false, "2020,3,10", false, 2020, 3, 10},
        {"a new game", 0, 0, 0, false, "2026,5,1", true, 2026, 5, 1},
        {"the same day, still unclaimed", 2020, 3, 10, true, "2020,3,10", true, 2020, 3, 10},
        {"a later day", 2020, 3, 10, false, "2020,3,11", true, 2020, 3, 11},
        {"a later month", 2020, 3, 10, false, "2020,4,2", true, 2020, 4, 2},
        {"an earlier day", 2020, 3, 10, false, "2020,3,9", false, 2020, 3, 10},
        {"not a date", 2020, 3, 10, false, "<html>busy</html>", false, 2020, 3, 10},
        {"two fields", 2020, 3, 10, false, "2020,4", false, 2020, 3, 10},
    };
    // One hub serves all the cases, so the loop writes back each value that a case may have
    // changed.
    MianCamera& hub = loadedHub();
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData::mLastYear = c.year;
        PlayerData::mLastMonth = c.month;
        PlayerData::mLastDay = c.day;
        PlayerData::mCanGetDailyReward = c.claimable;
        // These three start at values the reset would change: 0 becomes 20, false becomes true and
        // 3 becomes 0. A reset that wrongly ran, or did not run, therefore shows. It also runs for
        // an unchanged date if the reward is still unclaimed.
        Global::mAdsNum = 0;
        Global::mFaceBookShareReward = false;
        engine::Settings::current().setInt("phyads", 3);
        hub.getTimeCallBack(1, c.reply);
        EXPECT_EQ(PlayerData::mCanGetDailyReward, c.expectClaimable);
        EXPECT_EQ(PlayerData::mLastYear, c.expectYear);
        EXPECT_EQ(PlayerData::mLastMonth, c.expectMonth);
        EXPECT_EQ(PlayerData::mLastDay, c.expectDay);
        // The reset runs exactly when the reward is claimable.
        EXPECT_EQ(Global::mAdsNum, c.expectClaimable ? 20 : 0);
        EXPECT_EQ(Global::mFaceBookShareReward, c.expectClaimable);
        EXPECT_EQ(engine::Settings::current().getInt("phyads"), c.expectClaimable ? 0 : 3);
    }
    // The loop does not set these values back, so one check after the last case is enough.
    EXPECT_EQ(engine::Settings::current().getString("fbWeb"), "True");
    EXPECT_EQ(Global::mAdsNum2, 5);
    EXPECT_FALSE(Global::mCurSaleItem.empty());  // new sale offers were drawn
}

TEST_F(MianCameraTest, AFailedDateRequestLocksTheRewardForThisRunOnly) {
    MianCamera& hub = loadedHub();
    PlayerData::mListRole.clear();
    PlayerData::addRole(0).mLocked = false;
    PlayerData::mCanGetDailyReward = true;
    // State 0 reports a failed request, and the second argument is then an error text instead of a
    // date.
    hub.getTimeCallBack(0, "Couldn't connect to server");
    EXPECT_FALSE(PlayerData::mCanGetDailyReward);
    // The save is made while the flag in memory is already false, yet the file must keep the
    // reward unclaimed. Otherwise one start without a connection would cost the player that
    // reward.
    ASSERT_TRUE(PlayerData::savtoFile());

    // A restart by hand, without a hub: the static state is reset first, then the tables and the
    // write path are put back before the file is read.
    PlayerData::classInit();
    Global::classInit();
    loadTables();
    Global::mWritePath = mFolder.string() + "/";
    ASSERT_TRUE(PlayerData::loadDataFromFile());
    EXPECT_TRUE(PlayerData::mCanGetDailyReward);  // still unclaimed for the next start
}

TEST_F(MianCameraTest, TheFirstPauseNoticeCreditsNoTimeAwayTheLoadAlreadyDid) {
    loadTables();
    Global::mNeedLoad = false;
    PlayerData::mListRole.clear();
    PlayerData::addRole(0).mLocked = false;
    PlayerData::setPhy(10);
    PlayerData::mPhyTime = 300;
    ASSERT_TRUE(PlayerData::savtoFile());  // stamps the exit time
    Global::classInit();
    PlayerData::classInit();
    // The 900 seconds away are worth 3 points at 300 seconds each, so the load takes stamina from
    // 10 to 13.
    mNow += 900;  // 15 minutes later the app starts again

    MianCamera& hub = makeHub();
    EXPECT_EQ(PlayerData::Phy(), 13);
    // Counting the same absence again here would lift stamina from 13 to the maximum of 15, so an
    // unchanged 13 proves that it is credited once.
    hub.onApplicationPause(false);
    EXPECT_TRUE(Global::mApplicationFirstLauch);
    EXPECT_TRUE(Global::mUpdatePhy);
    EXPECT_EQ(PlayerData::Phy(), 13);
}

TEST_F(MianCameraTest, TimeAwayInTheBackgroundRegainsStaminaAndAClockSetBackCountsNone) {
    MianCamera& hub = loadedHub();
    hub.onApplicationPause(false);  // the first notice: set-up only
    PlayerData::setPhy(14);
    PlayerData::mPhyTime = 100;

    hub.onApplicationPause(true);
    EXPECT_DOUBLE_EQ(PlayerData::mExitTime, mNow);
    EXPECT_TRUE(std::filesystem::exists(PlayerData::saveFilePath()));
    // 14 plus 3 points would be 17, which the maximum cuts to 15. The running timer, 100 before
    // the pause, goes back to a full 300 once the maximum is reached.
    mNow += 900;
    hub.onApplicationPause(false);
    EXPECT_EQ(PlayerData::Phy(), 15);  // 3 points, capped at 15
    EXPECT_FLOAT_EQ(PlayerData::mPhyTime, 300);

    PlayerData::setPhy(5);
    hub.onApplicationPause(true);
    // The time away is now -5000 seconds. Used as it is, it would take stamina away or lengthen
    // the timers, so it has to count as no time at all.
    mNow -= 5000;  // the clock was set back while away
    // Read after the pause notice, so the comparison covers only what the return does.
    const float slot0 = PlayerData::mTaskLevelTime0;
    hub.onApplicationPause(false);
    EXPECT_EQ(PlayerData::Phy(), 5);
    EXPECT_FLOAT_EQ(PlayerData::mPhyTime, 300);
    EXPECT_FLOAT_EQ(PlayerData::mTaskLevelTime0, slot0);
}

TEST_F(MianCameraTest, RewardSlotsOfferForThreeHundredSecondsThenRestForTheirPeriod) {
    MianCamera& hub = loadedHub();
    PlayerData::setOpenedLevel(100);
    PlayerData::mTaskLevelId0 = 12;
    // Both timers are set below the 0.02 seconds of a frame, so a single step runs them out. Slot
    // 0 holds an offer at that moment and slot 1, with id -1, is resting, which covers both
    // changes.
    PlayerData::mTaskLevelTime0 = 0.01f;
    PlayerData::mTaskLevelId1 = -1;
    PlayerData::mTaskLevelTime1 = 0.01f;
    world.step();
    EXPECT_EQ(PlayerData::mTaskLevelId0, -1);  // the offer ended: wait a whole period
    EXPECT_FLOAT_EQ(PlayerData::mTaskLevelTime0, 900);
    // Slot 1 offered a level if there is one of its kind, for 300 s; else waits 600 s.
    EXPECT_FLOAT_EQ(PlayerData::mTaskLevelTime1, PlayerData::mTaskLevelId1 >= 0 ? 300.0f : 600.0f);
    (void)hub;
}

TEST_F(MianCameraTest, StaminaRisesOnePointPerPeriodUpToTheMaximum) {
    loadedHub();
    PlayerData::setPhy(14);
    PlayerData::mPhyTime = 0.01f;
    world.step();
    EXPECT_EQ(PlayerData::Phy(), 15);
    EXPECT_TRUE(Global::mUpdatePhy);
    // The timer runs out again at the maximum, and this time no point may be added.
    PlayerData::mPhyTime = 0.01f;
    world.step();
    EXPECT_EQ(PlayerData::Phy(), 15);
}

TEST_F(MianCameraTest, ShakesLastInProportionToTheirStrengthUpToHalfASecond) {
    MianCamera& hub = loadedHub();
    // The duration is the strength divided by 15, limited to 0.5 seconds: 3 gives 0.2, 6 gives
    // 0.4, and 9 would give 0.6 but is cut to 0.5.
    for (auto [strength, seconds] : {std::pair{3.0f, 0.2f}, {6.0f, 0.4f}, {9.0f, 0.5f}}) {
        hub.shake(strength);
        EXPECT_NEAR(hub.shakeTime, seconds, 1e-6) << strength;
        int frames = 0;
        // The limit of 100 frames, 2 seconds, ends the loop even if the shake never stops.
        while (hub.isshakeCamera && frames < 100) {
            world.step();
            ++frames;
        }
        // A shake can end only on a frame, so the measured time may be off by one frame of 0.02
        // seconds; the rest of the tolerance is for rounding.
        EXPECT_NEAR(frames * 0.02f, seconds, 0.021f) << strength;
    }
}

TEST_F(MianCameraTest, ZoomsStopExactlyAtTheirBoundsAndANearZoomAtTheNearSizeDoesNothing) {
    MianCamera& hub = loadedHub();
    // The hub starts at the near size, so there is nothing to move and the speed stays 0.
    hub.strechNear();
    EXPECT_EQ(hub.mSizeSpd, 0);

    hub.strechFar();
    EXPECT_FLOAT_EQ(hub.mSizeSpd, 0.25f);
    EXPECT_FLOAT_EQ(hub.mSizeSpdA, 0.04f / 0.6f);
    // 400 steps are 8 seconds, far more than the zoom needs. The size must then be exactly 3.0
    // with speed 0, so the last movement may not overshoot the bound.
    steps(400);
    EXPECT_FLOAT_EQ(hub.mDynamicSize, 3.0f);
    EXPECT_EQ(hub.mSizeSpd, 0);
    EXPECT_FLOAT_EQ(hub.selfCamera->orthographicSize(), 3.0f);

    hub.strechNear();
    // The sign of the speed is the direction: positive towards the far size of 3.0, negative
    // towards the near size of 2.7.
    EXPECT_LT(hub.mSizeSpd, 0);
    steps(400);
    EXPECT_FLOAT_EQ(hub.mDynamicSize, 2.7f);
}

TEST_F(MianCameraTest, PhonesGetAScreenSizeFromTheDesignSize) {
    struct Case {
        int w, h, expectW, expectH;
    };
    for (const Case& c : {Case{2340, 1080, 1171, 540}, Case{1280, 800, 961, 600}, Case{960, 540, 0, 0}}) {
        // Starting at -1 shows that the function really writes the 0, 0 expected for 960x540. The
        // other sizes keep the screen's proportions with one pixel added to the width: 2340 * 540
        // / 1080 = 1170 gives 1171, and 1280 * 600 / 800 = 960 gives 961.
        int w = -1, h = -1;
        MianCamera::chooseResolution(c.w, c.h, w, h);
        EXPECT_EQ(w, c.expectW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.expectH) << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace zefCommon::testing
