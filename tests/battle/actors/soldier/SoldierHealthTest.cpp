/*
 * Puts soldiers through hits, healing, death and revival by calling the damage and healing methods
 * directly, then checks health together with the globals that react to it. Frames are stepped in
 * between so that timers, the hit mark and the revive dialog can catch up. Full health is 500
 * here, so half is 250 and 30 percent is 150. Static state such as PlayerData and Global is shared
 * by the rows of a table, so each row sets what it depends on.
 */
#include <gtest/gtest.h>

#include "SoldierFixture.h"
#include "battle/actors/soldier/SoldierShared.h"
#include "ui/dialogs/RelifeDialog.h"

namespace zefCommon::testing {
namespace {

class SoldierHealthTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        PlayerData::mIsTeachGame0 = true;
        soldier = makeSoldier("soldier_0", 0);
        frames(2);
    }
    playerContral* soldier = nullptr;
};

// The square root of the defence is the percentage taken off: 400 gives 20, so 100 damage becomes
// 80. At 10000 the root is 100 and nothing gets through; 40000 would give 200 percent, and the
// result stops at zero instead of healing.
TEST(SoldierArmour, DefenceTakesTheSquareRootInHundredths) {
    EXPECT_FLOAT_EQ(soldier::damageAfterArmour(100, 0), 100);
    EXPECT_FLOAT_EQ(soldier::damageAfterArmour(100, 400), 80);
    EXPECT_FLOAT_EQ(soldier::damageAfterArmour(100, 10000), 0);
    EXPECT_FLOAT_EQ(soldier::damageAfterArmour(100, 40000), 0);
}

TEST_F(SoldierHealthTest, TraitsAndTheTutorialShapeTheDamage) {
    struct Case {
        const char* what;
        int role;
        float hpBefore;
        bool tutorialPlayed;
        float damage, hpAfter;
    };
    // Health before the hit decides the rule. 240 is already below half, so the tutorial hit is
    // dropped, while 260 is not and falls to 210. Character 2 at 145 is under 150 and loses 70 of
    // the 100 damage.
    const Case cases[] = {
        {"plain hit", 0, 500, true, 50, 450},
        {"a first tutorial keeps the soldier above half", 0, 240, false, 50, 240},
        {"the hit that crosses half lands in full", 0, 260, false, 50, 210},
        {"character 2 below 30 percent", 2, 145, true, 100, 75},
        {"character 3's last stand", 3, 100, true, 10, 150},
        {"no last stand from zero", 3, 100, true, 100, 0},
    };
    for (const Case& c : cases) {
        soldier->mCurRole = &PlayerData::mListRole[static_cast<size_t>(c.role)];
        soldier->mCurHp = c.hpBefore;
        // The last stand leaves m_skilltime at 180. Without this reset, the final row could pass
        // because of that wait and not because health had reached zero.
        soldier->m_skilltime = 0;
        soldier->mAvoidInjureTime = 0;
        Global::mGameState = Game_State_Runing;
        PlayerData::mIsTeachGame0 = c.tutorialPlayed;
        soldier->excuteDamage(c.damage, false);
        EXPECT_NEAR(soldier->mCurHp, c.hpAfter, 1e-3) << c.what;
        // The expected health of 150 identifies the last-stand row, so another row ending at 150
        // would be held to the same wait.
        if (c.hpAfter == 150) {
            EXPECT_FLOAT_EQ(soldier->m_skilltime, 180) << "the last stand waits 180 s";
        }
    }
}

TEST_F(SoldierHealthTest, OnlyThePlayersOwnHitsWriteTheHealthShare) {
    giveGun(1, 0, kHandgun, 15, 0);
    playerContral* mate = makeSoldier("soldier_1", 1, {2, 0});
    frames(1);
    mate->excuteDamage(600, false);  // the team-mate falls
    EXPECT_FLOAT_EQ(Global::mHpPecnet, 1);
    frames(1);
    ASSERT_EQ(Global::players.size(), 2u);
    EXPECT_TRUE(Global::players[1].empty());  // the fallen keep their place
    soldier->excuteDamage(100, false);
    // 400 of 500 is left after the player's own hit, hence 0.8.
    EXPECT_FLOAT_EQ(Global::mHpPecnet, 0.8f);
}

TEST_F(SoldierHealthTest, TwoQuickHitsHideTheMarkOnceHalfASecondAfterTheFirst) {
    soldier->excuteDamage(10, false);
    ASSERT_TRUE(soldier->mHitEft);
    frames(10);
    soldier->excuteDamage(10, false);
    // The second hit came at 0.2 s. Had it restarted the half second, the mark would stay until
    // 0.7 s, but it is gone after 26 frames, at 0.52 s.
    frames(14);  // 0.48 s after the first
    EXPECT_TRUE(soldier->mHitEft->activeSelf());
    frames(2);
    EXPECT_FALSE(soldier->mHitEft->activeSelf());
    EXPECT_EQ(soldier->mHitEftState, 0);
}

TEST_F(SoldierHealthTest, AMedkitHealsFortyPercentAndIsKeptAtFullHealth) {
    EXPECT_FALSE(soldier->useHpNum());
    soldier->mCurHp = 100;
    EXPECT_TRUE(soldier->useHpNum());
    EXPECT_FLOAT_EQ(soldier->mCurHp, 300);
    // The argument is a share of full health, not points: a whole 500 on top of 300 is capped at
    // 500.
    soldier->addHp(1);
    EXPECT_FLOAT_EQ(soldier->mCurHp, 500);
}

TEST_F(SoldierHealthTest, DeathOpensTheReviveDialogAndARevivePaysAndProtects) {
    PlayerData::setDiamond(12);
    soldier->mCurUsedWeapon->setBulletNumInCharger(30);
    soldier->mCurUsedWeapon->setBulletNum(20);
    soldier->excuteDamage(1000, false);
    EXPECT_EQ(Global::mGameState, Game_State_HeroDie);
    EXPECT_FALSE(moveStick->enabled());
    frames(1);
    engine::Object* dialog = world.find("UI_relifeDialog(Clone)");
    ASSERT_NE(dialog, nullptr);
    soldier->excuteDamage(10, false);  // no more hits while down
    EXPECT_EQ(soldier->mCurHp, 0);

    dialog->getComponent<RelifeDialog>()->keyRelife();
    // The revive costs 10 diamonds, which is why 3 are too few in the next test.
    EXPECT_EQ(PlayerData::Diamond(), 2);
    EXPECT_FLOAT_EQ(soldier->mCurHp, 500);
    EXPECT_EQ(Global::mGameState, Game_State_Runing);
    EXPECT_FLOAT_EQ(soldier->AvoidInjureTime(), 5);
    EXPECT_EQ(soldier->mCurUsedWeapon->BulletNum(), 70);
    EXPECT_TRUE(moveStick->enabled());
    soldier->excuteDamage(100, false);
    EXPECT_FLOAT_EQ(soldier->mCurHp, 500);
    // 251 frames of 0.02 s are 5.02 s, just past the 5 s of protection, so the next hit counts
    // again.
    frames(251);
    EXPECT_FLOAT_EQ(soldier->mRigibody->mass(), 1);
    soldier->excuteDamage(100, false);
    EXPECT_FLOAT_EQ(soldier->mCurHp, 400);
}

TEST_F(SoldierHealthTest, ARevivePricedBeyondTheDiamondsIsRefused) {
    PlayerData::setDiamond(3);
    soldier->excuteDamage(1000, false);
    frames(1);
    engine::Object* dialog = world.find("UI_relifeDialog(Clone)");
    ASSERT_NE(dialog, nullptr);
    dialog->getComponent<RelifeDialog>()->keyRelife();
    EXPECT_EQ(PlayerData::Diamond(), 3);
    EXPECT_EQ(soldier->mCurHp, 0);
    // A refused revive leaves the dialog usable, and giving up from it is what ends the game.
    dialog->getComponent<RelifeDialog>()->keyGiveUp();
    EXPECT_EQ(Global::mGameState, Game_State_faild);
}

}  // namespace
}  // namespace zefCommon::testing
