#include "ui/widgets/JoyStick.h"

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"
#include "engine/ui/RectUtil.h"

namespace zefUI {

void JoyStick::describe(engine::Type<JoyStick>& type) {
    type.base<engine::Joystick>()
        .field("mStick", &JoyStick::mStick)
        .method("DisActive", &JoyStick::DisActive);
}

namespace {

engine::Vec2 normalised(engine::Vec2 p) {
    const float len = glm::length(p);
    return len > 0 ? p / len : engine::Vec2{0, 0};
}

}  // namespace

void JoyStick::setKnob(engine::Object* knob) {
    mStick = engine::Ref<engine::Object>(knob);
    setThumb(knob);
}

void JoyStick::awake() {
    engine::Joystick::awake();
    // The knob may be named either way in a view; both names mean the one thumb.
    if (mStick)
        setThumb(mStick.tryGet());
    else
        mStick = engine::Ref<engine::Object>(thumb());
    engine::Joystick::onMoveStart.add(*this, [this] { pressed(); });
    engine::Joystick::onMove.add(*this, [this](engine::Vec2) { stepped(); });
    engine::Joystick::onRelease.add(*this, [this] { released(); });
}

void JoyStick::start() {
    mBasePos = transform().rect().anchoredPosition;
    mRadius = radius();
    m_dir = {0, 0};
    mLen = 0;
    mIsActive = false;
}

float JoyStick::getPointRadius() const {
    engine::Object* k = mStick.tryGet();
    return k && k->transform().hasRect() ? k->transform().rect().sizeDelta.x / 2 : 0;
}

engine::Vec2 JoyStick::centre() const { return (transform().rectMin() + transform().rectMax()) * 0.5f; }

void JoyStick::placeKnob(engine::Vec2 p) {
    if (engine::Object* k = mStick.tryGet()) {
        const engine::Vec2 at = centre() + p;
        k->transform().setLocalPosition({at.x, at.y, k->transform().localPosition().z});
    }
}

void JoyStick::onPointerDown(const engine::PointerEvent& event) {
    mPress = &event;
    engine::Joystick::onPointerDown(event);  // takes the finger when nothing else has it
    mPress = nullptr;
}

void JoyStick::pressed() {
    if (mPress) {
        // A finger: the knob shows where it pressed, not clamped; the first drag brings it inside.
        engine::Vec2 local{0, 0};
        engine::Vec2 p{0, 0};
        if (engine::screenPointToLocal(transform(), mPress->position, local)) p = local - centre();
        mFinger = mPress->pointerId;
        mPressAt = p;
        mDragged = false;
        placeKnob(p);
        m_dir = normalised(p);
        mLen = glm::length(p);
    } else {
        // Keys or a fed direction: the engine stick has put the knob on the rim.
        m_dir = normalised(direction());
        mLen = displacement();
    }
    mIsActive = true;
    onActive();
}

void JoyStick::stepped() {
    if (mFinger < 0) {
        m_dir = normalised(direction());
        mLen = displacement();
        onMove(m_dir);
    } else if (!mDragged) {
        placeKnob(mPressAt);  // the engine stick follows the finger; the press point holds until a drag
    }
}

void JoyStick::onDrag(const engine::PointerEvent& event) {
    if (mFinger < 0 || event.pointerId != mFinger) return;  // only the finger that holds it steers it
    mDragged = true;
    engine::Vec2 local;
    if (engine::screenPointToLocal(transform(), event.position, local)) {
        engine::Vec2 p = local - centre();
        if (glm::length(p) > mRadius) p = normalised(p) * mRadius;
        placeKnob(p);
        m_dir = normalised(p);
        mLen = glm::length(p);
    } else {
        m_dir = {0, 0};
        mLen = 0;
    }
    onMove(m_dir);
}

void JoyStick::onPointerUp(const engine::PointerEvent& event) {
    if (mFinger >= 0 && event.pointerId == mFinger) {
        engine::Joystick::onPointerUp(event);  // its release report arrives in released()
        return;
    }
    // An up whose press the stick did not keep (it was let go meanwhile): still a release, unless
    // something else holds the stick now.
    if (touched()) return;
    placeKnob({0, 0});
    m_dir = {0, 0};
    mLen = 0;
    onDisActive();
    mIsActive = false;
}

void JoyStick::released() {
    mFinger = -1;
    mDragged = false;
    placeKnob({0, 0});
    m_dir = {0, 0};
    mLen = 0;
    if (mIsActive) onDisActive();
    mIsActive = false;
}

void JoyStick::DisActive() {
    if (!mStick) return;
    if (touched()) {
        release();  // reported through released()
        return;
    }
    placeKnob({0, 0});
    m_dir = {0, 0};
    mLen = 0;
    if (mIsActive) onDisActive();
    mIsActive = false;
}

void JoyStick::onDisable() {
    engine::Joystick::onDisable();
    DisActive();
}

}  // namespace zefUI
