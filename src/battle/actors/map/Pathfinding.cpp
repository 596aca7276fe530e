/*
 * Finds a cheapest way by growing outward from the start. Execute resets the marks of the graph's
 * points, then keeps taking the cheapest open point and lets Relax improve its neighbours until
 * the target itself is taken. The caller sets mTarget first and afterwards follows the parents
 * back from it; a target that was not reached has none.
 */
#include "battle/actors/map/Pathfinding.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace zefCommon {

StZefPoint* Pathfinding::mTarget = nullptr;
std::vector<StZefPoint*> Pathfinding::Q;

float Pathfinding::Estimate(const StZefPoint* pVCurrent, const StZefPoint* pVTarget) {
    return glm::distance(pVCurrent->mVec2, pVTarget->mVec2);
}

// Needs a non-empty list. It orders by mCost alone, without the estimate, and on a tie takes the
// earlier entry.
StZefPoint* Pathfinding::ExtractMin(std::vector<StZefPoint*>& Qparam) {
    auto best = Qparam.begin();
    for (auto it = Qparam.begin() + 1; it != Qparam.end(); ++it)
        if ((*best)->mCost > (*it)->mCost) best = it;
    StZefPoint* p = *best;
    Qparam.erase(best);
    return p;
}

// The estimate for v2 is the same throughout a search, so this compares costs: with v1 at 3,
// weight 2 and estimate 4, a stored 10 gives way to 9 and v2 costs 5.
bool Pathfinding::Relax(StZefPoint* v1, StZefPoint* v2, float Weight) {
    const float s = v1->mCost + Weight + Estimate(v2, mTarget);
    if (v2->mHeuristic > s) {
        v2->mCost = v1->mCost + Weight;
        v2->mpParent = v1;
        v2->mHeuristic = s;
        return true;
    }
    return false;
}

void Pathfinding::Execute(StZefGraph& Graph, int pointId) {
    Q.clear();
    StZefPoint* start = Graph.point(pointId);
    if (!start || !mTarget) return;
    for (int id = 0; id <= Graph.mMaxPoibtId; ++id) {
        if (StZefPoint* p = Graph.point(id)) {
            p->mCost = 0;
            p->mpParent = nullptr;
            p->mHeuristic = kUnreached;
            p->mFlag = 0;
        }
    }
    start->mCost = 0;
    start->mpParent = nullptr;
    start->mHeuristic = Estimate(start, mTarget);
    Q.push_back(start);
    start->mFlag = 1;
    while (!Q.empty()) {
        StZefPoint* p = ExtractMin(Q);
        p->mFlag = 0;
        if (p == mTarget) break;
        for (StZefLine* line : p->mLinesOut) {
            StZefPoint* q = line->mEndPoint;
            if (Relax(p, q, line->mWeight) && q->mFlag == 0) {
                Q.push_back(q);
                q->mFlag = 1;
            }
        }
    }
}

}  // namespace zefCommon
