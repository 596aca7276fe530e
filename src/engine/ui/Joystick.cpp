/*
 * Turns a finger, held keys or a fed direction into one stick direction, with mSource recording
 * which of them holds the stick. Each way in places the thumb first and then begins the hold;
 * release undoes both and is the common way out. While something holds the stick, step reports the
 * direction once per call.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

Vec2 unitOrZero(Vec2 v) {
    // Tiny vectors become zero, which avoids dividing by a length near 0.
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 1e-6f ? v / len : Vec2{0, 0};
}

}  // namespace

void Joystick::awake() { transform().makeRect(); }

void Joystick::onEnable() { UiSystem::of(world()).add(*this); }

void Joystick::onDisable() { release(); }

float Joystick::radius() const {
    if (mRadius > 0) return mRadius;
    // A background 200 wide with a thumb 80 wide gives 100 - 40 = 60. A thumb as wide as the
    // background leaves 0, so half the background's width is used instead.
    float r = transform().rectSize().x / 2;
    if (const Object* thumb = mThumb.tryGet()) r -= thumb->transform().rectSize().x / 2;
    if (r <= 0) r = transform().rectSize().x / 2;
    // At least 1, because placeAt divides by it.
    return std::max(r, 1.f);
}

float Joystick::pointRadius() const {
    const Object* thumb = mThumb.tryGet();
    if (!thumb) return 0;
    const Vec2 s = thumb->transform().rectSize();
    return std::min(s.x, s.y) / 2;
}

float Joystick::displacement() const {
    return std::sqrt(mDirection.x * mDirection.x + mDirection.y * mDirection.y) * radius();
}

bool Joystick::usable() const { return isActiveAndEnabled() && !mHidden; }

Vec2 Joystick::centre() const { return (transform().rectMin() + transform().rectMax()) * 0.5f; }

void Joystick::placeAt(Vec2 offset) {
    const float r = radius();
    const float len = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // With a radius of 60, an offset of (90, 0) is cut to (60, 0) and gives direction (1, 0); (30,
    // 0) stays and gives (0.5, 0).
    if (len > r) offset *= r / len;
    mDirection = offset / r;
    if (Object* thumb = mThumb.tryGet()) {
        const Vec3 p = thumb->transform().localPosition();
        const Vec2 c = centre() + offset;
        thumb->transform().setLocalPosition({c.x, c.y, p.z});
    }
}

void Joystick::followFinger(Vec2 screenPoint) {
    Vec2 local;
    if (screenPointToLocal(transform(), screenPoint, local)) placeAt(local - centre());
}

// Callers place the thumb beforehand, so onMoveStart listeners already read the new direction.
void Joystick::begin(Source source) {
    mSource = source;
    onMoveStart();
}

void Joystick::release() {
    // Read before the reset, so that releasing an idle stick recentres the thumb without a signal.
    // Listeners run last and see the stick at rest.
    const bool wasHeld = touched();
    mSource = Source::None;
    mPointer = -1;
    mHoldDirection = {0, 0};
    mDirection = {0, 0};
    if (Object* thumb = mThumb.tryGet()) {
        const Vec3 p = thumb->transform().localPosition();
        const Vec2 c = centre();
        thumb->transform().setLocalPosition({c.x, c.y, p.z});
    }
    if (wasHeld) onRelease();
}

void Joystick::setHidden(bool hidden) {
    // Set before the release, so a listener that calls hold from onRelease is refused.
    mHidden = hidden;
    if (hidden) release();
}

void Joystick::onPointerDown(const PointerEvent& e) {
    if (!usable() || mSource == Source::Touch) return;
    // Must come before mPointer is set, since release clears it. Listeners get the old hold's
    // release, then a new start.
    if (mSource != Source::None) release();  // a finger takes over from keys or the mouse
    mPointer = e.pointerId;
    followFinger(e.position);
    begin(Source::Touch);
}

void Joystick::onPointerUp(const PointerEvent& e) {
    if (mSource == Source::Touch && e.pointerId == mPointer) release();
}

void Joystick::hold(Vec2 direction) {
    // A finger or keys already holding the stick outrank a fed direction. Repeated calls only turn
    // the stick; onMoveStart fires once.
    if (!usable() || mSource == Source::Touch || mSource == Source::Keys) return;
    const UiSystem* ui = UiSystem::find(world());
    if (!ui || !ui->inputFlows() || !ui->reachable(object())) return;
    mHoldDirection = unitOrZero(direction);
    placeAt(mHoldDirection * radius());
    if (mSource == Source::None) begin(Source::Hold);
}

void Joystick::releaseHold() {
    if (mSource == Source::Hold) release();
}

bool Joystick::keyHeld(const Input& input, const std::vector<std::string>& keys) const {
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return input.key(k); });
}

void Joystick::step(const Input* input, bool inputFlows) {
    if (!usable()) return;
    if (mSource == Source::Touch) {
        const Pointer* p = input ? input->pointer(mPointer) : nullptr;
        if (!p) {
            release();  // the finger is gone without a release reaching the stick
            return;
        }
        if (p->down) followFinger(p->position);
    } else if (input && (mSource == Source::None || mSource == Source::Keys)) {
        // Opposite keys cancel out, and up with right gives (1, 1), shortened to about (0.71,
        // 0.71). If input is blocked or the stick is covered, the axes stay zero, which ends a
        // hold by keys.
        Vec2 axes{0, 0};
        const UiSystem* ui = UiSystem::find(world());
        if (inputFlows && ui && ui->reachable(object()))
            axes = {static_cast<float>(keyHeld(*input, mRightKeys)) -
                        static_cast<float>(keyHeld(*input, mLeftKeys)),
                    static_cast<float>(keyHeld(*input, mUpKeys)) -
                        static_cast<float>(keyHeld(*input, mDownKeys))};
        if (axes != Vec2{0, 0}) {
            placeAt(unitOrZero(axes) * radius());
            if (mSource == Source::None) begin(Source::Keys);
        } else if (mSource == Source::Keys) {
            release();
        }
    }
    // Checked again because the steps above, or their listeners, may have started or ended the
    // hold.
    if (touched()) onMove(mDirection);
}

}  // namespace engine
