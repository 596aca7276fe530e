/*
 * Computes local and world placement of scene nodes by walking the parent chain on each call; no
 * world matrix is cached, so a change to a parent shows in the next read. When both a node and its
 * parent have a rectangle, x and y come from the anchors and anchoredPosition instead of
 * mPosition. World reads and writes of position go through the local ones, so they follow the same
 * choice.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Brings an angle into 0 up to but not including 360: -90 becomes 270. The second check matters
// for tiny negative remainders, where adding 360 can round to exactly 360.
float normalizeDegrees(float a) {
    float r = std::fmod(a, 360.f);
    if (r < 0) r += 360.f;
    if (r >= 360.f) r -= 360.f;
    return r;
}

}  // namespace

Affine Affine::then(const Affine& l) const {
    Affine r;
    r.a = a * l.a + c * l.b;
    r.b = b * l.a + d * l.b;
    r.c = a * l.c + c * l.d;
    r.d = b * l.c + d * l.d;
    r.tx = a * l.tx + c * l.ty + tx;
    r.ty = b * l.tx + d * l.ty + ty;
    r.tz = tz + l.tz;
    return r;
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    Affine r;
    // A map flattened by a scale of 0 has no inverse; the identity is returned, so apply gives the
    // point back unchanged.
    if (det == 0) return r;
    const float inv = 1.f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Transform* Transform::parent() const {
    Object* p = mOwner.parent();
    return p ? &p->transform() : nullptr;
}

RectLayout& Transform::rect() {
    if (!mRect) throw EmptyRef(mOwner.name() + " has no UI rectangle");
    return *mRect;
}
const RectLayout& Transform::rect() const {
    if (!mRect) throw EmptyRef(mOwner.name() + " has no UI rectangle");
    return *mRect;
}

Vec2 Transform::rectSize() const {
    if (!mRect) return {0, 0};
    Transform* p = parent();
    if (!p || !p->mRect) return mRect->sizeDelta;
    Vec2 ps = p->rectSize();
    // Anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give 1 * 200 - 20 = 180. With equal
    // anchors the span is 0 and sizeDelta is the whole size.
    return (mRect->anchorMax - mRect->anchorMin) * ps + mRect->sizeDelta;
}

Vec2 Transform::rectMin() const { return mRect ? -mRect->pivot * rectSize() : Vec2{0, 0}; }
Vec2 Transform::rectMax() const { return mRect ? (Vec2{1, 1} - mRect->pivot) * rectSize() : Vec2{0, 0}; }

Vec2 Transform::anchorReference() const {
    Transform* p = parent();
    if (!mRect || !p || !p->mRect) return {0, 0};
    const Vec2 ps = p->rectSize();
    const Vec2 parentMin = -p->mRect->pivot * ps;
    // The pivot picks the point between the two anchors. In a parent 200 wide with pivot 0.5,
    // parentMin is -100; anchors 0 and 1 with pivot 0.25 here give -100 + 0.25 * 200 = -50.
    const Vec2 anchor = mRect->anchorMin + (mRect->anchorMax - mRect->anchorMin) * mRect->pivot;
    return parentMin + anchor * ps;
}

bool rectLaidOut(const Transform& t) {
    Transform* p = t.parent();
    return t.hasRect() && p && p->hasRect();
}

Vec3 Transform::localPosition() const {
    if (rectLaidOut(*this)) {
        Vec2 xy = anchorReference() + mRect->anchoredPosition;
        return {xy.x, xy.y, mPosition.z};
    }
    return mPosition;
}

void Transform::setLocalPosition(Vec3 p) {
    if (rectLaidOut(*this)) {
        // Undoes the sum in localPosition, so the value set reads back the same up to rounding;
        // mPosition.x and y stay untouched.
        mRect->anchoredPosition = Vec2{p.x, p.y} - anchorReference();
        mPosition.z = p.z;
        return;
    }
    mPosition = p;
}

float Transform::localAngle() const { return normalizeDegrees(mAngle); }
void Transform::setLocalAngle(float degrees) { mAngle = degrees; }

Affine Transform::localMatrix() const {
    const float r = mAngle * kDegToRad;
    // Most nodes are not turned: cos 0 is 1 and sin(+-0) is +-0 exactly.
    const float cs = r == 0 ? 1.f : std::cos(r), sn = r == 0 ? r : std::sin(r);
    const Vec3 p = localPosition();
    Affine m;
    m.a = cs * mScale.x;
    m.b = sn * mScale.x;
    m.c = -sn * mScale.y;
    m.d = cs * mScale.y;
    m.tx = p.x;
    m.ty = p.y;
    m.tz = p.z;
    return m;
}

Affine Transform::worldMatrix() const {
    Transform* p = parent();
    return p ? p->worldMatrix().then(localMatrix()) : localMatrix();
}

Vec3 Transform::position() const {
    // The translation of worldMatrix(), without the turn of this node that it does not need.
    const Vec3 l = localPosition();
    const Transform* p = parent();
    if (!p) return l;
    const Affine m = p->worldMatrix();
    return {m.a * l.x + m.c * l.y + m.tx, m.b * l.x + m.d * l.y + m.ty, m.tz + l.z};
}

void Transform::setPosition(Vec3 p) {
    Transform* par = parent();
    // The world point is brought into the parent's space first, since the local setter expects
    // that.
    setLocalPosition(par ? par->worldMatrix().inverse().apply(p) : p);
}

float Transform::angle() const {
    float a = mAngle;
    for (Transform* p = parent(); p; p = p->parent()) a += p->mAngle;
    return normalizeDegrees(a);
}

// Subtracts the parent's summed angle so that angle() yields degrees again: 30 under a parent at
// 90 stores -60.
void Transform::setAngle(float degrees) {
    Transform* p = parent();
    mAngle = p ? degrees - p->angle() : degrees;
}

Vec2 Transform::lossyScale() const {
    Vec2 s{mScale.x, mScale.y};
    for (Transform* p = parent(); p; p = p->parent()) s *= Vec2{p->mScale.x, p->mScale.y};
    return s;
}

Vec2 Transform::up() const {
    const float r = angle() * kDegToRad;
    return {-std::sin(r), std::cos(r)};
}

Vec2 Transform::right() const {
    const float r = angle() * kDegToRad;
    return {std::cos(r), std::sin(r)};
}

}  // namespace engine
