#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/actors/pickups/AttackObjects.h"
#include "battle/actors/weapons/BulletLogic.h"
#include "battle/actors/weapons/WeaponFixture.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "battle/world/WorldTypes.h"
#include "engine/scene/Layers.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon::testing {
namespace {

// A burst that hurts at 0.1 s and then lingers, hurting every 0.2 s.
constexpr const char* kBurstRig = R"(<rig>
  <bone name="root"/>
  <event name="attack"/>
  <animation name="bomb" duration="0.2"><event time="0.1" name="attack"/></animation>
  <animation name="stay" duration="0.2"><event time="0.1" name="attack"/></animation>
</rig>)";

class AttackObjectsTest : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        registerWorldTypes();  // the laser's burn
        engine::RigLibrary::add("rigs/test_burst", kBurstRig);
        Global::mGameState = Game_State_Runing;
    }
    /// A projectile flying along +x at 5 units a second, with a lingering area of radius 1.
    MonsterShootItem* projectile(engine::Vec2 at, bool canBomb, float maxDistance = -1) {
        engine::Object* o = world.create("shoot_item");
        o->transform().setPosition({at.x, at.y, 0});
        auto* body = o->addComponent<engine::Rigidbody>();
        body->setBodyType(engine::BodyType::Kinematic);
        auto* box = o->addComponent<engine::BoxCollider>();
        box->setSize({0.2f, 0.2f});
        box->setTrigger(true);
        auto* area = o->addComponent<engine::PolygonCollider>();
        area->setPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
        area->setTrigger(true);
        area->setEnabled(false);
        o->addComponent<engine::Skeleton>()->setRig("rigs/test_burst");
        auto* item = o->addComponent<MonsterShootItem>();
        item->mDamage = 100;
        item->canBomb = canBomb;
        item->mMaxDistance = maxDistance;
        item->MBombStayAnima = "stay";
        body->setVelocity({5, 0});
        return item;
    }
    /// A boss orb flying along +x at 5 units a second, on `layer`.
    BossShootItem* orb(engine::Vec2 at, int layer) {
        engine::Object* o = world.create("boss_shoot");
        o->setLayer(layer);
        o->transform().setPosition({at.x, at.y, 0});
        auto* body = o->addComponent<engine::Rigidbody>();
        body->setBodyType(engine::BodyType::Kinematic);
        auto* box = o->addComponent<engine::BoxCollider>();
        box->setSize({0.2f, 0.2f});
        box->setTrigger(true);
        auto* item = o->addComponent<BossShootItem>();
        item->mDamage = 300;
        body->setVelocity({5, 0});
        return item;
    }
    /// The soldier's knife reach: a trigger ring of radius 1 on a child of his.
    static void giveKnifeReach(engine::World& w, playerContral& soldier) {
        engine::Object* reach = w.create("knifeBox", &soldier.object());
        auto* ring = reach->addComponent<engine::CircleCollider>();
        ring->setRadius(1);
        ring->setTrigger(true);
    }
};

TEST_F(AttackObjectsTest, AProjectileWithARangeBurstsThereEvenInOpenAir) {
    MonsterShootItem* ranged = projectile({0, 0}, true, 3);
    MonsterShootItem* free = projectile({0, 4}, true);
    steps(28);  // 0.1 a step: 2.8 units out
    EXPECT_FALSE(ranged->mBomb);
    steps(3);
    EXPECT_TRUE(ranged->mBomb);
    EXPECT_FALSE(free->mBomb);
}

TEST_F(AttackObjectsTest, TheLingeringAreaHurtsHalfAtEachAttackUntilTheSoldierLeaves) {
    playerContral* me = soldier({1, 0});
    MonsterShootItem* item = projectile({0, 0}, true);
    item->mSlowDownRole = true;
    steps(12);  // struck (100), burst, then two lingering hits of 50 within 0.2 s each
    EXPECT_TRUE(item->mBomb);
    const float afterStrike = me->mCurHp;
    EXPECT_LT(afterStrike, 900);
    EXPECT_FLOAT_EQ(std::fmod(1000 - afterStrike, 50.f), 0);
    EXPECT_LT(me->mSlowDownMole, 1);
    me->transform().setPosition({6, 0, 0});
    steps(2);
    const float outside = me->mCurHp;
    steps(30);
    EXPECT_FLOAT_EQ(me->mCurHp, outside);
}

TEST_F(AttackObjectsTest, ATeamMateWhoLeavesTheAreaIsNoLongerHurt) {
    soldier({0, 8});
    playerContral* mate = soldier({1, 0}, 1000, "role_1");
    projectile({0, 0}, true);
    steps(4);
    mate->transform().setPosition({6, 0, 0});
    steps(2);
    const float away = mate->mCurHp;
    steps(30);
    EXPECT_FLOAT_EQ(mate->mCurHp, away);
}

TEST_F(AttackObjectsTest, AProjectileThatCannotBurstPassesSoldiersAndEndsAtAWall) {
    playerContral* a = soldier({1, 0});
    playerContral* b = soldier({2, 0}, 1000, "role_1");
    wall({3, 0}, {0.2f, 2});
    engine::Ref<MonsterShootItem> item(projectile({0, 0}, false));
    steps(40);
    EXPECT_FLOAT_EQ(a->mCurHp, 900);
    EXPECT_FLOAT_EQ(b->mCurHp, 900);
    EXPECT_FALSE(item);  // gone at the wall, without a burst
}

TEST_F(AttackObjectsTest, ABossProjectileBurstsOnAnEnemyAndPushesPropsButHurtsOnlySoldiers) {
    MonsterAi* foe = enemy({1, 0});
    engine::Ref<BossShootItem> item(orb({0, 0}, engine::Layers::kDefault));
    steps(12);
    EXPECT_FALSE(item);  // burst there; without a blast animation it goes at once
    EXPECT_FLOAT_EQ(foe->mHp, 1000);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_FLOAT_EQ(blasts[0].f, 500);
}

// The soldier's knife reach stands a unit in front of him: both projectiles fly through it and strike
// his body, so a lingering area lies where he stands.
TEST_F(AttackObjectsTest, ProjectilesStrikeTheSoldiersBodyNotHisKnifeReach) {
    playerContral* me = soldier({3, 0});
    giveKnifeReach(world, *me);
    engine::Ref<MonsterShootItem> glob(projectile({0, 0}, true));
    steps(24);  // 2.4 units out: inside the reach, short of his body
    EXPECT_FALSE(glob->mBomb);
    EXPECT_FLOAT_EQ(me->mCurHp, 1000);
    steps(4);
    ASSERT_TRUE(glob->mBomb);
    EXPECT_GT(glob->transform().position().x, 2.5f);
    EXPECT_LT(me->mCurHp, 1000);

    playerContral* mate = soldier({3, 5}, 1000, "role_1");
    giveKnifeReach(world, *mate);
    engine::Ref<BossShootItem> fire(orb({0, 5}, 0));
    steps(24);
    EXPECT_TRUE(fire);
    EXPECT_FLOAT_EQ(mate->mCurHp, 1000);
    steps(4);
    EXPECT_FALSE(fire);  // burst on his body
    EXPECT_FLOAT_EQ(mate->mCurHp, 700);
}

// A boss spits its orbs from inside itself: on their own layer they meet only soldiers and walls.
TEST_F(AttackObjectsTest, ABossOrbOnItsOwnLayerLeavesTheBossThatSpatItAndBurstsOnTheSoldier) {
    MonsterAi* boss = enemy({0, 0});
    boss->object().setLayer(engine::Layers::kMonster);
    playerContral* me = soldier({2, 0});
    engine::Ref<BossShootItem> fire(orb({0, 0}, BossShootItem::kOwnLayer));
    engine::Ref<BossShootItem> stray(orb({0, 3}, BossShootItem::kOwnLayer));
    wall({2, 3}, {0.2f, 2});
    steps(3);
    EXPECT_TRUE(fire);
    EXPECT_TRUE(blasts.empty());
    steps(20);
    EXPECT_FALSE(fire);
    EXPECT_FLOAT_EQ(me->mCurHp, 700);
    EXPECT_FALSE(stray);  // and the wall stops the other
    EXPECT_FLOAT_EQ(boss->mHp, 1000);
}

TEST_F(AttackObjectsTest, AnEmitterFiresAStarThatTurnsAndEndsAfterItsLifetime) {
    engine::Object* o = world.create("emitter");
    auto* e = o->addComponent<CustomMonsetrBullet>();
    e->m_bulletNum = 6;
    e->m_rotateDelta = 1;
    e->m_rotateAgleDelta = 10;
    e->m_damage = 5;
    e->m_exitTime = 1.5f;
    e->m_shootPrefab = "Prefabs/bullet/monster_bullet";
    steps(1);
    std::vector<float> first;
    for (BulletLogic* b : world.findComponents<BulletLogic>()) {
        first.push_back(std::round(headingOf(b->dir)));
        EXPECT_FLOAT_EQ(b->maxDis, 10);
        EXPECT_FALSE(b->mIngroMap);
    }
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<float>{-180, -120, -60, 0, 60, 120}));
    EXPECT_FLOAT_EQ(e->m_curAngle, 10);
    steps(75);
    EXPECT_FALSE(o->activeSelf());  // deactivated after 1.5 s, ready for its next activation
}

TEST_F(AttackObjectsTest, AHitBoxStrikesOnlyOnItsOwnEventWhileTheSoldierIsInside) {
    playerContral* me = soldier({0.2f, 0}, 1000, "role_0");
    engine::Object* o = world.create("atkbox_claw");
    auto* area = o->addComponent<engine::BoxCollider>();
    area->setSize({1, 1});
    area->setTrigger(true);
    auto* hit = o->addComponent<monsterAtkBox>();
    o->sendMessage("setBoxDamage", 70.f);
    steps(2);
    EXPECT_TRUE(hit->CollisionRole());
    o->sendMessage("excuteDamageBox", std::string("tail"));
    EXPECT_FLOAT_EQ(me->mCurHp, 1000);
    o->sendMessage("excuteDamageBox", std::string("claw"));
    EXPECT_FLOAT_EQ(me->mCurHp, 930);
    me->transform().setPosition({5, 0, 0});
    steps(2);
    o->sendMessage("excuteDamageBox", std::string("claw"));
    EXPECT_FLOAT_EQ(me->mCurHp, 930);
}

// The battle scene names its soldiers by character ("soldier_0"): the soldier component tells his body,
// and a collider on a child of his (the knife's reach) is not him.
TEST_F(AttackObjectsTest, AHitBoxKnowsTheSoldierByHisComponentAsWellAsByName) {
    playerContral* me = soldier({0.2f, 0}, 1000, "soldier_0");
    engine::Object* reach = world.create("knifeBox", &me->object());
    auto* ring = reach->addComponent<engine::CircleCollider>();
    ring->setRadius(0.3f);
    ring->setTrigger(true);
    engine::Object* o = world.create("atkbox_fist");
    auto* area = o->addComponent<engine::BoxCollider>();
    area->setSize({1, 1});
    area->setTrigger(true);
    auto* hit = o->addComponent<monsterAtkBox>();
    o->sendMessage("setBoxDamage", 70.f);
    steps(2);
    EXPECT_TRUE(hit->CollisionRole());
    EXPECT_EQ(hit->mRole.tryGet(), &me->object());
    o->sendMessage("excuteDamageBox", std::string("fist"));
    EXPECT_FLOAT_EQ(me->mCurHp, 930);
}

// The shipped worm bursts up, bites once on its "attacking1" and sinks: only the soldier standing on it
// is bitten, and a bite names no cause of failure.
TEST_F(AttackObjectsTest, TheWormRisesBitesWhoeverStandsOnItOnceAndSinks) {
    playerContral* me = soldier({0.1f, 0}, 50);
    playerContral* mate = soldier({3, 0}, 1000, "role_1");
    Global::faildType = "before";
    engine::Object* o = engine::Resources::instantiate(world, "Prefabs/worm_attack", map);
    ASSERT_NE(o, nullptr);
    engine::Ref<WormAtkItem> worm(o->getComponent<WormAtkItem>());
    ASSERT_TRUE(worm);
    steps(3);
    EXPECT_TRUE(worm->collisionRole);
    steps(100);  // rise, bite and sink: 1.8 s
    EXPECT_FALSE(worm);
    EXPECT_LE(me->HpPecent(), 0);
    EXPECT_FLOAT_EQ(mate->mCurHp, 1000);
    EXPECT_EQ(Global::faildType, "before");
}

// The shipped laser: its beam is off while it appears, sweeps, turns to "died" at 8 s whatever the sweep
// has reached, and is gone when that ends.
TEST_F(AttackObjectsTest, TheBossLaserSweepsWithItsBeamOnAndEndsAtEightSeconds) {
    engine::Object* o = engine::Resources::instantiate(world, "Prefabs/boss_laser", map);
    ASSERT_NE(o, nullptr);
    engine::Ref<engine::Object> laser(o);
    auto* beam = o->getComponent<engine::BoxCollider>();
    auto* sk = o->getComponent<engine::Skeleton>();
    steps(1);
    EXPECT_FALSE(beam->enabled());
    steps(100);
    EXPECT_TRUE(beam->enabled());
    EXPECT_NE(o->transform().angle(), 0);
    steps(300);  // 8.04 s
    ASSERT_TRUE(laser);
    ASSERT_NE(sk->current(0), nullptr);
    EXPECT_EQ(sk->current(0)->animationName(), "died");
    steps(150);
    EXPECT_FALSE(laser);
}

}  // namespace
}  // namespace zefCommon::testing
