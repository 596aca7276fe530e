/*
 * Clears, tests and copies a waypoint; a copy still points at the source's graph and parent, until
 * CloneGraph replaces the former and a search the latter.
 */
#include "battle/actors/map/StZefPoint.h"

namespace zefCommon {

void StZefPoint::reset() {
    mLinesOut.clear();
    mId = -1;
    mCost = 0;
    mVec2 = {0, 0};
    mGraph = nullptr;
    mpParent = nullptr;
}

bool StZefPoint::useable() const { return mId >= 0 && mGraph && mpParent; }

std::shared_ptr<StZefPoint> StZefPoint::CloneObj() const {
    auto copy = std::make_shared<StZefPoint>(mVec2.x, mVec2.y);
    copy->mId = mId;
    copy->mCost = mCost;
    copy->mGraph = mGraph;
    copy->mFlag = mFlag;
    copy->mpParent = mpParent;
    copy->mHeuristic = mHeuristic;
    return copy;
}

}  // namespace zefCommon
