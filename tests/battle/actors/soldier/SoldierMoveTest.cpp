/*
 * Plays the soldier through its two on-screen sticks and checks the resulting speed, animation,
 * camera offset and tutorial records. The move stick uses pointer 1 and the fire stick pointer 2,
 * so both can be held together. A stick held in one step stays held until it is released, which is
 * why tests and table rows release what they pressed before going on. Angles are in degrees, with
 * 0 to the right and 90 upwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SoldierFixture.h"
#include "core/services/FakeServices.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"

namespace zefCommon::testing {
namespace {

class SoldierMoveTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        soldier = makeSoldier("soldier_0", 0);
        frames(2);  // first run, and the reload that the HUD's first count leaves
    }
    float speed() const { return glm::length(soldier->mRigibody->velocity()); }
    playerContral* soldier = nullptr;
};

TEST_F(SoldierMoveTest, TheMoveStickDrivesTheSoldierAtItsCharacterSpeed) {
    holdStick(moveStick, {1, 0}, 1);
    EXPECT_NEAR(speed(), 2.5f, 1e-4);
    EXPECT_NEAR(soldier->moveAngel, 0, 1e-3);
    EXPECT_EQ(soldier->m_curAnimaidx, ROLE_ANIMATION_IDX_FASTMOVE);
    releaseStick(moveStick, 1);
    EXPECT_EQ(speed(), 0);
    EXPECT_EQ(soldier->m_curAnimaidx, ROLE_ANIMATION_IDX_STANDBY);
}

TEST_F(SoldierMoveTest, SpeedFactorsStack) {
    struct Case {
        const char* what;
        int role;
        float hpShare;
        bool knifeOnly, firing;
        float expected;
    };
    // The factors multiply. In the third row, low health raises character 0's base from 2.5 to
    // 2.6, the knife-only factor is 0.85 and firing is 0.7, which gives about 1.547. Character 1
    // gets no such raise at the same health.
    const Case cases[] = {
        {"full health", 0, 1.0f, false, false, 2.5f},
        {"firing", 0, 1.0f, false, true, 2.5f * 0.7f},
        {"character 0 low, knife-only, firing", 0, 0.4f, true, true, 2.6f * 0.85f * 0.7f},
        {"character 1 low keeps its own speed", 1, 0.4f, false, false, 2.5f},
    };
    for (const Case& c : cases) {
        soldier->mCurRole = &PlayerData::mListRole[static_cast<size_t>(c.role)];
        soldier->mCurHp = soldier->mHpAll * c.hpShare;
        // This is a global flag. The last row sets it to false, so the table does not leave guns
        // disabled.
        Global::m_disableGun = c.knifeOnly;
        if (c.firing) holdStick(fireStick, {0, 1}, 2);
        holdStick(moveStick, {0, 1}, 1);
        EXPECT_NEAR(speed(), c.expected, 1e-4) << c.what;
        releaseStick(moveStick, 1);
        if (c.firing) releaseStick(fireStick, 2);
    }
}

TEST_F(SoldierMoveTest, MovingAcrossTheAimSidestepsAndAlongItWalks) {
    // With automatic aim off, the aim comes from the fire stick, which the angles below rely on.
    Global::mAutoAim = false;
    holdStick(fireStick, {1, 0}, 2);  // aim at 0
    holdStick(moveStick, {0, 1}, 1);  // move at 90
    EXPECT_EQ(soldier->m_curAnimaidx, ROLE_ANIMATION_IDX_SIDLE);
    releaseStick(moveStick, 1);
    releaseStick(fireStick, 2);

    soldier->shootAngle = 170;
    soldier->moveAngel = 10;
    input->pointerDown(2, stickCentre(fireStick));  // inside the dead zone: the aim stays
    frames(1);
    // Set again because a frame has run since the first assignment. The move is 0.1745 rad, or 10
    // degrees, so it is 160 degrees away from the aim: walking almost straight backwards counts as
    // moving along the aim, not as a sidestep.
    soldier->shootAngle = 170;
    holdStick(moveStick, {std::cos(0.1745f), std::sin(0.1745f)}, 1);
    EXPECT_EQ(soldier->m_curAnimaidx, ROLE_ANIMATION_IDX_SLOWMOVE);
}

TEST_F(SoldierMoveTest, ASlowDownScalesTheSpeedUntilItRunsOut) {
    soldier->setSlowDown(0.5f, 0.1f);
    holdStick(moveStick, {1, 0}, 1);
    EXPECT_NEAR(speed(), 1.25f, 1e-4);
    // The slow-down lasts 0.1 s, or 5 frames of 0.02 s; the sixth is margin.
    frames(6);
    EXPECT_FLOAT_EQ(soldier->mSlowDownMole, 1);
}

TEST_F(SoldierMoveTest, TheCameraLeadsTheAimByHalfAUnitAndCreepsBack) {
    engine::Object* cam = world.create("MainCamera");
    cam->setTag("MainCamera");
    cam->addComponent<engine::Camera>();
    cam->transform().setPosition({0, 0, -10});
    holdStick(fireStick, {1, 0}, 2);
    // Taken after the stick is pushed, since the offset may already have begun to grow; the next
    // check measures a single step.
    const float before = soldier->mCamerOfeVec.x;
    frames(1);
    EXPECT_NEAR(soldier->mCamerOfeVec.x - before, 0.01f, 1e-4);  // 0.01 a physics step
    // At 0.01 a step, 60 steps could cover 0.6, so the offset has certainly reached its limit of
    // 0.5. The tolerance below allows for being one step off.
    frames(60);
    EXPECT_NEAR(soldier->mCamerOfeVec.x, 0.5f, 0.011f);
    EXPECT_NEAR(cam->transform().position().x, soldier->transform().position().x + soldier->mCamerOfeVec.x,
                1e-4);
    EXPECT_FLOAT_EQ(cam->transform().position().z, -10);
    releaseStick(fireStick, 2);
    frames(60);
    EXPECT_EQ(soldier->mCamerOfeVec, engine::Vec3(0, 0, 0));

    // The camera keeps inside the bounds, whatever the soldier does.
    Global::mCameraMaxX = 0.2f;
    Global::mCameraMinY = 1;
    frames(1);
    EXPECT_FLOAT_EQ(cam->transform().position().y, 1);
    // Following the soldier to x 5 would pass the right-hand bound, so the camera has to stop at
    // 0.2.
    soldier->transform().setPosition({5, 0, -1});
    frames(1);
    EXPECT_FLOAT_EQ(cam->transform().position().x, 0.2f);
}

TEST_F(SoldierMoveTest, TutorialStepsAreStoredAndReportedTheFirstTimeOnlyButTheGunChangeEveryTime) {
    FakeServices services;
    // A second gun gives changeGun something to switch to.
    giveGun(0, 1, kSmg, 30, 90);
    for (int round = 0; round < 2; ++round) {
        // The flags are raised again in both rounds, and each action must clear its own flag even
        // when it is no longer reported.
        Global::mIsTeachMove = Global::mIsTeachAtk = Global::misdoingChangeGun = true;
        holdStick(moveStick, {1, 0}, 1);
        releaseStick(moveStick, 1);
        holdStick(fireStick, {1, 0}, 2);
        releaseStick(fireStick, 2);
        soldier->changeGun(true);
        EXPECT_FALSE(Global::mIsTeachMove || Global::mIsTeachAtk || Global::misdoingChangeGun);
    }
    // Counts the recorded tdEvent calls whose first argument is the given event name, so other
    // service calls do not disturb the totals.
    auto reports = [&](const std::string& event) {
        int n = 0;
        for (const auto& call : services.activity.calls)
            n += call.method == "tdEvent" && std::get<std::string>(call.args.at(0)) == event;
        return n;
    };
    EXPECT_EQ(reports("teach_move"), 1);
    EXPECT_EQ(reports("teach_atk"), 1);
    EXPECT_EQ(reports("teach-changeGun"), 2);
    for (const char* key : {"moveteach", "atkteach", "teachchangeGun"})
        EXPECT_EQ(engine::Settings::current().getString(key, "0"), "1") << key;
}

}  // namespace
}  // namespace zefCommon::testing
