#pragma once
// A stick drawn by the UI for the match HUD: a round base (this element) and a knob that follows the
// finger inside it. Not the engine's Joystick: this one reports exactly what the finger did (a press
// may stand outside the radius until the first drag) and answers no keys.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Signal.h"

namespace engine {
class Object;
}

namespace zefCommon {
using stickOnActive = engine::Signal<>;
using stickMove = engine::Signal<engine::Vec2>;
using stickOnDisActive = engine::Signal<>;
}  // namespace zefCommon

namespace zefUI {

class JoyStick : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::PointerUpHandler {
public:
    static void describe(engine::Type<JoyStick>& type);

    bool isActive() const { return mIsActive; }
    void setActive(bool active) { mIsActive = active; }
    float getLength() const { return mLen; }
    float Radius() const { return mRadius; }
    float getPointRadius() const;
    engine::Vec2 direction() const { return m_dir; }
    engine::Object* knob() const { return mStick.tryGet(); }
    void setKnob(engine::Object* knob);
    /// Re-centres the knob; reports the release only when the stick was held.
    void DisActive();

    zefCommon::stickOnActive onActive;
    zefCommon::stickMove onMove;
    zefCommon::stickOnDisActive onDisActive;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onBeginDrag(const engine::PointerEvent&) override {}
    void onDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

protected:
    void start() override;
    void onDisable() override;

private:
    void placeKnob(engine::Vec2 p);

    engine::Ref<engine::Object> mStick;
    float mRadius = 0;
    engine::Vec2 m_dir{0, 0};
    bool mIsActive = false;
    float mLen = 0;
    engine::Vec2 mBasePos{0, 0};
};

}  // namespace zefUI
