#pragma once
// The 2D physics of a world seen from above: no gravity, y up. The world steps it once a frame in
// Phase::Physics with the frame's scaled step (time scale 0: no step and no contacts), then delivers the
// contacts: every exit first, then enters, then stays.
//
// Bodies follow their objects when a transform is written (velocity is kept) and objects follow their
// bodies after the step. Triggers are matched by this layer itself, so every pairing reports: static,
// sleeping, bodiless, moved by its transform, on a child of a body; a fast trigger is swept over its
// whole step, so it cannot pass through a thin wall. Queries change nothing that a step sees: a collider
// not yet built is built as the next step starts, and queries meanwhile see it by its shape where it stands.

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Layers.h"

namespace engine {

class World;
class Object;
class Collider;
class Rigidbody;

/// A touching pair of solid colliders, seen from one side.
struct Collision {
    Collider* collider = nullptr;    // the other one
    Rigidbody* rigidbody = nullptr;  // the other one's body, if it has one
    Vec2 point{0, 0};                // where they touch, world units
    Vec2 normal{0, 0};               // unit, from the other collider towards this one
    Vec2 relativeVelocity{0, 0};     // this side's velocity minus the other's
    Object& object() const;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    float distance = 0;
    float fraction = 0;  // of the ray's length
};

class Physics {
public:
    explicit Physics(World& world);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// The nearest collider along the ray on a layer of `mask`. A ray does not see a collider that holds
    /// its start point, and a ray of zero length (or without direction) hits nothing: ask overlapPoint
    /// what lies at a point.
    std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance,
                                      LayerMask mask = kAllLayers, bool hitTriggers = true);
    /// Every collider along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction, float distance,
                                       LayerMask mask = kAllLayers, bool hitTriggers = true);

    // Overlap queries. The single forms give the oldest collider found; the lists are in that order.
    Collider* overlapPoint(Vec2 point, LayerMask mask = kAllLayers, bool hitTriggers = true);
    std::vector<Collider*> overlapPointAll(Vec2 point, LayerMask mask = kAllLayers, bool hitTriggers = true);
    Collider* overlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers, bool hitTriggers = true);
    std::vector<Collider*> overlapCircleAll(Vec2 center, float radius, LayerMask mask = kAllLayers,
                                            bool hitTriggers = true);
    /// A box of `size` centred on `center`, turned `angle` degrees.
    Collider* overlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask = kAllLayers,
                         bool hitTriggers = true);
    std::vector<Collider*> overlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask = kAllLayers,
                                         bool hitTriggers = true);

    /// Which layers meet (collide and trigger). All pairs meet at first.
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    /// One physics frame: bodies take their objects' placements, the world steps `dt` seconds, objects
    /// take their bodies' placements, contacts are delivered. The world calls it; tests may too.
    void step(float dt);

    World& world() const;

    // Used by the components of this module as they are switched on and off.
    void attach(Collider& collider);
    /// `report` false: the collider is being torn down and may not be handed to anyone.
    void detach(Collider& collider, bool report = true);
    void reshape(Collider& collider);
    void attach(Rigidbody& body);
    void detach(Rigidbody& body);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

/// Hangs a physics service on the world and steps it in Phase::Physics.
Physics& installPhysics(World& world);

/// Makes Rigidbody and the colliders known by name to prefabs.
void registerPhysicsTypes();

}  // namespace engine
