/*
 * Checks the waypoint graph and the path search over it, without a physics world or a map object.
 * Graphs come either from waypoint text or from points and lines added by hand, and the tests then
 * look at ids, weights and outgoing lines. The search takes its goal from the shared
 * Pathfinding::mTarget, which has to be set before Execute is given the graph and the start id. It
 * leaves its result in the points themselves, as parent, cost and heuristic, so each result must
 * be read before the next search on that graph.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <limits>
#include <random>

#include "battle/actors/map/Pathfinding.h"
#include "battle/actors/map/StZefGraph.h"

namespace zefCommon {
namespace {

TEST(WaypointFileTest, SegmentsBecomeTwoLinesEachInFileOrder) {
    auto g = StZefGraph::read("0,0:2,0;2,0:2,3");
    ASSERT_EQ(g->pointCount(), 3);
    EXPECT_EQ(g->point(1)->mVec2, engine::Vec2(2, 0));
    EXPECT_EQ(g->point(2)->mVec2, engine::Vec2(2, 3));
    ASSERT_EQ(g->lineCount(), 4);
    const struct {
        int id, from, to;
        float weight;
    } lines[] = {{0, 0, 1, 2}, {1, 1, 0, 2}, {2, 1, 2, 3}, {3, 2, 1, 3}};
    for (const auto& l : lines) {
        StZefLine* line = g->line(l.id);
        ASSERT_NE(line, nullptr) << l.id;
        EXPECT_EQ(line->mStartPoint->mId, l.from);
        EXPECT_EQ(line->mEndPoint->mId, l.to);
        EXPECT_FLOAT_EQ(line->mWeight, l.weight);
    }
    EXPECT_EQ(g->mSrcPointNum, 3);
    EXPECT_EQ(g->mMaxLineId, 3);
}

TEST(WaypointFileTest, NearPointsMergeIntoTheFirstReadAndKeepItsPosition) {
    auto g = StZefGraph::read("0,0:1,0;1.05,0:1,2\n");  // the editor ends its files with a line break
    ASSERT_EQ(g->pointCount(), 3);
    EXPECT_FLOAT_EQ(g->line(2)->mWeight, 2);
    g = StZefGraph::read("0,0:0.5,0;0.08,0:3,3");  // (0.08, 0) is near only point 0
    EXPECT_EQ(g->line(2)->mStartPoint->mId, 0);
}

// The three bad segments lack a colon, lack a second coordinate and hold a non-number. A bad
// segment adds nothing, not even its readable end such as (3,1), so only the two points of the
// first segment exist.
TEST(WaypointFileTest, MalformedSegmentsAreSkippedAndCounted) {
    int problems = 0;
    auto g = StZefGraph::read("0,0:2,0;oops;3,1:4;1,1:x,2", &problems);
    EXPECT_EQ(problems, 3);
    EXPECT_EQ(g->pointCount(), 2);
    EXPECT_EQ(StZefGraph::read("")->pointCount(), 0);
}

TEST(WaypointGraphTest, AddPointAndLineTakeTheFirstFreeIdAtOrAbove) {
    StZefGraph g;
    for (int i = 0; i < 5; ++i) {
        auto p = std::make_shared<StZefPoint>(static_cast<float>(i), 0.f);
        p->mId = i;
        g.addPoint(p);
    }
    auto p = std::make_shared<StZefPoint>(9, 9);
    p->mId = 3;
    g.addPoint(p);
    // Ids 3 and 4 are taken, so the point gets 5. addPoint rewrites mId, so a caller must read the
    // id back after adding.
    EXPECT_EQ(p->mId, 5);
    EXPECT_EQ(g.mMaxPoibtId, 5);
    g.AddLine(g.point(0), g.point(1), 1, 4);
    g.AddLine(g.point(0), g.point(1), 1, 4);
    // The three equal requests get 4, 5 and 6: ids below the requested one stay unused though
    // free, and a second line between the same points is allowed.
    EXPECT_EQ(g.AddLine(g.point(0), g.point(1), 1, 4)->mId, 6);
}

TEST(WaypointGraphTest, DeletingATemporaryPointRestoresTheMapPointsLines) {
    auto g = StZefGraph::read("0,0:2,0");
    auto temp = std::make_shared<StZefPoint>(1, 1);
    temp->mId = g->pointCount();
    g->addPoint(temp);
    for (int id : {0, 1}) {
        // lineCount() is read afresh on each pass, so the new lines get ids 2 and 3, then 4 and 5.
        StZefLine* l = g->AddLine(temp.get(), g->point(id), 1.4f, g->lineCount());
        g->AddLine(g->point(id), temp.get(), 1.4f, l->mId + 1);
    }
    EXPECT_EQ(g->point(0)->mLinesOut.size(), 2u);
    // Has to remove the lines leading to the temporary point as well as those leaving it, or
    // points 0 and 1 would keep lines to a point that is gone.
    g->deltPoint(temp->mId);
    EXPECT_EQ(g->lineCount(), 2);
    EXPECT_EQ(g->point(0)->mLinesOut.size(), 1u);
    EXPECT_EQ(g->point(1)->mLinesOut.size(), 1u);
    EXPECT_FALSE(g->hasPoint(2));
    g->deltPoint(42);  // not in the graph: nothing happens
    EXPECT_EQ(g->pointCount(), 2);
}

// Builds points 0 to points-1 along the x axis with one-way lines of freely chosen weight. The
// holder owns the graph, so the returned reference is good only until the holder is reset or
// destroyed.
StZefGraph& chain(std::unique_ptr<StZefGraph>& holder, const std::vector<std::tuple<int, int, float>>& lines,
                  int points) {
    holder = std::make_unique<StZefGraph>();
    for (int i = 0; i < points; ++i) {
        auto p = std::make_shared<StZefPoint>(static_cast<float>(i), 0.f);
        p->mId = i;
        holder->addPoint(p);
    }
    for (auto [a, b, w] : lines) holder->AddLine(holder->point(a), holder->point(b), w, holder->lineCount());
    return *holder;
}

TEST(WaypointGraphTest, ACopyHasTheSameWaysAndDeletingFromItLeavesNoLineBehind) {
    // Both ends of the last segment merge into point 0, giving two lines from point 0 to itself.
    // Deleting point 0 thus takes six of the eight lines, those two among them.
    auto g = StZefGraph::read("0,0:1,0;1,0:1,1;1,1:0,0;0,0:0.05,0.02");
    auto copy = g->CloneGraph();
    EXPECT_EQ(copy->pointCount(), g->pointCount());
    EXPECT_EQ(copy->lineCount(), g->lineCount());
    EXPECT_EQ(copy->mMaxLineId, 0);  // a copy's line counter starts afresh
    copy->deltPoint(0);
    EXPECT_EQ(copy->lineCount(), 2);  // only the two lines between points 1 and 2 remain
    for (int id : copy->pointOrder())
        for (StZefLine* l : copy->point(id)->mLinesOut) {
            EXPECT_NE(l->mStartPoint->mId, 0);
            EXPECT_NE(l->mEndPoint->mId, 0);
        }
    EXPECT_EQ(g->lineCount(), 8);  // the original is untouched
}

TEST(PathSearchTest, FindsTheShorterWayThroughTheMiddle) {
    std::unique_ptr<StZefGraph> holder;
    // The way through point 1 costs 1 + 1 = 2, against 3 for the direct line.
    StZefGraph& g = chain(holder, {{0, 1, 1}, {1, 2, 1}, {0, 2, 3}}, 3);
    Pathfinding::mTarget = g.point(2);
    Pathfinding::Execute(g, 0);
    EXPECT_EQ(g.point(2)->mpParent, g.point(1));
    EXPECT_FLOAT_EQ(g.point(2)->mCost, 2);
}

// A null parent alone doesn't mean failure: a start that is the target has none either.
TEST(PathSearchTest, StartAtTheTargetAndUnreachableTargetsHaveNoParent) {
    std::unique_ptr<StZefGraph> holder;
    StZefGraph& g = chain(holder, {{0, 1, 1}}, 3);
    Pathfinding::mTarget = g.point(0);
    Pathfinding::Execute(g, 0);
    EXPECT_EQ(g.point(0)->mpParent, nullptr);
    Pathfinding::mTarget = g.point(2);
    Pathfinding::Execute(g, 0);
    EXPECT_EQ(g.point(2)->mpParent, nullptr);
    EXPECT_FLOAT_EQ(g.point(2)->mHeuristic, Pathfinding::kUnreached);
    // A later search resets what an earlier one wrote.
    Pathfinding::mTarget = g.point(1);
    Pathfinding::Execute(g, 0);
    // The first search gave point 1 the parent 0; starting from point 1 must clear it, or a walk
    // along the parents would run past the start.
    Pathfinding::Execute(g, 1);
    EXPECT_EQ(g.point(1)->mpParent, nullptr);
}

TEST(PathSearchTest, EqualCostsLeaveTheListInTheOrderTheyEntered) {
    StZefPoint a, b, c;
    std::vector<StZefPoint*> q{&a, &b, &c};
    a.mCost = 2;
    b.mCost = 1;
    c.mCost = 1;
    // ExtractMin also takes the point out of the list, so the second call yields c, which ties
    // with b but entered later.
    EXPECT_EQ(Pathfinding::ExtractMin(q), &b);
    EXPECT_EQ(Pathfinding::ExtractMin(q), &c);
}

// With straight-line weights the search promises shortest paths; compare with Floyd-Warshall.
TEST(PathSearchTest, AgreesWithBruteForceOnRandomGraphs) {
    // The seed fixes the sequence on every platform, and plain % keeps it so, as the standard
    // distributions may differ between libraries. A reported round can therefore be run again.
    std::mt19937 rng(7);
    for (int round = 0; round < 60; ++round) {
        const int n = 3 + static_cast<int>(rng() % 12);
        StZefGraph g;
        std::vector<engine::Vec2> at(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            at[static_cast<size_t>(i)] = {static_cast<float>(rng() % 100) / 10.f,
                                          static_cast<float>(rng() % 100) / 10.f};
            auto p = std::make_shared<StZefPoint>(at[static_cast<size_t>(i)].x, at[static_cast<size_t>(i)].y);
            p->mId = i;
            g.addPoint(p);
        }
        // Infinity plus any weight stays infinity, so the relaxation needs no special case and
        // unreachable pairs can be compared with == below.
        const float inf = std::numeric_limits<float>::infinity();
        std::vector<std::vector<float>> d(static_cast<size_t>(n),
                                          std::vector<float>(static_cast<size_t>(n), inf));
        for (int i = 0; i < n; ++i) d[static_cast<size_t>(i)][static_cast<size_t>(i)] = 0;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                // Joins about one pair in three, which leaves room for targets that can't be
                // reached.
                if (rng() % 3 != 0) continue;
                const float w = glm::distance(at[static_cast<size_t>(a)], at[static_cast<size_t>(b)]);
                g.AddLine(g.point(a), g.point(b), w, g.lineCount());
                g.AddLine(g.point(b), g.point(a), w, g.lineCount());
                d[static_cast<size_t>(a)][static_cast<size_t>(b)] =
                    d[static_cast<size_t>(b)][static_cast<size_t>(a)] = w;
            }
        // k has to be the outermost loop: after pass k, d holds the shortest ways that use only
        // points 0 to k in between.
        for (size_t k = 0; k < static_cast<size_t>(n); ++k)
            for (size_t i = 0; i < static_cast<size_t>(n); ++i)
                for (size_t j = 0; j < static_cast<size_t>(n); ++j)
                    d[i][j] = std::min(d[i][j], d[i][k] + d[k][j]);
        const int target = n - 1;
        Pathfinding::mTarget = g.point(target);
        Pathfinding::Execute(g, 0);
        const float expected = d[0][static_cast<size_t>(target)];
        if (expected == inf) {
            EXPECT_EQ(g.point(target)->mpParent, nullptr);
        } else if (target != 0) {
            EXPECT_NEAR(g.point(target)->mCost, expected, 1e-3) << "round " << round;
            // The parent chain walks back to the start.
            int hops = 0;
            // A way without repeats over n points has at most n-1 hops, so the limit stops the
            // walk if the parents form a loop.
            for (StZefPoint* p = g.point(target); p->mpParent; p = p->mpParent) ASSERT_LT(++hops, n);
        }
    }
}

}  // namespace
}  // namespace zefCommon
