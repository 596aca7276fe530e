/*
 * Drives one enemy at a time through hits and checks what a hit leaves behind: health, state,
 * health events, kill counts and the moment the body goes. The first two tests call the pure
 * damage and drop rules with plain numbers. The rest share a fixture whose world runs in frames;
 * they place a soldier, build an enemy through a setup function, let one frame pass so that it has
 * run once, and then call excuteDamage. An enemy there has 100 health, so a hit of 50 leaves the
 * fraction 0.5 that event thresholds are compared with.
 */
#include "battle/actors/enemies/EnemyFixture.h"
#include "battle/actors/enemies/MonsterRules.h"
#include "core/config/WallClock.h"

namespace zefCommon {
namespace {

using testing::EnemyFixture;

TEST(MonsterRulesTest, DefenceTakesItsSquareRootInPercent) {
    // The root of the defence is the percentage taken off: 100 takes 10 and leaves 90, 2500 takes
    // 50 and leaves 50.
    const struct { float defence, want; } cases[] = {{0, 100}, {100, 90}, {2500, 50}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(damageAfterDefence(100, c.defence), c.want) << c.defence;
}

TEST(MonsterRulesTest, OneRollPicksTheFirstBandWhoseRunningSumReachesIt) {
    MonsterData::DropData d;
    d.mBoxRdm = 10;
    d.mBulletRdm = 20;
    // The sums run 10, then 10 + 20 = 30. Roll 10 still belongs to band 0, 11 to 30 fall in band
    // 1, and 31 is past both, which means no drop.
    const struct {
        int roll, band;
    } cases[] = {{1, 0}, {10, 0}, {11, 1}, {25, 1}, {30, 1}, {31, -1}, {99, -1}};
    for (const auto& c : cases) EXPECT_EQ(dropBand(d, c.roll), c.band) << c.roll;

    d.mShieldRdm = 40;  // buffs keep a sum of their own
    EXPECT_EQ(dropBuff(d, 40), 3);
    EXPECT_EQ(dropBuff(d, 41), -1);

    // Two equal weights split the rolls into 1 to 30 and 31 to 60, and each range gives the gun id
    // at the same index. Roll 61 is past the total.
    d.mGunRdm2 = {30, 30};
    d.mDropGunIdx2 = {7, -1};
    EXPECT_EQ(dropWeightedGun(d, 30), 7);
    EXPECT_EQ(dropWeightedGun(d, 31), -1);  // a negative id: no gun
    EXPECT_EQ(dropWeightedGun(d, 61), -1);
}

class DamageTest : public EnemyFixture {
protected:
    // Builds a standing enemy with one event for each threshold, in the order given, because that
    // order is what the tests vary.
    MonsterAi* withEvents(std::initializer_list<float> thresholds) {
        MonsterAi* m = enemyAt({0, 0}, [&](MonsterAi& m, MonsterData& d) {
            m.monsterState = MONSTER_STATE_Standby;
            for (float t : thresholds) {
                MonsterData::HpEvent e;
                e.mHp = t;
                e.mType = MonsterData::MONSTER_HP_EVENT_ThrowBomb;
                e.mMonsterNum = 0;  // fires, throws nothing
                d.mHpEvent.push_back(e);
            }
        });
        frames(1);
        return m;
    }
};

TEST_F(DamageTest, HpEventsFireOnceEachInListOrderWhenListedByFallingThresholds) {
    soldierAt({9, 9});
    MonsterAi* m = withEvents({0.7f, 0.3f});
    // Health falls to 0.5, which passes 0.7 but not 0.3; the next hit of 30 leaves 0.2 and passes
    // 0.3 too.
    m->excuteDamage(50, false, false, nullptr);
    EXPECT_EQ(m->mHpEventIdx, 1);
    m->excuteDamage(30, false, false, nullptr);
    EXPECT_EQ(m->mHpEventIdx, 2);

    // Listed the other way the count runs ahead: the 0.7 event fires twice, the 0.3 one never.
    MonsterAi* odd = withEvents({0.3f, 0.7f});
    odd->excuteDamage(50, false, false, nullptr);
    EXPECT_EQ(odd->mHpEventIdx, 1);
    odd->excuteDamage(30, false, false, nullptr);
    EXPECT_EQ(odd->mHpEventIdx, 2);

    MonsterAi* killed = withEvents({0.9f, 0.5f, 0.2f});
    killed->excuteDamage(150, false, false, nullptr);
    EXPECT_EQ(killed->monsterState, MONSTER_STATE_DETH);
    EXPECT_EQ(killed->mHpEventIdx, 3);  // every event left fires in the killing hit
}

TEST_F(DamageTest, AChangeOfFormNeverRevivesOrImmortalisesAnEnemy) {
    soldierAt({9, 9});
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi& m, MonsterData& d) {
        m.monsterState = MONSTER_STATE_Standby;
        // Two events share one threshold, so a single hit reaches both. Neither may replace the
        // death state or its animation with the change of form.
        for (int i = 0; i < 2; ++i) {
            MonsterData::HpEvent e;
            e.mHp = 0.5f;
            e.mType = MonsterData::MONSTER_HP_EVENT_CHANGESTATE;
            e.mActionName = "roar";
            d.mHpEvent.push_back(e);
        }
    });
    frames(1);
    m->excuteDamage(150, false, false, nullptr);  // both would fire in the killing hit
    EXPECT_EQ(m->monsterState, MONSTER_STATE_DETH);
    EXPECT_EQ(m->mAnimaIdx, MONSTER_ANIMA_STATE_DEATH);

    MonsterAi* frozen = enemyAt(
        {3, 0},
        [](MonsterAi& m, MonsterData& d) {
            m.monsterState = MONSTER_STATE_Standby;
            MonsterData::HpEvent e;
            e.mHp = 0.5f;
            e.mType = MonsterData::MONSTER_HP_EVENT_CHANGESTATE;
            e.mActionName = "roar";
            d.mHpEvent.push_back(e);
        },
        "frozen");
    frames(1);
    frozen->ToAttackState();
    // Frozen while attacking, so the enemy has a state to come back to. The hit of 60 leaves 0.4,
    // which starts the action in the middle of the freeze.
    frozen->toPauseState({0, 0});
    frozen->excuteDamage(60, false, false, nullptr);
    EXPECT_EQ(frozen->mAnimaIdx, MONSTER_ANIMA_STATE_CHANGESTATE);
    EXPECT_FALSE(frozen->getComponent<engine::Skeleton>()->frozen());  // the action plays
    ASSERT_TRUE(until([&] { return frozen->mAnimaIdx != MONSTER_ANIMA_STATE_CHANGESTATE; }, 1));
    EXPECT_EQ(frozen->monsterState, MONSTER_STATE_Attack);
    // Only 40 health is left, so this hit kills unless the change of form left the enemy unable to
    // take damage.
    frozen->excuteDamage(100, false, false, nullptr);
    EXPECT_EQ(frozen->monsterState, MONSTER_STATE_DETH);
}

TEST_F(DamageTest, DeathCountsTheKillAndTheBodyGoesAfterItsAnimationAndFiveSeconds) {
    soldierAt({9, 9});
    MonsterAi* m =
        enemyAt({0, 0}, [](MonsterAi& m, MonsterData&) { m.monsterState = MONSTER_STATE_Standby; });
    frames(1);
    // The reference turns false once the object is destroyed, so the body can be checked later
    // without touching a dangling pointer.
    engine::Ref<engine::Object> body(&m->object());
    m->excuteDamage(150, false, false, nullptr);
    EXPECT_EQ(Global::mKillNum, 1);
    EXPECT_FLOAT_EQ(m->mDeathAnimaTime, 5.5f);  // "died" lasts 0.5 s
    EXPECT_TRUE(mapScript->monsters.empty());
    EXPECT_EQ(mapScript->mCurActiveMonster, -1);
    m->excuteDamage(150, false, false, nullptr);  // the dead take no more hits
    EXPECT_EQ(Global::mKillNum, 1);
    EXPECT_EQ(mapScript->mCurActiveMonster, -1);
    // 5.4 s is just short of the 5.5 s death time, and 0.2 s more goes past it.
    seconds(5.4f);
    EXPECT_TRUE(body);
    seconds(0.2f);
    EXPECT_FALSE(body);
}

TEST_F(DamageTest, BossKillIsTimedFromTheEndOfThisMissionsWarningOnly) {
    soldierAt({9, 9});
    auto boss = [&](const char* name) {
        MonsterAi* b = enemyAt(
            {0, 0},
            [](MonsterAi& m, MonsterData&) {
                m.monsterState = MONSTER_STATE_Standby;
                m.monsterType = monster_type_boss;
            },
            name);
        frames(1);
        return b;
    };
    // A fixed clock makes the kill time exact: 1000 - 905 = 95. With a start of 0 the result has
    // to stay 0, not become 1000.
    WallClock::setSource([] { return 1000.0; });
    Global::bossstart = 0;  // no warning has ended yet
    boss("early")->excuteDamage(1000, false, false, nullptr);
    EXPECT_FLOAT_EQ(Global::m_killbossTime, 0);
    Global::bossstart = 905;
    MonsterAi* b = boss("boss");
    engine::Ref<engine::Object> body(&b->object());
    b->excuteDamage(1000, false, false, nullptr);
    EXPECT_FLOAT_EQ(Global::m_killbossTime, 95);
    // The clock source outlives the test, so it is emptied here; otherwise later tests would go on
    // reading 1000.
    WallClock::setSource({});
    seconds(5.6f);
    EXPECT_TRUE(body);  // a boss stays 10 s longer
    seconds(10);
    EXPECT_FALSE(body);
}

TEST_F(DamageTest, SilentKillIsOfferedOnlyWhileTheEnemyKnowsNobody) {
    playerContral* s = soldierAt({9, 9});
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi& m, MonsterData&) {
        m.monsterState = MONSTER_STATE_Scanning;
        m.ScanningPath1 = {{{0, 0}, {}}, {{2, 0}, {}}};
    });
    frames(1);
    EXPECT_TRUE(m->StealthAtkEnable(s));
    // Knowing a soldier is enough to withdraw the offer while the enemy still patrols. With the
    // list emptied again, going over to the attack withdraws it as well.
    m->mcurAtkAblePlayer.emplace_back(s);
    EXPECT_FALSE(m->StealthAtkEnable(s));
    m->mcurAtkAblePlayer.clear();
    m->ToAttackState();
    EXPECT_FALSE(m->StealthAtkEnable(s));
}

TEST_F(DamageTest, HitThroughDefenceWakesAndFlamesAddOneFire) {
    soldierAt({9, 9});
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi&, MonsterData& d) { d.mDefense = 100; });
    frames(1);
    // Defence 100 takes 10 percent off, so 9 of the 10 points arrive and 100 health becomes 91.
    m->excuteDamage(10, true, false, nullptr);
    EXPECT_FLOAT_EQ(m->mHp, 91);
    EXPECT_EQ(m->monsterState, MONSTER_STATE_Attack);
    m->excuteDamage(10, true, false, nullptr);
    int fires = 0;
    // Both hits carried the flame flag, yet one child named "fire" may exist; each matching name
    // adds 1 to the count.
    for (const auto& c : m->object().children()) fires += c->name() == "fire";
    EXPECT_EQ(fires, 1);
}

}  // namespace
}  // namespace zefCommon
