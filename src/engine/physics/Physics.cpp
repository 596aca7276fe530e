/*
 * Simulates 2D bodies and contacts with Box2D and keeps them matched to the scene's objects. A
 * step pushes placements written to objects into the library, advances it, writes moving bodies
 * back, then compares the touching pairs with those of the step before and delivers exits, enters
 * and stays in that order. New or reshaped colliders are only marked dirty: their fixtures are
 * made as the next step starts, and until then queries test their shapes directly. Colliders and
 * bodies are held by plain pointers, so each must be detached before it is destroyed. Handlers run
 * after the library's step and may detach, disable or destroy what they are told about, which is
 * why delivery checks liveness again and again.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Engine angles are in degrees and the library's in radians; values that cross over are multiplied
// by one of these two.
constexpr float kRadToDeg = 57.2957795f;
constexpr float kDegToRad = 1 / kRadToDeg;
constexpr float kFriction = 0.4f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Caps a ray's length, so that an infinite distance still gives a finite end point.
constexpr float kLongestRay = 10000;
constexpr float kMoved = 1e-5f;          // world units; smaller changes of a placement are noise
constexpr float kTurned = 1e-3f;         // degrees
constexpr float kSweepFraction = 0.25f;  // a trigger that moves more than this part of its size is swept
constexpr float kBoxMargin = 1e-3f;      // world units round a shape's own box, for rounding

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

// Reads back the address that addPiece stored in the fixture, so a collider must stay at the same
// address while it has fixtures.
Collider* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Gives the same key whichever way round the ids come: (7, 3) and (3, 7) both give 3 * 2^32 + 7.
// Sorting by key therefore orders pairs by their lower id, then by their higher one.
std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (std::uint64_t{a} << 32) | b;
}

// A layer out of range counts as layer 0, not as the nearest valid one, which keeps matrix indices
// and layer bits in bounds.
int clampLayer(int layer) { return layer >= 0 && layer < kLayerCount ? layer : 0; }

/// The placement of `m` seen from the body frame `xf`.
Affine relativeTo(const b2Transform& xf, const Affine& m) {
    // Multiplies by the inverse of a turn and shift. Scale, skew and mirroring stay in the result
    // and end up in the fixture's shape, as a body can hold none of them. With a body at (2, 0)
    // turned by 90 degrees (c = 0, s = 1), a placement at (2, 3) has dx = 0 and dy = 3 and lands
    // at (3, 0).
    const float c = xf.q.c, s = xf.q.s;
    Affine r;
    r.a = c * m.a + s * m.b;
    r.b = -s * m.a + c * m.b;
    r.c = c * m.c + s * m.d;
    r.d = -s * m.c + c * m.d;
    const float dx = m.tx - xf.p.x, dy = m.ty - xf.p.y;
    r.tx = c * dx + s * dy;
    r.ty = -s * dx + c * dy;
    return r;
}

// The tolerance absorbs rounding, so a collider that merely rides along with its body is not
// rebuilt at every step.
bool samePlacement(const Affine& x, const Affine& y) {
    constexpr float e = 1e-5f;
    return std::abs(x.a - y.a) < e && std::abs(x.b - y.b) < e && std::abs(x.c - y.c) < e &&
           std::abs(x.d - y.d) < e && std::abs(x.tx - y.tx) < e && std::abs(x.ty - y.ty) < e;
}

Vec2 apply(const Affine& m, Vec2 p) { return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty}; }

// Takes the short way round, with a result from 0 to 180: for 359 and 1 the raw difference is 358,
// and min(358, 2) gives 2.
float angleDifference(float a, float b) {
    float d = std::fmod(std::abs(a - b), 360.f);
    return std::min(d, 360.f - d);
}

/// Collects the fixtures whose boxes touch a query box.
struct FixtureQuery : b2QueryCallback {
    // One instance is reused, so this is cleared before every query.
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // True lets the search go on to the next box.
        return true;
    }
};

b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

/// The library's shape for one convex piece of a collider, placed by `m`; slivers make none.
struct PieceShape {
    // Storage for each kind; `shape` points at the one that the last make() filled. It is valid
    // until the next make() on this object, and a copied PieceShape would still point into the one
    // it came from.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    b2Shape* shape = nullptr;

    // Returns false for a piece too small for the library and leaves `shape` null, since each
    // early return comes before the assignment.
    bool make(const ColliderShape& piece, const Affine& m) {
        shape = nullptr;
        switch (piece.kind) {
            case ColliderShape::Kind::Circle: {
                // A circle cannot be stretched, so the larger axis scale wins: a radius of 1 under
                // a scale of (2, 0.5) becomes 2.
                const float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
                circle.m_p = toB2(apply(m, piece.points[0]));
                circle.m_radius = piece.radius * scale;
                if (circle.m_radius <= b2_linearSlop) return false;
                shape = &circle;
                break;
            }
            case ColliderShape::Kind::Polygon: {
                std::array<b2Vec2, b2_maxPolygonVertices> corners;
                // Corners beyond the library's limit are left out.
                const int n = static_cast<int>(std::min(piece.points.size(), corners.size()));
                // A negative determinant mirrors the piece and so reverses its winding. Filling
                // the corners backwards restores it, which the signed area below depends on:
                // corners that run clockwise sum to a negative area and make no shape.
                const bool mirrored = m.a * m.d - m.b * m.c < 0;
                for (int i = 0; i < n; ++i)
                    corners[static_cast<size_t>(mirrored ? n - 1 - i : i)] =
                        toB2(apply(m, piece.points[static_cast<size_t>(i)]));
                // The library turns a piece it cannot hull into a unit box; skip slivers instead.
                float area = 0;
                // Sums cross products round the closed loop, which gives twice the area: a unit
                // square sums to 2, hence the half below. Fewer than three corners never reach
                // polygon.Set, because one corner has no distance to itself and none or two
                // enclose no area.
                for (int i = 0; i < n; ++i) {
                    const b2Vec2 a = corners[static_cast<size_t>(i)],
                                 b = corners[static_cast<size_t>((i + 1) % n)];
                    if (b2Distance(a, b) < 2 * b2_linearSlop) return false;
                    area += b2Cross(a, b);
                }
                if (area * 0.5f < b2_linearSlop * b2_linearSlop) return false;
                polygon.Set(corners.data(), n);
                shape = &polygon;
                break;
            }
            case ColliderShape::Kind::Segment: {
                const b2Vec2 a = toB2(apply(m, piece.points[0])), b = toB2(apply(m, piece.points[1]));
                if (b2Distance(a, b) < b2_linearSlop) return false;
                // Two-sided, so bodies are stopped from either side of the segment.
                edge.SetTwoSided(a, b);
                shape = &edge;
                break;
            }
        }
        return true;
    }
};

}  // namespace

Object& Collision::object() const { return collider->object(); }

// Acts as the library's contact filter and listener, so the library holds pointers to this object
// and it must stay where it was built; Physics keeps it behind a unique_ptr.
struct Physics::Impl : b2ContactFilter, b2ContactListener {
    /// Two colliders that touch or overlap; `a` has the lower id.
    struct Pair {
        // The pairKey of both ids, by which the lists are sorted, matched and searched.
        std::uint64_t key = 0;
        // Either may go empty when a handler destroys a collider, so they are tested before use.
        Ref<Collider> a, b;
        bool trigger = false;
        // A pair whose enter was not delivered is tried as an enter again in the next step, and it
        // ends without an exit.
        bool announced = false;  // its enter was delivered
        // What the handlers on each side receive: forA describes the contact as `a` sees it, with
        // `b` as the other collider. Trigger pairs leave both at their defaults.
        Collision forA, forB;
    };
    enum class Kind { Exit, Enter, Stay };
    struct Event {
        Kind kind;
        Pair pair;
    };

    // The library's world gets zero gravity, and every layer meets every other until
    // setLayersCollide says otherwise.
    Impl(Physics& self, World& world) : self(self), world(world), b2(b2Vec2(0, 0)) {
        matrix.fill(kAllLayers);
        b2.SetContactFilter(this);
        b2.SetContactListener(this);
    }

    Physics& self;
    World& world;
    b2World b2;
    // One row for each layer, one bit for each layer it meets. setLayersCollide writes both rows
    // of a pair, so the table stays symmetric and a lookup may start from either side.
    std::array<LayerMask, kLayerCount> matrix;
    std::vector<Collider*> colliders;  // attached ones, in the order they came
    std::vector<Rigidbody*> bodies;
    // Starts at 1 because 0 marks a collider that has no id yet.
    std::uint32_t nextId = 1;
    // Set whenever a collider is marked dirty and cleared once a step has built them all; it lets
    // queries skip the search for waiting colliders. Code that sets mDirty must set this too, or
    // queries would miss the collider.
    bool anyDirty = false;
    // Must stay sorted, as findPair does a binary search and matchContacts a merge.
    std::vector<Pair> pairs;  // by key
    // Filled by BeginContact while the library steps and emptied by findSolidPairs.
    std::vector<Pair> begun;  // solid contacts that began during the step
    // Shared scratch space: each user clears it, runs one query and finishes reading before
    // another query or a handler can run.
    FixtureQuery query;

    // ------------------------------------------------------------ filters

    bool meet(const Collider& x, const Collider& y) const {
        // Reads the row of `x` only, which is enough because the matrix is symmetric.
        const int a = clampLayer(x.object().layer()), b = clampLayer(y.object().layer());
        return (matrix[static_cast<size_t>(a)] & Layers::bit(b)) != 0;
    }

    // Triggers are matched by this layer itself (the library skips some pairings), so the library
    // only ever sees solid pairs.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        if (fa->IsSensor() || fb->IsSensor()) return false;
        return meet(*colliderOf(fa), *colliderOf(fb));
    }

    void BeginContact(b2Contact* contact) override {
        // This runs in the middle of the library's step, when its world is locked, so the contact
        // is only recorded here; handlers are called after the step.
        if (auto p = solidPair(contact)) begun.push_back(std::move(*p));
    }

    // ------------------------------------------------------------ building

    Rigidbody* bodyFor(const Collider& c) const {
        // Walks up from the collider's own object and takes the nearest body. A Rigidbody without
        // a library body is passed over and the search goes on above it.
        for (const Object* o = &c.object(); o; o = o->parent())
            if (auto* rb = o->getComponent<Rigidbody>(); rb && rb->mBody) return rb;
        return nullptr;
    }

    // Leaves the collider with no fixtures, no own body and no attachment, and does nothing
    // harmful to one that never had them. The stored fixture pointers must still be alive, so
    // whoever destroys a shared body has to clear them first, as detach(Rigidbody&) does.
    void dropFixtures(Collider& c) {
        if (c.mOwnBody) {
            // The fixtures go with the body, which carries this collider alone.
            b2.DestroyBody(c.mOwnBody);
        } else if (c.mAttached && c.mAttached->mBody) {
            // The body may carry other colliders too, so only these fixtures go, and its mass is
            // then applied again.
            for (b2Fixture* f : c.mFixtures) c.mAttached->mBody->DestroyFixture(f);
            c.mAttached->applyMass();
        }
        c.mOwnBody = nullptr;
        c.mFixtures.clear();
        c.mAttached = nullptr;
    }

    void addPiece(Collider& c, b2Body* body, const ColliderShape& piece, const Affine& rel) {
        PieceShape shape;
        // A sliver adds no fixture, so mFixtures can be empty even for an active collider; code
        // that reads mFixtures[0] has to check first.
        if (!shape.make(piece, rel)) return;
        b2FixtureDef def;
        // Gives each fixture mass in proportion to its area. The library recomputes a body's mass
        // as fixtures come and go, so build() calls applyMass after the last piece.
        def.density = 1;
        def.friction = kFriction;
        def.isSensor = c.mIsTrigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        def.shape = shape.shape;
        // The library copies the shape, so the local PieceShape may go out of scope.
        c.mFixtures.push_back(body->CreateFixture(&def));
    }

    // Starts from nothing each time, so it can be repeated freely. An inactive collider ends up
    // without fixtures or a body, and takeObjectPlacements then comes back here at every step,
    // which is how it gets built once it is active again.
    void build(Collider& c, Rigidbody* rb) {
        dropFixtures(c);
        c.mDirty = false;
        if (!c.isActiveAndEnabled()) return;
        const Affine m = c.transform().worldMatrix();
        b2Body* body = nullptr;
        if (rb) {
            body = rb->mBody;
        } else {
            // With no Rigidbody above it, the collider gets a static body of its own, which takes
            // just the position and the direction of the x axis.
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = {m.tx, m.ty};
            def.angle = std::atan2(m.b, m.a);
            body = c.mOwnBody = b2.CreateBody(&def);
        }
        // What the body cannot express is left here: for an object at (5, 1) turned by 90 degrees
        // and scaled by 2, the body takes the place and the turn, and `rel` is a plain scale of 2.
        const Affine rel = relativeTo(body->GetTransform(), m);
        std::vector<ColliderShape> pieces;
        c.shapes(pieces);
        for (const ColliderShape& piece : pieces) addPiece(c, body, piece, rel);
        c.mAttached = rb;
        // Kept so that takeObjectPlacements can tell when the collider has shifted, turned or been
        // scaled against its body.
        c.mBuiltPlacement = rel;
        if (rb) rb->applyMass();
    }

    // Colliders added, reshaped or moved to another body since the last step are built only as the next
    // step starts. Queries see them by their shapes where they stand (and not their old fixtures), so
    // that asking never changes the library's world: what a step does cannot depend on who asked what.

    /// Whether a fixture stands for its collider now, rather than a shape about to be rebuilt.
    static bool current(const b2Fixture* f) { return !colliderOf(f)->mDirty; }

    /// Calls `visit(collider, shape, placement)` for each piece of each collider waiting to be built, made
    /// as build() would make its fixture on the body it would go on.
    template <class Visit>
    void eachPendingPiece(LayerMask mask, bool hitTriggers, Visit&& visit) const {
        if (!anyDirty) return;
        std::vector<ColliderShape> pieces;
        // Refilled for each piece, so a visitor must be done with the shape when it returns.
        PieceShape shape;
        for (Collider* c : colliders) {
            if (!c->mDirty || !c->isActiveAndEnabled() || !accepts(c, mask, hitTriggers)) continue;
            const Affine m = c->transform().worldMatrix();
            // The same choice of frame as in build(): the body above if there is one, otherwise
            // the static body that would be made. The pieces are in this frame, so visitors need
            // `xf` to place them in the world.
            b2Transform xf;
            if (const Rigidbody* rb = bodyFor(*c))
                xf = rb->mBody->GetTransform();
            else
                xf.Set({m.tx, m.ty}, std::atan2(m.b, m.a));
            const Affine rel = relativeTo(xf, m);
            pieces.clear();
            c->shapes(pieces);
            for (const ColliderShape& piece : pieces)
                if (shape.make(piece, rel)) visit(c, *shape.shape, xf);
        }
    }

    // ------------------------------------------------------------ placements

    /// Bodies take the placements written to their objects (velocity is kept); colliders follow their
    /// objects and parents.
    void takeObjectPlacements() {
        // Compares objects with the placement last exchanged, not with the body, so only writes
        // from outside the simulation count. Bodies come before colliders because the colliders
        // are measured against their bodies' transforms below.
        for (Rigidbody* rb : bodies) {
            const Vec3 p = rb->transform().position();
            const float angle = rb->transform().angle();
            const Vec2 at{p.x, p.y};
            if (glm::length(at - rb->mSyncedPosition) > kMoved ||
                angleDifference(angle, rb->mSyncedAngle) > kTurned) {
                rb->mBody->SetTransform(toB2(at), angle * kDegToRad);
                // A sleeping body would otherwise stay asleep at its new place.
                rb->mBody->SetAwake(true);
                rb->mSyncedPosition = at;
                rb->mSyncedAngle = angle;
            }
            // Taken after any jump above, so a body moved by hand does not count as having swept
            // the space between.
            rb->mStepStart = fromB2(rb->mBody->GetPosition());
        }
        for (size_t i = 0; i < colliders.size(); ++i) {
            Collider& c = *colliders[i];
            Rigidbody* rb = bodyFor(c);
            // Rebuild when the shape changed, when the nearest body is a different one, for
            // instance after a change of parent, or when nothing has been built because the
            // collider was inactive.
            if (c.mDirty || rb != c.mAttached || (!rb && !c.mOwnBody)) {
                build(c, rb);
                continue;
            }
            const Affine m = c.transform().worldMatrix();
            // A lone collider that only moved or turned has its static body moved, which is
            // cheaper than making new fixtures.
            if (c.mOwnBody) {
                const b2Transform& xf = c.mOwnBody->GetTransform();
                const float angle = std::atan2(m.b, m.a);
                if (std::abs(m.tx - xf.p.x) > kMoved || std::abs(m.ty - xf.p.y) > kMoved ||
                    std::abs(angle - xf.q.GetAngle()) > kTurned * kDegToRad)
                    c.mOwnBody->SetTransform({m.tx, m.ty}, angle);
            }
            // Without an own body `rb` cannot be null here, as that case was built above.
            b2Body* body = c.mOwnBody ? c.mOwnBody : rb->mBody;
            // A child that moves 5 units together with its body keeps its relative placement and
            // its fixtures; one that moves or is scaled against the body is rebuilt.
            if (!samePlacement(relativeTo(body->GetTransform(), m), c.mBuiltPlacement)) build(c, rb);
        }
        // Every dirty collider has passed through build(), which clears its mark.
        anyDirty = false;
    }

    /// Objects take the placements of their moving bodies.
    void giveObjectPlacements() {
        for (Rigidbody* rb : bodies) {
            b2Body* body = rb->mBody;
            // Static and sleeping bodies are not being moved by the simulation, so their objects
            // are left alone.
            if (body->GetType() == b2_staticBody || !body->IsAwake()) continue;
            const Vec2 p = fromB2(body->GetPosition());
            Transform& t = rb->transform();
            // Measured from the last placement written, so slow drift adds up and is not lost: at
            // 4e-6 a step, the third step reaches 1.2e-5 and is written.
            if (glm::length(p - rb->mSyncedPosition) > kMoved) {
                t.setPosition({p.x, p.y, t.position().z});
                // Stores what the transform returns, not what was given to it. If the two differ
                // by rounding, the next takeObjectPlacements would otherwise take the difference
                // for a write from outside.
                const Vec3 back = t.position();
                rb->mSyncedPosition = {back.x, back.y};
            }
            // With rotation frozen, the object's angle is left as it is.
            if (!rb->mFreezeRotation) {
                const float angle = body->GetAngle() * kRadToDeg;
                // The body's angle keeps counting past full turns, so it is compared modulo 360:
                // 725 and 5 count as the same.
                if (angleDifference(angle, rb->mSyncedAngle) > kTurned) {
                    t.setAngle(angle);
                    rb->mSyncedAngle = t.angle();
                }
            }
        }
    }

    // ------------------------------------------------------------ contacts

    std::optional<Pair> solidPair(b2Contact* contact) const {
        // Turns a library contact into a Pair with `a` as the lower id, and gives nothing when a
        // fixture has no collider or both belong to the same one.
        Collider* ca = colliderOf(contact->GetFixtureA());
        Collider* cb = colliderOf(contact->GetFixtureB());
        if (!ca || !cb || ca == cb) return std::nullopt;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const int n = contact->GetManifold()->pointCount;
        b2Vec2 point = wm.points[0];
        // Two contact points are reduced to their middle: (0, 0) and (2, 0) give (1, 0).
        if (n == 2) point = 0.5f * (wm.points[0] + wm.points[1]);
        const b2Body* ba = contact->GetFixtureA()->GetBody();
        const b2Body* bb = contact->GetFixtureB()->GetBody();
        // Velocity at the contact point, so a body's spin counts as well as its travel.
        const Vec2 va = fromB2(ba->GetLinearVelocityFromWorldPoint(point));
        const Vec2 vb = fromB2(bb->GetLinearVelocityFromWorldPoint(point));
        // The library's normal points from A to B.
        Collision seenByA{cb, cb->mAttached, fromB2(point), -fromB2(wm.normal), va - vb};
        // Each side gets the other collider, a normal that points towards itself, and its own
        // velocity minus the other's. If A runs at (3, 0) into a wall B at rest, A is given (3, 0)
        // and B (-3, 0).
        Collision seenByB{ca, ca->mAttached, fromB2(point), fromB2(wm.normal), vb - va};
        Pair p;
        p.key = pairKey(ca->mId, cb->mId);
        p.trigger = false;
        // The library's A and B are in no particular order of ids, so the two views change places
        // along with the colliders.
        if (ca->mId < cb->mId) {
            p.a = Ref<Collider>(ca);
            p.b = Ref<Collider>(cb);
            p.forA = seenByA;
            p.forB = seenByB;
        } else {
            p.a = Ref<Collider>(cb);
            p.b = Ref<Collider>(ca);
            p.forA = seenByB;
            p.forB = seenByA;
        }
        return p;
    }

    /// Whether `moving`, swept by `d` up to its placement `xf`, passes through `other`.
    static bool sweptThrough(const b2Fixture* moving, const b2Transform& xf, b2Vec2 d,
                             const b2Fixture* other) {
        // Casts the moving shape from its start, `xf` less `d`, to its end. It keeps its final
        // rotation all the way, and `other` is tested where it stands after the step.
        b2ShapeCastInput in;
        in.proxyA.Set(other->GetShape(), 0);
        in.proxyB.Set(moving->GetShape(), 0);
        in.transformA = other->GetBody()->GetTransform();
        in.transformB = xf;
        in.transformB.p -= d;
        in.translationB = d;
        b2ShapeCastOutput out;
        return b2ShapeCast(&out, &in);
    }

    /// How far a trigger's body moved in this step, and whether that is far enough to sweep.
    static b2Vec2 stepMotion(const Collider& t) {
        // Needs at least one fixture, which both callers check. A collider on its own static body
        // or on a static Rigidbody reports no motion.
        const b2Body* body = t.mFixtures[0]->GetBody();
        if (t.mAttached && body->GetType() != b2_staticBody)
            return body->GetPosition() - toB2(t.mAttached->mStepStart);
        return {0, 0};
    }
    static bool sweeps(const b2Fixture* f, b2Vec2 d) {
        const b2AABB box = f->GetAABB(0);
        const b2Vec2 extent = box.upperBound - box.lowerBound;
        // Compares the travel with the thinner side: for a box of 1 by 2 the limit is 0.25, so a
        // move of 0.3 is swept and one of 0.2 is not.
        return d.Length() > kSweepFraction * std::min(extent.x, extent.y);
    }
    // The box that the library stores is enlarged, so a close one is computed from the shape at
    // its present place.
    static b2AABB tightBox(const b2Fixture* f) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
        const b2Vec2 margin(kBoxMargin, kBoxMargin);
        box.lowerBound -= margin;
        box.upperBound += margin;
        return box;
    }

    void findTriggerPairs(std::vector<Pair>& found) {
        // Which triggers sweep this step: two triggers that both stand still in their own terms meet the
        // same way from either side, so only the one with the lower id looks for the other.
        for (Collider* t : colliders) {
            t->mSweeps = false;
            if (!t->mIsTrigger || t->mFixtures.empty()) continue;
            const b2Vec2 d = stepMotion(*t);
            // One fixture that sweeps marks the whole collider. This needs a pass of its own,
            // because the search below reads the mark of the other trigger as well.
            for (const b2Fixture* f : t->mFixtures) t->mSweeps = t->mSweeps || sweeps(f, d);
        }
        for (Collider* t : colliders) {
            if (!t->mIsTrigger || t->mFixtures.empty()) continue;
            // All fixtures of a collider sit on one body, so the first one stands for the rest.
            b2Body* body = t->mFixtures[0]->GetBody();
            const b2Vec2 d = stepMotion(*t);
            for (b2Fixture* f : t->mFixtures) {
                const bool sweep = sweeps(f, d);
                // Unswept, the shape's own box finds every fixture it can touch; swept, the library's
                // enlarged box and its copy at the step's start are searched.
                const b2AABB own = tightBox(f);
                b2AABB box = own;
                if (sweep) {
                    box = f->GetAABB(0);
                    box.Combine(b2AABB{box.lowerBound - d, box.upperBound - d});
                }
                query.found.clear();
                b2.QueryAABB(&query, box);
                for (b2Fixture* g : query.found) {
                    Collider* other = colliderOf(g);
                    // Nothing meets itself, or a collider on the same body.
                    if (other == t || g->GetBody() == body) continue;
                    if (other->mIsTrigger && !t->mSweeps && !other->mSweeps && other->mId < t->mId &&
                        !other->mFixtures.empty())
                        continue;  // the other trigger finds this pair itself
                    if (!meet(*t, *other)) continue;
                    // The box test is a cheap rejection before the exact one on the shapes.
                    bool hit = b2TestOverlap(own, tightBox(g)) &&
                               b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(),
                                             g->GetBody()->GetTransform());
                    // Needed only when the shapes are apart at the end of the step: this finds
                    // what a fast trigger passed on its way.
                    if (!hit && sweep) hit = sweptThrough(f, body->GetTransform(), d, g);
                    if (!hit) continue;
                    Pair p;
                    p.key = pairKey(t->mId, other->mId);
                    p.trigger = true;
                    p.a = Ref<Collider>(t->mId < other->mId ? t : other);
                    p.b = Ref<Collider>(t->mId < other->mId ? other : t);
                    // Colliders with several fixtures can add the same pair more than once;
                    // matchContacts removes the repeats.
                    found.push_back(std::move(p));
                }
            }
        }
    }

    void findSolidPairs(std::vector<Pair>& found) {
        for (b2Contact* c = b2.GetContactList(); c; c = c->GetNext())
            if (c->IsTouching() && c->IsEnabled())
                if (auto p = solidPair(c)) found.push_back(std::move(*p));
        // A contact that began and ended inside the step still counts for this step.
        for (Pair& p : begun) found.push_back(std::move(p));
        begun.clear();
    }

    // Null when the pair is no longer listed. The pointer is good only until the list changes,
    // which any handler may cause.
    Pair* findPair(std::uint64_t key) {
        auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                                   [](const Pair& p, std::uint64_t k) { return p.key < k; });
        return it != pairs.end() && it->key == key ? &*it : nullptr;
    }

    // Finds the pairs that touch now, replaces the list of the last step with them, and then
    // delivers the differences.
    void matchContacts() {
        std::vector<Pair> now;
        findTriggerPairs(now);
        findSolidPairs(now);
        // Stability matters because unique keeps the first of equal keys: a contact still touching
        // was added before the record from its beginning, so its current point and velocity win.
        std::stable_sort(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
        now.erase(
            std::unique(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
            now.end());

        // Exits carry their pair, which leaves the list; enters and stays find theirs by key when
        // they are delivered, so a handler that ends a contact first is seen.
        std::vector<Event> exits;
        std::vector<std::uint64_t> enters, stays;
        size_t i = 0, j = 0;
        // Merges two lists sorted by key. With old keys 3 and 5 and new keys 5 and 8, pair 3
        // exits, 5 carries over and 8 enters.
        while (i < pairs.size() || j < now.size()) {
            if (j == now.size() || (i < pairs.size() && pairs[i].key < now[j].key)) {
                if (pairs[i].announced) exits.push_back({Kind::Exit, std::move(pairs[i])});
                ++i;
            } else if (i == pairs.size() || now[j].key < pairs[i].key) {
                enters.push_back(now[j].key);
                ++j;
            } else {
                // The new entry has fresh contact data but must inherit whether its enter was
                // delivered, or every lasting contact would enter again at each step.
                now[j].announced = pairs[i].announced;
                (now[j].announced ? stays : enters).push_back(now[j].key);
                ++i;
                ++j;
            }
        }
        // The list is replaced before any handler runs, so a handler that detaches a collider ends
        // contacts in the current list.
        pairs = std::move(now);
        for (Event& e : exits) deliver(e);
        for (std::uint64_t key : enters) deliverCurrent(Kind::Enter, key);
        for (std::uint64_t key : stays) deliverCurrent(Kind::Stay, key);
    }

    // The collider exists, is attached to physics and is active; enters and stays need this of
    // both sides.
    static bool live(const Ref<Collider>& c) {
        Collider* x = c.tryGet();
        return x && x->mPhysics && x->isActiveAndEnabled();
    }

    /// An exit, to both sides while they exist.
    void deliver(const Event& e) {
        Collider* a = e.pair.a.tryGet();
        Collider* b = e.pair.b.tryGet();
        if (a && b) {
            tell(*a, *b, e.kind, e.pair.trigger, e.pair.forA);
            // The first side's handlers may have destroyed either collider, so both are checked
            // again before the second side is told.
            if (e.pair.b && e.pair.a) tell(*b, *a, e.kind, e.pair.trigger, e.pair.forB);
        }
    }

    /// An enter or stay of a pair still listed, never from a collider switched off since it was found.
    void deliverCurrent(Kind kind, std::uint64_t key) {
        // Looked up afresh because handlers of earlier events may have ended this contact.
        Pair* p = findPair(key);
        if (!p || !live(p->a) || !live(p->b)) return;
        // Set before the handlers are called: if one of them detaches a collider, endContactsOf
        // finds the pair announced and sends its exit.
        if (kind == Kind::Enter) p->announced = true;
        if (kind == Kind::Stay && !p->announced) return;
        // Resting contacts come up at every step, so pairs with no stay handler on either side are
        // dropped before anything is copied.
        if (kind == Kind::Stay && !hearsStays(*p->a.tryGet(), p->trigger) &&
            !hearsStays(*p->b.tryGet(), p->trigger))
            return;
        // The handlers may change the list: keep what the second side needs.
        const Ref<Collider> a = p->a, b = p->b;
        const bool trigger = p->trigger;
        const Collision forA = p->forA, forB = p->forB;
        tell(*a.tryGet(), *b.tryGet(), kind, trigger, forA);
        if (b && a) tell(*b.tryGet(), *a.tryGet(), kind, trigger, forB);
    }

    /// Whether a component on the collider's object, or on its body's, has a stay handler of its own.
    static bool hearsStays(const Collider& c, bool trigger) {
        // Looks at the same objects that tell() would call, so no listener is missed.
        auto any = [trigger](const Object& o) {
            for (const auto& component : o.components())
                if (!component->ignoresStays(trigger)) return true;
            return false;
        };
        return any(c.object()) ||
               (c.mAttached && &c.mAttached->object() != &c.object() && any(c.mAttached->object()));
    }

    /// Calls the contact handlers of every component on the collider's object and, when the body is
    /// elsewhere, on the body's object.
    void tell(Collider& self, Collider& other, Kind kind, bool trigger, const Collision& data) {
        // Held as Refs because a handler may destroy the objects while they are being visited.
        Ref<Object> targets[2] = {Ref<Object>(&self.object()), {}};
        if (self.mAttached && &self.mAttached->object() != &self.object())
            targets[1] = Ref<Object>(&self.mAttached->object());
        Ref<Collider> selfAlive(&self), otherAlive(&other);
        for (const Ref<Object>& guard : targets) {
            Object* o = guard.tryGet();
            if (!o || o->destroyed()) continue;
            // The guard and the count are read anew each time round, since a handler may destroy
            // the object or change its components.
            for (size_t i = 0; guard && i < o->components().size(); ++i) {
                Component* c = o->components()[i].get();
                if (kind == Kind::Stay && c->ignoresStays(trigger)) continue;  // nothing to call
                // `other` is a plain reference, so nothing more can be called once its collider is
                // gone.
                if (!otherAlive) return;
                // A handler that switched either collider off ends the contact (its exit is sent).
                if (kind != Kind::Exit && (!live(selfAlive) || !live(otherAlive))) return;
                switch (kind) {
                    case Kind::Exit:
                        // Trigger handlers receive the other collider; collision handlers receive
                        // this side's contact data.
                        if (trigger)
                            world.guarded(c, "onTriggerExit", [&] { c->onTriggerExit(other); });
                        else
                            world.guarded(c, "onCollisionExit", [&] { c->onCollisionExit(data); });
                        break;
                    case Kind::Enter:
                        if (trigger)
                            world.guarded(c, "onTriggerEnter", [&] { c->onTriggerEnter(other); });
                        else
                            world.guarded(c, "onCollisionEnter", [&] { c->onCollisionEnter(data); });
                        break;
                    case Kind::Stay:
                        if (trigger)
                            world.guarded(c, "onTriggerStay", [&] { c->onTriggerStay(other); });
                        else
                            world.guarded(c, "onCollisionStay", [&] { c->onCollisionStay(data); });
                        break;
                }
            }
        }
    }

    /// A collider going away ends its contacts at once; each side hears of it unless it is being destroyed.
    void endContactsOf(const Collider& c, bool report) {
        // Exits are copied out and the pairs erased before any handler runs, so a handler that
        // detaches another collider, or this one again, cannot send the same exit twice.
        std::vector<Event> exits;
        for (const Pair& p : pairs)
            if ((p.a == &c || p.b == &c) && p.announced) exits.push_back({Kind::Exit, p});
        // Also clears out pairs in which either collider no longer exists.
        std::erase_if(pairs, [&](const Pair& p) { return p.a == &c || p.b == &c || !p.a || !p.b; });
        if (!report) return;
        for (const Event& e : exits) deliver(e);
    }

    // ------------------------------------------------------------ queries

    bool accepts(const Collider* c, LayerMask mask, bool hitTriggers) const {
        // An empty mask accepts nothing, and a null collider is refused.
        return c && (mask & Layers::bit(clampLayer(c->object().layer()))) && (hitTriggers || !c->mIsTrigger);
    }

    std::vector<Collider*> overlapping(const b2Shape& shape, LayerMask mask, bool hitTriggers) {
        // The query shape is already in world coordinates, so it is tested under an identity
        // transform.
        b2Transform identity;
        identity.SetIdentity();
        b2AABB box;
        shape.ComputeAABB(&box, identity, 0);
        query.found.clear();
        b2.QueryAABB(&query, box);
        std::vector<Collider*> out;
        for (b2Fixture* f : query.found) {
            Collider* c = colliderOf(f);
            if (!current(f) || !accepts(c, mask, hitTriggers)) continue;
            // The search goes by enlarged boxes and returns near misses, so the shapes themselves
            // decide.
            if (!b2TestOverlap(&shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) continue;
            out.push_back(c);
        }
        eachPendingPiece(mask, hitTriggers, [&](Collider* c, const b2Shape& piece, const b2Transform& xf) {
            if (b2TestOverlap(&shape, 0, &piece, 0, identity, xf)) out.push_back(c);
        });
        return sortedUnique(std::move(out));
    }

    struct RayCollector : b2RayCastCallback {
        const Impl* impl = nullptr;
        LayerMask mask = kAllLayers;
        bool hitTriggers = true;
        bool all = false;
        float length = 0;
        std::vector<RaycastHit> hits;

        // The return value steers the library: -1 ignores the fixture, 1 goes on with the whole
        // ray, and a fraction cuts the ray there.
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider* c = colliderOf(f);
            if (!current(f) || !impl->accepts(c, mask, hitTriggers)) return -1;  // look past it
            RaycastHit hit{c, fromB2(point), fromB2(normal), fraction * length, fraction};
            if (all) {
                hits.push_back(hit);
                return 1;
            }
            // After the cut, later reports can only be nearer, so the last one to overwrite this
            // is the nearest.
            hits.assign(1, hit);
            return fraction;
        }
    };

    std::vector<RaycastHit> castRay(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                    bool hitTriggers, bool all) {
        const float dirLength = glm::length(direction);
        // Written as negated comparisons so that NaN fails them as well as zero and negative
        // values; an infinite direction is refused too, and the result is empty.
        if (!(distance > 0) || !(dirLength > 0) || !std::isfinite(dirLength)) return {};
        distance = std::min(distance, kLongestRay);
        // Only the way `direction` points counts, not its length: (3, 4) with a distance of 10
        // ends at the origin plus (6, 8).
        const Vec2 end = origin + direction / dirLength * distance;
        RayCollector rc;
        rc.impl = this;
        rc.mask = mask;
        rc.hitTriggers = hitTriggers;
        rc.all = all;
        // The capped length, so that a fraction times it is a distance in world units.
        rc.length = distance;
        b2.RayCast(&rc, toB2(origin), toB2(end));
        auto& h = rc.hits;
        b2RayCastInput input{toB2(origin), toB2(end), 1};
        eachPendingPiece(mask, hitTriggers, [&](Collider* c, const b2Shape& piece, const b2Transform& xf) {
            b2RayCastOutput output;
            for (int child = 0; child < piece.GetChildCount(); ++child)
                if (piece.RayCast(&output, input, xf, child)) {
                    // The fraction runs from 0 at the origin to 1 at the end, so the hit point is
                    // a blend of the two.
                    const b2Vec2 at = (1 - output.fraction) * input.p1 + output.fraction * input.p2;
                    h.push_back(
                        {c, fromB2(at), fromB2(output.normal), output.fraction * distance, output.fraction});
                }
        });
        // Nearest first; equal fractions are settled by id, so the order does not depend on how
        // the library searched.
        std::sort(h.begin(), h.end(), [](const RaycastHit& x, const RaycastHit& y) {
            return x.fraction != y.fraction ? x.fraction < y.fraction : x.collider->mId < y.collider->mId;
        });
        // A collider of several pieces counts once, at its nearest.
        std::vector<RaycastHit> out;
        for (const RaycastHit& x : h)
            if (std::none_of(out.begin(), out.end(),
                             [&](const RaycastHit& y) { return y.collider == x.collider; }))
                out.push_back(x);
        // Even in nearest-only mode there can be one hit from the library and others from waiting
        // colliders, and just the nearest of them is kept.
        if (!all && out.size() > 1) out.resize(1);
        return out;
    }

    // Ids are unique, so repeats of a collider end up side by side and are removed. The order by
    // id also makes results independent of the library's search order.
    static std::vector<Collider*> sortedUnique(std::vector<Collider*> v) {
        std::sort(v.begin(), v.end(), [](const Collider* x, const Collider* y) { return x->mId < y->mId; });
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    }
};

// ---------------------------------------------------------------- the service

Physics::Physics(World& world) : mImpl(std::make_unique<Impl>(*this, world)) {}

// Colliders and bodies can outlive the service, so their pointers into the library's world are
// cleared before that world is destroyed. With mPhysics null, a later detach returns at once. No
// exits are sent.
Physics::~Physics() {
    for (Collider* c : mImpl->colliders) {
        c->mPhysics = nullptr;
        c->mFixtures.clear();
        c->mOwnBody = nullptr;
        c->mAttached = nullptr;
    }
    for (Rigidbody* rb : mImpl->bodies) {
        rb->mPhysics = nullptr;
        rb->mBody = nullptr;
    }
}

World& Physics::world() const { return mImpl->world; }

// Does nothing if the collider is already attached. An id, once given, is kept through detaching,
// so the collider's place in sorted results does not change when it comes back.
void Physics::attach(Collider& c) {
    if (c.mPhysics) return;
    c.mPhysics = this;
    if (!c.mId) c.mId = mImpl->nextId++;
    c.mDirty = true;
    mImpl->anyDirty = true;
    mImpl->colliders.push_back(&c);
}

void Physics::detach(Collider& c, bool report) {
    if (c.mPhysics != this) return;
    // Contacts end first, while mAttached is still set, because tell() uses it to reach the body's
    // object.
    mImpl->endContactsOf(c, report);
    mImpl->dropFixtures(c);
    std::erase(mImpl->colliders, &c);
    c.mPhysics = nullptr;
}

// Only marks: the old fixtures stay in the library until the next step, and queries pass over them
// in favour of the new shape.
void Physics::reshape(Collider& c) {
    c.mDirty = true;
    mImpl->anyDirty = true;
}

void Physics::attach(Rigidbody& rb) {
    if (rb.mPhysics) return;
    rb.mPhysics = this;
    const Vec3 p = rb.transform().position();
    const float angle = rb.transform().angle();
    b2BodyDef def;
    def.type = toB2(rb.mBodyType);
    def.position = {p.x, p.y};
    def.angle = angle * kDegToRad;
    if (rb.mBodyType != BodyType::Static) {
        def.linearVelocity = toB2(rb.mVelocity);
        def.angularVelocity = rb.mAngularVelocity * kDegToRad;
    }
    def.linearDamping = rb.mDrag;
    def.angularDamping = rb.mAngularDrag;
    def.fixedRotation = rb.mFreezeRotation;
    def.bullet = rb.mBullet;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.mBody = mImpl->b2.CreateBody(&def);
    // Records the starting placement as already exchanged, so the first step does not mistake it
    // for a write from outside.
    rb.mSyncedPosition = rb.mStepStart = {p.x, p.y};
    rb.mSyncedAngle = angle;
    rb.applyMass();
    mImpl->bodies.push_back(&rb);
    // Colliders below take this body from now on.
    for (Collider* c : mImpl->colliders)
        if (&c->object() == &rb.object() || c->object().isChildOf(rb.object())) c->mDirty = true;
    mImpl->anyDirty = true;
}

void Physics::detach(Rigidbody& rb) {
    if (rb.mPhysics != this) return;
    if (rb.mBody) {
        // Velocities are saved on the component, so a later attach starts a body that is not
        // static with the motion it had.
        rb.mVelocity = fromB2(rb.mBody->GetLinearVelocity());
        rb.mAngularVelocity = rb.mBody->GetAngularVelocity() * kRadToDeg;
        for (Collider* c : mImpl->colliders)
            if (c->mAttached == &rb) {
                // Cleared before the body is destroyed; otherwise dropFixtures would later touch
                // fixtures that no longer exist. The colliders are marked dirty so that the next
                // step finds them another body or makes their own.
                c->mFixtures.clear();  // they go with the body
                c->mAttached = nullptr;
                c->mDirty = true;
                mImpl->anyDirty = true;
            }
        mImpl->b2.DestroyBody(rb.mBody);
    }
    std::erase(mImpl->bodies, &rb);
    rb.mBody = nullptr;
    rb.mPhysics = nullptr;
}

// The order matters: writes to objects go in before the simulation moves anything, and contacts
// are delivered last, so handlers see objects at their final places. A step of zero or negative
// time does nothing, not even deliver stays.
void Physics::step(float dt) {
    if (dt <= 0) return;
    Impl& m = *mImpl;
    m.takeObjectPlacements();
    m.begun.clear();
    m.b2.Step(dt, kVelocityIterations, kPositionIterations);
    m.giveObjectPlacements();
    m.matchContacts();
}

// Writes both directions, which keeps the matrix symmetric. A layer out of range changes layer 0.
void Physics::setLayersCollide(int a, int b, bool collide) {
    a = clampLayer(a);
    b = clampLayer(b);
    auto& mx = mImpl->matrix;
    if (collide) {
        mx[static_cast<size_t>(a)] |= Layers::bit(b);
        mx[static_cast<size_t>(b)] |= Layers::bit(a);
    } else {
        mx[static_cast<size_t>(a)] &= ~Layers::bit(b);
        mx[static_cast<size_t>(b)] &= ~Layers::bit(a);
    }
}

bool Physics::layersCollide(int a, int b) const {
    return (mImpl->matrix[static_cast<size_t>(clampLayer(a))] & Layers::bit(clampLayer(b))) != 0;
}

// ---------------------------------------------------------------- queries

std::optional<RaycastHit> Physics::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                           bool hitTriggers) {
    auto hits = mImpl->castRay(origin, direction, distance, mask, hitTriggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                            bool hitTriggers) {
    return mImpl->castRay(origin, direction, distance, mask, hitTriggers, true);
}

std::vector<Collider*> Physics::overlapPointAll(Vec2 point, LayerMask mask, bool hitTriggers) {
    // A point has no extent, so a tiny box round it finds candidates and TestPoint decides. The
    // library's edge shapes contain no points, so an edge collider is never found this way.
    b2AABB box{toB2(point) - b2Vec2(1e-4f, 1e-4f), toB2(point) + b2Vec2(1e-4f, 1e-4f)};
    auto& q = mImpl->query;
    q.found.clear();
    mImpl->b2.QueryAABB(&q, box);
    std::vector<Collider*> out;
    for (b2Fixture* f : q.found)
        if (Impl::current(f) && mImpl->accepts(colliderOf(f), mask, hitTriggers) && f->TestPoint(toB2(point)))
            out.push_back(colliderOf(f));
    mImpl->eachPendingPiece(mask, hitTriggers, [&](Collider* c, const b2Shape& piece, const b2Transform& xf) {
        if (piece.TestPoint(xf, toB2(point))) out.push_back(c);
    });
    return Impl::sortedUnique(std::move(out));
}

Collider* Physics::overlapPoint(Vec2 point, LayerMask mask, bool hitTriggers) {
    auto all = overlapPointAll(point, mask, hitTriggers);
    // The list is sorted by id, so of several colliders at the point this gives the one attached
    // first.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::overlapCircleAll(Vec2 center, float radius, LayerMask mask,
                                                 bool hitTriggers) {
    // A radius that is zero, negative or NaN is treated as a point.
    if (!(radius > 0)) return overlapPointAll(center, mask, hitTriggers);
    b2CircleShape circle;
    circle.m_p = toB2(center);
    circle.m_radius = radius;
    return mImpl->overlapping(circle, mask, hitTriggers);
}

Collider* Physics::overlapCircle(Vec2 center, float radius, LayerMask mask, bool hitTriggers) {
    auto all = overlapCircleAll(center, radius, mask, hitTriggers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::overlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask,
                                              bool hitTriggers) {
    // Signs are dropped, so a size of (-2, 4) asks about the same box as (2, 4), with halves 1 and
    // 2.
    const Vec2 h = glm::abs(size) * 0.5f;
    // A box too thin for the library to hold becomes a test of its centre alone, even if it is
    // long the other way.
    if (h.x < b2_linearSlop || h.y < b2_linearSlop) return overlapPointAll(center, mask, hitTriggers);
    b2PolygonShape box;
    // Centre and angle go into the corners, which puts the box in world coordinates as
    // overlapping() expects.
    box.SetAsBox(h.x, h.y, toB2(center), angle * kDegToRad);
    return mImpl->overlapping(box, mask, hitTriggers);
}

Collider* Physics::overlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask, bool hitTriggers) {
    auto all = overlapBoxAll(center, size, angle, mask, hitTriggers);
    return all.empty() ? nullptr : all.front();
}

// ---------------------------------------------------------------- installing

Physics& installPhysics(World& world) {
    // A second call returns the service already there and adds no second system, which would step
    // the world twice a frame.
    if (Physics* existing = world.service<Physics>()) return *existing;
    Physics& physics = world.provide(std::make_unique<Physics>(world));
    // Looks the service up at each run instead of holding a reference, so the system does nothing
    // if the world has none.
    world.addSystem(Phase::Physics, "physics", [](World& w) {
        if (Physics* p = w.service<Physics>()) p->step(w.clock().deltaTime);
    });
    return physics;
}

void registerPhysicsTypes() {
    registerType<Rigidbody>("Rigidbody");
    registerType<BoxCollider>("BoxCollider");
    registerType<CircleCollider>("CircleCollider");
    registerType<PolygonCollider>("PolygonCollider");
    registerType<EdgeCollider>("EdgeCollider");
}

}  // namespace engine
