#pragma once
// A directed, weighted line of a waypoint graph. A way walkable both ways is two lines.

namespace zefCommon {

class StZefPoint;

class StZefLine {
public:
    int mId = 0;
    float mWeight = 0;
    StZefPoint* mStartPoint = nullptr;
    StZefPoint* mEndPoint = nullptr;
};

}  // namespace zefCommon
