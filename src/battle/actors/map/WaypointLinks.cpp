#include "battle/actors/map/WaypointLinks.h"

#include <glm/geometric.hpp>

#include "engine/base/Value.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zefCommon {

// Walls block a link; doors and explosives do not, as they open or go off during play and the way
// through them must be known.
bool waypointsSee(engine::Physics* physics, engine::Vec2 from, engine::Vec2 to) {
    if (!physics) return true;
    const engine::Vec2 way = to - from;
    for (const engine::RaycastHit& hit :
         physics->raycastAll(from, way, glm::length(way), engine::Layers::bit(engine::Layers::kMap), false))
        if (!hit.collider->object().compareTag("door") && !hit.collider->object().compareTag("explosive"))
            return false;
    return true;
}

std::vector<WaypointLink> linkWaypoints(const std::vector<engine::Vec2>& points, engine::Vec2 origin,
                                        engine::Physics* physics) {
    std::vector<WaypointLink> links;
    const int n = static_cast<int>(points.size());
    std::vector<char> linked(static_cast<size_t>(n) * n, 0);
    // Each waypoint in turn casts to every other one it has no line to yet; a pair that one side could
    // not see may still be linked from the other side.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (j == i || linked[static_cast<size_t>(i) * n + j]) continue;
            const engine::Vec2 way = points[j] - points[i];
            const float d = glm::length(way);
            if (!waypointsSee(physics, origin + points[i], origin + points[j])) continue;
            linked[static_cast<size_t>(i) * n + j] = linked[static_cast<size_t>(j) * n + i] = 1;
            links.push_back({i, j, d});
        }
    }
    return links;
}

std::string waypointText(const std::vector<engine::Vec2>& points, const std::vector<WaypointLink>& links) {
    std::string text;
    for (const WaypointLink& l : links) {
        if (!text.empty()) text += ';';
        const engine::Vec2 a = points[l.from], b = points[l.to];
        text += engine::formatFloat(a.x) + ',' + engine::formatFloat(a.y) + ':' + engine::formatFloat(b.x) +
                ',' + engine::formatFloat(b.y);
    }
    return text;
}

std::vector<engine::Vec2> mapWaypoints(const engine::Object& mapRoot) {
    std::vector<engine::Vec2> out;
    const engine::Object* group = mapRoot.findChild("waypoints");
    if (!group) return out;
    const engine::Vec3 root = mapRoot.transform().position();
    for (const auto& child : group->children()) {
        const engine::Vec3 at = child->transform().position();
        out.push_back({at.x - root.x, at.y - root.y});
    }
    return out;
}

std::string generateWaypointFile(engine::Object& mapRoot) {
    const auto points = mapWaypoints(mapRoot);
    const engine::Vec3 root = mapRoot.transform().position();
    engine::Physics* physics = mapRoot.world() ? mapRoot.world()->service<engine::Physics>() : nullptr;
    return waypointText(points, linkWaypoints(points, {root.x, root.y}, physics));
}

}  // namespace zefCommon
