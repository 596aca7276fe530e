#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/RectUtil.h"

namespace engine {
namespace {

/// How far content dragged `overStretch` past the end shows: less and less the further it goes.
float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.f : 1.f);
}

/// A critically damped spring towards `target`, as the elastic pull back.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {  // overshot
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

void ScrollRect::awake() { transform().makeRect(); }

void ScrollRect::start() {
    if (!mHasPrev) rememberPosition();
}

void ScrollRect::setContent(Object* content) {
    mContent = Ref<Object>(content);
    rememberPosition();
}

void ScrollRect::rememberPosition() {
    mHasPrev = content() != nullptr;
    mPrevPosition = contentPosition();
}

void ScrollRect::onDisable() {
    mDragging = false;
    mVelocity = {0, 0};
}

Object* ScrollRect::viewport() const {
    if (Object* v = mViewport.tryGet()) return v;
    return &object();
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    const Transform& v = viewport()->transform();
    return {v.rectMin(), v.rectMax()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    const Object* c = content();
    if (!c) return {};
    const Transform& t = c->transform();
    const Affine toView = viewport()->transform().worldMatrix().inverse().then(t.worldMatrix());
    const Vec2 lo = t.rectMin(), hi = t.rectMax();
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 corner : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) {
        const Vec3 p = toView.apply({corner.x, corner.y, 0});
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

Vec2 ScrollRect::offsetFor(Vec2 delta) const {
    Vec2 offset{0, 0};
    if (mMovementType == MovementType::Unrestricted || !content()) return offset;
    const Bounds view = viewBounds();
    Bounds c = contentBounds();
    const Vec2 pivot = content()->transform().rect().pivot;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? mHorizontal : mVertical)) continue;
        float lo = c.min[axis] + delta[axis], hi = c.max[axis] + delta[axis];
        const float extra = view.size()[axis] - (hi - lo);
        if (extra > 0) {  // shorter than the view: it rests at its pivot's side
            lo -= extra * pivot[axis];
            hi += extra * (1 - pivot[axis]);
        }
        if (lo > view.min[axis])
            offset[axis] = view.min[axis] - lo;
        else if (hi < view.max[axis])
            offset[axis] = view.max[axis] - hi;
    }
    return offset;
}

Vec2 ScrollRect::contentPosition() const {
    const Object* c = content();
    return c ? c->transform().rect().anchoredPosition : Vec2{0, 0};
}

void ScrollRect::setContentPosition(Vec2 position) {
    Object* c = content();
    if (!c) return;
    Vec2& p = c->transform().rect().anchoredPosition;
    if (mHorizontal) p.x = position.x;
    if (mVertical) p.y = position.y;
}

Vec2 ScrollRect::normalizedPosition() const {
    const Bounds view = viewBounds(), c = contentBounds();
    Vec2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = c.size()[axis] - view.size()[axis];
        out[axis] = room > 0 ? (view.min[axis] - c.min[axis]) / room : 0;
    }
    return out;
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    const Bounds view = viewBounds(), c = contentBounds();
    Vec2 delta{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = c.size()[axis] - view.size()[axis];
        if (room <= 0) continue;
        const float wantedMin = view.min[axis] - std::clamp(position[axis], 0.f, 1.f) * room;
        delta[axis] = wantedMin - c.min[axis];
    }
    setContentPosition(contentPosition() + delta);
    mVelocity = {0, 0};
}

void ScrollRect::onPointerDown(const PointerEvent&) { mVelocity = {0, 0}; }

void ScrollRect::onBeginDrag(const PointerEvent& e) {
    if (!screenPointToLocal(viewport()->transform(), e.position, mPointerStart)) return;
    mContentStart = contentPosition();
    mDragging = true;
}

void ScrollRect::onDrag(const PointerEvent& e) {
    if (!mDragging) return;
    Vec2 local;
    if (!screenPointToLocal(viewport()->transform(), e.position, local)) return;
    Vec2 position = mContentStart + (local - mPointerStart);
    const Vec2 offset = offsetFor(position - contentPosition());
    position += offset;
    if (mMovementType == MovementType::Elastic) {
        const Bounds view = viewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= rubberDelta(offset[axis], view.size()[axis]);
    }
    setContentPosition(position);
}

void ScrollRect::onEndDrag(const PointerEvent&) { mDragging = false; }

void ScrollRect::onScroll(const PointerEvent& e) {
    // The wheel turned up shows what lies above (or to the left, in a sideways list).
    Vec2 delta{0, -e.scroll};
    if (mHorizontal && !mVertical) delta = {e.scroll, 0};
    Vec2 position = contentPosition() + delta * mScrollSensitivity;
    if (mMovementType != MovementType::Unrestricted) position += offsetFor(position - contentPosition());
    setContentPosition(position);
    mVelocity = {0, 0};
}

void ScrollRect::lateUpdate() {
    if (!content()) return;
    const float dt = world().clock().unscaledDeltaTime;
    Vec2 position = contentPosition();
    const Vec2 offset = offsetFor({0, 0});
    if (!mDragging && (offset != Vec2{0, 0} || mVelocity != Vec2{0, 0})) {
        for (int axis = 0; axis < 2; ++axis) {
            if (mMovementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = mVelocity[axis];
                position[axis] =
                    smoothDamp(position[axis], position[axis] + offset[axis], speed, mElasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                // The spring only nears its rest: within half a pixel it lands, so the content
                // stops moving (and stops reporting moves) instead of creeping on for seconds.
                if (speed == 0 && std::abs(position[axis] - (contentPosition()[axis] + offset[axis])) < 0.5f)
                    position[axis] = contentPosition()[axis] + offset[axis];
                mVelocity[axis] = speed;
            } else if (mInertia) {
                mVelocity[axis] *= std::pow(mDecelerationRate, dt);
                if (std::abs(mVelocity[axis]) < 1) mVelocity[axis] = 0;
                position[axis] += mVelocity[axis] * dt;
            } else {
                mVelocity[axis] = 0;
            }
        }
        if (mMovementType == MovementType::Clamped) position += offsetFor(position - contentPosition());
        setContentPosition(position);
    }
    position = contentPosition();
    if (mDragging && mInertia && mHasPrev && dt > 0) {
        const Vec2 fresh = (position - mPrevPosition) / dt;
        mVelocity += (fresh - mVelocity) * std::min(1.f, dt * 10);
    }
    if (!mHasPrev || position != mPrevPosition) {
        const bool moved = mHasPrev;
        mPrevPosition = position;
        mHasPrev = true;
        if (moved) onValueChanged(normalizedPosition());
    }
}

}  // namespace engine
