#pragma once
// The physics side of a blast (Global::bombMapItem): every prop and explosive whose collider reaches into
// the blast's circle is pushed, and every explosive there is set off.

#include "engine/scene/FieldCodec.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace zefCommon {

class MapBlast {
public:
    /// Pushes the bodies of the colliders tagged "prop" or "explosive" that overlap the circle of radius
    /// `r` around the world point `pos`: by (r - d) / r x `fouce` in a drawn direction, d the distance of
    /// the collider's object. Explosives among them are set off whatever the force.
    static void push(engine::World& world, engine::Vec2 pos, float r, float fouce);

    /// Makes Global::bombMapItem reach the current world's physics.
    static void install();
};

}  // namespace zefCommon
