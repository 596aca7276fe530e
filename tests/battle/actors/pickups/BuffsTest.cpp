/*
 * Checks what each shipped buff prefab does once the soldier touches it: blasts, a ring of shots,
 * timed boosts and a shield, plus the fade of a buff nobody takes. Each test places the hero,
 * other actors and prefabs, runs 20 ms frames and then reads actor fields, Global or the
 * skeleton's current animation. Prefabs laid at or near the hero are triggered by the next frames,
 * not by a direct call. The last test drives the delayed animation switches on a bare skeleton.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/actors/enemies/MonsterData.h"
#include "battle/actors/pickups/BuffFixture.h"
#include "battle/actors/pickups/GameBufferItem.h"
#include "battle/actors/pickups/SkeletonActions.h"
#include "battle/actors/weapons/BulletLogic.h"
#include "battle/actors/weapons/FireAttackLogic.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon::testing {
namespace {

class BuffsTest : public BuffFixture {
protected:
    // Reads track 0 of a skeleton on the object or its children. Without a skeleton or a running
    // entry the result is empty, so a comparison with a named animation fails instead of
    // dereferencing null.
    static std::string animation(engine::Object& o) {
        auto* sk = o.getComponentInChildren<engine::Skeleton>(true);
        auto entry = sk ? sk->current(0) : nullptr;
        return entry ? entry->animationName() : "";
    }
};

TEST_F(BuffsTest, ABlastHurtsTheAwakeEnemiesWithinItsRadiusOnly) {
    hero({0, 0});
    MonsterAi* near = foe({2, 0});
    MonsterAi* far = foe({0, 2.8f});
    // The dormant enemy is 1.1 units from the blast at x = 0.1, nearer than the one that is hurt
    // at 1.9. Only its state can spare it, while the far one at about 2.8 is spared by distance.
    MonsterAi* dormant = foe({-1, 0}, false);
    engine::Ref<engine::Object> buff(place("Prefabs/bufferBomb1", {0.1f, 0}));
    seconds(0.3f);
    EXPECT_LT(near->mHp, 1000);
    EXPECT_EQ(far->mHp, 1000);
    EXPECT_EQ(dormant->mHp, 1000);
    EXPECT_EQ(dormant->monsterState, MONSTER_STATE_DisActive);
    seconds(1);
    EXPECT_FALSE(buff) << "removed when its burst ends";
}

TEST_F(BuffsTest, AnIceBlastFreezesAndHurtsNobody) {
    hero({0, 0});
    MonsterAi* near = foe({1.5f, 0});
    MonsterAi* dormant = foe({-1, 0}, false);
    place("Prefabs/bufferBomb2", {0, 0.1f});
    seconds(0.3f);
    // The pause state shows the freeze and the untouched 1000 hit points show that this blast
    // deals no damage; both are needed to tell it from bufferBomb1.
    EXPECT_EQ(near->monsterState, MONSTER_STATE_PAUSE);
    EXPECT_EQ(near->mHp, 1000);
    EXPECT_EQ(dormant->monsterState, MONSTER_STATE_DisActive);
}

TEST_F(BuffsTest, AKillThatClearsTheDormantEnemiesLeavesTheBlastHittingEachEnemyOnce) {
    hero({0, 0});
    MonsterAi* first = foe({1, 0});
    foe({1, 1}, false);
    // Two dormant enemies stand before the clearer in the list, so clearing them shrinks the list
    // while the blast is still being dealt out. The counts below go from 4 to 2.
    foe({-1, 1}, false);
    // The last enemy listed clears every dormant one when the blast takes it below 90 %.
    MonsterAi* clearer = foe({0, 1});
    auto* data = clearer->object().addComponent<MonsterData>();
    data->mHp = 1000;
    MonsterData::HpEvent ev;
    // A fraction of full health: one hit of 300 leaves 700 of 1000, which is 70 % and so under the
    // 90 % mark.
    ev.mHp = 0.9f;
    ev.mType = MonsterData::MONSTER_HP_EVENT_clearAllDisEnemys;
    data->mHpEvent.push_back(ev);
    steps(1);
    ASSERT_EQ(mapScript->monsters.size(), 4u);
    const float before = clearer->mHp;
    place("Prefabs/bufferBomb1", {0, 0});
    seconds(0.3f);
    EXPECT_EQ(mapScript->monsters.size(), 2u) << "the dormant ones were cleared";
    // A second hit on the same enemy would make this difference 600.
    EXPECT_FLOAT_EQ(before - clearer->mHp, 300) << "one blast, one hit";
    EXPECT_FLOAT_EQ(1000 - first->mHp, 300);
}

TEST_F(BuffsTest, TheRotatingShotFiresTwentyShotsOneAFrameRoundTheBuff) {
    hero({0, 0});
    engine::Ref<engine::Object> buff(place("Prefabs/bufferBomb3", {0, 0}));
    steps(1);
    EXPECT_EQ(world.findComponents<BufferShoot>().size(), 1u);
    steps(3);
    EXPECT_EQ(world.findComponents<BufferShoot>().size(), 4u);
    // 24 frames have now passed, more than the 20 shots need, so a 21st would show up here. The
    // shots must also live that long to be counted together.
    steps(20);
    auto shots = world.findComponents<BufferShoot>();
    ASSERT_EQ(shots.size(), 20u);
    std::vector<int> angles;
    for (BufferShoot* s : shots) {
        EXPECT_FLOAT_EQ(s->mDamage, 120);
        // Adding 360 first lifts a negative heading into the positive range, since % keeps the
        // sign in C++: -15 becomes 345. Rounding absorbs float error before the whole-number
        // comparison.
        angles.push_back(static_cast<int>(std::lround(s->transform().angle() + 360)) % 360);
    }
    std::sort(angles.begin(), angles.end());
    // Shots are 15 degrees apart, so the sorted angles run from 0 to 19 * 15 = 285 and do not
    // close the circle.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(angles[static_cast<size_t>(i)], i * 15);
    EXPECT_FALSE(buff);
}

// One row for each character: the role id, the fire rate bonus expected in Global and the shield's
// life in seconds.
struct TimedCase {
    int role;
    float fireRate;
    float shieldTime;
};

class TimedBuffsTest : public BuffsTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedBuffsTest, TimedBuffsLastLongerForTheSecondCharacter) {
    const TimedCase c = GetParam();
    playerContral* me = hero({0, 0}, c.role);
    engine::Ref<engine::Object> rate(place("Prefabs/bufferFireRate", {0, 0}));
    place("Prefabs/bufferRebound", {0.1f, 0});
    place("Prefabs/shieldProp", {0, 0.1f});
    steps(1);
    EXPECT_FALSE(rate) << "removed in the frame it is triggered";
    EXPECT_FLOAT_EQ(Global::mFireRateOft, c.fireRate);
    EXPECT_EQ(Global::mBulletReboundCount, 3);
    engine::Ref<engine::Object> shield;
    // The shield becomes a child of the soldier, so it is looked up by tag among his children and
    // not through the placed prefab.
    for (const auto& child : me->object().children())
        if (child->tag() == "shield") shield = engine::Ref<engine::Object>(child.get());
    ASSERT_TRUE(shield);
    // Brackets the end of the shield: for 15 s it still stands by at about 14.9 s, is in its
    // closing animation at about 15.1 s and is gone half a second later.
    seconds(c.shieldTime - 0.1f);
    EXPECT_EQ(animation(*shield), "standby");
    seconds(0.2f);
    EXPECT_EQ(animation(*shield), "become");
    seconds(0.5f);
    EXPECT_FALSE(shield);
}

INSTANTIATE_TEST_SUITE_P(Characters, TimedBuffsTest,
                         ::testing::Values(TimedCase{0, 20, 15}, TimedCase{1, 30, 25}));

TEST_F(BuffsTest, TheShieldStopsEnemyRounds) {
    playerContral* me = hero({0, 0});
    // Cleared so that unchanged hit points are not owed to this timer.
    me->mAvoidInjureTime = 0;
    place("Prefabs/shieldProp", {0, 0});
    steps(1);
    const float hp = me->mCurHp;
    auto* round = shot<BulletLogic>("Prefabs/bullet/monster_bullet");
    round->isEnemy = true;
    round->mDamage = 50;
    round->maxDis = 10;
    round->m_BulletSpeed = 25;
    round->transform().setPosition({2, 0, 0});
    round->startShoot({-1, 0});
    // Activated last, once damage, range, position and direction are all set.
    round->object().setActive(true);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(me->mCurHp, hp);
    EXPECT_FALSE(round->object().activeSelf()) << "the round ended at the shield";
}

TEST_F(BuffsTest, AnUnreachedBuffFadesAfterItsTimeAndCanStillBeTakenWhileItFades) {
    playerContral* me = hero({5, 5});
    engine::Ref<engine::Object> fading(place("Prefabs/bufferFireRate", {0, 0}));
    engine::Ref<engine::Object> left(place("Prefabs/bufferRebound", {-3, 0}));
    // Just past the ten seconds a buff waits; the hero at (5, 5) is out of reach of both.
    seconds(10.02f);
    EXPECT_EQ(animation(*fading), "die");
    me->transform().setPosition({0, 0, 0});
    // One frame at the origin takes the fading buff, while the other, 3 units away, goes on fading
    // untouched. Its rebound count of 0 at the end proves that it ran out without being applied.
    steps(1);
    EXPECT_FALSE(fading);
    EXPECT_FLOAT_EQ(Global::mFireRateOft, 20);
    ASSERT_TRUE(left);
    seconds(1);
    EXPECT_FALSE(left) << "gone when its fade ended";
    EXPECT_EQ(Global::mBulletReboundCount, 0);
}

TEST_F(BuffsTest, NothingCountsDownWhileTheGameIsHeld) {
    hero({5, 5});
    auto* buff = place("Prefabs/bufferFireRate", {0, 0})->getComponent<GameBufferItem>();
    steps(1);
    Global::mGameState = Game_State_Pause;
    // Longer than the ten seconds after which a buff starts to fade, so a countdown that ignored
    // the pause would have set isdismiss.
    seconds(11);
    EXPECT_FALSE(buff->isdismiss);
    EXPECT_GT(buff->mShowTime, 9.9f);
}

TEST_F(BuffsTest, ADelayedSwitchWaitsItsTimeAndHoldsWhileEverySkeletonIsPaused) {
    engine::Object* o = world.create("orb", map);
    auto* sk = o->addComponent<engine::Skeleton>();
    sk->setRig("rigs/buff");
    steps(1);
    sk->setAnimation(0, "standby", true);
    changeActionAtTimeDelay(*sk, "die", 0, false);
    changeActionAtTimeDelay(*sk, "bomb", 0.5f, true);
    // The pause covers every skeleton, not just this one, so it has to be lifted again before the
    // test ends. Even the switch with no delay must wait for that.
    SkeletonActions::setPauseAll(true);
    EXPECT_TRUE(SkeletonActions::mPauseAll());
    steps(3);
    EXPECT_EQ(animation(*o), "standby");
    SkeletonActions::setPauseAll(false);
    steps(1);
    EXPECT_EQ(animation(*o), "die");
    sk->setTimeScale(0.1f);  // the countdown runs on the frame's own time
    // With the frame after the release this makes 24 frames, or 0.48 s, just short of the 0.5 s
    // delay; the next three pass it. Counted at the skeleton's 0.1 time scale, the switch would
    // need 5 s.
    seconds(0.46f);
    EXPECT_EQ(animation(*o), "die");
    seconds(0.06f);
    EXPECT_EQ(animation(*o), "bomb");
    ASSERT_TRUE(sk->current(0));
    EXPECT_TRUE(sk->current(0)->loop);
    auto& delays = o->getComponent<SkeletonActions>()->mChangeActionDelays;
    // Finished switches stay in the list and are only marked invalid, so its size is still 2.
    ASSERT_EQ(delays.size(), 2u);
    EXPECT_FALSE(delays[0].valid);
    EXPECT_FALSE(delays[1].valid);
}

}  // namespace
}  // namespace zefCommon::testing
