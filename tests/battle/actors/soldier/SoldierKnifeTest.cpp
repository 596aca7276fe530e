/*
 * Checks which enemies the knife's trigger circle offers and what a strike does to them. Enemies
 * entering the circle are collected by the attack box, one of them may become the soldier's
 * stealth target, and the strike then either kills it silently or stabs it for 200. The tests call
 * knifeStrike themselves to land the blow, separately from attackByknife, which starts the
 * animation and the dash.
 */
#include <gtest/gtest.h>

#include "SoldierFixture.h"
#include "battle/actors/soldier/PlayerAtkBox.h"
#include "battle/actors/soldier/SoldierShared.h"

namespace zefCommon::testing {
namespace {

class SoldierKnifeTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        engine::registerType<PlayerAtkBox>("PlayerAtkBox");
        soldier = makeSoldier("soldier_0", 0);
        // The box is a child of the soldier, so the reach of 1 travels with it, and as a trigger
        // it detects enemies without pushing them.
        engine::Object* reach = world.create("knifeBox", &soldier->object());
        reach->addComponent<engine::CircleCollider>()->setRadius(1);
        reach->getComponent<engine::CircleCollider>()->setTrigger(true);
        box = reach->addComponent<PlayerAtkBox>();
        frames(2);
    }
    /// An enemy that has not noticed anyone, standing still.
    MonsterAi* unawareEnemy(engine::Vec2 at, MONSTER_STATE state = MONSTER_STATE_Standby) {
        engine::Object* o = world.create("enemy", map);
        o->setTag("monster");
        o->setLayer(engine::Layers::kMonster);
        o->transform().setPosition({at.x, at.y, -1});
        o->addComponent<engine::Rigidbody>()->setBodyType(engine::BodyType::Kinematic);
        // Slim, so that the dash reaches its stop short of the body.
        o->addComponent<engine::CircleCollider>()->setRadius(0.02f);
        auto* m = o->addComponent<MonsterAi>();
        // Five times the 200 of a stab, so an enemy with this health that dies from one strike
        // must have been killed silently.
        m->mHp = 1000;
        m->monsterState = state;
        return m;
    }
    playerContral* soldier = nullptr;
    PlayerAtkBox* box = nullptr;
};

TEST_F(SoldierKnifeTest, AnUnawareEnemyInReachIsOfferedDashedToAndSilentlyKilled) {
    MonsterAi* enemy = unawareEnemy({1.0f, 0});
    frames(2);
    ASSERT_EQ(box->getAtkedMonsters().size(), 1u);
    EXPECT_EQ(soldier->m_steathTarget.tryGet(), &enemy->object());

    soldier->attackByknife();
    EXPECT_EQ(soldier->m_curAnimaidx, ROLE_ANIMATION_IDX_ATTACK);
    // 20 frames are 0.4 s, twice the dash, so the soldier has come to rest at 0.75, a quarter unit
    // short of the enemy at 1.
    frames(20);  // the 0.2 s dash
    EXPECT_NEAR(soldier->transform().position().x, 0.75f, 1e-3);
    EXPECT_NEAR(soldier->transform().position().z, -1, 1e-4);

    soldier::knifeStrike(*soldier);
    EXPECT_EQ(enemy->monsterState, MONSTER_STATE_DETH);
    EXPECT_EQ(enemy->monsterAnimaNameDeath, "died1");
    EXPECT_EQ(Global::m_kinfeKillNum, 1);
}

TEST_F(SoldierKnifeTest, NoSilentKillOnceAnEnemyKnowsOfTheSoldier) {
    MonsterAi* enemy = unawareEnemy({0.6f, 0});
    frames(2);
    ASSERT_EQ(soldier->m_steathTarget.tryGet(), &enemy->object());

    MonsterAi* watcher = unawareEnemy({8, 0});
    // The watcher stands 8 units away, far out of reach. Its entry in this list alone is enough to
    // rule out a silent kill on the other enemy.
    Global::m_unStealthAblemonster.emplace_back(watcher);
    soldier->flushStealthAtk();
    EXPECT_EQ(soldier->m_steathTarget.tryGet(), nullptr);

    const float before = enemy->mHp;
    soldier->attackByknife();
    soldier::knifeStrike(*soldier);
    EXPECT_NEAR(enemy->mHp, before - 200, 1e-3);
    EXPECT_NE(enemy->monsterState, MONSTER_STATE_DETH);
    EXPECT_EQ(Global::m_kinfeKillNum, 0);
    Global::m_unStealthAblemonster.clear();
}

TEST_F(SoldierKnifeTest, AnAttackingEnemyTakesAStabAndTheStabCountsAKill) {
    MonsterAi* enemy = unawareEnemy({0.5f, 0});
    frames(2);
    // The state changes after the enemy has been collected, so it is still in reach but no longer
    // unaware. Its 150 health is less than one stab, and the death must not use the silent kill's
    // "died1" animation.
    enemy->monsterState = MONSTER_STATE_Attack;
    enemy->mHp = 150;
    soldier::knifeStrike(*soldier);
    EXPECT_EQ(enemy->monsterState, MONSTER_STATE_DETH);
    EXPECT_NE(enemy->monsterAnimaNameDeath, "died1");
    EXPECT_EQ(Global::m_kinfeKillNum, 1);
}

TEST_F(SoldierKnifeTest, ReachIgnoresDormantEnemiesAndThoseBehindWalls) {
    engine::Object* wall = world.create("wall");
    wall->setLayer(engine::Layers::kMap);
    wall->transform().setPosition({0, 0.5f, 0});
    wall->addComponent<engine::Rigidbody>()->setBodyType(engine::BodyType::Static);
    wall->addComponent<engine::BoxCollider>()->setSize({2, 0.1f});
    MonsterAi* hidden = unawareEnemy({0, 0.8f});
    // Each enemy is ruled out for one reason. This one is 0.6 away with no wall between but
    // dormant; the other is 0.8 away and on standby, but the wall spans y 0.45 to 0.55 in front of
    // it.
    unawareEnemy({-0.6f, 0}, MONSTER_STATE_DisActive);
    frames(2);
    (void)hidden;
    EXPECT_TRUE(box->getAtkedMonsters().empty());
    EXPECT_EQ(soldier->m_steathTarget.tryGet(), nullptr);
}

}  // namespace
}  // namespace zefCommon::testing
