// The graph's two operations that look at the map: a link needs clear sight past the walls.

#include <glm/geometric.hpp>

#include <algorithm>

#include "battle/actors/map/StZefGraph.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zefCommon {

// The ray starts at the map-local point moved by the map's position, while its direction needs no
// shift, as the offset cancels in a difference. Without a map object, world or physics the points
// link unchecked.
bool StZefGraph::cheackPointCanLink(StZefPoint* p1, StZefPoint* p2, engine::Object* mapobj) {
    if (!p1 || !p2) return false;
    const float w = glm::distance(p1->mVec2, p2->mVec2);
    engine::Vec2 origin = p1->mVec2;
    engine::Physics* physics = nullptr;
    if (mapobj) {
        const engine::Vec3 at = mapobj->transform().position();
        origin += engine::Vec2{at.x, at.y};
        if (engine::World* world = mapobj->world()) physics = world->service<engine::Physics>();
    }
    if (physics &&
        physics->raycast(origin, p2->mVec2 - p1->mVec2, w, engine::Layers::bit(engine::Layers::kMap), false))
        return false;
    // lineCount() is a first guess at a free id; AddLine moves on from a taken one, so the way
    // back starts from the id really given.
    StZefLine* there = AddLine(p1, p2, w, lineCount());
    AddLine(p2, p1, w, there->mId + 1);
    return true;
}

void StZefGraph::addPointLink(StZefPoint* point, engine::Object* mMapObject) {
    // -1 marks a free slot, as 0 is a valid point id.
    std::fill(std::begin(usedId), std::end(usedId), -1);
    for (int i = 0; i < 5 && i < mMaxPoibtId; ++i) {
        StZefPoint* best = nullptr;
        float bestDistance = 100000;
        for (int id = 0; id <= mMaxPoibtId && id < mSrcPointNum; ++id) {
            StZefPoint* candidate = this->point(id);
            if (!candidate || candidate == point) continue;
            if (std::find(std::begin(usedId), std::end(usedId), id) != std::end(usedId)) continue;
            const float d = glm::distance(candidate->mVec2, point->mVec2);
            if (d < bestDistance) {
                bestDistance = d;
                best = candidate;
            }
        }
        if (!best) continue;
        // Marked before the sight test, so a blocked neighbour uses up its pass and no sixth one
        // is tried.
        usedId[i] = best->mId;
        cheackPointCanLink(point, best, mMapObject);
    }
}

}  // namespace zefCommon
