#pragma once
// A point of a map's waypoint graph, with the scratch fields that a path search writes into it.

#include <memory>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace zefCommon {

class StZefGraph;
class StZefLine;

class StZefPoint {
public:
    StZefPoint() = default;
    StZefPoint(float x, float y) : mVec2(x, y) {}

    /// Back to a fresh point, for reuse after it left its graph; the search marks stay.
    void reset();
    /// A temporary point that a search has reached and that is still in a graph.
    bool useable() const;
    /// A copy without lines (lines are the graph's to copy).
    std::shared_ptr<StZefPoint> CloneObj() const;

    std::vector<StZefLine*> mLinesOut;
    int mId = -1;
    float mCost = 0;
    engine::Vec2 mVec2{0, 0};
    StZefGraph* mGraph = nullptr;
    int mFlag = 0;
    StZefPoint* mpParent = nullptr;
    float mHeuristic = 0;
};

using PointPtr = std::shared_ptr<StZefPoint>;

}  // namespace zefCommon
