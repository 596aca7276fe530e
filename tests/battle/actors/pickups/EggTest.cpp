/*
 * Checks the egg that sleeps until the soldier comes near, then releases enemies in waves and can
 * be burnt down by the flame. Distance wakes it, and being awake is what starts the waves, turns
 * on its collider and lets damage through. Each test sets up an egg with known timings, moves the
 * hero into range and counts the enemies in the world. SetUp writes the enemy prefab that the
 * egg's list names.
 */
#include <gtest/gtest.h>

#include "battle/actors/enemies/MonsterData.h"
#include "battle/actors/pickups/BuffFixture.h"
#include "battle/actors/pickups/MonsterEggs.h"
#include "battle/actors/weapons/BulletLogic.h"
#include "battle/actors/weapons/FireAttackLogic.h"
#include "engine/physics/Collider.h"

namespace zefCommon::testing {
namespace {

constexpr const char* kMinion = "Prefabs/testing/egg_minion";

class EggTest : public BuffFixture {
protected:
    void SetUp() override {
        // The base set-up comes first; then the prefab is written, and the temporary stream closes
        // at the end of its statement. Clearing the cache afterwards makes the next load read the
        // new file.
        BuffFixture::SetUp();
        // A plain enemy, as the egg's list names them.
        std::ofstream(battleAssets() / (std::string(kMinion) + ".xml"))
            << "<object name=\"minion\" tag=\"monster\"><CircleCollider radius=\"0.2\"/>"
               "<MonsterData mHp=\"100\"/><MonsterAi/></object>\n";
        engine::Resources::clearCache();
    }

    // Known values for the timing checks: 2 s between enemies, 10 s between waves, waking within 2
    // units and 100 hit points.
    MonsterEggs* egg(engine::Vec2 at, std::vector<std::string> list = {kMinion, kMinion, kMinion}) {
        auto* e = place("Prefabs/monster_egg", at)->getComponent<MonsterEggs>();
        e->mmonsterList = std::move(list);
        e->mWaveDelta = 10;
        e->monsterDelta = 2;
        e->monsterLevel = 3;
        e->activeDis = 2;
        e->mHp = 100;
        return e;
    }

    // Counts every MonsterAi in the world, so a test using it must not place enemies of its own.
    size_t released() const { return world.findComponents<MonsterAi>().size(); }
};

TEST_F(EggTest, AWokenEggReleasesItsWaveOneByOneThenPausesBeforeTheNext) {
    playerContral* me = hero({5, 0});
    MonsterEggs* e = egg({0, 0});
    seconds(1);
    EXPECT_EQ(released(), 0u) << "asleep while the soldier is away";
    me->transform().setPosition({1.5f, 0, 0});
    steps(1);  // wakes
    EXPECT_TRUE(e->isActive);
    // Waking takes one frame and the first enemy comes on the next.
    steps(1);
    EXPECT_EQ(released(), 1u);
    // 98 frames, or 1.96 s, stay under the 2 s gap; three more frames cross it.
    seconds(1.96f);
    EXPECT_EQ(released(), 1u);
    seconds(0.06f);
    EXPECT_EQ(released(), 2u);
    seconds(2.02f);
    EXPECT_EQ(released(), 3u);
    EXPECT_FALSE(e->callMonster);
    // The third enemy ends the wave, and the 10 s pause counts from there: nothing at 9.9 s, the
    // next wave's first enemy by 10.1 s.
    seconds(9.9f);
    EXPECT_EQ(released(), 3u);
    seconds(0.2f);
    EXPECT_EQ(released(), 4u);
    for (MonsterAi* m : world.findComponents<MonsterAi>()) {
        EXPECT_EQ(m->object().parent(), map);
        EXPECT_NE(m->monsterState, MONSTER_STATE_DisActive) << "woken";
        EXPECT_EQ(m->getComponent<MonsterData>()->mLevel, 3);
    }
}

TEST_F(EggTest, AnEggWithNoEnemiesReleasesNothing) {
    hero({0, 0});
    MonsterEggs* e = egg({1, 0}, {});
    // Longer than a whole pause between waves, so an awake egg with an empty list gets the chance
    // to start one and must cope with it.
    seconds(12);
    EXPECT_TRUE(e->isActive);
    EXPECT_EQ(released(), 0u);
}

TEST_F(EggTest, OnlyTheFlameHurtsAnAwakeEggAndItBurstsAtNoHitPointsLeft) {
    playerContral* me = hero({5, 0});
    engine::Ref<MonsterEggs> e(egg({0, 0}));
    steps(1);
    e->excuteDamage(50);
    EXPECT_FLOAT_EQ(e->mCurHp, 100) << "asleep";
    EXPECT_FALSE(e->getComponent<engine::BoxCollider>()->enabled());
    me->transform().setPosition({1.5f, 0, 0});
    steps(2);
    EXPECT_TRUE(e->getComponent<engine::BoxCollider>()->enabled());

    auto* round = shot<BulletLogic>("Prefabs/bullet/bullet_rifle");
    // Below the egg's 100 hit points, so a hit would leave 20 and not be hidden by a burst.
    round->mDamage = 80;
    round->maxDis = 5;
    round->shooter = engine::Ref<engine::Object>(&me->object());
    round->transform().setPosition({1, 0, 0});
    round->startShoot({-1, 0});
    round->object().setActive(true);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(e->mCurHp, 100) << "rounds pass an egg by";

    Global::mGameState = Game_State_Pause;
    e->excuteDamage(50);
    EXPECT_FLOAT_EQ(e->mCurHp, 100) << "held game";
    Global::mGameState = Game_State_Runing;

    auto* flame = me->object().addComponent<FireAttackLogic>();
    // The egg is entered in the flame's contact list by hand, so the damage does not depend on the
    // two colliders meeting.
    flame->mCollidEggs.emplace_back(&e->object());
    flame->excuteDamage(60, 0);
    EXPECT_FLOAT_EQ(e->mCurHp, 40);
    // 100 - 60 leaves 40, and this hit takes exactly that, testing the boundary at 0.
    flame->excuteDamage(40, 0);
    EXPECT_TRUE(e->misDie) << "exactly 0 left bursts it";
    EXPECT_FALSE(e->getComponent<engine::BoxCollider>()->enabled());
    // A burst egg ignores further damage: its hit points stay at 0 and do not go negative.
    flame->excuteDamage(40, 0);
    EXPECT_FLOAT_EQ(e->mCurHp, 0);
    const size_t before = released();
    // More than twice the 2 s gap between enemies, so a wave still running would have raised the
    // count. The egg itself goes about 5 s after bursting.
    seconds(4.9f);
    EXPECT_EQ(released(), before) << "no more waves";
    seconds(0.2f);
    EXPECT_FALSE(e);
}

}  // namespace
}  // namespace zefCommon::testing
