/*
 * Burns enemies, turrets and doors that stand in a trigger area and checks which of them a burn
 * reaches. Stepping the world lets the area collect what it touches; a direct call then deals the
 * damage, limited for enemies by a global flame length that most tests set by hand. The last two
 * tests leave that path, one measuring the length from real particles and the other flying a
 * separate shot.
 */
#include <gtest/gtest.h>

#include "battle/actors/pickups/Turret.h"
#include "battle/actors/weapons/FireAttackLogic.h"
#include "battle/actors/weapons/WeaponFixture.h"
#include "battle/world/DoorLogic.h"
#include "engine/render/Particles.h"

namespace zefCommon::testing {
namespace {

class FlameTest : public WeaponFixture {
protected:
    // The base set-up must come first, since it prepares the world in which the area is made. The
    // area is centred on the origin and spans -3 to 3 in x and -1 to 1 in y.
    void SetUp() override {
        WeaponFixture::SetUp();
        engine::Object* box = world.create("fireBox");
        auto* area = box->addComponent<engine::BoxCollider>();
        area->setSize({6, 2});
        area->setTrigger(true);
        flame = box->addComponent<FireAttackLogic>();
        flame->setFireActive(true);
    }
    Turret* turret(engine::Vec2 at) {
        engine::Object* o = wall(at, {0.4f, 0.4f}, "turret");
        // The helper makes a solid box; the turret's is turned into a trigger, while a door's
        // stays solid.
        o->getComponent<engine::BoxCollider>()->setTrigger(true);
        auto* t = o->addComponent<Turret>();
        t->mHp = 100;
        return t;
    }
    DoorLogic* door(engine::Vec2 at, DOOR_TYPE kind) {
        auto* d = wall(at, {0.2f, 0.4f}, "door")->addComponent<DoorLogic>();
        d->mType = kind;
        return d;
    }
    FireAttackLogic* flame = nullptr;
};

TEST_F(FlameTest, ABurnReachesOnlyAsFarAsTheFlameButTurretsBurnAnywhereInside) {
    MonsterAi* nearFoe = enemy({0.8f, 0});
    MonsterAi* farFoe = enemy({2.5f, 0});
    Turret* far = turret({-2.5f, 0});
    // The targets must have touched the area before the burn is dealt, because it works on those
    // already collected.
    steps(2);
    Global::mFireParticLen = 1.0f;
    flame->excuteDamage(40, 0);
    EXPECT_FLOAT_EQ(nearFoe->mHp, 960);
    EXPECT_FLOAT_EQ(nearFoe->mContinueTime, 5);
    EXPECT_FLOAT_EQ(nearFoe->mContinueDamage, 0);  // the soldier's lingering damage is 0
    EXPECT_FLOAT_EQ(farFoe->mHp, 1000);
    EXPECT_FLOAT_EQ(far->mHp, 60);
}

TEST_F(FlameTest, TheFlameBurnsDoorsOfTypesTwoAndFourOnly) {
    DoorLogic* byRole = door({0.5f, 0.5f}, DOOR_TYPE_NEEDATTACKBYROLE);
    DoorLogic* byAll = door({0.5f, -0.5f}, DOOR_TYPE_NEEDATTACKBYALL);
    DoorLogic* byKey = door({-0.5f, 0}, DOOR_TYPE_NEEDKEY);
    steps(2);
    Global::mFireParticLen = 2;
    flame->excuteDamage(30, 0);
    EXPECT_FLOAT_EQ(byRole->mHp, 70);
    EXPECT_FLOAT_EQ(byAll->mHp, 70);
    EXPECT_FLOAT_EQ(byKey->mHp, 100);
    // A burning door also gains a child object named "fire".
    EXPECT_NE(byRole->object().findChild("fire"), nullptr);
}

TEST_F(FlameTest, AFlameTurnedOffForgetsItsTargetsAndATurretAtZeroLeavesTheList) {
    MonsterAi* foe = enemy({0.5f, 0});
    Turret* t = turret({-0.5f, 0});
    steps(2);
    Global::mFireParticLen = 2;
    flame->excuteDamage(100, 0);  // exactly 0 left
    EXPECT_TRUE(flame->mCollidTurret.empty());
    // No step runs between off and on, so nothing is collected anew. The second burn finds an
    // empty list and the enemy stays at 900 instead of falling to 800.
    flame->setFireActive(false);
    flame->setFireActive(true);
    flame->excuteDamage(100, 0);
    EXPECT_FLOAT_EQ(foe->mHp, 900);
    EXPECT_FLOAT_EQ(t->mHp, 0);
}

TEST_F(FlameTest, TheFlamesReachIsItsFarthestParticleFromTheSoldier) {
    soldier({0, 0});
    engine::Object* jet = engine::Resources::instantiate(world, "Prefabs/Flamethrower");
    steps(1);
    jet->getComponent<engine::Particles>()->play();
    steps(20);
    EXPECT_GT(Global::mFireParticLen, 1.0f);
    EXPECT_LT(Global::mFireParticLen, 4.0f);
}

// This lane at y = 5 lies outside the flame area, so the losses can come from the shot alone. It
// goes through both enemies and is destroyed at the wall, which the Ref shows by turning false.
TEST_F(FlameTest, TheBuffsShotHurtsEachEnemyItPassesAndEndsAtAWall) {
    MonsterAi* first = enemy({1, 5});
    MonsterAi* second = enemy({2, 5});
    wall({3, 5}, {0.2f, 2});
    engine::Ref<engine::Object> o(world.create("bfshoot"));
    o->transform().setPosition({0, 5, 0});
    auto* body = o->addComponent<engine::Rigidbody>();
    body->setBodyType(engine::BodyType::Kinematic);
    auto* c = o->addComponent<engine::CircleCollider>();
    c->setRadius(0.1f);
    c->setTrigger(true);
    auto* s = o->addComponent<BufferShoot>();
    s->mDamage = 25;
    body->setVelocity({s->Speed, 0});
    steps(15);
    EXPECT_LT(first->mHp, 1000);
    EXPECT_LT(second->mHp, 1000);
    EXPECT_FALSE(o);
}

}  // namespace
}  // namespace zefCommon::testing
