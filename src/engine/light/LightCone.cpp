/*
 * Works out which watched objects stand in a cone of light and draws that cone as a mesh. Each
 * late step, refresh() collects the lit objects and report() compares them with mInside, the set
 * from the previous pass, to find who left and who came. Drawing is separate and rebuilds the fan
 * each time. Both paths measure walls through reach(), so what is seen and what is detected are
 * cut by the same map layer.
 */
#include "engine/light/LightCone.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kDegreesPerRay = 2;

Vec2 heading(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

// Smallest turn from b to a, within -180 to 180. For 350 and 10, fmod gives 340, which wraps to
// -20.
float signedDifference(float a, float b) {
    float d = std::fmod(a - b, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

}  // namespace

void LightCone::describe(Type<LightCone>& type) {
    type.field("angle", &LightCone::mAngle)
        .field("radius", &LightCone::mRadius)
        .field("color", &LightCone::mColor)
        .field("softEdge", &LightCone::mSoftEdge)
        .field("rays", &LightCone::mRays)
        .field("watchTag", &LightCone::mWatchTag)
        .field("targets", &LightCone::mTargets);
}

void LightCone::addEnterListener(Listener fn, const Component* owner) {
    // The raw pointer identifies the owner for removeListeners(), while the Ref tells whether it
    // still exists. A listener without an owner has an empty Ref too, so liveness is tested only
    // where owner is set.
    mOnEnter.push_back({std::move(fn), owner, Ref<Component>(const_cast<Component*>(owner))});
}

void LightCone::addExitListener(Listener fn, const Component* owner) {
    mOnExit.push_back({std::move(fn), owner, Ref<Component>(const_cast<Component*>(owner))});
}

void LightCone::removeListeners(const Component* owner) {
    auto mine = [owner](const Subscriber& s) { return !owner || s.owner == owner; };
    std::erase_if(mOnEnter, mine);
    std::erase_if(mOnExit, mine);
}

void LightCone::setAngle(float degrees) { mAngle = std::clamp(degrees, 0.f, 360.f); }

bool LightCone::contains(const Object& object) const {
    return std::any_of(mInside.begin(), mInside.end(), [&](const Ref<Object>& r) { return r == &object; });
}

Vec2 LightCone::origin() const {
    const Vec3 p = transform().position();
    return {p.x, p.y};
}

// Headings count from +x but the object's front is +y, hence the quarter turn.
float LightCone::facing() const { return transform().angle() + 90; }

float LightCone::reach(Vec2 direction, float limit) const {
    World* w = object().world();
    Physics* physics = w ? w->service<Physics>() : nullptr;
    // Without a world or a physics service nothing blocks the light.
    if (!physics) return limit;
    auto hit = physics->raycast(origin(), direction, limit, Layers::bit(Layers::kMap), false);
    return hit ? hit->distance : limit;
}

bool LightCone::lights(Vec2 point) const {
    const Vec2 d = point - origin();
    const float dist = glm::length(d);
    if (dist > mRadius) return false;
    // At the origin itself the direction is undefined, so the point counts as lit before atan2 and
    // the ray need one.
    if (dist < 1e-4f) return true;
    const float a = std::atan2(d.y, d.x) / kDegToRad;
    // Half the angle lies on each side of the front: with 60 degrees facing 90, a point at heading
    // 125 is 35 off and dark. A full circle skips the test.
    if (mAngle < 360 && std::abs(signedDifference(a, facing())) > mAngle * 0.5f) return false;
    // The ray goes no further than the point, so only a wall in front of it shortens the result. A
    // wall at 2 before a point at 3 gives 2, and the point is dark.
    return reach(d, dist) >= dist;
}

void LightCone::lateUpdate() { refresh(); }

void LightCone::onDisable() {
    // Forgetting without a report means no exit call is made, and whoever still stands in the
    // light after switching on counts as entering.
    mInside.clear();
    mVertices.clear();
    mIndices.clear();
}

void LightCone::refresh() {
    if (!isActiveAndEnabled()) return;
    std::vector<Ref<Object>> now;
    World& w = world();
    auto consider = [&](Object* o) {
        if (!o || !o->activeInHierarchy() || o->destroyed() || o == &object()) return;
        const Vec3 p = o->transform().position();
        if (lights({p.x, p.y})) now.emplace_back(o);
    };
    // A non-empty list replaces the tag search even when all its objects are gone.
    if (!mTargets.empty()) {
        for (const Ref<Object>& t : mTargets) consider(t.tryGet());
    } else {
        for (Object* o : w.findAllWithTag(mWatchTag)) consider(o);
    }
    report(now);
}

void LightCone::report(const std::vector<Ref<Object>>& now) {
    std::vector<Ref<Object>> left, came;
    // Destroyed objects drop out here without an exit call, as there is no object left to hand to
    // the listener.
    for (const Ref<Object>& r : mInside)
        if (r && std::none_of(now.begin(), now.end(), [&](const Ref<Object>& n) { return n == r; }))
            left.push_back(r);
    for (const Ref<Object>& r : now)
        if (!contains(*r)) came.push_back(r);
    // Both lists above compare against the old set, so it is replaced only after them. It is
    // replaced before any call, so a listener asking contains() gets the new state.
    mInside = now;
    if (left.empty() && came.empty()) return;

    // Listeners may add or drop listeners, or switch this cone off, while they are called.
    Ref<Component> self(this);
    World& w = world();
    auto call = [&](std::vector<Subscriber>& list, const std::vector<Ref<Object>>& objects) {
        std::erase_if(list, [](const Subscriber& s) { return s.owner && !s.alive; });
        // Iterating over a copy keeps the loop valid when a listener changes the list; one added
        // now is first called at a later change.
        const std::vector<Subscriber> snapshot = list;
        for (const Ref<Object>& r : objects)
            for (const Subscriber& s : snapshot) {
                // self is tested first because a listener may have destroyed this cone, and then
                // no member may be touched.
                if (!self || !isActiveAndEnabled()) return;
                if (s.owner && !s.alive) continue;
                if (Object* o = r.tryGet()) w.guarded(this, "light cone listener", [&] { s.fn(*o); });
            }
    };
    call(mOnExit, left);
    if (self) call(mOnEnter, came);
}

void LightCone::buildFan() {
    mVertices.clear();
    mIndices.clear();
    if (mRadius <= 0 || mAngle <= 0) return;
    const bool full = mAngle >= 360;
    // The extra ray puts one on each edge: 60 degrees give 30 gaps and 31 rays.
    int rays = mRays > 0 ? mRays : static_cast<int>(std::ceil(mAngle / kDegreesPerRay)) + 1;
    rays = std::max(rays, 3);
    const float first = facing() - mAngle * 0.5f;
    // On a full circle the last ray must not fall on the first, so there are as many gaps as rays;
    // an open fan has one gap fewer.
    const float stepDeg = full ? 360.f / static_cast<float>(rays) : mAngle / static_cast<float>(rays - 1);
    const Vec2 o = origin();
    const float soft = std::clamp(mSoftEdge, 0.f, 1.f);
    Color edge = mColor;
    edge.a = 0;

    mVertices.push_back({o, mColor, {0.5f, 0.5f}});
    for (int i = 0; i < rays; ++i) {
        const Vec2 dir = heading(first + stepDeg * static_cast<float>(i));
        const float d = reach(dir, mRadius);
        // The fade is a share of the ray's actual length, so it also happens in front of walls.
        // With 0.3 and a free ray of 3, full colour ends at 2.1 and alpha reaches 0 at 3.
        mVertices.push_back({o + dir * (d * (1 - soft)), mColor, {0.5f, 0.5f}});
        mVertices.push_back({o + dir * d, edge, {0.5f, 0.5f}});
    }
    const int spokes = full ? rays : rays - 1;
    for (int i = 0; i < spokes; ++i) {
        // Vertex 0 is the centre, and ray i owns 1 + 2i (inner) and 2 + 2i (outer). Each gap takes
        // one triangle from the centre to the inner points and two for the fading strip. The
        // modulo joins the last ray to the first and matters only on a full circle.
        const int inner = 1 + 2 * i, outer = inner + 1;
        const int nextInner = 1 + 2 * ((i + 1) % rays), nextOuter = nextInner + 1;
        mIndices.insert(mIndices.end(), {0, inner, nextInner});
        mIndices.insert(mIndices.end(), {inner, outer, nextOuter, inner, nextOuter, nextInner});
    }
}

void LightCone::draw(DrawContext& context) {
    if (!isActiveAndEnabled()) return;
    buildFan();  // only what is drawn needs its fan: a run without a window casts no rays for it
    if (mIndices.empty()) return;
    context.mesh(nullptr, mVertices.data(), static_cast<int>(mVertices.size()), mIndices.data(),
                 static_cast<int>(mIndices.size()));
}

void registerLightTypes() { registerType<LightCone>("LightCone"); }

}  // namespace engine
