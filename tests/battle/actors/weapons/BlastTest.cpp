// Rockets, grenades and mines: what sets them off, who stands in the blast and what it does to them.

#include <gtest/gtest.h>

#include "battle/actors/map/MapScript.h"
#include "battle/actors/weapons/BombLogic.h"
#include "battle/actors/weapons/Mines.h"
#include "battle/actors/weapons/RocketLogic.h"
#include "battle/actors/weapons/WeaponFixture.h"
#include "battle/world/DoorLogic.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon::testing {
namespace {

class RocketTest : public WeaponFixture {
protected:
    // Takes a rocket from the pool and fills in damage, start and velocity before switching it on,
    // so its first frame already flies with this test's values and not those of an earlier shot.
    RocketLogic* launch(const char* path, engine::Vec3 from, engine::Vec2 dir, float damage = 200) {
        RocketLogic* r = shot<RocketLogic>(path);
        r->mDamage = damage;
        r->setStartPos(from);
        r->setVelocity(dir);
        r->object().setActive(true);
        return r;
    }
    static constexpr const char* kBazooka = "Prefabs/bullet/bullet_rocket";
    static constexpr const char* kEnemyRocket = "Prefabs/bullet/monster_rocket";
};

TEST_F(RocketTest, ARocketHasNoRangeAndFliesAtEightUnitsASecond) {
    RocketLogic* r = launch(kBazooka, {0, 0, -2}, {1, 0});
    steps(50);
    EXPECT_FALSE(r->Bomb());
    EXPECT_NEAR(r->transform().position().x, 8, 0.05);
}

// The rocket covers 8 * 0.02 = 0.16 units a step, so 25 steps carry it past the soldier at x = 1
// and up to the enemy at x = 3. With a blast radius of 1, the enemy 0.7 to the side is caught and
// the one 2.5 away is not. The struck enemy loses 200 like his neighbour: the direct hit adds
// nothing to the blast.
TEST_F(RocketTest, TheBazookaPassesSoldiersAndBlastsEveryEnemyInReachOnce) {
    soldier({1, 0});
    MonsterAi* struck = enemy({3, 0});
    MonsterAi* beside = enemy({3, 0.7f});
    MonsterAi* away = enemy({3, 2.5f});
    steps(1);
    RocketLogic* r = launch(kBazooka, {0, 0, -2}, {1, 0});
    steps(25);
    EXPECT_TRUE(r->Bomb());
    ASSERT_FALSE(blasts.empty());
    EXPECT_FLOAT_EQ(blasts[0].r, 1);
    EXPECT_FLOAT_EQ(blasts[0].f, 500);
    steps(10);  // the blast reaches "attacking"
    EXPECT_TRUE(r->AttackEnd());
    EXPECT_FLOAT_EQ(struck->mHp, 800);
    EXPECT_FLOAT_EQ(beside->mHp, 800);
    EXPECT_FLOAT_EQ(away->mHp, 1000);
    steps(40);
    EXPECT_FALSE(r->object().activeSelf());  // back in the pool once the blast has played
}

TEST_F(RocketTest, ABazookaRocketStopsAtAnyDoorButHurtsOnlyBreakableOnes) {
    for (DOOR_TYPE kind : {DOOR_TYPE_AUTO, DOOR_TYPE_NEEDATTACKBYROLE, DOOR_TYPE_NEEDATTACKBYALL}) {
        // Gives each door kind its own lane, so a blast of radius 1 in one lane cannot reach the
        // door of another.
        const float y = 4.0f * static_cast<float>(kind);
        engine::Object* o = wall({2, y}, {0.2f, 1}, "door");
        auto* door = o->addComponent<DoorLogic>();
        door->mType = kind;
        door->mHp = 1000;
        RocketLogic* r = launch(kBazooka, {0, y, -2}, {1, 0});
        steps(60);
        EXPECT_TRUE(r->Bomb()) << kind;
        // Compares two truth values, so one line covers both outcomes: breakable doors must lose
        // health and the automatic one must keep it.
        EXPECT_EQ(door->mHp < 1000, kind != DOOR_TYPE_AUTO) << kind;
    }
}

TEST_F(RocketTest, AnEnemyRocketThatKillsASoldierFailsTheMission) {
    Global::mGameState = Game_State_Runing;
    // The first soldier made becomes the player's own, and his 150 health is less than the 200
    // damage that launch gives by default.
    playerContral* me = soldier({2, 0}, 150);
    steps(1);
    launch(kEnemyRocket, {0, 0, -2}, {1, 0});
    steps(40);
    EXPECT_LE(me->HpPecent(), 0);
    EXPECT_EQ(Global::faildType, "killed by monster rocket");
}

// The first flight ends at the wall, whose near face is at x = 1.9, and 80 steps leave time for
// the blast to play out. The second launch must get the very same object, now flying along y: ten
// steps of 0.16 bring it from 5 to 6.6, with no trace of the old direction or of the burst.
TEST_F(RocketTest, ARocketTakenAgainFromThePoolFliesAtFullSpeedFromItsNewStart) {
    wall({2, 0}, {0.2f, 1});
    RocketLogic* r = launch(kBazooka, {0, 0, -2}, {1, 0});
    steps(80);
    ASSERT_FALSE(r->object().activeSelf());
    RocketLogic* again = launch(kBazooka, {0, 5, -2}, {0, 1});
    EXPECT_EQ(again, r);
    steps(10);
    EXPECT_FALSE(again->Bomb());
    EXPECT_NEAR(again->transform().position().y, 5 + 8 * 0.2f, 0.05);
}

class GrenadeTest : public WeaponFixture {
protected:
    // The position goes on the prefab's root while the logic is searched for through its children,
    // so callers get the component and not the object they would have to move.
    BombLogic* grenade(const char* path, engine::Vec2 at) {
        engine::Object* o = engine::Resources::instantiate(world, path);
        o->transform().setPosition({at.x, at.y, -0.4f});
        return o->getComponentInChildren<BombLogic>();
    }
};

TEST_F(GrenadeTest, TheFuseBurstsInTheFirstFrameBelowZero) {
    BombLogic* g = grenade("Prefabs/bomb2", {0, 0});
    steps(75);  // 1.5 s: the fuse is at 0, not below
    EXPECT_FALSE(g->mIsbomb);
    steps(1);
    EXPECT_TRUE(g->mIsbomb);
}

// The 100 steps make 2 s, 1.5 for the fuse and the rest for the blast. The enemy inside drops from
// 2000 to 900, so a hit of 1100 also finishes the one with 500. The corpse still holds 500 health
// and is dead by its state alone, which is what must keep it out of the kill count.
TEST_F(GrenadeTest, AFragGrenadeHurtsTheEnemiesInItsAreaAndCountsOnlyItsOwnKills) {
    MonsterAi* inside = enemy({0.5f, 0}, 2000);
    MonsterAi* killed = enemy({-0.5f, 0}, 500);
    MonsterAi* corpse = enemy({0, 0.5f}, 500);
    corpse->monsterState = MONSTER_STATE_DETH;
    MonsterAi* outside = enemy({3, 0}, 1000);
    grenade("Prefabs/bomb2", {0, 0});
    steps(100);
    EXPECT_FLOAT_EQ(inside->mHp, 900);
    EXPECT_EQ(killed->monsterState, MONSTER_STATE_DETH);
    EXPECT_FLOAT_EQ(outside->mHp, 1000);
    EXPECT_EQ(Global::m_bombKillNum, 1);  // the corpse is not counted again
    EXPECT_FALSE(blasts.empty());
}

TEST_F(GrenadeTest, ACryoGrenadeFreezesTheEnemiesInsideAndHurtsNoOne) {
    MonsterAi* inside = enemy({0.6f, 0});
    grenade("Prefabs/bomb1", {0, 0});
    steps(100);
    EXPECT_EQ(inside->monsterState, MONSTER_STATE_PAUSE);
    EXPECT_FLOAT_EQ(inside->mHp, 1000);
}

// The two messages must arrive before the fuse runs out, as they turn the grenade to the enemy's
// side and set its damage. At 450 the player's soldier with 100 falls, the mate keeps 550, and the
// thrower standing in the same blast loses nothing.
TEST_F(GrenadeTest, AnEnemyGrenadeHurtsEverySoldierInsideAndNamesItself) {
    Global::mGameState = Game_State_Runing;
    playerContral* me = soldier({0.4f, 0}, 100);
    playerContral* mate = soldier({-0.4f, 0}, 1000, "role_1");
    MonsterAi* thrower = enemy({0, 0.5f});
    BombLogic* g = grenade("Prefabs/bomb2", {0, 0});
    g->object().broadcastMessage("setEnemy");
    g->object().broadcastMessage("setEnemyDamage", 450.f);
    steps(100);
    EXPECT_LE(me->HpPecent(), 0);
    EXPECT_FLOAT_EQ(mate->mCurHp, 550);
    EXPECT_FLOAT_EQ(thrower->mHp, 1000);
    EXPECT_EQ(Global::faildType, "killed by Grenades");
}

class MineTest : public WeaponFixture {
protected:
    Bomb_mine* plant(engine::Vec2 at, float damage = 300) {
        engine::Object* o = engine::Resources::instantiate(world, "Prefabs/bombmine");
        o->transform().setPosition({at.x, at.y, -0.4f});
        auto* mine = o->getComponent<Bomb_mine>();
        mine->Damage = damage;
        return mine;
    }
};

// The limit is inclusive, and it runs to the enemy's centre: at 0.61 the near edge of his 0.4 wide
// box is already at 0.41, yet the mine stays quiet. The second pair stands at y = 6, out of the
// way of the first blast.
TEST_F(MineTest, APlantedMineGoesOffForAnEnemyAtItsDistanceAndNoFarther) {
    for (float d : {0.6f, 0.61f}) {
        const float y = d == 0.6f ? 0 : 6;
        Bomb_mine* mine = plant({0, y});
        enemy({d, y});
        steps(2);
        EXPECT_EQ(mine->isbomb, d <= 0.6f) << d;
    }
}

TEST_F(MineTest, ThePlantedMinesBlastHurtsEnemiesAndSoldiersOnItAndPushesProps) {
    Global::mGameState = Game_State_Runing;
    MonsterAi* foe = enemy({0.5f, 0});
    playerContral* me = soldier({-0.5f, 0}, 200);
    // Held by a Ref because the mine is destroyed during the test; the Ref then turns false, where
    // a plain pointer would dangle.
    engine::Ref<Bomb_mine> mine(plant({0, 0}, 300));
    steps(2);
    EXPECT_TRUE(mine->isbomb);
    EXPECT_EQ(blasts.size(), 1u);
    // The mine has gone off after two steps, but the health is read later, once the blast has had
    // time to act.
    steps(20);
    EXPECT_FLOAT_EQ(foe->mHp, 700);
    EXPECT_LE(me->HpPecent(), 0);
    EXPECT_EQ(Global::faildType, "killed by mine");
    steps(120);
    EXPECT_FALSE(mine);  // removed 2.34 s after going off
}

TEST_F(MineTest, ThePlantedMinesBangAlertsTheUnawareWithinTwo) {
    map->addComponent<MapScript>();  // the map root that passes the bang on
    // At 1.9 this enemy hears the bang yet is too far off to set the mine off himself. The fixture
    // makes enemies already fighting, so both listeners are put on standby first; the one at 0.5
    // is the trigger.
    MonsterAi* near = enemy({0, 1.9f});
    MonsterAi* far = enemy({0, -2.1f});
    near->monsterState = far->monsterState = MONSTER_STATE_Standby;
    enemy({0.5f, 0});
    Bomb_mine* mine = plant({0, 0});
    steps(2);
    ASSERT_TRUE(mine->isbomb);
    EXPECT_EQ(near->monsterState, MONSTER_STATE_Vigilance);
    EXPECT_EQ(far->monsterState, MONSTER_STATE_Standby);
}

TEST_F(MineTest, AContactMineBlowsUpTheEnemyThatTouchesItAlone) {
    // With the map root present and the unaware enemy only 1 unit away, a bang sent out as the
    // planted mine does would wake him, so his standby shows that none was sent.
    map->addComponent<MapScript>();
    engine::Ref<engine::Object> o(engine::Resources::instantiate(world, "Prefabs/bombmine_2"));
    auto* mine = o->getComponent<Bomb_mine_atkmonster>();
    mine->m_damage = 400;
    MonsterAi* toucher = enemy({0.3f, 0});
    MonsterAi* behind = enemy({0.9f, 0});
    MonsterAi* unaware = enemy({0, 1});
    unaware->monsterState = MONSTER_STATE_Standby;
    steps(2);
    EXPECT_TRUE(mine->isbomb);
    EXPECT_EQ(unaware->monsterState, MONSTER_STATE_Standby);  // the contact mine alerts no one
    EXPECT_FLOAT_EQ(toucher->mHp, 600);
    EXPECT_FLOAT_EQ(behind->mHp, 1000);
    EXPECT_FALSE(o->findChild("2DLight")->activeSelf());
    steps(80);
    EXPECT_FALSE(o);
}

}  // namespace
}  // namespace zefCommon::testing
