#pragma once
// Shortest ways over a waypoint graph. One open list and one target serve every search, so searches
// run one at a time, each to its end. Results are written into the points (cost, parent, marks).

#include <vector>

#include "battle/actors/map/StZefGraph.h"

namespace zefCommon {

class Pathfinding {
public:
    /// Searches from point `pointId` to `mTarget`; the path is the parent chain from the target back.
    static void Execute(StZefGraph& Graph, int pointId);
    static float Estimate(const StZefPoint* pVCurrent, const StZefPoint* pVTarget);
    static StZefPoint* ExtractMin(std::vector<StZefPoint*>& Qparam);
    static bool Relax(StZefPoint* v1, StZefPoint* v2, float Weight);

    /// The target of the next search, set by the caller before each one.
    static StZefPoint* mTarget;
    static std::vector<StZefPoint*> Q;

    /// A mark above the length of any path on a map.
    static constexpr float kUnreached = 11111111;
};

}  // namespace zefCommon
