/*
 * Follows a guard through an alert: the walk to the alert point, the look round there, the walk
 * home and the return to standby, and the cases that refuse it or cut it short. The tests share
 * the small yard built in SetUp; they raise an alert or a sighting by a direct call and then read
 * the guard's state, often after stepping the world. Where a route is searched, the graph has to
 * be back at its two waypoints afterwards, because a search adds points for its own use.
 */
#include <glm/geometric.hpp>
#include "engine/light/LightCone.h"

#include "battle/actors/enemies/EnemyFixture.h"
#include "engine/tween/Tween.h"

namespace zefCommon {
namespace {

using testing::EnemyFixture;

/// A guard at (0, 0) and a wall between him and (4, 0); the way round goes over (0, 2) and (4, 2).
class AlertTest : public EnemyFixture {
protected:
    void SetUp() override {
        // The base part must come first: it creates the map that the graph and the wall below are
        // attached to.
        EnemyFixture::SetUp();
        graph("0,2:4,2");
        // The wall covers x 1.8 to 2.2 and y -1.5 to 1.5. It cuts the straight line along y = 0,
        // while the line between the waypoints at y = 2 passes 0.5 above its end.
        wall({2, 0}, {0.4f, 3});
        soldier = soldierAt({-6, -6});
        guard = enemyAt({0, 0}, [](MonsterAi& m, MonsterData& d) {
            m.monsterState = MONSTER_STATE_Standby;
            d.mMoveSpeed_Vigilance = 300;
        });
        frames(1);
    }
    playerContral* soldier = nullptr;
    MonsterAi* guard = nullptr;
};

TEST_F(AlertTest, GuardSearchesRoundTheWallLooksAroundAndWalksHome) {
    guard->ToVigilanceState({4, 0});
    ASSERT_EQ(guard->monsterState, MONSTER_STATE_Vigilance);
    bool crossedWall = false, wentRound = false;
    const bool reached = until(
        [&] {
            const engine::Vec2 p = at(*guard);
            // The band is the wall's thickness with 0.1 to spare on both sides. Any height below
            // the upper end counts as crossing, so a way round the lower end would fail as well.
            crossedWall |= p.x > 1.7f && p.x < 2.3f && p.y < 1.5f;
            wentRound |= p.x > 1.7f && p.x < 2.3f && p.y > 1.5f;  // over the wall's end
            return guard->mVigilanceState == Vigilance_state_scanning;
        },
        6);
    ASSERT_TRUE(reached);
    EXPECT_FALSE(crossedWall);
    EXPECT_TRUE(wentRound);
    EXPECT_LT(glm::distance(at(*guard), engine::Vec2{4, 0}), 0.1f);

    seconds(3);
    EXPECT_EQ(guard->mVigilanceState, Vigilance_state_scanning);  // still looking round
    // The 8 s have to cover the rest of the look round and the whole walk back.
    ASSERT_TRUE(until([&] { return guard->monsterState == MONSTER_STATE_Standby; }, 8));
    EXPECT_LT(glm::distance(at(*guard), engine::Vec2{0, 0}), 0.1f);
    EXPECT_FALSE(crossedWall);
    EXPECT_FLOAT_EQ(guard->mSpeed, 1);                  // the standing speed again
    EXPECT_EQ(mapScript->getGraph()->pointCount(), 2);  // no temporary point is left behind
}

TEST_F(AlertTest, AlertPointInPlainSightIsWalkedStraightAndASecondAlertMovesTheWayHome) {
    guard->ToVigilanceState({0, -3});
    // A path is stored goal first and start last, so a straight walk has two entries: (0, -3) and
    // the place he set out from.
    ASSERT_EQ(guard->mMovePathVigilance.size(), 2u);
    EXPECT_EQ(guard->mMovePathVigilance[0], engine::Vec2(0, -3));
    seconds(0.3f);
    const engine::Vec2 secondStart = at(*guard);
    guard->ToVigilanceState({0, -3});
    // He has left (0, 0) by now, and the second alert makes the place where it caught him the new
    // end of the walk home.
    EXPECT_EQ(guard->mSrcVigilancPos, secondStart);
}

TEST_F(AlertTest, AnAlertPointWithNoRouteIsHeadedForStraightAndTriedAgain) {
    // This wall covers x 3 to 5 and y 0.8 to 1.2, which hides (4, 2). The line to (0, 2) is at y =
    // 0.9 when x = 2.2, so the first wall blocks that one.
    wall({4, 1}, {2, 0.4f});  // (4, 0) now sees neither waypoint
    frames(1);
    guard->ToVigilanceState({4, 0});
    ASSERT_EQ(guard->mMovePathVigilance.size(), 2u);
    EXPECT_EQ(guard->mMovePathVigilance[0], engine::Vec2(4, 0));
    EXPECT_EQ(guard->mMovePathVigilance[1], engine::Vec2(0, 0));
    // A search that finds no route must take its temporary points out too.
    EXPECT_EQ(mapScript->getGraph()->pointCount(), 2);
    seconds(0.5f);
    EXPECT_EQ(guard->mVigilanceState, Vigilance_state_toVigilancePos);
    EXPECT_GT(at(*guard).x, 0.05f);  // towards the point, into the wall
    EXPECT_EQ(mapScript->getGraph()->pointCount(), 2);
}

TEST_F(AlertTest, AnEnemyOnAStaticBodyIgnoresAlerts) {
    MonsterAi* post =
        enemyAt({0, -3}, [](MonsterAi& m, MonsterData&) { m.monsterState = MONSTER_STATE_Standby; });
    post->getComponent<engine::Rigidbody>()->setBodyType(engine::BodyType::Static);
    frames(1);
    post->ToVigilanceState({0, -5});
    EXPECT_EQ(post->monsterState, MONSTER_STATE_Standby);
    EXPECT_TRUE(post->mMovePathVigilance.empty());
}

TEST_F(AlertTest, AlertsOfTwoGuardsWithin15sShareOneAlarmCall) {
    MonsterAi* other =
        enemyAt({0, 1}, [](MonsterAi& m, MonsterData&) { m.monsterState = MONSTER_STATE_Standby; });
    frames(1);
    Global::mGameTime = 20;
    guard->ToVigilanceState({0, -3});
    EXPECT_FLOAT_EQ(MonsterAi::findEnemySoundTime, 20);
    // 14 s after the first call neither alert renews the time. At 35 the full 15 s are over, and
    // the limit itself already counts as over.
    Global::mGameTime = 34;
    guard->ToVigilanceState({0, -3});
    other->ToVigilanceState({0, -3});
    EXPECT_FLOAT_EQ(MonsterAi::findEnemySoundTime, 20);
    EXPECT_NE(other->object().findChild("gantanghao(Clone)"), nullptr);  // each shows the mark
    Global::mGameTime = 35;
    other->monsterState = MONSTER_STATE_Standby;
    other->ToVigilanceState({0, -3});
    EXPECT_FLOAT_EQ(MonsterAi::findEnemySoundTime, 35);
}

TEST_F(AlertTest, FrozenOrGuardedEnemiesDoNotSearch) {
    MonsterAi* pathed = enemyAt({0, 1}, [](MonsterAi& m, MonsterData&) {
        m.monsterState = MONSTER_STATE_Standby;
        // A single attack path point is enough to turn the alert into an attack.
        m.AttackPath1 = {{{0, 3}, {}}};
    });
    frames(1);
    pathed->ToVigilanceState({0, -3});
    EXPECT_EQ(pathed->monsterState, MONSTER_STATE_Attack);  // attacks instead
    guard->toPauseState({0, 0});
    guard->ToVigilanceState({0, -3});
    EXPECT_EQ(guard->monsterState, MONSTER_STATE_PAUSE);
}

TEST_F(AlertTest, AnAlertCutsAWakeUpShortAndKeepsItForLater) {
    guard->m_wakeUpAction = "wake";
    guard->toWakeUpState();
    ASSERT_EQ(guard->monsterState, MONSTER_STATE_WAKEUP);
    guard->ToVigilanceState({0, -3});
    EXPECT_EQ(guard->monsterState, MONSTER_STATE_Vigilance);
    // A wake-up end that was still acted on would show here as a change of state, since the
    // animation lasts 0.3 s.
    seconds(0.5f);  // longer than the wake-up animation
    EXPECT_EQ(guard->monsterState, MONSTER_STATE_Vigilance);
    EXPECT_EQ(guard->mAnimaIdx, MONSTER_ANIMA_STATE_MOVE);
    EXPECT_EQ(guard->m_wakeUpAction, "wake");
}

TEST_F(AlertTest, FreezeDuringTheLookAroundDropsItSoTheWayHomeIsPlannedOnce) {
    guard->ToVigilanceState({0, -1});
    ASSERT_TRUE(until([&] { return guard->mVigilanceState == Vigilance_state_scanning; }, 3));
    seconds(1);  // the half turns run
    // The half turns are tweens on the guard's object. The freeze must end them, or their finish
    // could plan a second walk home.
    guard->toPauseState({0, -1});
    EXPECT_FALSE(engine::Tween::isTweening(guard->object()));
    seconds(5.2f);
    // Back from the freeze it searches the freeze point anew, then walks home.
    EXPECT_EQ(guard->monsterState, MONSTER_STATE_Vigilance);
    ASSERT_TRUE(until([&] { return guard->monsterState == MONSTER_STATE_Standby; }, 12));
}

TEST_F(AlertTest, WalkHomeSetsOffAgainAfterTheBattleWasHeld) {
    guard->ToVigilanceState({4, 0});
    ASSERT_TRUE(until([&] { return guard->mVigilanceState == Vigilance_state_backToSrcPoint; }, 12));
    seconds(0.1f);
    Global::mGameState = Game_State_Pause;  // a dialogue holds the battle: bodies stop
    seconds(0.5f);
    // The hold took the body's speed away, so the walk has to set it again by itself once the
    // battle runs.
    Global::mGameState = Game_State_Runing;
    EXPECT_TRUE(until([&] { return guard->monsterState == MONSTER_STATE_Standby; }, 8));
}

TEST_F(AlertTest, AnAlertLeavesTheSoldiersSharedPointAlone) {
    auto shared = std::make_shared<StZefPoint>(-6, -6);
    MonsterAi::mLastTarget = shared;
    guard->ToVigilanceState({4, 0});
    // Both the pointer and its coordinates must survive: a search that moved this point to (4, 0)
    // would mislead whoever reads it as the soldier's place.
    EXPECT_EQ(MonsterAi::mLastTarget, shared);
    EXPECT_EQ(shared->mVec2, engine::Vec2(-6, -6));
}

TEST_F(AlertTest, ChaseOfAHostagePlansToAPointOfItsOwnThatLeavesTheGraph) {
    engine::Object* hostage = world.create("hostage", map);
    hostage->transform().setPosition({4, 0, -1});
    guard->mTargetCivilian = hostage;
    guard->mTargetEnemy = hostage;
    // Even with a null argument the search ends at the hostage, and the wall forces at least one
    // waypoint between goal and start.
    guard->searchPath(nullptr);
    ASSERT_GE(guard->mMovePath.size(), 3u);
    EXPECT_EQ(guard->mMovePath.front(), engine::Vec2(4, 0));
    EXPECT_EQ(guard->mMovePath.back(), engine::Vec2(0, 0));
    EXPECT_EQ(mapScript->getGraph()->pointCount(), 2);
}

TEST_F(AlertTest, SoldierInAHidingPlaceCrossesTheSightConeUnseen) {
    soldier->mInHideArea = true;
    guard->onLightEnter(soldier->object());
    EXPECT_EQ(guard->monsterState, MONSTER_STATE_Standby);
    soldier->mInHideArea = false;
    guard->onLightEnter(soldier->object());
    EXPECT_EQ(guard->monsterState, MONSTER_STATE_Attack);
    EXPECT_EQ(Global::m_ExposeNum, 1);
    // The count stands at 10000 until a soldier is seen, so 9999 means that the hidden crossing
    // cost nothing and the open one cost 1.
    EXPECT_EQ(mapScript->mRoleHideFaildNum, 9999);
}

TEST_F(AlertTest, AFallenGuardsLightSeesNobody) {
    engine::Object* cone = world.create("sight", &guard->object());
    guard->dlight = engine::Ref<engine::LightCone>(cone->addComponent<engine::LightCone>());
    guard->excuteDamage(1e6f, false, false, nullptr);
    ASSERT_EQ(guard->monsterState, MONSTER_STATE_DETH);
    EXPECT_FALSE(cone->activeSelf());
    // The direct call passes by the switched-off cone, so the guard's own state has to refuse the
    // sighting.
    guard->onLightEnter(soldier->object());  // a cone that a map switches on again
    EXPECT_EQ(guard->monsterState, MONSTER_STATE_DETH);
    EXPECT_EQ(Global::m_ExposeNum, 0);
    EXPECT_EQ(mapScript->mRoleHideFaildNum, 10000);
}

}  // namespace
}  // namespace zefCommon
