#pragma once
// Small pieces that the enemy's topic files share: angles, placement, spawning and sounds.

#include <cmath>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace zefCommon::enemy {

constexpr float kDegToRad = 0.0174532925f;
constexpr float kRadToDeg = 57.2957795f;

using engine::flat;

/// The signed angle of d from +x in degrees (-180 to 180).
inline float angleOf(engine::Vec2 d) { return std::atan2(d.y, d.x) * kRadToDeg; }

/// The unit vector at `degrees` from +x.
inline engine::Vec2 unitAt(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

inline float distance2D(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// A battle object of `path` under `parent`, as the object pool hands them out.
engine::Object* spawnObject(engine::World& world, std::string_view path, engine::Object* parent);

/// An enemy or object that an enemy calls up, from the battle-object pool, under `parent`.
engine::Object* callUp(std::string_view path, engine::Object* parent);

/// Clones `original` under its own parent at its own position; the clone is left as it is (active or not).
engine::Object* cloneInPlace(engine::World& world, engine::Object& original);

}  // namespace zefCommon::enemy
