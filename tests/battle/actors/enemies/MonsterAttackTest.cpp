/*
 * Checks how enemies fight and what steers them in between: attack and patrol paths, the
 * conditions for firing and striking, timed events, the alarm to allies, grenades, the choice of
 * target and riding on a vehicle. The tests place enemies on the bare map, mostly set them up
 * before their first frame, and then either step the world or call one method directly. Spawned
 * enemies and projectiles are counted as new children of the map or looked up in the world, so
 * counts taken before and after matter.
 */
#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

#include "battle/actors/enemies/EnemyFixture.h"
#include "battle/actors/weapons/BombLogic.h"
#include "battle/actors/weapons/BulletLogic.h"
#include "engine/tween/Tween.h"

namespace zefCommon {
namespace {

using testing::EnemyFixture;

TEST_F(EnemyFixture, AttackPathTurnsBackToItsStartIndexWithAStopAtEveryPoint) {
    soldierAt({-10, -10});
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi& m, MonsterData& d) {
        m.monsterState = MONSTER_STATE_Attack;
        // After the first run to the far end the enemy turns between index 4 and this index, so
        // the point at x = 0 is visited only once.
        m.mDefAttakPathStartIdx = 1;
        m.enableFire = false;
        d.mMoveSpeed_atk = 500;
        for (int i = 1; i <= 4; ++i) m.AttackPath1.push_back({{static_cast<float>(i), 0}, {}});
    });
    // The first frame puts the enemy's own place in front of the four points, which makes index 1
    // the point at x = 1.
    frames(1);
    ASSERT_EQ(m->AttackPath1.size(), 5u);  // its own start in front
    std::vector<int> visited;
    float stoppedFor = 0;
    int lastIdx = -1;
    for (int i = 0; i < 50 * 40 && visited.size() < 12; ++i) {
        if (m->mAttackPathTiming > 0) {
            // Times the first eleven stops only. When the twelfth begins, lastIdx is -1 and eleven
            // visits are recorded, so its first frame is left out and the loop then ends.
            if (lastIdx >= 0 || visited.size() < 11) stoppedFor += engine::Clock::kStep;
            // The points lie at x = 0 to 4, so the distance from the origin, rounded, is the
            // point's number: 2.96 gives 3.
            const int here = static_cast<int>(glm::distance(at(*m), engine::Vec2{0, 0}) + 0.5f);
            if (lastIdx != here || visited.empty()) visited.push_back(here);
            lastIdx = here;
        } else {
            // Forgetting the last point while he walks lets the next stop count as a new visit.
            lastIdx = -1;
        }
        frames(1);
    }
    // The twelfth stop had only begun, so it is dropped to match the eleven that were timed.
    visited.pop_back();
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 2, 3, 4}));
    EXPECT_NEAR(stoppedFor / 11, 2, 0.05);
}

TEST_F(EnemyFixture, ShooterFiresOnlyInReachWithAClearLineAndOnScreen) {
    playerContral* s = soldierAt({0.8f, 0});
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi& m, MonsterData& d) {
        m.monsterState = MONSTER_STATE_Attack;
        d.mMoveSpeed_atk = 0;
    });
    frames(1);
    m->mTargetEnemy = &s->object();
    EXPECT_TRUE(m->targetEnemyCheackFire());
    wall({0.4f, 0}, {0.1f, 1});
    EXPECT_FALSE(m->targetEnemyCheackFire());  // a wall tagged "map" is in the line
    // Only the tag changes; the box keeps its place and its layer. The line of fire is therefore
    // judged by the tag.
    world.find("wall")->setTag("prop");
    EXPECT_TRUE(m->targetEnemyCheackFire());
    m->HasGun = false;
    world.find("MianCamera")->transform().setPosition({20, 0, -10});
    EXPECT_TRUE(m->targetEnemyCheackFire());  // a striker needs no screen
    m->HasGun = true;
    EXPECT_FALSE(m->targetEnemyCheackFire());  // off screen: no shots
    world.find("MianCamera")->transform().setPosition({0, 0, -10});
    // Gun, line and camera are all back as they were when the check passed, so the flag alone
    // holds the fire.
    Global::showBossWaring = true;
    EXPECT_FALSE(m->targetEnemyCheackFire());
}

TEST_F(EnemyFixture, AShooterAtItsReachFiresEveryFifthOfASecondAndJustBeyondItHoldsFire) {
    for (float gap : {0.8f, 0.81f}) {
        SCOPED_TRACE(gap);
        const float y = gap == 0.8f ? 0 : 4;
        playerContral* s = soldierAt({gap, y});
        MonsterAi* m = enemyAt({0, y}, [](MonsterAi& m, MonsterData& d) {
            m.monsterState = MONSTER_STATE_Attack;
            m.mBulletPrefabs = "Prefabs/bullet/monster_bullet";
            d.mAtkDis = 0.8f;
            // The very low speed keeps the chaser at 0.81 from closing the last 0.01 during the
            // measured second.
            d.mMoveSpeed_atk = 1;
        });
        frames(1);
        m->mTargetEnemy = &s->object();
        // The first frame may already have moved him, so the gap is made exact again before
        // counting.
        m->transform().setPosition({0, y, -2});
        // A large stock of rounds keeps a reload from disturbing the count.
        m->mCurBulletNum = 100;
        const int rounds = m->mCurBulletNum;
        // 50 frames are one second; a shot every 0.2 s makes 5, with one more or less depending on
        // where the interval starts.
        frames(50);
        if (gap == 0.8f)
            EXPECT_NEAR(rounds - m->mCurBulletNum, 5, 1);
        else
            EXPECT_EQ(m->mCurBulletNum, rounds);
        world.destroy(&m->object());
        frames(1);
    }
}

TEST_F(EnemyFixture, MeleeEnemyStrikesWhenInReachAndChasesWhenNot) {
    playerContral* s = soldierAt({0.81f, 0});
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi& m, MonsterData& d) {
        m.monsterState = MONSTER_STATE_Attack;
        m.HasGun = false;
        d.mMoveSpeed_atk = 100;
    });
    frames(2);
    EXPECT_NE(m->mAnimaIdx, MONSTER_ANIMA_STATE_ATTACK);
    s->object().transform().setPosition({0.8f, 0, -1});
    // The chase may have moved him, so both are placed anew exactly 0.8 apart. The limit itself is
    // in reach, while 0.81 was not.
    m->transform().setPosition({0, 0, -2});
    frames(1);
    EXPECT_EQ(m->mAnimaIdx, MONSTER_ANIMA_STATE_ATTACK);
}

TEST_F(EnemyFixture, TimedActionHoldsTheAttackStepUntilItEnds) {
    soldierAt({0.5f, 0});
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi& m, MonsterData& d) {
        m.monsterState = MONSTER_STATE_Attack;
        m.HasGun = false;
        MonsterData::TimeEvent roar;
        roar.mEventDelta = 0.02f;  // due in the first frame between two strikes
        roar.mActionName = "roar";
        roar.mLoop = false;
        d.mTimeEvent.push_back(roar);
    });
    frames(1);
    m->getComponent<engine::Skeleton>()->setFrozen(false);
    ASSERT_TRUE(
        until([&] { return m->getComponent<engine::Skeleton>()->current()->animationName() == "roar"; }, 2));
    // The roar lasts 0.6 s in the rig, so about 0.2 s of it is left after this wait, well within
    // the 1 s allowed for the next strike.
    seconds(0.4f);  // in reach, yet the roar plays on
    EXPECT_EQ(m->getComponent<engine::Skeleton>()->current()->animationName(), "roar");
    // Its end hands back to the attack: the enemy strikes again.
    EXPECT_TRUE(until(
        [&] { return m->getComponent<engine::Skeleton>()->current()->animationName() == "attack1"; }, 1));
}

TEST_F(EnemyFixture, PatrolGoesBackAndForthAlongItsPoints) {
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi& m, MonsterData& d) {
        m.monsterState = MONSTER_STATE_Scanning;
        d.mMoveSpeed = 500;
        // These four points are the whole route: unlike an attack path, it gets no start point in
        // front, so the index turns at 3 and at 0.
        for (int i = 0; i < 4; ++i) m.ScanningPath1.push_back({{static_cast<float>(i), 0}, {}});
    });
    std::vector<int> heading;
    for (int i = 0; i < 50 * 10 && heading.size() < 9; ++i) {
        // An index is noted only when it changes, so the list shows the order of the goals and not
        // the time spent on each.
        if (heading.empty() || heading.back() != m->mScanningPathIdx) heading.push_back(m->mScanningPathIdx);
        frames(1);
    }
    EXPECT_EQ(heading, (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1, 2}));
}

TEST_F(EnemyFixture, PathEventsSetTheWaitAtAPoint) {
    MonsterAi* m = enemyAt({0, 0});
    engine::Object* minion = world.create("minion", map);
    minion->setActive(false);
    frames(1);
    using E = MonsterAi::pathPointEvent;
    auto event = [](monsterPathEvent kind, std::string str, std::array<float, 5> f = {-1, -1, -1, -1, -1}) {
        E e;
        e.mEvent = kind;
        e.mStr = std::move(str);
        e.mFloaValue = f;
        return e;
    };
    MonsterAi::pathPoint blocked{
        {0, 0}, {event(monsterPathEvent_excuteAction, ""), event(monsterPathEvent_activeMonster, "")}};
    blocked.events[1].objList.emplace_back(minion);
    EXPECT_FLOAT_EQ(m->excutePathEvent(blocked), 0);
    EXPECT_EQ(map->childCount(), 2);  // the enemy and the minion: nobody released

    const engine::Vec3 scale = m->transform().localScale();
    MonsterAi::pathPoint grow{{0, 0}, {event(monsterPathEvent_ScaleAction, "", {1, 2, 3, -1, -1})}};
    // With the values 1, 2 and 3 the wait is 4 s, which is 1 + 3. The scale is 2 just after the
    // first second and back to the old one 5.05 s after the start, later than the wait ends.
    EXPECT_FLOAT_EQ(m->excutePathEvent(grow), 4);
    seconds(1.05f);
    EXPECT_NEAR(m->transform().localScale().x, 2, 0.01);
    seconds(4);
    EXPECT_NEAR(m->transform().localScale().x, scale.x, 0.01);

    MonsterAi::pathPoint speed{{0, 0},
                               {event(monsterPathEvent_excuteAction, "roar"),
                                event(monsterPathEvent_ChangeSpeedMole, "", {1.5f, -1, -1, -1, -1})}};
    // Neither event makes the enemy wait, although the roar itself runs for 0.6 s.
    EXPECT_FLOAT_EQ(m->excutePathEvent(speed), 0);
    EXPECT_FLOAT_EQ(m->mSpeedMole, 1.5f);
}

TEST_F(EnemyFixture, CountedTimedEventFiresOneMoreTimeThanItsCount) {
    MonsterAi* m = enemyAt({0, 0});
    frames(1);
    MonsterData::TimeEvent ev;
    ev.mEventDelta = 1;
    ev.mLoop = false;
    ev.mLoopNum = 2;
    ev.mtype = monster_TimeEvent_changeAtkAction;
    int fired = 0;
    // 100 updates of 0.25 s make 25 s, room for many more firings at 1 s apart, so the count of 3
    // comes from the event's own limit.
    for (int i = 0; i < 100; ++i) {
        // Putting the old name back before each update means that "roar" is read only when this
        // very update fired.
        m->monsterAnimaNameAtk = "attack1";
        ev.mStrValue = "roar";
        ev.update(*m, 0.25f);
        if (m->monsterAnimaNameAtk == "roar") ++fired;
    }
    EXPECT_EQ(fired, 3);
}

TEST_F(EnemyFixture, ShootEventFansProjectilesAboutTheFacing) {
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi&, MonsterData& d) {
        MonsterData::TimeEvent spit;
        spit.mEventDelta = 1;
        spit.mtype = monster_TimeEvent_shoot;
        spit.mIntValue = 5;
        spit.mStrValue = "Prefabs/littlemappoint";  // any object: the fan is what counts
        d.mTimeEvent.push_back(spit);
    });
    frames(1);
    const int before = map->childCount();
    engine::SkeletonEvent e{"shoot", "mouth", 0, 0};
    engine::TrackEntry* entry = m->getComponent<engine::Skeleton>()->setAnimation(0, "spit", false).get();
    // The animation event is handed over directly, so the test need not wait for the timer or for
    // the event's time in the animation.
    m->spineEvent(*entry, e);
    ASSERT_EQ(map->childCount(), before + 5);
    std::vector<float> angles;
    for (int i = before; i < map->childCount(); ++i) {
        // Brings angles into the signed range of the fan: 340 becomes -20.
        float a = map->child(i)->transform().angle();
        angles.push_back(a > 180 ? a - 360 : a);
    }
    // Five projectiles stand 10 degrees apart with the middle one on the facing, which is 0 here:
    // the first is at (0 - 2) * 10 = -20.
    const std::vector<float> want{-20, -10, 0, 10, 20};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(angles[i], want[i], 0.01) << i;
}

TEST_F(EnemyFixture, ACallEventSpawnsOnlyFromTheAnimationItsTimedEventNames) {
    for (const char* named : {"roar", "summon"}) {
        MonsterAi* m = enemyAt({0, 0}, [&](MonsterAi&, MonsterData& d) {
            MonsterData::TimeEvent call;
            // 100 s keeps the timer from coming due, so whatever spawns was caused by the event
            // raised by hand.
            call.mEventDelta = 100;
            call.mtype = monster_TimeEvent_callMonster;
            call.mActionName = named;
            call.mIntValue = 2;
            call.mStrValue = "Prefabs/littlemappoint";
            d.mTimeEvent.push_back(call);
        });
        frames(1);
        const int before = map->childCount();
        engine::SkeletonEvent e{"call", "mouth", 0, 0};
        engine::TrackEntry* entry =
            m->getComponent<engine::Skeleton>()->setAnimation(0, "summon", false).get();
        m->spineEvent(*entry, e);
        // Both rounds play "summon". The call named for "roar" must spawn nothing, and the
        // matching one spawns its 2.
        EXPECT_EQ(map->childCount() - before, std::string(named) == "summon" ? 2 : 0) << named;
        world.destroy(&m->object());
        frames(1);
    }
}

TEST_F(EnemyFixture, AlliesAlarmLeavesTheDeadAndTheFrozenAndWakesTheDormant) {
    soldierAt({10, 0});
    MonsterAi* dead = enemyAt(
        {1, 0}, [](MonsterAi& m, MonsterData&) { m.m_wakeUpAction = "wake"; }, "dead");
    MonsterAi* frozen = enemyAt(
        {2, 0},
        [](MonsterAi& m, MonsterData&) {
            m.m_wakeUpAction = "wake";
            m.monsterState = MONSTER_STATE_Standby;
        },
        "frozen");
    MonsterAi* sleeper = enemyAt({3, 0}, {}, "sleeper");
    MonsterAi* caller = enemyAt({0, 0}, [&](MonsterAi& m, MonsterData& d) {
        m.monsterState = MONSTER_STATE_Standby;
        d.objActivedAfterActive = {&dead->object(), &frozen->object(), &sleeper->object()};
    });
    frames(1);
    dead->monsterState = MONSTER_STATE_Standby;
    dead->excuteDamage(1000, false, false, nullptr);
    ASSERT_EQ(dead->monsterState, MONSTER_STATE_DETH);
    frozen->toPauseState({0, 0});
    // The caller's attack rouses the three on its list. Two of them have a wake-up action, so the
    // alarm must look at their state first or it would wake a dead or a frozen enemy.
    caller->ToAttackState();
    EXPECT_EQ(dead->monsterState, MONSTER_STATE_DETH);
    EXPECT_EQ(frozen->monsterState, MONSTER_STATE_PAUSE);
    EXPECT_EQ(sleeper->monsterState, MONSTER_STATE_Attack);
    EXPECT_TRUE(sleeper->getComponent<engine::Skeleton>()->enabled());
    // An order to patrol must not bring the dead back either.
    dead->monsterStateToScanning();
    EXPECT_EQ(dead->monsterState, MONSTER_STATE_DETH);
}

TEST_F(EnemyFixture, CalledMinionsJoinTheFightWhenTheyFirstRun) {
    soldierAt({10, 0});
    engine::Object* templ = world.create("worm", map);
    templ->addComponent<MonsterData>()->mHp = 10;
    templ->addComponent<MonsterAi>();
    MonsterAi* boss = enemyAt({0, 0}, [&](MonsterAi& m, MonsterData& d) {
        m.monsterState = MONSTER_STATE_Attack;
        m.monsterType = monster_type_boss;
        MonsterData::TimeEvent call;
        call.mEventDelta = 0.5f;
        call.mtype = monster_TimeEvent_callMonster;
        call.mObjList = {templ};
        d.mTimeEvent.push_back(call);
    });
    frames(1);
    (void)boss;
    // 0.6 s passes the 0.5 s mark once, so the call has been made and its copy is in the map under
    // the template's name with "(Clone)" added.
    seconds(0.6f);
    MonsterAi* minion = nullptr;
    for (const auto& c : map->children())
        if (c->name() == "worm(Clone)") minion = c->getComponent<MonsterAi>();
    ASSERT_NE(minion, nullptr);
    frames(2);
    EXPECT_EQ(minion->monsterState, MONSTER_STATE_Attack);
}

TEST_F(EnemyFixture, GrenadeFanLeavesOneThrowEveryFourTenthsOfASecondAtFourAndAHalfTimesTheAttack) {
    soldierAt({9, 9});
    MonsterAi* m = enemyAt({0, 0}, [](MonsterAi&, MonsterData& d) { d.mAtk = 10, d.mAtkCoe = 0; });
    frames(1);
    auto grenades = [&] { return world.findComponents<BombLogic>(); };
    m->ThrowBomb(3);
    frames(1);
    ASSERT_EQ(grenades().size(), 1u);
    // An attack of 10 times 4.5 gives 45.
    EXPECT_FLOAT_EQ(grenades()[0]->mEnemyDamage, 45);
    EXPECT_TRUE(grenades()[0]->mIsEnemy);
    seconds(0.4f);
    // The count is of grenades in the world, so it also needs the earlier ones not to have gone
    // off within these 0.8 s.
    EXPECT_EQ(grenades().size(), 2u);
    seconds(0.4f);
    EXPECT_EQ(grenades().size(), 3u);
}

TEST_F(EnemyFixture, AFallenTeamMateIsNoLongerATarget) {
    playerContral* player = soldierAt({6, 0});
    engine::Object* mate = world.create("role_mate", world.find("soldiers"));
    mate->transform().setPosition({1, 0, -1});
    auto* m = enemyAt({0, 0});
    frames(1);
    m->mcurAtkAblePlayer.emplace_back(mate->addComponent<playerContral>());
    m->mcurAtkAblePlayer.back()->setEnabled(false);
    // The mate, 1 away, is taken in place of the player, who stands 6 away.
    m->getAttackedPlayer();
    EXPECT_EQ(m->mTargetEnemy.tryGet(), mate);
    world.destroy(mate);  // he falls: his soldier component goes at once
    frames(1);
    // The mate was never taken off the list by hand. The choice has to pass over his destroyed
    // component and fall back on the controlled soldier.
    m->getAttackedPlayer();
    EXPECT_EQ(m->mTargetEnemy.tryGet(), &player->object());
}

// A gunner riding a vehicle stands where it carries him, faces the way it faces and fires that way: he
// hits only while it points at the soldier; once the vehicle is switched off he is on his own feet.
TEST_F(EnemyFixture, ARiderGoesWhereHisVehicleGoesAndFiresWhereItPoints) {
    playerContral* soldier = soldierAt({2, 0});
    MonsterAi* carrier = enemyAt(
        {0, 0},
        [](MonsterAi& m, MonsterData& d) {
            m.monsterState = MONSTER_STATE_Attack;
            m.enableFire = false;
            // With no fire, no reach and no speed the carrier stays where the test puts it, and
            // any shot found later is the rider's.
            d.mAtkDis = 0;
            d.mMoveSpeed_atk = 0;
        },
        "carrier");
    MonsterAi* rider = enemyAt(
        {5, 5},
        [&](MonsterAi& m, MonsterData& d) {
            m.monsterState = MONSTER_STATE_Attack;
            m.mFollowedPos = &carrier->object();
            m.mFollowedRotate = &carrier->object();
            m.mBulletPrefabs = "Prefabs/bullet/monster_bullet";
            d.mAtkDis = 5;
        },
        "rider");
    carrier->transform().setAngle(-90);  // facing +x, at the soldier
    frames(1);
    // The rider began at (5, 5), so standing at (1, 0.5) one frame later can only come from
    // following.
    carrier->transform().setPosition({1, 0.5f, -2});
    frames(1);
    EXPECT_NEAR(glm::distance(at(*rider), engine::Vec2{1, 0.5f}), 0, 1e-4);
    EXPECT_NEAR(rider->transform().position().z, -2 + rider->mFollowedZOffet, 1e-4);

    auto shotsHeading = [&] {
        std::vector<float> out;
        // Bullets that are switched off may still exist in the world and are not counted.
        for (BulletLogic* b : world.findComponents<BulletLogic>())
            if (b->isActiveAndEnabled()) out.push_back(b->transform().angle());
        return out;
    };
    seconds(0.5f);
    std::vector<float> shots = shotsHeading();
    ASSERT_FALSE(shots.empty());
    // A bullet's angle 0 points along +x and a body's along +y, so a carrier at -90 gives shots at
    // 0 and a carrier at 0 gives shots at 90. The remainder makes 360 and 0 the same.
    for (float a : shots) EXPECT_NEAR(std::remainder(a, 360.f), 0, 0.01);  // along +x

    // Shots from the first heading would spoil the second check, so they go before the carrier
    // turns.
    for (BulletLogic* b : world.findComponents<BulletLogic>()) world.destroy(&b->object());
    carrier->transform().setAngle(0);  // facing +y, away from the soldier
    seconds(0.5f);
    EXPECT_NEAR(rider->transform().angle(), 0, 0.01);
    shots = shotsHeading();
    ASSERT_FALSE(shots.empty());
    for (float a : shots) EXPECT_NEAR(std::remainder(a, 360.f), 90, 0.01);  // up, past him

    soldier->transform().setPosition({30, 30, -1});  // out of reach: he looks to his ride again
    carrier->object().setActive(false);
    frames(1);
    EXPECT_FALSE(rider->mFollowedPos);
    const engine::Vec2 left = at(*rider);
    // A rider still attached would jump from near (1, 0.5) to (-3, -3), more than 5 away. The 0.5
    // allowed leaves room for a few steps of his own.
    carrier->transform().setPosition({-3, -3, -2});
    frames(5);
    EXPECT_LT(glm::distance(at(*rider), left), 0.5f);
}

}  // namespace
}  // namespace zefCommon
