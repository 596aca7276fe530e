/*
 * Describes colliders as convex pieces in object space and keeps the physics service informed
 * about them. Each concrete collider builds its pieces in shapes(), leaving out degenerate ones,
 * and its setters end in reshape() so that the service learns of the change. Enabling attaches to
 * the service and disabling or destruction detaches. bounds() and overlapPoint() ask shapes()
 * directly with the current transform, so they answer without the service as well.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr size_t kMaxPolygonCorners = 8;  // what one convex piece of the physics library holds
constexpr float kMinArea = 1e-5f;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum: positive for counter-clockwise corners, negative for clockwise. The square (0,0),
// (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 and gives 1.
float signedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

// Expects counter-clockwise corners, where a right turn makes the cross product negative. Corners
// on a straight line pass.
bool isConvex(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if (cross(b - a, c - b) < 0) return false;
    }
    return true;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) > 0 && cross(c - b, p - b) > 0 && cross(a - c, p - c) > 0;
}

/// Cuts a counter-clockwise simple polygon into triangles by clipping ears.
void triangulate(std::vector<Vec2> p, std::vector<ColliderShape>& out) {
    // Each pass cuts off one corner, so n corners give at most n - 2 triangles. The copy taken by
    // value is consumed on the way.
    while (p.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < p.size() && !clipped; ++i) {
            const size_t ia = (i + p.size() - 1) % p.size(), ic = (i + 1) % p.size();
            Vec2 a = p[ia], b = p[i], c = p[ic];
            // A corner that turns right or runs straight cannot be an ear.
            if (cross(b - a, c - b) <= 0) continue;
            bool ear = true;
            for (size_t j = 0; j < p.size() && ear; ++j)
                if (j != ia && j != i && j != ic && insideTriangle(p[j], a, b, c)) ear = false;
            if (!ear) continue;
            // A sliver is not emitted, but its corner is still removed below, so the loop moves
            // on.
            if (std::abs(cross(b - a, c - a)) * 0.5f > kMinArea)
                out.push_back({ColliderShape::Kind::Polygon, {a, b, c}, 0});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return;  // self-intersecting outline: keep what was cut so far
    }
    if (p.size() == 3 && std::abs(signedArea(p)) > kMinArea)
        out.push_back({ColliderShape::Kind::Polygon, p, 0});
}

Vec2 apply(const Affine& m, Vec2 p) { return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty}; }

// A circle stays a circle under uneven scale and takes the longer axis: scale 2 by 1 turns radius
// 0.5 into 1.
float radiusScale(const Affine& m) {
    return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

// The point must lie left of or on every edge, so the corners must be counter-clockwise; the
// border counts as inside.
bool insideConvex(const std::vector<Vec2>& p, Vec2 q) {
    for (size_t i = 0; i < p.size(); ++i)
        if (cross(p[(i + 1) % p.size()] - p[i], q - p[i]) < 0) return false;
    return true;
}

Physics* physicsOf(const Component& c) {
    World* w = c.object().world();
    return w ? w->service<Physics>() : nullptr;
}

}  // namespace

void Collider::describe(Type<Collider>& type) {
    type.field("isTrigger", &Collider::mIsTrigger).field("offset", &Collider::mOffset);
}

Collider::~Collider() {
    // The derived part is already gone here and shapes() is pure virtual, so nothing reached from
    // this call may ask for the outline.
    if (mPhysics) mPhysics->detach(*this, false);
}

void Collider::onEnable() {
    if (Physics* p = physicsOf(*this)) p->attach(*this);
}

void Collider::onDisable() {
    if (mPhysics) mPhysics->detach(*this);
}

// A destroyed object's own components hear no onDisable, so the contacts end here too.
void Collider::onDestroy() {
    if (mPhysics) mPhysics->detach(*this);
}

void Collider::reshape() {
    if (mPhysics) mPhysics->reshape(*this);
}

void Collider::setTrigger(bool trigger) {
    // Setting the same value again costs no rebuild.
    if (mIsTrigger == trigger) return;
    mIsTrigger = trigger;
    reshape();
}

void Collider::setOffset(Vec2 offset) {
    mOffset = offset;
    reshape();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The cached body is used only while attached and up to date. Otherwise the search climbs from
    // the collider's own object, and a disabled Rigidbody is passed over in favour of one higher
    // up.
    if (mPhysics && !mDirty) return mAttached;  // else it takes its body at the next step
    for (const Object* o = &object(); o; o = o->parent())
        if (auto* rb = o->getComponent<Rigidbody>(); rb && rb->enabled()) return rb;
    return nullptr;
}

Bounds Collider::bounds() const {
    std::vector<ColliderShape> pieces;
    shapes(pieces);
    const Affine m = transform().worldMatrix();
    Bounds b;
    bool first = true;
    auto grow = [&](Vec2 lo, Vec2 hi) {
        // The first piece sets the box instead of widening it; otherwise the default corners at
        // 0,0 would always be included.
        if (first) {
            b.min = lo;
            b.max = hi;
            first = false;
        }
        b.min = glm::min(b.min, lo);
        b.max = glm::max(b.max, hi);
    };
    for (const ColliderShape& s : pieces) {
        if (s.kind == ColliderShape::Kind::Circle) {
            const Vec2 c = apply(m, s.points[0]);
            const float r = s.radius * radiusScale(m);
            grow(c - Vec2{r, r}, c + Vec2{r, r});
            continue;
        }
        for (Vec2 p : s.points) {
            const Vec2 w = apply(m, p);
            grow(w, w);
        }
    }
    // A collider without pieces, such as a circle of radius 0, gets an empty box at its object's
    // position.
    if (first) {
        const Vec3 p = transform().position();
        b.min = b.max = Vec2{p.x, p.y};
    }
    return b;
}

bool Collider::overlapPoint(Vec2 point) const {
    std::vector<ColliderShape> pieces;
    shapes(pieces);
    // Moving the point into object space lets the pieces be tested untransformed, whatever the
    // object's rotation. Segments enclose nothing, so an EdgeCollider never contains a point.
    const Affine inv = transform().worldMatrix().inverse();
    const Vec2 q = apply(inv, point);
    for (const ColliderShape& s : pieces) {
        if (s.kind == ColliderShape::Kind::Circle && glm::length(q - s.points[0]) <= s.radius) return true;
        if (s.kind == ColliderShape::Kind::Polygon && insideConvex(s.points, q)) return true;
    }
    return false;
}

void BoxCollider::describe(Type<BoxCollider>& type) {
    type.base<Collider>().field("size", &BoxCollider::mSize);
}

void BoxCollider::setSize(Vec2 size) {
    mSize = size;
    reshape();
}

void BoxCollider::shapes(std::vector<ColliderShape>& out) const {
    // The absolute value keeps the corners below counter-clockwise even for a negative size.
    const Vec2 h = glm::abs(mSize) * 0.5f;
    // Four times the product of the half sizes is the full area.
    if (h.x * h.y * 4 <= kMinArea) return;
    const Vec2 o = offset();
    out.push_back(
        {ColliderShape::Kind::Polygon, {o - h, o + Vec2{h.x, -h.y}, o + h, o + Vec2{-h.x, h.y}}, 0});
}

void CircleCollider::describe(Type<CircleCollider>& type) {
    type.base<Collider>().field("radius", &CircleCollider::mRadius);
}

void CircleCollider::setRadius(float radius) {
    mRadius = radius;
    reshape();
}

void CircleCollider::shapes(std::vector<ColliderShape>& out) const {
    if (mRadius > 0) out.push_back({ColliderShape::Kind::Circle, {offset()}, mRadius});
}

void PolygonCollider::describe(Type<PolygonCollider>& type) {
    type.base<Collider>().field("points", &PolygonCollider::mPoints);
}

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    mPoints = std::move(points);
    reshape();
}

void PolygonCollider::shapes(std::vector<ColliderShape>& out) const {
    if (mPoints.size() < 3) return;
    std::vector<Vec2> p;
    for (Vec2 v : mPoints) p.push_back(v + offset());
    const float area = signedArea(p);
    // Catches outlines whose points all lie on one line, which have no inside.
    if (std::abs(area) <= kMinArea) return;
    // The convexity test and the ear cutting both rely on counter-clockwise order, so a clockwise
    // outline is turned round first.
    if (area < 0) std::reverse(p.begin(), p.end());
    // A convex outline with too many corners is cut up as well: ten corners become up to eight
    // triangles.
    if (p.size() <= kMaxPolygonCorners && isConvex(p))
        out.push_back({ColliderShape::Kind::Polygon, std::move(p), 0});
    else
        triangulate(std::move(p), out);
}

void EdgeCollider::describe(Type<EdgeCollider>& type) {
    type.base<Collider>().field("points", &EdgeCollider::mPoints);
}

void EdgeCollider::setPoints(std::vector<Vec2> points) {
    mPoints = std::move(points);
    reshape();
}

void EdgeCollider::shapes(std::vector<ColliderShape>& out) const {
    // Writing i + 1 on the left avoids the unsigned wrap of size() - 1 on an empty list. Three
    // points give two segments, and the last is not joined to the first.
    for (size_t i = 0; i + 1 < mPoints.size(); ++i) {
        const Vec2 a = mPoints[i] + offset(), b = mPoints[i + 1] + offset();
        // Points that nearly coincide would make a segment without a direction, so that pair is
        // skipped.
        if (glm::length(b - a) > 1e-4f) out.push_back({ColliderShape::Kind::Segment, {a, b}, 0});
    }
}

}  // namespace engine
