#pragma once
// Small helpers shared by the world drawables.

#include <glm/common.hpp>

#include <string>

#include "engine/render/Draw.h"

namespace engine {

class Renderer;
class Object;

/// The renderer of the world the object lives in, or nullptr (no world, or a run without one).
Renderer* rendererOf(const Object& object);

/// The picture a drawable stretches over its mesh, into `frame`: none (plain colour) for an empty path.
/// False when the path names a picture that is missing, so nothing should be drawn.
bool pictureOf(const Object& object, const std::string& path, const SpriteFrame*& frame);

/// The smallest rectangle around `count` points, grown by `pad` on every side.
inline Rect boundsOf(const Vec2* points, int count, float pad = 0) {
    Vec2 lo = points[0], hi = points[0];
    for (int i = 1; i < count; ++i) {
        lo = glm::min(lo, points[i]);
        hi = glm::max(hi, points[i]);
    }
    return {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
}

inline Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
