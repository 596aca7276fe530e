#pragma once
// Shapes that collide or trigger. A collider belongs to the nearest body on its object or above it;
// without one it stands where its object stands, and its object can still be moved by its transform.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Transform.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics;
class Rigidbody;

/// An axis-aligned box in world units.
struct Bounds {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

/// One convex piece of a collider's outline, in its object's own space.
struct ColliderShape {
    enum class Kind { Circle, Polygon, Segment };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // circle: its centre; polygon: 3 to 8 corners, counter-clockwise; segment: 2
    float radius = 0;
};

class Collider : public Component {
public:
    static void describe(Type<Collider>& type);
    ~Collider() override;

    /// A trigger reports what overlaps it and blocks nothing.
    bool isTrigger() const { return mIsTrigger; }
    void setTrigger(bool trigger);
    /// Shift of the shape in its object's own space.
    Vec2 offset() const { return mOffset; }
    void setOffset(Vec2 offset);

    /// The body this collider is part of, if any.
    Rigidbody* attachedRigidbody() const;
    /// The world box around the shape; valid from the moment the collider exists.
    Bounds bounds() const;
    /// Whether the world point lies inside the shape.
    bool overlapPoint(Vec2 point) const;

    /// The outline in the object's own space, offset included, in convex pieces.
    virtual void shapes(std::vector<ColliderShape>& out) const = 0;

protected:
    /// Call after the outline changed.
    void reshape();

private:
    friend class Physics;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    bool mIsTrigger = false;
    Vec2 mOffset{0, 0};

    // Run-time state, owned by the physics service.
    Physics* mPhysics = nullptr;
    std::uint32_t mId = 0;  // orders contacts and query results; never reused
    std::vector<b2Fixture*> mFixtures;
    b2Body* mOwnBody = nullptr;      // the static body of a collider without a Rigidbody
    Rigidbody* mAttached = nullptr;  // the Rigidbody whose body holds the fixtures
    Affine mBuiltPlacement;          // object space to body space when the fixtures were made
    bool mDirty = true;
    bool mSweeps = false;  // a trigger that moved far enough in this step to be swept
};

class BoxCollider : public Collider {
public:
    static void describe(Type<BoxCollider>& type);
    Vec2 size() const { return mSize; }
    void setSize(Vec2 size);
    void shapes(std::vector<ColliderShape>& out) const override;

private:
    Vec2 mSize{1, 1};
};

class CircleCollider : public Collider {
public:
    static void describe(Type<CircleCollider>& type);
    float radius() const { return mRadius; }
    void setRadius(float radius);
    void shapes(std::vector<ColliderShape>& out) const override;

private:
    float mRadius = 0.5f;
};

/// A closed outline; a concave one is cut into triangles.
class PolygonCollider : public Collider {
public:
    static void describe(Type<PolygonCollider>& type);
    const std::vector<Vec2>& points() const { return mPoints; }
    void setPoints(std::vector<Vec2> points);
    void shapes(std::vector<ColliderShape>& out) const override;

private:
    std::vector<Vec2> mPoints{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

/// An open line through its points; it blocks from both sides.
class EdgeCollider : public Collider {
public:
    static void describe(Type<EdgeCollider>& type);
    const std::vector<Vec2>& points() const { return mPoints; }
    void setPoints(std::vector<Vec2> points);
    void shapes(std::vector<ColliderShape>& out) const override;

private:
    std::vector<Vec2> mPoints{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
