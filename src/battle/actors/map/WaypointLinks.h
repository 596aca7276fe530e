#pragma once
// The rule that makes a map's waypoint file: every pair of waypoints that see each other past the walls
// (nothing on "maplayer" between them but doors and explosives, which open or go off) is one segment, each
// pair once, in the order of the waypoints. The editing mode draws the segments it makes; the build writes
// the shipped files with the same rule.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {
class Object;
class Physics;
}  // namespace engine

namespace zefCommon {

struct WaypointLink {
    int from = 0;  // index of the waypoint whose pass made the link
    int to = 0;
    float distance = 0;
};

/// Whether two world points see each other past the walls (always, without physics).
bool waypointsSee(engine::Physics* physics, engine::Vec2 from, engine::Vec2 to);

/// Links map-local waypoints of a map whose root stands at the world point `origin`. Without physics
/// every pair links.
std::vector<WaypointLink> linkWaypoints(const std::vector<engine::Vec2>& points, engine::Vec2 origin,
                                        engine::Physics* physics);

/// The waypoint file's text: "x,y:x,y" per link, joined by ";".
std::string waypointText(const std::vector<engine::Vec2>& points, const std::vector<WaypointLink>& links);

/// The waypoint objects of a map: the children of its "waypoints" group, positions relative to the root.
std::vector<engine::Vec2> mapWaypoints(const engine::Object& mapRoot);

/// The text that the rule makes for a map standing in a world with physics.
std::string generateWaypointFile(engine::Object& mapRoot);

}  // namespace zefCommon
