/*
 * Follows enemies from state to state: dormant, waking, standing, patrolling, attacking, searching
 * and frozen. Apart from the level test, which builds its own world, the tests set an enemy up
 * before its first frame, trigger a change by a hit, a freeze, a contact or a direct call, and
 * then run frames until a time or a state is reached. Checks just before and just after a limit
 * pin down the lengths of freezes and delays. Some also look at lists shared between enemies,
 * which have to follow each enemy's position and life.
 */
#include <algorithm>

#include "battle/actors/enemies/EnemyFixture.h"
#include "engine/tween/Tween.h"

namespace zefCommon {
namespace {

using testing::EnemyFixture;

// Compares the object behind each reference, so an entry whose enemy is gone does not match a live
// one.
bool inStealthList(const MonsterAi* m) {
    const auto& l = Global::m_unStealthAblemonster;
    return std::any_of(l.begin(), l.end(), [m](const auto& r) { return r.tryGet() == m; });
}

TEST(MonsterDataTest, LiveValuesGrowWithTheLevel) {
    engine::World world;
    world.makeCurrent();
    Global::classInit();
    // Each value is base * (1 + growth * level). At level 2 health is 100 * (1 + 0.5 * 2) = 200,
    // defence 16 * 1.5 = 24 and damage 20 * (1 + 15 * 2) = 620; at level 0 the growth has no
    // effect.
    const struct {
        float hp, hpCoe, def, defCoe, atk, atkCoe;
        int level;
        float wantHp, wantDef, wantAtk;
    } cases[] = {
        {0, 0, 0, 0, 20, 15, 0, 0, 0, 20},  // all defaults
        {100, 0.5f, 16, 0.25f, 20, 15, 2, 200, 24, 620},
        {0, 0, 0, 0, 20, 15, 1, 0, 0, 320},  // the default growth is steep
    };
    for (const auto& c : cases) {
        engine::Object* o = world.create("e");
        auto* d = o->addComponent<MonsterData>();
        auto* m = o->addComponent<MonsterAi>();
        d->mHp = c.hp, d->mHpCoe = c.hpCoe, d->mDefense = c.def, d->mDefenseCoe = c.defCoe;
        d->mAtk = c.atk, d->mAtkCoe = c.atkCoe, d->mLevel = c.level;
        // Computes the live values from the data, so the fields have to be filled in before this
        // call.
        m->resetData();
        EXPECT_FLOAT_EQ(m->mSrcHp, c.wantHp);
        EXPECT_FLOAT_EQ(m->mHp, c.wantHp);
        EXPECT_FLOAT_EQ(m->mDef, c.wantDef);
        EXPECT_FLOAT_EQ(m->getDamage(), c.wantAtk);
        EXPECT_FLOAT_EQ(m->mSpeed, 1);
    }
    MonsterAi::pathPointEvent ev;
    // Both arrays start at -1 in all five slots, which keeps an unset value apart from a real 0.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ev.mFloaValue[i], -1);
        EXPECT_EQ(ev.mIntValue[i], -1);
    }
}

TEST_F(EnemyFixture, DormantEnemyHitWakesAndAttacksAtOnceButFinishesItsWakeUpFirst) {
    MonsterAi* plain = enemyAt({0, 0});
    // The two enemies differ in the wake-up action alone: the one without it goes straight to the
    // attack, the other passes through the waking state first.
    MonsterAi* sleeper = enemyAt({2, 0}, [](MonsterAi& m, MonsterData&) { m.m_wakeUpAction = "wake"; });
    soldierAt({6, 0});
    frames(2);
    EXPECT_EQ(plain->monsterState, MONSTER_STATE_DisActive);
    EXPECT_FALSE(plain->getComponent<engine::Skeleton>()->enabled());  // dormant: hidden

    plain->excuteDamage(10, false, false, nullptr);
    EXPECT_EQ(plain->monsterState, MONSTER_STATE_Attack);
    EXPECT_TRUE(plain->getComponent<engine::Skeleton>()->enabled());

    sleeper->excuteDamage(10, false, false, nullptr);
    EXPECT_EQ(sleeper->monsterState, MONSTER_STATE_WAKEUP);
    // The end of the wake-up animation is what leads to the attack, and a frozen skeleton does not
    // get there.
    sleeper->getComponent<engine::Skeleton>()->setFrozen(false);  // on screen
    EXPECT_TRUE(until([&] { return sleeper->monsterState == MONSTER_STATE_Attack; }, 1));
    // The action is used up by playing, so a later hit finds no wake-up to start again.
    EXPECT_TRUE(sleeper->m_wakeUpAction.empty());
}

TEST_F(EnemyFixture, EnemyWokenBeforeItsFirstRunStillAttacksWhenItsWakeUpEnds) {
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi& m, MonsterData&) { m.m_wakeUpAction = "wake"; });
    soldierAt({6, 0});
    m->wakeUp();  // an egg or a trigger, before the enemy's first frame
    EXPECT_EQ(m->monsterState, MONSTER_STATE_WAKEUP);
    // The first run comes after the wake-up here. It must neither reset the state nor lose the
    // animation, or the enemy would stay in its waking state.
    frames(1);
    m->getComponent<engine::Skeleton>()->setFrozen(false);
    EXPECT_EQ(m->mAnimaIdx, MONSTER_ANIMA_STATE_wakeup);
    EXPECT_TRUE(until([&] { return m->monsterState == MONSTER_STATE_Attack; }, 1));
}

TEST_F(EnemyFixture, FreezeHoldsFiveSecondsFromTheLastFreezeThenResumes) {
    MonsterAi* attacker =
        enemyAt({0, 0}, [](MonsterAi& m, MonsterData&) { m.monsterState = MONSTER_STATE_Attack; });
    // The second enemy patrols when frozen. It shows that what follows a freeze depends on the
    // state before it: the attacker attacks again, while the patroller goes to look at the point
    // passed with the freeze.
    MonsterAi* walker = enemyAt({0, 3}, [](MonsterAi& m, MonsterData&) {
        m.monsterState = MONSTER_STATE_Scanning;
        m.ScanningPath1 = {{{0, 3}, {}}, {{3, 3}, {}}};
    });
    soldierAt({20, 0});
    frames(1);
    ASSERT_EQ(attacker->monsterState, MONSTER_STATE_Attack);
    attacker->toPauseState({1, 1});
    walker->toPauseState({5, 3});
    EXPECT_TRUE(attacker->getComponent<engine::Skeleton>()->frozen());
    EXPECT_NE(attacker->object().findChild("iceeft"), nullptr);
    seconds(3);
    // Without this call the freeze would end at 5 s. Renewed at 3 s it lasts until 8 s, so the
    // enemy is still frozen at 7.5 s and free at 8.1 s.
    attacker->toPauseState({1, 1});  // renews the time
    seconds(4.5f);
    EXPECT_EQ(attacker->monsterState, MONSTER_STATE_PAUSE);
    seconds(0.6f);
    EXPECT_EQ(attacker->monsterState, MONSTER_STATE_Attack);
    EXPECT_FALSE(attacker->getComponent<engine::Skeleton>()->frozen());
    EXPECT_EQ(attacker->object().findChild("iceeft"), nullptr);
    EXPECT_NE(attacker->object().findChild("iceeft_broken"), nullptr);  // breaking
    EXPECT_EQ(walker->monsterState, MONSTER_STATE_Vigilance);           // the patroller searches the blast
    EXPECT_FLOAT_EQ(walker->mVigilancePos.x, 5);
    seconds(0.7f);
    EXPECT_EQ(attacker->object().findChild("iceeft_broken"), nullptr);  // broke and went
}

TEST_F(EnemyFixture, ABossHoldsStillFourSecondsOnlyTheFirstTimeItIsSeen) {
    soldierAt({3, 0});
    MonsterAi* boss = enemyAt({0, 0}, [](MonsterAi& m, MonsterData&) {
        m.monsterType = monster_type_boss;
        m.monsterState = MONSTER_STATE_Attack;
    });
    frames(1);
    engine::Component* seen = boss;  // what the renderer calls when the camera takes it in
    seen->onBecameVisible();
    EXPECT_EQ(boss->monsterState, MONSTER_STATE_PAUSE);
    // Checked at 3.9 s and at 4.1 s, on either side of the four seconds.
    seconds(3.9f);
    EXPECT_EQ(boss->monsterState, MONSTER_STATE_PAUSE);
    seconds(0.2f);
    EXPECT_EQ(boss->monsterState, MONSTER_STATE_Attack);
    // Leaving the view must not make the boss count as unseen again, or each return of the camera
    // would stop the fight for four more seconds.
    seen->onBecameInvisible();
    seen->onBecameVisible();  // seen again
    EXPECT_EQ(boss->monsterState, MONSTER_STATE_Attack);
}

TEST_F(EnemyFixture, EnemiesStandStillWhileTheGameHolds) {
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi& m, MonsterData&) {
        m.monsterState = MONSTER_STATE_Scanning;
        m.ScanningPath1 = {{{0, 0}, {}}, {{3, 0}, {}}};
    });
    int calls = 0;
    frames(1);
    // Both holds last 1 s, twice this delay, so a counter that kept running during either would
    // show up as a call. Once the game runs again, 0.6 s is enough for the full 0.5 s.
    m->CallBackDelay(0.5f, [&] { ++calls; });
    Global::mGameState = Game_State_Pause;
    const engine::Vec2 before = at(*m);
    seconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(at(*m), before);
    Global::mGameState = Game_State_Runing;
    // The game itself runs again here; the camera's move alone has to hold the enemies and their
    // counters.
    Global::mCameraState = Camera_state_moveAction;
    seconds(1);
    EXPECT_EQ(calls, 0);
    Global::mCameraState = Camera_state_normal;
    seconds(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(at(*m).x, before.x);
}

TEST_F(EnemyFixture, APatrollerPushedAsHeSetsOffStillWalksHisRound) {
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi& m, MonsterData& d) {
        m.monsterState = MONSTER_STATE_Scanning;
        m.ScanningPath1 = {{{0, 0}, {}}, {{0, 3}, {}}};
        d.mMoveSpeed = 90;
    });
    frames(1);
    // A velocity left on his body (a wake-up's walk order) would carry him off each point as he reaches it.
    m->getComponent<engine::Rigidbody>()->setVelocity({0.9f, 0});
    // His round leads straight up, so x has to stay near 0. Left in place, a sideways speed of 0.9
    // would use up the allowed 0.1 in about a ninth of a second.
    ASSERT_TRUE(until([&] { return at(*m).y > 2.9f; }, 10));
    EXPECT_LT(std::abs(at(*m).x), 0.1f);
}

TEST_F(EnemyFixture, EnemiesThatKnowTheSoldierBlockSilentKillsWithinFiveUnits) {
    playerContral* s = soldierAt({0, 0});
    MonsterAi* near = enemyAt({5, 0}, [](MonsterAi& m, MonsterData& d) {
        m.monsterState = MONSTER_STATE_Standby;
        // Speed 0 keeps both enemies where they were put, since 5 and 5.01 units are too close
        // together to allow a step.
        d.mMoveSpeed = 0;
    });
    MonsterAi* far = enemyAt({0, 5.01f}, [](MonsterAi& m, MonsterData& d) {
        m.monsterState = MONSTER_STATE_Standby;
        d.mMoveSpeed = 0;
    });
    frames(1);
    // Both enemies get to know the soldier, so distance alone decides which of them enters the
    // list in the next frame.
    near->mcurAtkAblePlayer.emplace_back(s);
    far->mcurAtkAblePlayer.emplace_back(s);
    frames(1);
    EXPECT_TRUE(inStealthList(near));
    EXPECT_FALSE(inStealthList(far));
}

TEST_F(EnemyFixture, ADestroyedEnemyLeavesTheStealthAndMapLists) {
    soldierAt({1, 0});
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi& m, MonsterData&) { m.monsterState = MONSTER_STATE_Attack; });
    frames(1);
    // Being in both lists first is a precondition: without it, finding them empty afterwards would
    // prove nothing.
    ASSERT_TRUE(inStealthList(m));
    ASSERT_EQ(mapScript->monsters.size(), 1u);
    // Destroyed directly, without a killing hit, so the lists have to drop the enemy without help
    // from the death handling.
    world.destroy(&m->object());  // a script clears it away
    frames(1);
    EXPECT_TRUE(Global::m_unStealthAblemonster.empty());
    EXPECT_TRUE(mapScript->monsters.empty());
}

TEST_F(EnemyFixture, TouchedStandingEnemyWithAWakeUpPlaysItThenAttacks) {
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi& m, MonsterData& d) {
        m.monsterState = MONSTER_STATE_Standby;
        m.m_wakeUpAction = "wake";
        d.mMoveSpeed = 0;
    });
    playerContral* s = soldierAt({3, 0});
    // A kinematic body goes where the test puts it and is not pushed back by the contact; with its
    // collider it can still touch the enemy.
    s->object().addComponent<engine::Rigidbody>()->setBodyType(engine::BodyType::Kinematic);
    s->object().addComponent<engine::CircleCollider>()->setRadius(0.25f);
    frames(1);
    m->getComponent<engine::Skeleton>()->setFrozen(false);
    s->object().transform().setPosition({0.4f, 0, -1});  // walks into him
    // A short limit for the contact to be noticed, then up to 1 s for the wake-up to play out.
    EXPECT_TRUE(until([&] { return m->monsterState == MONSTER_STATE_WAKEUP; }, 0.2f));
    EXPECT_TRUE(until([&] { return m->monsterState == MONSTER_STATE_Attack; }, 1));
}

}  // namespace
}  // namespace zefCommon
