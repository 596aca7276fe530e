// Team-mates: registration and the V formation, waiting for the slot, direct pursuit with its wobble,
// path planning over the waypoint graph and the soldier's point in it, fallen team-mates and the boss
// circle.

#include <gtest/gtest.h>

#include "SoldierFixture.h"
#include "battle/actors/map/FollowRole.h"
#include "battle/actors/soldier/SoldierShared.h"
#include "core/config/Global.h"
#include "engine/render/Particles.h"

namespace zefCommon::testing {
namespace {

// Every test starts with a leader at the origin who has already run a frame, so soldiers created
// later join as team-mates. A team-mate's place in Global::players decides its slot in the
// formation, and its FollowRole component does the walking. Tests move the leader by setting its
// position and then step frames to watch the followers react.
class TeamMateTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        Global::mGameState = Game_State_Runing;
        PlayerData::mIsTeachGame0 = true;
        leader = makeSoldier("soldier_0", 0, {0, 0});
        frames(1);
    }
    // The frame after creation lets the team-mate register and receive its follower before the
    // test looks at either.
    playerContral* mate(const char* name, engine::Vec2 at, int role = 1) {
        playerContral* m = makeSoldier(name, role, at);
        frames(1);
        return m;
    }
    static FollowRole* follower(playerContral* s) { return s->followedLogic.tryGet(); }
    static engine::Vec2 at(const playerContral* s) {
        const engine::Vec3 p = s->transform().position();
        return {p.x, p.y};
    }
    // Adding a half rounds to the nearest frame. Without it, a quotient such as 2.1 / 0.02 that
    // lands just under 105 would lose a frame.
    void seconds(float s) { frames(static_cast<int>(s / 0.02f + 0.5f)); }
    /// A waypoint graph for the map root, read from waypoint text.
    StZefGraph& graph(const char* text) {
        // The map script owns the graph, so the returned reference is valid until another graph
        // replaces it. In the text, semicolons separate lines and a colon separates a line's two
        // ends; ends with equal coordinates share one point, so "0,0:4,0;4,0:4,4" has three
        // points.
        auto* script = map->getComponent<MapScript>();
        script->mGraph = StZefGraph::read(text);
        return *script->mGraph;
    }

    playerContral* leader = nullptr;
};

TEST(FormationTest, TeamMatesStandInAVBehindTheLeader) {
    struct Case {
        size_t mates;
        std::vector<engine::Vec2> slots;
    };
    // Places are 0.65 apart across and centred on the leader, and x is -1 plus half the sideways
    // distance, so the middle of the V lies farthest back. With four mates, place 1 is 1.5 steps
    // from the centre: y is -0.975 and x is -1 + 0.4875 = -0.5125.
    const Case cases[] = {
        {1, {{-1, 0}}},
        {2, {{-0.8375f, -0.325f}, {-0.8375f, 0.325f}}},
        {3, {{-0.675f, -0.65f}, {-1, 0}, {-0.675f, 0.65f}}},
        {4, {{-0.5125f, -0.975f}, {-0.8375f, -0.325f}, {-0.8375f, 0.325f}, {-0.5125f, 0.975f}}},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i < c.mates; ++i) {
            // The leader holds place 0 and is included in the count, hence the 1 added to both
            // arguments.
            const engine::Vec2 slot = soldier::formationSlot(i + 1, c.mates + 1);
            EXPECT_NEAR(slot.x, c.slots[i].x, 1e-5f) << c.mates << " mates, place " << i + 1;
            EXPECT_NEAR(slot.y, c.slots[i].y, 1e-5f) << c.mates << " mates, place " << i + 1;
        }
}

TEST_F(TeamMateTest, ATeamMateFollowsThePlayerAndAFallenOneHandsOnItsLeaderAndKeepsItsPlace) {
    playerContral* first = mate("mate_1", {-1, 0.5f});
    playerContral* second = mate("mate_2", {-1, -0.5f}, 2);
    ASSERT_NE(follower(first), nullptr);
    EXPECT_TRUE(follower(first)->enabled());
    EXPECT_EQ(follower(first)->mRole.tryGet(), &leader->object());
    EXPECT_EQ(follower(first)->mPlayerFollowed.tryGet(), leader);
    EXPECT_FALSE(leader->followedLogic && leader->followedLogic->enabled());
    ASSERT_EQ(Global::players.size(), 3u);

    // The first falls: the one it led now follows its leader, and its place stays taken.
    follower(second)->resetRole(&first->object());
    // The follower keeps both the object it walks behind and the soldier it follows. Both are
    // pointed at the first mate here, and both must have moved on to the leader after the fall.
    follower(second)->mPlayerFollowed = engine::Ref<playerContral>(first);
    Global::mHpPecnet = 1;
    // Far more than any health or armour could absorb.
    first->excuteDamage(1e9f);
    frames(1);
    EXPECT_FLOAT_EQ(Global::mHpPecnet, 1) << "a team-mate's fall costs the player's health star nothing";
    EXPECT_TRUE(Global::players[1].empty());
    EXPECT_EQ(follower(second)->mRole.tryGet(), &leader->object());
    EXPECT_EQ(follower(second)->mPlayerFollowed.tryGet(), leader);

    playerContral* third = mate("mate_3", {-1, 1}, 3);
    ASSERT_EQ(Global::players.size(), 4u);
    // The fallen mate still counts, so there are three mates: the second keeps place 2, the tip at
    // (-1, 0), and the new one gets place 3. If the gap closed up, they would stand at y -0.325
    // and 0.325.
    EXPECT_NEAR(follower(second)->m_oftx, -1, 1e-5f);
    EXPECT_NEAR(follower(second)->m_ofty, 0, 1e-5f);
    EXPECT_NEAR(follower(third)->m_oftx, -0.675f, 1e-5f);
    EXPECT_NEAR(follower(third)->m_ofty, 0.65f, 1e-5f);
}

TEST_F(TeamMateTest, ATeamMateWaitsUntilItsSlotComesNearThenKeepsToIt) {
    playerContral* m = mate("mate_1", {-3, 0});  // its slot (-1, 0) is 2 away
    seconds(1);
    // A slot 2 away is too far to start and one 1 away is near enough, so the threshold lies
    // between them.
    EXPECT_FALSE(follower(m)->isActive);
    EXPECT_NEAR(at(m).x, -3, 1e-3f);

    leader->transform().setPosition({-1, 0, -1});  // the slot is now (-2, 0), 1 away
    frames(2);
    EXPECT_TRUE(follower(m)->isActive);

    // Once active, the follower stays so: the slot jumps to (5, 2), far beyond the starting
    // distance, and it still walks there.
    leader->transform().setPosition({6, 2, -1});
    seconds(6);
    EXPECT_LT(glm::distance(at(m), engine::Vec2{5, 2}), 0.3f);
    EXPECT_EQ(follower(m)->AnimaIdx, 0);
}

TEST_F(TeamMateTest, TheWobbleRisesAtThreeTenthsASecondAndTurnsBackBeyondEightTenths) {
    playerContral* m = mate("mate_1", {-1, 0});
    frames(2);
    ASSERT_TRUE(follower(m)->isActive);
    leader->transform().setPosition({25, 0, -1});  // far, in clear sight: straight for the leader
    follower(m)->m_spdeft = 0.5f;
    // With the flag false the value rises. From 0.5 it reaches 0.8 after 1 s, the flag flips, and
    // the second half of the run brings it back down to about 0.5.
    follower(m)->m_spdOftFlag = false;
    float highest = 0;
    for (int i = 0; i < 100; ++i) {  // 2 s
        frames(1);
        highest = std::max(highest, follower(m)->m_spdeft);
    }
    EXPECT_GT(highest, 0.8f);
    // One frame adds 0.006, so the value overshoots 0.8 by a single small step before it turns.
    EXPECT_LT(highest, 0.82f);
    EXPECT_TRUE(follower(m)->m_spdOftFlag);
    EXPECT_NEAR(follower(m)->m_spdeft, 0.8f - 0.3f * (2 - 1), 0.03f);
}

TEST_F(TeamMateTest, AWallStopsAFollowerHeadingStraightForAWhileButBouncesOneOnAPathAtOnce) {
    engine::Object* wall = world.create("wall");
    wall->setLayer(engine::Layers::kMap);
    wall->setTag("map");
    wall->transform().setPosition({-0.6f, 0, 0});
    // The wall covers x -0.65 to -0.55, between the follower at -0.25 and its goal in both rows.
    // In the first, the slot is at -0.7 but the leader at 0.3 is on the follower's own side, so no
    // path is planned.
    wall->addComponent<engine::BoxCollider>()->setSize({0.1f, 3});
    struct Case {
        const char* what;
        engine::Vec2 leaderAt;
        float firstBounceAfter;  // seconds
    };
    const Case cases[] = {
        {"slot behind the wall, leader near: straight on, no path", {0.3f, 0}, 1.5f},
        {"leader behind the wall: a path, which bounces at once", {-2.2f, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        leader->transform().setPosition({c.leaderAt.x, c.leaderAt.y, -1});
        playerContral* m = mate("mate", {-0.25f, 0});
        FollowRole* f = follower(m);
        // Set by hand, since in the second row the slot is nearly 3 units away and the follower
        // would otherwise wait for it to come near.
        f->isActive = true;
        float bounced = -1;
        // 120 frames are 2.4 s, well past the expected 1.5 s. If no bounce comes, the value stays
        // at -1 and fails the check.
        for (int i = 0; i < 120 && bounced < 0; ++i) {
            frames(1);
            if (f->m_collision > 0) bounced = static_cast<float>(i) * 0.02f;
        }
        EXPECT_NEAR(bounced, c.firstBounceAfter, 0.25f);
        world.destroy(&m->object());
        // Places outlive their soldiers, so the entry has to go too. Otherwise the next row's
        // team-mate would be the second of two and stand in a different slot.
        Global::players.pop_back();
        frames(1);
    }
}

TEST_F(TeamMateTest, ThePlayersGraphPointLivesOneFrameAndChasesLeaveTheGraphAsItWas) {
    StZefGraph& g = graph("0,0:4,0;4,0:4,4;4,4:0,4;0,4:0,0");
    // Taken before any soldier adds a point: four corners and four lines, which each frame must
    // come back to.
    const int points = g.pointCount(), lines = g.lineCount();
    playerContral* m = mate("mate_1", {0.5f, 3.5f});
    leader->transform().setPosition({3.5f, 0.5f, -1});
    for (int i = 0; i < 50; ++i) {
        // As enemies do: ask for the point, link it in, ask again in the same frame.
        StZefPoint* p = leader->flushPoint(map, &g);
        ASSERT_NE(p, nullptr);
        // Ids follow the order of the points, so the temporary one gets the next free id, 4. A
        // leftover from an earlier frame would push it higher.
        EXPECT_EQ(p->mId, points);
        // The point may be linked already in this frame, and linking it again would duplicate its
        // lines.
        if (p->mLinesOut.empty()) g.addPointLink(p, map);
        leader->flushPoint(map, &g);
        m->searchPath(nullptr);
        frames(1);
        ASSERT_EQ(g.pointCount(), points) << "frame " << i;
        ASSERT_EQ(g.lineCount(), lines) << "frame " << i;
        // The soldier keeps the point object for later use; being out of the graph shows in its
        // empty mGraph.
        EXPECT_EQ(leader->mZefPoint->mGraph, nullptr);
    }
}

TEST_F(TeamMateTest, APlannedPathRunsFromTheTargetBackToWhereTheSearchStarted) {
    StZefGraph& g = graph("0,0:4,0;4,0:4,4");
    playerContral* m = mate("mate_1", {0.2f, 0.3f});
    leader->transform().setPosition({4.1f, 3.8f, -1});
    // Copied before the search, because the last point of the path is compared with where the
    // team-mate stood at that moment.
    const engine::Vec2 from = at(m);
    m->searchPath(nullptr);
    ASSERT_GE(m->mMovePath.size(), 2u);
    EXPECT_NEAR(m->mMovePath.front().x, 4.1f, 1e-4f);
    EXPECT_NEAR(m->mMovePath.front().y, 3.8f, 1e-4f);
    EXPECT_NEAR(m->mMovePath.back().x, from.x, 1e-4f);
    EXPECT_NEAR(m->mMovePath.back().y, from.y, 1e-4f);
    // The two lists run in parallel, one graph entry for each position.
    EXPECT_EQ(m->mMovePath.size(), m->mMovePathInGraph.size());
    frames(1);
    // Back to the three points of the text: neither the searcher's start nor the leader's point
    // remains.
    EXPECT_EQ(g.pointCount(), 3);

    // A given target leaves the graph with the search.
    auto target = std::make_shared<StZefPoint>(4.2f, 0.1f);
    // The id must equal the point's index, so it is taken from the count before the point is
    // added.
    target->mId = g.pointCount();
    g.addPoint(target);
    g.addPointLink(target.get(), map);
    m->searchPath(target.get());
    EXPECT_NEAR(m->mMovePath.front().x, 4.2f, 1e-4f);
    // No frame has run since the search, so the given target is removed by the search itself. The
    // shared pointer held here keeps it alive to be checked.
    EXPECT_EQ(g.pointCount(), 3);
    EXPECT_EQ(target->mGraph, nullptr);
}

TEST_F(TeamMateTest, InTheTrainingMissionTeamMatesCircleTheBossWhenItsBarShowsFull) {
    playerContral* first = mate("mate_1", {-1, 0});
    playerContral* second = mate("mate_2", {-1, -1}, 2);
    engine::Object* boss = world.create("boss");
    boss->transform().setPosition({5, 5, 0});
    first->excuteDamage(1e9f);  // a fallen place is passed over
    frames(1);

    Global::mIsInTeachLevel = false;
    // The bar is full but this is not the training mission, so nothing may start. The next call
    // has the mission but only half a bar; both conditions are needed.
    leader->updateBossHp(1, &boss->transform());
    EXPECT_FALSE(follower(second)->m_isAttackBoss);

    Global::mIsInTeachLevel = true;
    leader->updateBossHp(0.5f, &boss->transform());
    EXPECT_FALSE(follower(second)->m_isAttackBoss);
    leader->updateBossHp(1, &boss->transform());
    FollowRole* f = follower(second);
    ASSERT_TRUE(f->m_isAttackBoss);
    EXPECT_NEAR(f->m_bossDis, 3.3f, 1e-5f);
    // The follower's next point lies on a circle of radius 3.3 around the boss, at a whole number
    // of degrees below 90.
    EXPECT_NEAR(glm::distance(f->mNextPoint, engine::Vec2{5, 5}), 3.3f, 1e-4f);
    EXPECT_EQ(f->m_atkBossAngle, std::floor(f->m_atkBossAngle));
    EXPECT_LT(f->m_atkBossAngle, 90);

    // About 8.5 at the start, so getting more than 2 closer within 2.1 s shows real movement
    // towards the circle.
    const float before = glm::distance(at(second), engine::Vec2{5, 5});
    seconds(2.1f);  // a new point on the circle every 2 s
    EXPECT_NEAR(glm::distance(f->mNextPoint, engine::Vec2{5, 5}), 3.3f, 1e-4f);
    EXPECT_LT(glm::distance(at(second), engine::Vec2{5, 5}), before - 2) << "it heads for the circle";

    leader->closeAttackBoss();
    EXPECT_FALSE(f->m_isAttackBoss);
    // The flag is global and is put back for whatever runs next.
    Global::mIsInTeachLevel = false;
}

TEST_F(TeamMateTest, ATeamMatesFlameBurnsWhileItHasATargetAndGoesOutWithout) {
    playerContral* m = makeSoldier("mate_1", 1, {-1, 0});
    // Set before the first frame so that the soldier sets itself up with the flame gun; the mate
    // helper is not used because it would already have run one.
    m->m_AiPlayerGunIdx = kFlame;
    frames(1);
    ASSERT_TRUE(m->mFireObj);
    auto burning = [&] {
        // One playing emitter is enough to count as burning, so the flame is out only when all of
        // them have stopped.
        for (auto* ps : m->mFireObj->getComponentsInChildren<engine::Particles>(true))
            if (ps->isPlaying()) return true;
        return false;
    };
    engine::Object* enemy = makeEnemy({1, 0});
    frames(5);
    EXPECT_TRUE(burning());
    // Removing the enemy takes away the team-mate's one target, and within two frames the flame
    // has to stop.
    world.destroy(enemy);
    frames(2);
    EXPECT_FALSE(burning());
}

}  // namespace
}  // namespace zefCommon::testing
