#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "battle/actors/enemies/EnemyFixture.h"
#include "battle/actors/soldier/SoldierShared.h"

namespace zefCommon {
namespace {

using testing::EnemyFixture;

/// Each point of a graph with where it stands and where each of its lines goes.
using Shape = std::vector<std::tuple<int, float, float, std::vector<std::pair<float, float>>>>;

Shape shapeOf(const StZefGraph& g) {
    Shape s;
    for (int id : g.pointOrder()) {
        if (!g.hasPoint(id)) continue;
        const StZefPoint* p = g.point(id);
        std::vector<std::pair<float, float>> ends;
        for (const StZefLine* l : p->mLinesOut)
            ends.emplace_back(l->mEndPoint->mVec2.x, l->mEndPoint->mVec2.y);
        std::sort(ends.begin(), ends.end());
        s.emplace_back(id, p->mVec2.x, p->mVec2.y, std::move(ends));
    }
    std::sort(s.begin(), s.end());
    return s;
}

// A block in the middle of a walled yard, a ring of waypoints round it, and three enemies chasing the
// soldier, who runs laps round the block for ten minutes. Every search adds the soldier's point or a
// point of its own to the graph; by the end of each frame all of them must have left it again.
TEST_F(EnemyFixture, TenMinutesOfChasingLeaveTheWaypointGraphAsItStarted) {
    graph("-4,-4:4,-4;4,-4:4,4;4,4:-4,4;-4,4:-4,-4;-4,-4:0,-6;0,-6:4,-4");
    wall({0, 0}, {4, 4});
    wall({0, 7.5f}, {16, 1});
    wall({0, -7.5f}, {16, 1});
    wall({7.5f, 0}, {1, 16});
    wall({-7.5f, 0}, {1, 16});
    const StZefGraph& g = *mapScript->getGraph();
    const Shape start = shapeOf(g);
    const int lines = g.lineCount();
    ASSERT_EQ(start.size(), 5u);

    playerContral* runner = soldierAt({0, -5});
    runner->setAvoidInjureTime(1e9f);
    runner->mCurHp = 500;
    const engine::Vec2 posts[] = {{-5, 5}, {5, 5}, {5, -5}};
    std::vector<MonsterAi*> chasers;
    for (const engine::Vec2& post : posts)
        chasers.push_back(enemyAt(post, [](MonsterAi& m, MonsterData& d) {
            m.monsterState = MONSTER_STATE_Attack;
            m.HasGun = false;
            d.mMoveSpeed_atk = 180;
        }));

    constexpr float kMinutes = 10;
    constexpr float kLap = 12;  // seconds for one lap of radius 5.2
    int roundabout = 0;
    float travelled = 0;
    const engine::Vec2 firstAt = at(*chasers[0]);
    engine::Vec2 last = firstAt;
    const int steps = static_cast<int>(kMinutes * 60 / engine::Clock::kStep);
    for (int i = 0; i < steps; ++i) {
        const float a = glm::radians(360.f * static_cast<float>(i) * engine::Clock::kStep / kLap) - 1.57f;
        runner->transform().setPosition({5.2f * std::cos(a), 5.2f * std::sin(a), -1});
        world.step();
        // The soldier's own end of frame (its frame work is off in this fixture) takes its point out.
        soldier::dropGraphPoint(*runner);
        ASSERT_EQ(g.pointCount(), 5) << "a point stayed behind after frame " << i;
        ASSERT_EQ(g.lineCount(), lines) << "a line stayed behind after frame " << i;
        for (const MonsterAi* c : chasers)
            if (c->mMovePath.size() > 2) ++roundabout;  // a way round the block, over the ring's points
        const engine::Vec2 now = at(*chasers[0]);
        travelled += glm::distance(now, last);
        last = now;
    }
    EXPECT_GT(roundabout, 100);   // the searches went over the graph
    EXPECT_GT(travelled, 100.f);  // and the chase went on all the while
    EXPECT_EQ(shapeOf(g), start);
}

}  // namespace
}  // namespace zefCommon
