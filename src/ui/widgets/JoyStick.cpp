#include "ui/widgets/JoyStick.h"

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"
#include "engine/ui/RectUtil.h"

namespace zefUI {

void JoyStick::describe(engine::Type<JoyStick>& type) {
    type.field("mStick", &JoyStick::mStick).method("DisActive", &JoyStick::DisActive);
}
namespace {

engine::Vec2 normalised(engine::Vec2 p) {
    const float len = glm::length(p);
    return len > 0 ? p / len : engine::Vec2{0, 0};
}

}  // namespace

void JoyStick::setKnob(engine::Object* knob) { mStick = engine::Ref<engine::Object>(knob); }

void JoyStick::start() {
    object().transform().makeRect();
    mBasePos = transform().rect().anchoredPosition;
    const float base = transform().rect().sizeDelta.x / 2;
    mRadius = base - getPointRadius();
    m_dir = {0, 0};
    mLen = 0;
    mIsActive = false;
}

float JoyStick::getPointRadius() const {
    engine::Object* knob = mStick.tryGet();
    return knob && knob->transform().hasRect() ? knob->transform().rect().sizeDelta.x / 2 : 0;
}

void JoyStick::placeKnob(engine::Vec2 p) {
    if (engine::Object* knob = mStick.tryGet()) knob->transform().setLocalPosition({p.x, p.y, 0});
}

void JoyStick::onPointerDown(const engine::PointerEvent& event) {
    engine::Vec2 p{0, 0};
    engine::screenPointToLocal(transform(), event.position, p);
    placeKnob(p);  // not clamped: the first drag brings it inside
    m_dir = normalised(p);
    mLen = glm::length(p);
    mIsActive = true;
    onActive();
}

void JoyStick::onDrag(const engine::PointerEvent& event) {
    engine::Vec2 p;
    if (engine::screenPointToLocal(transform(), event.position, p)) {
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

void JoyStick::onPointerUp(const engine::PointerEvent&) {
    placeKnob({0, 0});
    m_dir = {0, 0};
    mLen = 0;
    onDisActive();
    mIsActive = false;
}

void JoyStick::DisActive() {
    if (!mStick) return;
    placeKnob({0, 0});
    m_dir = {0, 0};
    mLen = 0;
    if (mIsActive) onDisActive();
    mIsActive = false;
}

void JoyStick::onDisable() { DisActive(); }

}  // namespace zefUI
