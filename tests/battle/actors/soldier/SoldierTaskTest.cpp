/*
 * Checks the timed tasks a soldier carries out while standing still: planting mines and planting
 * C4 charges. A task lives in mProgressCounter from addProgressTask until it finishes or movement
 * cancels it, and that pointer being empty tells the tests it is over. Stock is spent and the bomb
 * appears at the end of a task, not at its start, so cancelling costs nothing. The last test
 * follows a charge through its countdown to the blast.
 */
#include <gtest/gtest.h>

#include "SoldierFixture.h"
#include "battle/world/TimeBomb.h"

namespace zefCommon::testing {
namespace {

class SoldierTaskTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        engine::registerType<TimeBomb>("TimeBomb");
        soldier = makeSoldier("soldier_0", 0, {1, 2});
        frames(2);
        PlayerData::setBombMine(2);
        PlayerData::setBombC4(2);
    }
    /// Runs frames until the task's callback has come or `limit` seconds have passed; the seconds run.
    float runTask(float limit) {
        // The limit keeps a task that never ends from hanging the test, and a cancelled task
        // returns 0 at once because its counter is already gone.
        float t = 0;
        while (soldier->mProgressCounter && t < limit) {
            frames(1);
            t += engine::Time::deltaTime();
        }
        return t;
    }
    void runFor(float seconds) {
        for (float t = 0; t < seconds; t += engine::Time::deltaTime()) frames(1);
    }
    playerContral* soldier = nullptr;
};

TEST_F(SoldierTaskTest, AMineIsPlantedAfterThreeSecondsStandingStill) {
    ASSERT_TRUE(soldier->addProgressTask(Role_TimerCounter_dilei));
    EXPECT_FALSE(soldier->addProgressTask(Role_TimerCounter_saveCivilian));  // one task at a time
    // A refused task must not leave its own flag behind either.
    EXPECT_FALSE(soldier->mIsSaveCivilian);
    runFor(1.5f);
    // 1.5 s of the 3 s have passed, so the share is one half and the rest takes another 1.5 s.
    EXPECT_NEAR(soldier->progressTaskPecten(), 0.5f, 0.05f);
    const float took = runTask(5);
    EXPECT_NEAR(took, 1.5f, 0.05f);
    EXPECT_FALSE(soldier->mIsEquipMinesBomb);
    EXPECT_EQ(PlayerData::BombMine(), 1);
    ASSERT_EQ(countNamed("bombmine(Clone)"), 1);
    // The share stays at 1 once the task is over, although its counter is gone.
    EXPECT_FLOAT_EQ(soldier->progressTaskPecten(), 1);
}

TEST_F(SoldierTaskTest, MovingCancelsATaskAndItLeavesNothing) {
    ASSERT_TRUE(soldier->addProgressTask(Role_TimerCounter_dilei));
    runFor(1);
    holdStick(moveStick, {1, 0}, 1);
    releaseStick(moveStick, 1);
    EXPECT_FALSE(soldier->mIsEquipMinesBomb);
    EXPECT_EQ(soldier->mProgressCounter, nullptr);
    // Longer than the full 3 s, so a task that had merely been paused would show up as a planted
    // mine.
    runFor(4);
    EXPECT_EQ(countNamed("bombmine(Clone)"), 0);
    EXPECT_EQ(PlayerData::BombMine(), 2);
}

TEST_F(SoldierTaskTest, TheCFourButtonPlantsAChargeAndSpendsOneOnlyWhenTheTaskEnds) {
    struct Case {
        const char* what;
        bool byButton, cancel;
        int charges, c4Left;
        bool flagLeft;
    };
    // Starting the same planting through addProgressTask neither places a charge nor spends one,
    // and it leaves the flag set for the objective to deal with. The button does all three itself.
    const Case cases[] = {
        {"button, run to the end", true, false, 1, 1, false},
        {"button, cancelled by moving", true, true, 0, 2, false},
        {"an objective's planting is finished by the objective", false, false, 0, 2, true},
    };
    for (const Case& c : cases) {
        PlayerData::setBombC4(2);
        // A row can leave the flag set, so it is cleared before the next one starts.
        soldier->mIsEquipTimeBomb = false;
        ASSERT_TRUE(c.byButton ? soldier->addTimeBombByButton()
                               : soldier->addProgressTask(Role_TimerCounter_dingshizhadang))
            << c.what;
        if (c.cancel) {
            runFor(1);
            holdStick(moveStick, {1, 0}, 1);
            releaseStick(moveStick, 1);
        }
        runTask(4);
        EXPECT_EQ(countNamed("timeBomb(Clone)"), c.charges) << c.what;
        EXPECT_EQ(PlayerData::BombC4(), c.c4Left) << c.what;
        EXPECT_EQ(soldier->mIsEquipTimeBomb, c.flagLeft) << c.what;
        // Charges are removed before they go off, and the extra frame lets the removal take
        // effect, so the next row counts from zero.
        for (const auto& r : world.roots())
            if (r->name() == "timeBomb(Clone)") world.destroy(r.get());
        frames(1);
    }
}

TEST_F(SoldierTaskTest, WithoutChargesTheButtonStartsNothing) {
    PlayerData::setBombC4(0);
    EXPECT_FALSE(soldier->addTimeBombByButton());
    EXPECT_EQ(soldier->mProgressCounter, nullptr);
}

TEST_F(SoldierTaskTest, ThePlantedChargeGoesOffAndHurtsTheEnemiesAroundIt) {
    ASSERT_TRUE(soldier->addTimeBombByButton());
    runTask(4);
    // The soldier plants at (1, 2), so one enemy stands half a unit away and the other four units
    // away, outside the blast.
    engine::Object* near = makeEnemy({1.5f, 2});
    engine::Object* far = makeEnemy({5, 2});
    const float hp = near->getComponent<MonsterAi>()->mHp;
    runFor(10 + 2.5f);  // the countdown, then the blast and the charge's removal
    EXPECT_EQ(countNamed("timeBomb(Clone)"), 0);
    EXPECT_LT(near->getComponent<MonsterAi>()->mHp, hp);
    // Both enemies come from the same helper with equal health, so the near one's starting value
    // serves for both.
    EXPECT_EQ(far->getComponent<MonsterAi>()->mHp, hp);
}

}  // namespace
}  // namespace zefCommon::testing
