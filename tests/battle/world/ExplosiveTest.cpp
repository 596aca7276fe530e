// Explosives in the hazard yard: damage stages and the red flash, the chain of blasts, who the blast and
// the burning wreck hurt, the zone's list of enemies, and flames on an intact drum.

#include "WorldFixture.h"
#include "battle/world/explosivesLogic.h"

namespace zefCommon::testing {
namespace {

// Uses the drums and the car of the hazard yard. Damage goes in through the logic object, while
// the rig and the collider are read on the named object above it.
class ExplosiveTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        soldier = player({-6, -3});
        yard = engine::Resources::instantiate(world, "Prefabs/maps/fixtures/hazard_yard");
        ASSERT_NE(yard, nullptr);
        // Switched off before the first frame, so that no bomb disturbs the tests that set off
        // single explosives; the last test turns both on again.
        for (const char* show : {"air_raid", "demolition"}) yard->findChild(show)->setActive(false);
        frames(1);
    }
    explosivesLogic* logic(const char* name) const { return findExplosiveLogic(*yard->findChild(name)); }
    engine::Skeleton* rig(const char* name) const {
        return yard->findChild(name)->getComponent<engine::Skeleton>();
    }
    static std::string playing(engine::Skeleton* s) {
        auto entry = s->current(0);
        return entry ? entry->animationName() : "";
    }
    /// An unaware guard or an alerted one, with the trigger box enemies carry.
    MonsterAi* enemyAt(engine::Vec2 at, MONSTER_STATE state) {
        MonsterAi* m = monster(at, state);
        m->object().getComponent<engine::CircleCollider>()->setTrigger(true);
        // Enough health to measure a hit by comparing with 5000 afterwards.
        m->mHp = 5000;
        return m;
    }

    playerContral* soldier = nullptr;
    engine::Object* yard = nullptr;
};

TEST_F(ExplosiveTest, HitsEnterTheStagesFlashRedAndTheLastBreaksTheDrum) {
    explosivesLogic* a = logic("drum_a");
    ASSERT_NE(a, nullptr) << "the logic sits below the bone \"root\"";
    engine::Skeleton* s = rig("drum_a");
    a->excuteDamage(30, false);  // 120 -> 90: above every stage
    EXPECT_EQ(a->info.mCurStateIdx, -1);
    EXPECT_EQ(s->color(), (engine::Color{1, 0, 0, 1}));
    seconds(0.12f);
    EXPECT_EQ(s->color(), (engine::Color{1, 1, 1, 1})) << "the flash lasts 0.1 s";
    // 90 - 40 = 50 enters the first stage and the drum still blocks. The next hit takes it to -10,
    // which breaks it and switches the collider off in the same call.
    a->excuteDamage(40, false);
    EXPECT_EQ(playing(s), "dent");
    EXPECT_TRUE(yard->findChild("drum_a")->getComponent<engine::BoxCollider>()->enabled());
    a->excuteDamage(60, false);
    EXPECT_EQ(playing(s), "broken");
    EXPECT_FALSE(yard->findChild("drum_a")->getComponent<engine::BoxCollider>()->enabled());
}

TEST_F(ExplosiveTest, ABlastSetsOffTheNeighbourButHurtsNoBrokenExplosiveAgain) {
    explosivesLogic* a = logic("drum_a");
    explosivesLogic* b = logic("drum_b");
    explosivesLogic* car = logic("car");
    a->excuteDamage(1000, false);
    // Taken after the breaking hit, so a later change could only come from the neighbour's blast.
    const float left = a->info.mAllHp;
    // The blast comes with an event of the breaking animation and not with the hit, so drum b is
    // still whole here.
    EXPECT_GT(b->info.mAllHp, 0);
    seconds(0.2f);  // "attacking" of drum a
    EXPECT_LE(b->info.mAllHp, 0) << "1.5 units away: 100000 damage from the push";
    seconds(0.3f);  // "attacking" of drum b reaches drum a again
    EXPECT_EQ(a->info.mAllHp, left);
    EXPECT_GT(car->info.mAllHp, 0) << "the car stands out of reach";
}

TEST_F(ExplosiveTest, TheBlastHurtsOnlyUnawareEnemiesAndSparesTheSoldier) {
    // He stands well within reach of the blast, so his unchanged health is not a matter of
    // distance.
    moveTo(soldier, {0.5f, 1});
    MonsterAi* guard = enemyAt({-0.5f, 1.5f}, MONSTER_STATE_Standby);
    MonsterAi* chaser = enemyAt({0, 0.8f}, MONSTER_STATE_Attack);
    // Gives the zone time to list both before the drum breaks; the two differ in their state, and
    // the unaware one alone is hurt.
    frames(2);
    const float hp = soldier->mCurHp;
    logic("drum_a")->excuteDamage(1000, false);
    seconds(0.3f);
    EXPECT_LT(guard->mHp, 5000);
    EXPECT_EQ(chaser->mHp, 5000);
    EXPECT_EQ(soldier->mCurHp, hp);
}

TEST_F(ExplosiveTest, AnEnemyIsListedOnceAndDroppedOnLeavingWhateverItsState) {
    explosivesLogic* car = logic("car");
    MonsterAi* m = enemyAt({4.5f, -1}, MONSTER_STATE_Standby);
    frames(2);
    // Listed while unaware, then alerted before it leaves. Dropping it must not depend on its
    // state, or it would stay on the list for good.
    m->monsterState = MONSTER_STATE_Attack;
    m->transform().setPosition({-4, 4, -1});
    frames(2);
    EXPECT_TRUE(car->attackedMonster.empty()) << "it left alerted";
    m->transform().setPosition({4.5f, -1, -1});
    frames(2);
    m->transform().setPosition({-4, 4, -1});
    frames(2);
    m->transform().setPosition({4.5f, -1.2f, -1});
    frames(2);
    // It has come in again after leaving twice; an entry left over from an earlier visit would
    // make this more than one.
    EXPECT_EQ(car->attackedMonster.size(), 1u);
    // Made unaware again, so that its state cannot be what spares it from the blast; only having
    // left the zone can.
    m->monsterState = MONSTER_STATE_Standby;
    m->transform().setPosition({-4, 4, -1});
    frames(2);
    car->excuteDamage(1000, false);
    seconds(0.3f);
    EXPECT_EQ(m->mHp, 5000) << "no blast from afar";
}

TEST_F(ExplosiveTest, TheBurningWreckHurtsTheSoldierInItsZoneEveryIntervalUntilHeLeaves) {
    explosivesLogic* car = logic("car");
    engine::Object* flames =
        yard->findChild("car")->findChild("bones")->findChild("root")->findChild("zone")->findChild("flames");
    EXPECT_FALSE(flames->activeSelf());
    car->excuteDamage(1000, false);
    seconds(1.2f);  // the break animation ends: the wreck burns
    EXPECT_TRUE(flames->activeSelf());
    moveTo(soldier, {4.5f, -0.6f});
    frames(2);
    std::vector<float> hits;
    float hp = soldier->mCurHp;
    // Looks at his health after each frame of 0.02 s and notes when it falls. The gap between the
    // first two hits is then compared with the car's own interval, with 0.05 s allowed for the
    // frame steps.
    for (float t = 0; t < 3; t += 0.02f) {
        frames(1);
        if (soldier->mCurHp < hp) hits.push_back(t);
        hp = soldier->mCurHp;
    }
    ASSERT_GE(hits.size(), 2u);
    EXPECT_NEAR(hits[1] - hits[0], car->mFireAtkDelta, 0.05f);
    moveTo(soldier, {-6, -3});
    frames(2);
    // Read again after he has left, so hits taken inside the zone do not count against the 2 s
    // outside.
    hp = soldier->mCurHp;
    seconds(2);
    EXPECT_EQ(soldier->mCurHp, hp);
}

TEST_F(ExplosiveTest, FlameLightsOneFireOnAnIntactDrumAndBreakingPutsItOut) {
    explosivesLogic* a = logic("drum_a");
    a->excuteDamage(5, true);
    a->excuteDamage(5, true);
    int fires = 0;
    for (const auto& c : a->object().children()) fires += c->name() == "fire";
    EXPECT_EQ(fires, 1);
    EXPECT_NEAR(a->object().findChild("fire")->transform().localPosition().z, -2.1f, 1e-5f);
    seconds(5.1f);
    EXPECT_EQ(a->object().findChild("fire"), nullptr) << "out after 5 s";
    // Once the first fire is out, flame can light a new one. The next hit is flame too and breaks
    // the drum, and it must leave no fire behind.
    a->excuteDamage(5, true);
    engine::Ref<engine::Object> fire(a->object().findChild("fire"));
    a->excuteDamage(1000, true);
    frames(1);
    EXPECT_TRUE(gone(fire));
}

TEST_F(ExplosiveTest, LeftAloneTheYardsBomberSetsOffTheDrumsAndItsChargeTheCar) {
    for (const char* show : {"air_raid", "demolition"}) yard->findChild(show)->setActive(true);
    const auto bombs = [&] {
        int n = 0;
        // rfind with position 0 tests for a name beginning with "payload", so copies with a longer
        // name count too.
        for (const auto& c : yard->children()) n += c->name().rfind("payload", 0) == 0;
        return n;
    };
    seconds(3);
    EXPECT_GT(bombs(), 0) << "the bomber's copies fall in the yard";
    // At 5.5 s both drums are broken and the car is untouched; the charge breaks it within the
    // following 5 s. The order shows that the drums' blasts do not reach the car.
    seconds(2.5f);
    EXPECT_LE(logic("drum_a")->info.mAllHp, 0);
    EXPECT_LE(logic("drum_b")->info.mAllHp, 0);
    EXPECT_GT(logic("car")->info.mAllHp, 0);
    seconds(5);
    EXPECT_LE(logic("car")->info.mAllHp, 0);
    EXPECT_EQ(bombs(), 0) << "every bomb has gone off and gone";
}

}  // namespace
}  // namespace zefCommon::testing
