/*
 * Drives the soldier's aiming and firing through the sticks, the mouse and the keyboard, and
 * checks facing, projectiles, rounds spent and damage. Each test starts with character 0 holding a
 * rifle of 30 rounds, five shots a second and 20 damage. Input is set on the shared input object
 * and takes effect when frames runs the world, 0.02 s a frame. Results are read from the current
 * gun and from the active projectiles among the world's root objects. Where cases share one
 * soldier, the stick is released between them so that each shot begins with a fresh press.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SoldierFixture.h"
#include "battle/actors/weapons/BulletLogic.h"
#include "battle/actors/weapons/RocketLogic.h"
#include "engine/render/Camera.h"

namespace zefCommon::testing {
namespace {

class SoldierAimTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        // A mission without the trial-gun offer, which would hold the battle when a picked-up gun is dropped.
        PlayerData::mCurFightLevel = 2;
        // The mission number is set before the soldier exists, and the magazine is filled only
        // after two frames have run, as an earlier fill would be lost.
        soldier = makeSoldier("soldier_0", 0);
        frames(2);
        soldier->mCurUsedWeapon->setBulletNumInCharger(30);  // the HUD's first count emptied it
    }
    /// The body's facing in degrees from +x.
    float facing() const {
        // A transform angle of 0 means the body faces up, which is 90 here. The loops bring the
        // result into the range above -180 up to 180: an angle of 180 gives 270, then -90, which
        // is straight down.
        float a = soldier->transform().angle() + 90;
        while (a > 180) a -= 360;
        while (a <= -180) a += 360;
        return a;
    }
    playerContral* soldier = nullptr;
};

// The enemies are 3.5 and 2 units away, so the one below wins. The stick points up and to the
// right, and its direction must have no effect.
TEST_F(SoldierAimTest, AutomaticAimTurnsAtOnceToTheNearestEnemyInReach) {
    Global::mAutoAim = true;
    makeEnemy({-3.5f, 0});
    makeEnemy({0, -2});
    holdStick(fireStick, {1, 1}, 2);
    EXPECT_NEAR(facing(), -90, 0.5f);
    releaseStick(fireStick, 2);
}

// The stick points right, which would read 0 if it were followed. Two frames are 0.04 s, less than
// the rifle's 0.2 s between shots, so exactly one round goes.
TEST_F(SoldierAimTest, AutomaticAimWithNoEnemyKeepsTheFacingAndStillFires) {
    Global::mAutoAim = true;
    makeEnemy({0, 8});  // beyond reach
    holdStick(fireStick, {1, 0}, 2);
    EXPECT_NEAR(facing(), 90, 0.5f);
    EXPECT_EQ(soldier->mCurUsedWeapon->BulletNumInCharger(), 29);
}

TEST_F(SoldierAimTest, ManualAimFollowsTheStickOnceItLeavesTheDeadZone) {
    Global::mAutoAim = false;
    input->pointerDown(2, stickCentre(fireStick));  // a tap in the dead zone fires where it faces
    frames(1);
    EXPECT_NEAR(facing(), 90, 0.5f);
    EXPECT_EQ(soldier->mCurUsedWeapon->BulletNumInCharger(), 29);
    input->pointerMove(2, stickCentre(fireStick) + engine::Vec2{-1, 0} * fireStick->radius());
    frames(10);
    EXPECT_NEAR(facing(), 180, 1.0f);
    EXPECT_TRUE(soldier->mcontinuousFire);
}

// A shot costs one round however many projectiles it makes: nine for the shotgun, two to four for
// the light machine gun. That is why the number of projectiles and the magazine are checked
// separately.
TEST_F(SoldierAimTest, EachGunKindFiresItsOwnProjectiles) {
    struct Case {
        int gun;
        const char* projectile;
        int least, most;
    };
    const Case cases[] = {
        {kHandgun, "bullet_handgun(Clone)", 1, 1}, {kSmg, "bullet_smg(Clone)", 1, 1},
        {kRifle, "bullet_rifle(Clone)", 1, 1},     {kShotgun, "bullet_shotgun(Clone)", 9, 9},
        {kBazooka, "bullet_rocket(Clone)", 1, 1},  {kLmg, "bullet_lmg(Clone)", 2, 4},
    };
    Global::mAutoAim = false;
    for (const Case& c : cases) {
        soldier->PickUpGun(c.gun, 200);
        const int magazine = soldier->mCurUsedWeapon->BulletNumInCharger();
        input->pointerDown(2, stickCentre(fireStick));
        frames(1);
        const int n = countNamed(c.projectile);
        EXPECT_GE(n, c.least) << c.projectile;
        EXPECT_LE(n, c.most) << c.projectile;
        EXPECT_EQ(soldier->mCurUsedWeapon->BulletNumInCharger(), magazine - 1) << "one round a shot";
        releaseStick(fireStick, 2);
        frames(60);  // the shots fly out of range and go
    }
}

// Five frames are 0.1 s, in which the configured rate of 10 a second would spend a single round.
// The flame ignores that rate and takes one round a frame, so 100 becomes 95.
TEST_F(SoldierAimTest, TheFlameDrainsARoundEveryFrameAndFiresNoBullets) {
    Global::mAutoAim = false;
    soldier->PickUpGun(kFlame, 100);
    input->pointerDown(2, stickCentre(fireStick));
    frames(5);
    EXPECT_EQ(soldier->mCurUsedWeapon->BulletNumInCharger(), 95);
    // countNamed looks at root objects only, so a jet parented to the soldier is not counted.
    EXPECT_EQ(countNamed("Flamethrower(Clone)"), 0);  // the jet rides on the soldier
    EXPECT_TRUE(soldier->mFireObj);
}

// The second shotgun press comes 0.04 s after the first, far short of its one second, so the
// magazine goes from 6 to 5 and stays there. The rifle fires on both presses, although they are
// just as close, and goes from 30 to 28.
TEST_F(SoldierAimTest, AShotgunKeepsItsIntervalAcrossPressesAndOtherGunsFireAtOnce) {
    Global::mAutoAim = false;
    soldier->PickUpGun(kShotgun, 60);  // one shot a second
    input->pointerDown(2, stickCentre(fireStick));
    frames(1);
    releaseStick(fireStick, 2);
    input->pointerDown(2, stickCentre(fireStick));
    frames(1);
    EXPECT_EQ(soldier->mCurUsedWeapon->BulletNumInCharger(), 5);
    releaseStick(fireStick, 2);

    soldier->ThrowGun();  // back to the rifle: 0.2 s between shots, yet each press fires
    input->pointerDown(2, stickCentre(fireStick));
    frames(1);
    releaseStick(fireStick, 2);
    input->pointerDown(2, stickCentre(fireStick));
    frames(1);
    EXPECT_EQ(soldier->mCurUsedWeapon->BulletNumInCharger(), 28);
}

// The buff replaces the projectile as well as the rate, so no ordinary rifle round may appear. The
// rounds still come out of the rifle's own magazine.
TEST_F(SoldierAimTest, TheFireRateBuffFiresHighLevelRoundsAtItsOwnRate) {
    Global::mAutoAim = false;
    Global::mFireRateOft = 20;
    input->pointerDown(2, stickCentre(fireStick));
    frames(10);  // 0.2 s: four shots at 20 a second, where the rifle alone fires one
    EXPECT_EQ(soldier->mCurUsedWeapon->BulletNumInCharger(), 30 - 4);
    EXPECT_GE(countNamed("HighLevel_bullet(Clone)"), 4);
    EXPECT_EQ(countNamed("bullet_rifle(Clone)"), 0);
}

// Base damage is 20, so half again is 30, and the rocket stays at 20. At 20 shots a second the
// next shot is due in 0.05 s; the shotgun keeps its full second.
TEST_F(SoldierAimTest, UnderTheFireRateBuffEveryGunButTheRocketHitsHalfAgainAndTheShotgunKeepsItsPace) {
    struct Case {
        int gun;
        const char* projectile;
        int count;
        float damage, nextShotIn;
    };
    const Case cases[] = {
        {kRifle, "HighLevel_bullet(Clone)", 1, 30, 0.05f},
        {kShotgun, "HighLevel_bullet(Clone)", 9, 30, 1},
        {kBazooka, "bullet_rocket(Clone)", 1, 20, 0.05f},
    };
    Global::mAutoAim = false;
    Global::mFireRateOft = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gun);
        soldier->PickUpGun(c.gun, 200);
        input->pointerDown(2, stickCentre(fireStick));
        frames(1);
        EXPECT_NEAR(soldier->mShootTime, c.nextShotIn, 1e-4f);
        int n = 0;
        for (const auto& r : world.roots()) {
            // Rounds that have gone back to the pool are inactive and must not be counted again.
            if (r->name() != c.projectile || !r->activeInHierarchy()) continue;
            ++n;
            auto* bullet = r->getComponent<BulletLogic>();
            auto* rocket = r->getComponent<RocketLogic>();
            ASSERT_TRUE(bullet || rocket) << "a round that flies and hits";
            EXPECT_FLOAT_EQ(bullet ? bullet->mDamage : rocket->mDamage, c.damage);
        }
        EXPECT_EQ(n, c.count);
        releaseStick(fireStick, 2);
        frames(60);  // the shots fly out of range and go back to the pool
    }
}

// Both flags are raised before each shot, so a flag still up afterwards was kept by that kind of
// gun. The rifle clears both, while the handgun and the submachine gun each clear the other's.
TEST_F(SoldierAimTest, ShotsClearTheKeepUsingFlagsOfOtherKinds) {
    struct Case {
        int gun;
        bool handgunKept, smgKept;
    };
    const Case cases[] = {{kRifle, false, false}, {kHandgun, true, false}, {kSmg, false, true}};
    Global::mAutoAim = false;
    for (const Case& c : cases) {
        Global::mKeepUseHandGun = Global::mKeepUseSubmachineGun = true;
        soldier->PickUpGun(c.gun, 100);
        input->pointerDown(2, stickCentre(fireStick));
        frames(1);
        releaseStick(fireStick, 2);
        EXPECT_EQ(Global::mKeepUseHandGun, c.handgunKept) << c.gun;
        EXPECT_EQ(Global::mKeepUseSubmachineGun, c.smgKept) << c.gun;
    }
}

// The base is 20. Character 2 deals 24 while standing still; character 3 deals 23 at 80 percent
// health, the limit included, and plain 20 at 79 percent.
TEST_F(SoldierAimTest, DamageCarriesTheCharacterBonuses) {
    struct Case {
        int role;
        float hpShare;
        float factor;
    };
    const Case cases[] = {{0, 1, 1}, {2, 1, 1.2f}, {3, 0.8f, 1.15f}, {3, 0.79f, 1}};
    for (const Case& c : cases) {
        soldier->mCurRole = &PlayerData::mListRole[static_cast<size_t>(c.role)];
        soldier->mCurHp = soldier->mHpAll * c.hpShare;
        EXPECT_NEAR(soldier->getDamage(), 20 * c.factor, 1e-3) << c.role;
    }
    soldier->mCurRole = &PlayerData::mListRole[2];
    holdStick(moveStick, {1, 0}, 1);  // moving: no bonus for character 2
    EXPECT_NEAR(soldier->getDamage(), 20, 1e-3);
}

}  // namespace
}  // namespace zefCommon::testing

namespace zefCommon::testing {
namespace {

// The fixture has no camera, so the test makes one to turn a point of the field into a screen
// position. A press on the field works through the fire stick, which therefore reads as touched.
// The point lies to the soldier's right, hence a facing of 0.
TEST_F(SoldierAimTest, TheMouseHeldOnTheFieldAimsAndFiresAndOnAControlDoesNot) {
    Global::mAutoAim = false;
    engine::Object* cam = world.create("MainCamera");
    cam->setTag("MainCamera");
    cam->addComponent<engine::Camera>();
    cam->transform().setPosition({0, 0, -10});
    frames(1);
    const engine::Vec2 right =
        cam->getComponent<engine::Camera>()->worldToScreen({1.5f, 0, 0});  // clear of the sticks
    input->pointerDown(engine::Input::kMouse, right);
    frames(12);
    EXPECT_TRUE(fireStick->touched());
    EXPECT_NEAR(facing(), 0, 1.0f);
    EXPECT_LT(soldier->mCurUsedWeapon->BulletNumInCharger(), 30);
    input->pointerUp(engine::Input::kMouse, right);
    frames(1);
    EXPECT_FALSE(fireStick->touched());

    // A press on the move stick is the stick's, not the field's.
    input->pointerDown(engine::Input::kMouse, stickCentre(moveStick));
    frames(2);
    EXPECT_FALSE(fireStick->touched());
    input->pointerUp(engine::Input::kMouse, stickCentre(moveStick));
    frames(1);

    // The soldier still faces 0 from the mouse press, so an unchanged facing shows that Space
    // leaves the aim alone.
    input->keyDown("Space");
    frames(2);
    EXPECT_TRUE(fireStick->touched());
    EXPECT_NEAR(facing(), 0, 1.0f);  // Space fires ahead, without turning
    input->keyUp("Space");
    frames(1);
    EXPECT_FALSE(fireStick->touched());
}

}  // namespace
}  // namespace zefCommon::testing
