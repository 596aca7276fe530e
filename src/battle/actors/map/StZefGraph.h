#pragma once
// A map's waypoint graph: points in the map's open space, and lines between points in clear sight,
// along which team-mates and alerted enemies find their way around walls. Positions are map-local.

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/actors/map/StZefLine.h"
#include "battle/actors/map/StZefPoint.h"

namespace engine {
class Object;
}

namespace zefCommon {

class StZefGraph {
public:
    StZefGraph() = default;
    StZefGraph(const StZefGraph&) = delete;
    StZefGraph& operator=(const StZefGraph&) = delete;
    ~StZefGraph();

    /// Builds a graph from a waypoint file's text ("x,y:x,y;x,y:x,y"). Points within 0.1 of one read
    /// before are that point. A malformed segment is skipped and reported in `problems`.
    static std::unique_ptr<StZefGraph> read(std::string_view text, int* problems = nullptr);

    /// Adds under its own id, or the first free id above it.
    void addPoint(const PointPtr& p);
    StZefLine* AddLine(StZefPoint* startpoint, StZefPoint* endpoint, float Weight, int idx);
    void deltPoint(int keyidx);
    void deltPoint(StZefPoint* point);
    StZefPoint* cheakRepeatPoint(float x, float y) const;
    /// Links two points both ways when nothing on "maplayer" lies between them.
    bool cheackPointCanLink(StZefPoint* p1, StZefPoint* p2, engine::Object* mapobj);
    /// Links a temporary point to those of its five nearest map points that are in clear sight.
    void addPointLink(StZefPoint* point, engine::Object* mMapObject);
    std::unique_ptr<StZefGraph> CloneGraph() const;

    StZefPoint* point(int id) const;
    bool hasPoint(int id) const { return mPoints.count(id) != 0; }
    int pointCount() const { return static_cast<int>(mPoints.size()); }
    int lineCount() const { return static_cast<int>(mLines.size()); }
    StZefLine* line(int id) const;
    /// Points in the order they were added.
    const std::vector<int>& pointOrder() const { return mPointOrder; }

    int mSrcPointNum = 0;
    int mMaxPoibtId = 0;
    int mMaxLineId = 0;

private:
    std::unordered_map<int, PointPtr> mPoints;
    std::vector<int> mPointOrder;
    std::map<int, std::unique_ptr<StZefLine>> mLines;
    std::vector<StZefLine*> deltLine;
    int usedId[5] = {0, 0, 0, 0, 0};

    void deleteLinesOf(StZefPoint* point);
};

}  // namespace zefCommon
