/*
 * Checks which gun a soldier holds and how its rounds move between magazine and reserve, through
 * switching, reloading, picking up and throwing down. Tests set up slots and saved state first and
 * call start afterwards, because the starting slot is chosen as the soldier starts.
 */
#include <gtest/gtest.h>

#include "SoldierFixture.h"

namespace zefCommon::testing {
namespace {

class SoldierGunTest : public SoldierTest {
protected:
    playerContral* start() {
        soldier = makeSoldier("soldier_0", 0);
        frames(2);
        return soldier;
    }
    // Looks up the current gun on each call, so after a pickup or a switch it refers to the new
    // one.
    playerWeapon& gun() const { return *soldier->mCurUsedWeapon; }
    playerContral* soldier = nullptr;
};

// Slots 0 and 2 are filled and slot 1 is empty, so forward goes 0, 2, 0, and backward from 0 wraps
// round to 2.
TEST_F(SoldierGunTest, SwitchingSkipsEmptySlotsBothWays) {
    giveGun(0, 2, kHandgun, 15, 30);
    Global::m_lastUsedGunIdx = 0;
    start();
    ASSERT_EQ(soldier->CurUsedGunIdx(), 0);
    soldier->changeGun(true);
    EXPECT_EQ(soldier->CurUsedGunIdx(), 2);
    EXPECT_EQ(soldier->CurWeaponData().mId, kHandgun);
    soldier->changeGun(true);
    EXPECT_EQ(soldier->CurUsedGunIdx(), 0);
    soldier->changeGun(false);
    EXPECT_EQ(soldier->CurUsedGunIdx(), 2);
}

TEST_F(SoldierGunTest, TheStartSlotIsTheSavedOneElseTheHighestOrInTrainingTheLowest) {
    giveGun(0, 1, kHandgun, 15, 30);
    Global::m_lastUsedGunIdx = 2;  // empty
    EXPECT_EQ(start()->CurUsedGunIdx(), 1);
    world.destroyImmediate(&soldier->object());
    // The first soldier was the controlled one. The reference is cleared so that the second can
    // take its place.
    Global::mCurControledRole.reset();
    Global::mIsInTeachLevel = true;
    EXPECT_EQ(start()->CurUsedGunIdx(), 0);
}

// Both timers come from the rifle's configuration: five shots a second give 0.2 s, and the reload
// takes 1.5 s.
TEST_F(SoldierGunTest, ASingleGunSwitchesToItselfAndResets) {
    start();
    soldier->mShootTime = 0.5f;
    soldier->changeGun(true);
    EXPECT_EQ(soldier->CurUsedGunIdx(), 0);
    EXPECT_EQ(soldier->mShootTime, 0);
    EXPECT_FLOAT_EQ(soldier->mShootDelta, 0.2f);
    EXPECT_FLOAT_EQ(soldier->mBulletTime, 1.5f);
    EXPECT_EQ(soldier->mBulletObject.size(), 1u);
}

// The timer of 1.5 s ends between frame 74, at 1.48 s, and frame 76, at 1.52 s. A reserve of 12
// moves over whole, while 100 fills the magazine with 30 and leaves 70.
TEST_F(SoldierGunTest, AReloadWaitsItsTimeAndMovesWhatTheReserveHas) {
    start();
    gun().setBulletNumInCharger(0);
    gun().setBulletNum(12);
    soldier->mBulletTime = 1.5f;
    frames(74);  // 1.48 s
    EXPECT_EQ(gun().BulletNumInCharger(), 0);
    frames(2);
    EXPECT_EQ(gun().BulletNumInCharger(), 12);
    EXPECT_EQ(gun().BulletNum(), 0);

    gun().setBulletNumInCharger(0);
    gun().setBulletNum(100);
    soldier->mBulletTime = 0.01f;
    frames(1);
    EXPECT_EQ(gun().BulletNumInCharger(), 30);
    EXPECT_EQ(gun().BulletNum(), 70);
}

TEST_F(SoldierGunTest, APickedUpGunFillsItsMagazineFirst) {
    start();
    soldier->PickUpGun(kRifle, 10);
    EXPECT_EQ(gun().mId, 65535);
    EXPECT_EQ(gun().BulletNumInCharger(), 10);
    EXPECT_EQ(gun().BulletNum(), 0);
    soldier->PickUpGun(kRifle, 100);
    EXPECT_EQ(gun().BulletNumInCharger(), 30);
    EXPECT_EQ(gun().BulletNum(), 70);
    EXPECT_EQ(soldier->TriedGunIdx(), 0);
}

// The pointer comparison shows that the soldier gets back the same owned record, not a copy.
TEST_F(SoldierGunTest, ATrialGunFiredEmptyIsThrownDownAndTheOwnedGunReturns) {
    start();
    playerWeapon* owned = soldier->mCurUsedWeapon;
    soldier->PickUpGun(kHandgun, 1);
    input->pointerDown(2, stickCentre(fireStick));
    frames(2);
    EXPECT_EQ(soldier->mCurUsedWeapon, owned);
    EXPECT_EQ(soldier->TriedGunIdx(), -1);
    EXPECT_EQ(countNamed("prop_gun(Clone)"), 1);
    EXPECT_EQ(Global::m_showweaponPackageIdx, kHandgun);
}

TEST_F(SoldierGunTest, AnEmptyPlayerCannotFireButATeamMateNeverRunsDry) {
    start();
    gun().setBulletNumInCharger(0);
    gun().setBulletNum(0);
    input->pointerDown(2, stickCentre(fireStick));
    frames(3);
    EXPECT_EQ(Global::m_usedBulletInGame, 0);
    // The stick is let go before the mate appears, so his shot comes from his own aim at the
    // enemy. His last round is spent, and the empty reserve is refilled to 1000.
    releaseStick(fireStick, 2);

    giveGun(1, 0, kRifle, 30, 0);
    playerContral* mate = makeSoldier("soldier_1", 1, {3, 0});
    frames(1);
    ASSERT_NE(mate->mCurUsedWeapon, nullptr);
    mate->mCurUsedWeapon->setBulletNumInCharger(1);
    mate->mCurUsedWeapon->setBulletNum(0);
    makeEnemy({3, 2});
    frames(2);
    EXPECT_EQ(mate->mCurUsedWeapon->BulletNumInCharger(), 0);
    EXPECT_EQ(mate->mCurUsedWeapon->BulletNum(), 1000);
}

// With two filled slots, one switch takes up the flame gun and the next returns to the rifle. The
// jet has to be a child of the soldier to move with him.
TEST_F(SoldierGunTest, TheFlameLeavesWithAGunChangeAndComesBackWithTheFlameGun) {
    giveGun(0, 1, kFlame, 100, 0);
    Global::m_lastUsedGunIdx = 0;
    start();
    EXPECT_FALSE(soldier->mFireObj);
    soldier->changeGun(true);
    ASSERT_TRUE(soldier->mFireObj);
    EXPECT_EQ(soldier->mFireObj->parent(), &soldier->object());
    soldier->changeGun(true);
    EXPECT_FALSE(soldier->mFireObj);
}

}  // namespace
}  // namespace zefCommon::testing
