/*
 * Fires single rounds through a small physics world and checks where they stop, whom they hurt and
 * what gets credited for it. Rounds come from the shared pool, are set up by one helper and then
 * advance 0.5 units a step, so step counts translate directly into distances. Most outcomes are
 * read from whether the round is still active, which is why ranges are chosen longer than the
 * flight wherever a contact is being tested. A table of cases covers the rules that depend on the
 * tag of the thing struck; the other tests take up rebounds, homing, bursts and the bookkeeping
 * after a kill.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/actors/pickups/Turret.h"
#include "battle/world/DoorLogic.h"

#include "battle/actors/weapons/BulletLogic.h"
#include "battle/actors/weapons/WeaponFixture.h"
#include "engine/render/Particles.h"

namespace zefCommon::testing {
namespace {

class BulletTest : public WeaponFixture {
protected:
    /// A friendly or enemy round at `from`, flying along `dir` at 0.5 units a step.
    BulletLogic* fire(engine::Vec2 from, engine::Vec2 dir, bool enemySide, float range = 10,
                      engine::Object* by = nullptr, const char* path = "Prefabs/bullet/bullet_rifle") {
        // The round is set up fully, then given its direction, and switched on last. A test may
        // still change damage, rebounds or wall passing afterwards, as long as it does so before
        // the next step.
        BulletLogic* b = shot<BulletLogic>(path);
        b->transform().setPosition({from.x, from.y, -2.12f});
        b->isEnemy = enemySide;
        b->mDamage = 100;
        b->maxDis = range;
        b->shooter = engine::Ref<engine::Object>(by);
        b->m_BulletSpeed = 25;
        b->startShoot(dir);
        b->object().setActive(true);
        return b;
    }
};

// Ten steps would carry the round 5 units, past both enemies but short of its range of 5.5, so an
// inactive round means a hit and not a spent range. Asking the pool for the same path and getting
// the same object shows it was handed back.
TEST_F(BulletTest, ARoundHitsTheFirstEnemyInItsPathAndGoesBackToThePool) {
    playerContral* me = soldier({0, 0});
    MonsterAi* near = enemy({2, 0});
    MonsterAi* far = enemy({3, 0});
    steps(1);
    BulletLogic* b = fire({0.3f, 0}, {1, 0}, false, 5.5f, &me->object());
    steps(10);
    EXPECT_FLOAT_EQ(near->mHp, 900);
    EXPECT_FLOAT_EQ(far->mHp, 1000);
    EXPECT_FALSE(b->object().activeSelf());
    EXPECT_EQ(BulletPool::getInstance().GetBullet("Prefabs/bullet/bullet_rifle"), &b->object());
}

TEST_F(BulletTest, ARoundEndsInTheFrameItsFlightReachesItsRangeExactly) {
    BulletLogic* b = fire({0, 0}, {1, 0}, false, 1.0f);  // 0.5 a step: 1.0 after two
    steps(1);
    EXPECT_TRUE(b->object().activeSelf());
    steps(1);
    EXPECT_FALSE(b->object().activeSelf());
}

// The round starts at x = 4 with a range of 1, so the sparks belong around (5, 3).
TEST_F(BulletTest, TheSparksOfARoundAtTheEndOfItsRangeBurstWhereItEnded) {
    fire({4, 3}, {1, 0}, false, 1.0f);
    steps(2);
    std::vector<engine::Vec3> sparks;
    for (auto* ps : world.findComponents<engine::Particles>())
        for (const engine::Vec3& p : ps->worldPositions()) sparks.push_back(p);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(sparks.empty());
    for (const engine::Vec3& p : sparks) EXPECT_NEAR(std::hypot(p.x - 5, p.y - 3), 0, 0.2f);
}

// The wall is 0.04 thick and the round moves 0.5 a step, so looking at its position once a frame
// could step right over the wall. Six steps make 3 units of a range of 10, which rules out the
// range as the reason for stopping.
TEST_F(BulletTest, AFastRoundDoesNotPassAThinWall) {
    wall({1.02f, 0}, {0.04f, 2});
    BulletLogic* b = fire({0, 0}, {1, 0}, false);
    steps(6);
    EXPECT_FALSE(b->object().activeSelf());
    EXPECT_LT(b->transform().position().x, 1.6f);
}

// One row of the contact table. The through flag goes into the round's mIngroMap, and stops tells
// whether the round must be inactive after the contact.
struct HitCase {
    const char* what;
    bool enemySide;
    const char* tag;
    int doorType;  // -1: no door logic
    bool through;  // flies through walls
    bool stops;
};

// Joins the bullet helpers with gtest's parameter interface, so that each row of the table runs as
// a test in a fresh world.
class BulletHitRules : public BulletTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(BulletHitRules, TheTagOfTheContactDecides) {
    const HitCase& c = GetParam();
    engine::Object* target = wall({1.5f, 0}, {0.2f, 1}, c.tag);
    DoorLogic* door = nullptr;
    if (c.doorType >= 0) {
        door = target->addComponent<DoorLogic>();
        door->mType = static_cast<DOOR_TYPE>(c.doorType);
    }
    BulletLogic* b = fire({0, 0}, {1, 0}, c.enemySide, 3);
    b->mIngroMap = c.through;
    steps(4);  // at 2.0: past the target, short of the range
    EXPECT_EQ(!b->object().activeSelf(), c.stops) << c.what;
    if (door) {
        // Doors start with 100 health. Stopping a round and being hurt by it are separate rules: a
        // type-4 door stops a friendly round but keeps its health, and an enemy round does no harm
        // to a type-2 door.
        EXPECT_EQ(door->mHp < 100, !c.enemySide && c.doorType == DOOR_TYPE_NEEDATTACKBYROLE) << c.what;
    }
}

// Several rows differ in a single field to isolate one rule. Passing through walls does not carry
// a friendly round through a door, for instance, while it does carry an enemy round through one.
INSTANTIATE_TEST_SUITE_P(
    Tags, BulletHitRules,
    ::testing::Values(HitCase{"friendly at a wall", false, "map", -1, false, true},
                      HitCase{"drone's round through a wall", false, "map", -1, true, false},
                      HitCase{"drone's round at a door", false, "door", 2, true, true},
                      HitCase{"friendly hurts a type-2 door", false, "door", 2, false, true},
                      HitCase{"friendly spares a type-4 door", false, "door", 4, false, true},
                      HitCase{"a door without its logic", false, "door", -1, false, false},
                      HitCase{"friendly passes a hostage", false, "npc", -1, false, false},
                      HitCase{"friendly passes a shield", false, "shield", -1, false, false},
                      HitCase{"enemy at a shield", true, "shield", -1, false, true},
                      HitCase{"enemy through a door", true, "door", 2, true, false},
                      HitCase{"enemy stops at a door, unhurt", true, "door", 2, false, true},
                      HitCase{"enemy passes a turret", true, "turret", -1, false, false},
                      HitCase{"enemy passes a Player without logic", true, "Player", -1, false, false},
                      HitCase{"enemy passes an npc without logic", true, "npc", -1, false, false}));

// Four steps cover 2 units, past the figure standing 1.5 ahead and short of the range of 3, so a
// round that is still active has really flown through him.
TEST_F(BulletTest, FriendlyRoundsPassSoldiersAndEnemyRoundsPassEnemies) {
    playerContral* me = soldier({1.5f, 0});
    MonsterAi* foe = enemy({1.5f, 3});
    steps(1);
    BulletLogic* mine = fire({0, 0}, {1, 0}, false, 3, &me->object());
    BulletLogic* theirs = fire({1.5f, 1.5f}, {0, 1}, true, 3, &foe->object());
    steps(4);
    EXPECT_TRUE(mine->object().activeSelf());
    EXPECT_TRUE(theirs->object().activeSelf());
    EXPECT_FLOAT_EQ(me->mCurHp, 1000);
    EXPECT_FLOAT_EQ(foe->mHp, 1000);
}

TEST_F(BulletTest, ARoundWithoutAShooterStopsAtAnEnemyUnharmedAndTheDronesHurts) {
    MonsterAi* a = enemy({1.5f, 0});
    MonsterAi* b = enemy({1.5f, 2});
    // A bare object with this name and no components is enough as a shooter for the round to
    // count: its target drops to 900, while the target of the round with no shooter keeps 1000.
    engine::Object* drone = world.create("UAV");
    steps(1);
    fire({0, 0}, {1, 0}, false, 3);
    BulletLogic* droneShot = fire({0, 2}, {1, 0}, false, 3, drone);
    steps(4);
    EXPECT_FLOAT_EQ(a->mHp, 1000);
    EXPECT_FLOAT_EQ(b->mHp, 900);
    EXPECT_FALSE(droneShot->object().activeSelf());
}

TEST_F(BulletTest, BulletProofEnemiesStopRoundsAndOnlyABossFeelsASixth) {
    playerContral* me = soldier({0, -3});
    MonsterAi* boss = enemy({1.5f, 0}, 1200, "boss");
    boss->monsterType = monster_type_boss;
    boss->mIngroNormalBullet = true;
    MonsterAi* tank = enemy({1.5f, 2});
    tank->mIngroNormalBullet = true;
    steps(1);
    BulletLogic* atBoss = fire({0, 0}, {1, 0}, false, 3, &me->object());
    BulletLogic* atTank = fire({0, 2}, {1, 0}, false, 3, &me->object());
    // Raised after firing but before any step. A sixth of 600 is 100, which takes the boss from
    // 1200 to 1100.
    atBoss->mDamage = 600;
    steps(4);
    EXPECT_FLOAT_EQ(boss->mHp, 1100);
    EXPECT_FLOAT_EQ(tank->mHp, 1000);
    EXPECT_FALSE(atBoss->object().activeSelf());
    EXPECT_FALSE(atTank->object().activeSelf());
}

// The inner faces lie at -1.4 and 1.4, so the first wall is reached on the third step and each
// crossing after that takes about six. A count of 2 allows two turns, and the third contact ends
// the round; the range of 100 plays no part.
TEST_F(BulletTest, ReboundsTurnTheRoundBackAndTheLastHitEndsIt) {
    wall({-1.5f, 0}, {0.2f, 6});
    wall({1.5f, 0}, {0.2f, 6});
    BulletLogic* b = fire({0, 0}, {-1, 0}, false, 100);  // heading 180
    b->mReboundCount = 2;
    steps(4);
    EXPECT_GT(b->dir.x, 0);  // back to the right
    EXPECT_TRUE(b->object().activeSelf());
    steps(6);
    EXPECT_LT(b->dir.x, 0);
    EXPECT_TRUE(b->object().activeSelf());
    steps(6);
    EXPECT_FALSE(b->object().activeSelf());  // the third hit
}

// The enemy carries a solid circle and a trigger box, so one strike makes two contacts. They must
// cost him 100 once and use up one rebound, from 3 to 2. A second turn in the same strike would
// send the round on through him, which the last two checks rule out.
TEST_F(BulletTest, ARoundReboundsOffAnEnemyAfterOneHitThoughItTouchesBothHisBodyAndHisBox) {
    playerContral* me = soldier({0, 0});
    MonsterAi* e = enemy({2, 0});
    steps(1);
    BulletLogic* b = fire({0.3f, 0}, {1, 0}, false, 50, &me->object());
    b->mReboundCount = 3;
    steps(6);
    EXPECT_FLOAT_EQ(e->mHp, 900);
    EXPECT_EQ(b->mReboundCount, 2);
    EXPECT_LT(b->dir.x, 0);
    EXPECT_LT(b->transform().position().x, 1.5f);
}

// A vertical course has no x part, and the rebound must flip y without bringing in any sideways
// drift.
TEST_F(BulletTest, ARoundFlyingStraightUpReboundsDown) {
    wall({0, 1.5f}, {6, 0.2f});
    BulletLogic* b = fire({0, 0}, {0, 1}, false, 100);
    b->mReboundCount = 1;
    steps(4);
    EXPECT_NEAR(b->dir.x, 0, 1e-5);
    EXPECT_LT(b->dir.y, 0);
}

TEST_F(BulletTest, AHomingRoundFliesStraightForATenthThenSteersAndKeepsItsLastCourse) {
    engine::Object* target = world.create("target");
    target->transform().setPosition({0, 3, 0});
    BulletLogic* b = fire({0, 0}, {1, 0}, true, 100, nullptr, "Prefabs/bullet/monster_bullet_aim");
    b->m_aimed = engine::Ref<engine::Object>(target);
    steps(4);  // 0.08 s
    EXPECT_EQ(b->dir, engine::Vec2(1, 0));
    steps(2);
    EXPECT_GT(b->dir.y, 0.5f);
    // Destroying the target empties the round's reference to it. The course is sampled one step
    // later and must then hold, so losing the target neither stops the round nor straightens it.
    world.destroy(target);
    steps(1);
    const engine::Vec2 kept = b->dir;
    steps(3);
    EXPECT_NEAR(b->dir.x, kept.x, 1e-5);
    EXPECT_NEAR(b->dir.y, kept.y, 1e-5);
}

// The shell does 100 damage and the soldier loses 200. It stays active while its burst plays, so
// mIsBombing is what tells a spent shell from one in flight.
TEST_F(BulletTest, AnEnemyShellThatStrikesASoldierHurtsHimTwice) {
    playerContral* me = soldier({1.0f, 0});
    steps(1);
    BulletLogic* b = fire({0, 0}, {1, 0}, true, 5, nullptr, "Prefabs/bullet/monster_bullet_bomb");
    b->m_BulletSpeed = 10;
    steps(8);
    EXPECT_FLOAT_EQ(me->mCurHp, 800);
    EXPECT_TRUE(b->mIsBombing);
    steps(60);  // the burst plays out
    EXPECT_FALSE(b->object().activeSelf());
}

TEST_F(BulletTest, TheFailureCauseNamesWhatShotTheSoldier) {
    struct Case {
        const char* shooter;
        const char* cause;
    };
    for (const Case& c : {Case{"turret", "killed by monster"}, Case{"", "killed by others"},
                          Case{"boss", "killed by boss"}}) {
        // Cleared for each case, so a cause left by the previous soldier cannot pass for this
        // one's.
        Global::faildType.clear();
        Global::mGameState = Game_State_Runing;
        // The list of blasts serves as a counter here: it grows by one entry per case, which puts
        // the soldiers at y = 0, 5 and 10. Each has 50 health, so one round of 100 is fatal.
        playerContral* me = soldier({1.0f, 5.0f * static_cast<float>(blasts.size())}, 50);
        engine::Object* from = nullptr;
        if (std::string(c.shooter) == "turret") {
            from = world.create("turret");
            from->addComponent<Turret>();
        } else if (std::string(c.shooter) == "boss") {
            MonsterAi* boss = enemy({-3, 0}, 1000, "boss");
            boss->monsterType = monster_type_boss;
            from = &boss->object();
        }
        steps(1);
        const engine::Vec3 at = me->transform().position();
        fire({at.x - 1, at.y}, {1, 0}, true, 5, from);
        steps(4);
        EXPECT_EQ(Global::faildType, c.cause) << c.shooter;
        blasts.push_back({});  // the next soldier stands apart
    }
}

TEST_F(BulletTest, AKillCountsTowardsTheShootersOwnGunKind) {
    playerContral* mate = soldier({0, 0}, 1000, "role_1");
    mate->mCurWeaponData.mGunType = GUN_TYPE_SUBMACHINE;
    MonsterAi* foe = enemy({1.5f, 0}, 50);
    steps(1);
    // The counters need room before one of them is read; the kill is then measured as a difference
    // from that reading.
    PlayerData::mAchiveValues.resize(38);
    const int before = PlayerData::getAchiveValues(achiveType_smgKill);
    fire({0.3f, 0}, {1, 0}, false, 3, &mate->object());
    steps(4);
    EXPECT_EQ(foe->monsterState, MONSTER_STATE_DETH);
    EXPECT_EQ(PlayerData::getAchiveValues(achiveType_smgKill), before + 1);
}

// The rounds fly 0.05 above and below the centre line, well inside the box's half height of 0.2,
// and so arrive in the same step. Either alone would kill an enemy with 50 health, but the counter
// may rise by one.
TEST_F(BulletTest, TwoRoundsStrikingAnEnemyAtOnceCountHisDeathOnce) {
    playerContral* mate = soldier({0, 0}, 1000, "role_1");
    mate->mCurWeaponData.mGunType = GUN_TYPE_SUBMACHINE;
    MonsterAi* foe = enemy({1.5f, 0}, 50);
    steps(1);
    PlayerData::mAchiveValues.resize(38);
    const int before = PlayerData::getAchiveValues(achiveType_smgKill);
    fire({0.3f, 0.05f}, {1, 0}, false, 3, &mate->object());
    fire({0.3f, -0.05f}, {1, 0}, false, 3, &mate->object());
    steps(4);
    EXPECT_EQ(foe->monsterState, MONSTER_STATE_DETH);
    EXPECT_EQ(PlayerData::getAchiveValues(achiveType_smgKill), before + 1);
}

}  // namespace
}  // namespace zefCommon::testing
