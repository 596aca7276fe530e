#pragma once
// Position, turn and scale of a scene object, local to its parent. The world is seen from above:
// y is up, angles are degrees counter-clockwise about the view axis, and lower z draws in front.
// A UI element also has a rectangle (anchors, pivot, size) laid out in its parent's rectangle.

#include <optional>

#include "engine/scene/FieldCodec.h"

namespace engine {

class Object;

/// A world position on the ground plane: the depth dropped.
inline Vec2 flat(Vec3 p) { return {p.x, p.y}; }

struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};
};

/// A 2D affine map plus a depth: world = parent * local.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // columns (a, b) and (c, d)
    float tx = 0, ty = 0, tz = 0;
    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine then(const Affine& local) const;
    Affine inverse() const;
};

class Transform {
public:
    explicit Transform(Object& owner) : mOwner(owner) {}

    Object& object() const { return mOwner; }
    /// Takes the other's placement and rectangle (the owner stays).
    void copyFrom(const Transform& other) {
        mPosition = other.mPosition;
        mAngle = other.mAngle;
        mScale = other.mScale;
        mRect = other.mRect;
    }
    Transform* parent() const;

    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    /// Turn about the view axis, degrees, read back as 0 to 360.
    float localAngle() const;
    void setLocalAngle(float degrees);
    Vec3 localScale() const { return mScale; }
    void setLocalScale(Vec3 s) { mScale = s; }

    Vec3 position() const;
    void setPosition(Vec3 p);
    float angle() const;
    void setAngle(float degrees);
    /// The product of the parents' scales and this one's (x and y).
    Vec2 lossyScale() const;

    /// Local +y (the front of an actor) and +x in world space.
    Vec2 up() const;
    Vec2 right() const;

    Affine localMatrix() const;
    Affine worldMatrix() const;
    Vec3 transformPoint(Vec3 local) const { return worldMatrix().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldMatrix().inverse().apply(world); }

    // UI rectangle. An object without one behaves as a point.
    bool hasRect() const { return mRect.has_value(); }
    RectLayout& rect();
    const RectLayout& rect() const;
    void makeRect() {
        if (!mRect) mRect.emplace();
    }
    /// Size of this element's rectangle (its parent's size times the anchor span, plus sizeDelta).
    Vec2 rectSize() const;
    /// Bottom-left and top-right corners relative to the pivot, in local units.
    Vec2 rectMin() const;
    Vec2 rectMax() const;

private:
    friend class Object;
    Vec2 anchorReference() const;

    Object& mOwner;
    Vec3 mPosition{0, 0, 0};  // for a rect element, z only: x and y come from the layout
    float mAngle = 0;
    Vec3 mScale{1, 1, 1};
    std::optional<RectLayout> mRect;
};

}  // namespace engine
