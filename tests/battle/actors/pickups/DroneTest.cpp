/*
 * Follows a drone from pickup through service to departure, and the handover to the next one. A
 * drone near the soldier starts to serve and clears the static UAVLogic::cancollect, which holds
 * back the others until it leaves or is destroyed. The flag is shared by all drones, so the
 * fixture sets it to true before and after each test. The tests let frames run and read the
 * drone's state, position and timers.
 */
#include <gtest/gtest.h>

#include "battle/actors/pickups/BuffFixture.h"
#include "battle/actors/pickups/UAVLogic.h"
#include "battle/actors/weapons/BulletLogic.h"
#include "battle/actors/weapons/WeaponSupport.h"

namespace zefCommon::testing {
namespace {

class DroneTest : public BuffFixture {
protected:
    // Life and damage are set before the first frame, so the pickup already works with them.
    UAVLogic* drone(engine::Vec2 at, float life = 2) {
        auto* d = place("Prefabs/UAV", at)->getComponent<UAVLogic>();
        d->mLifeSpan = life;
        d->mDamage = 40;
        return d;
    }
    // Measured in the plane because a serving drone hovers at z = -6 while the soldier stands at
    // 0.
    static float distance(const engine::Component& a, const engine::Component& b) {
        return planarDistance(a.transform().position(), b.transform().position());
    }
};

TEST_F(DroneTest, ADroneServesBesideTheSoldierFiresAtHisTargetAndFliesOff) {
    playerContral* me = hero({0, 0});
    MonsterAi* target = foe({4, 0});
    engine::Ref<UAVLogic> uav(drone({0.8f, 0.5f}, 3));
    steps(1);
    EXPECT_EQ(uav->mAnimaStateIdx, UAVLogic::uav_anima_state_fly);
    EXPECT_FALSE(UAVLogic::cancollect);
    EXPECT_FLOAT_EQ(uav->transform().position().z, -6);
    seconds(2);
    // Kept on the line from the soldier to the target, a unit out.
    EXPECT_NEAR(uav->transform().position().x, 1, 0.1f);
    EXPECT_NEAR(uav->transform().position().y, 0, 0.1f);
    EXPECT_LT(target->mHp, 1000) << "its rounds reached the enemy";
    EXPECT_FLOAT_EQ(me->mCurHp, 1000);
    // Together with the earlier frames this is 3.04 s, just past the life of 3 s given above. The
    // flag is free as soon as the drone turns away, long before it is removed.
    seconds(1.02f);
    EXPECT_TRUE(uav->mMoveAway);
    EXPECT_TRUE(UAVLogic::cancollect);
    const engine::Vec3 leaving = uav->transform().position();
    seconds(1);
    EXPECT_GT(uav->transform().position().x, leaving.x);
    EXPECT_GT(uav->transform().position().y, leaving.y);
    seconds(4.1f);
    EXPECT_FALSE(uav);
}

TEST_F(DroneTest, ASecondDroneWaitsUngrownUntilTheFirstLeaves) {
    hero({0, 0});
    UAVLogic* first = drone({0.5f, 0});
    UAVLogic* second = drone({-0.5f, 0});
    seconds(1);
    EXPECT_NE(first->mAnimaStateIdx, second->mAnimaStateIdx);
    // Both drones are equally near the soldier, so the test does not assume which one is taken
    // first and tells them apart by state.
    UAVLogic* serving = first->mAnimaStateIdx == UAVLogic::uav_anima_state_stay ? second : first;
    UAVLogic* waiting = serving == first ? second : first;
    EXPECT_FLOAT_EQ(waiting->transform().localScale().x, 1);
    // Put beside the soldier so that only the flag can keep it waiting; it is collected on the
    // frame after the serving drone moves off.
    waiting->transform().setPosition({0.2f, 0, -6});
    seconds(1.1f);
    EXPECT_TRUE(serving->mMoveAway);
    steps(1);
    EXPECT_EQ(waiting->mAnimaStateIdx, UAVLogic::uav_anima_state_fly);
}

TEST_F(DroneTest, WithoutATargetItFollowsTheSoldierAndHoldsFire) {
    playerContral* me = hero({0, 0});
    UAVLogic* uav = drone({0.5f, 0}, 20);
    steps(1);
    me->transform().setPosition({4, 0, 0});
    seconds(3);
    EXPECT_NEAR(distance(*uav, *me), 1, 0.1f);
    // The timer has run on for the whole 3 s or so without starting over.
    EXPECT_NEAR(uav->mFireTiming, 3, 0.05f) << "it never fired";
}

TEST_F(DroneTest, ThePausedGameHoldsTheDroneAndItsServiceTime) {
    hero({0, 0});
    UAVLogic* uav = drone({0.5f, 0});
    steps(1);
    const float life = uav->mLifeSpan;
    Global::mGameState = Game_State_Pause;
    // Longer than the drone's 2 s life, so it would have left if service time ran during a pause.
    seconds(3);
    EXPECT_FLOAT_EQ(uav->mLifeSpan, life);
    EXPECT_FALSE(uav->mMoveAway);
}

TEST_F(DroneTest, TheSecondCharacterKeepsADroneTenSecondsLonger) {
    hero({0, 0}, 1);
    UAVLogic* uav = drone({0.5f, 0}, 2);
    steps(1);
    // 2 s of its own plus 10 for role 1; the tolerance covers the frame already served.
    EXPECT_NEAR(uav->mLifeSpan, 12, 0.05f);
}

TEST_F(DroneTest, ADroneTakenAwayWhileItServesLetsTheNextOneBeCollected) {
    hero({0, 0});
    engine::Ref<UAVLogic> serving(drone({0.5f, 0}, 20));
    // Three units off, out of the soldier's reach, so this one never takes the flag and its end
    // must not release it.
    UAVLogic* waiting = drone({-3, 0});
    steps(1);
    ASSERT_FALSE(UAVLogic::cancollect);
    world.destroy(&waiting->object());  // a waiting drone's end changes nothing
    steps(1);
    EXPECT_FALSE(UAVLogic::cancollect);
    world.destroy(&serving->object());  // as a map change takes the map with it
    steps(1);
    EXPECT_TRUE(UAVLogic::cancollect);
    UAVLogic* next = drone({0.3f, 0});
    steps(2);
    EXPECT_EQ(next->mAnimaStateIdx, UAVLogic::uav_anima_state_fly);
}

}  // namespace
}  // namespace zefCommon::testing
