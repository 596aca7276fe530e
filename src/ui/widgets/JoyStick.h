#pragma once
// The match HUD's stick: a round base (this element) and a knob that follows the finger inside it. It is
// the engine's stick underneath, so it also answers its keys and a direction fed by the game (the mouse
// held on the field), and the UI system steps it. On top it reports what the hand did through three
// events: pressed, moved and released. A finger's press may show the knob outside the radius until the
// first drag brings it in; the drags report the moves, and a finger's up always reports a release. Keys
// and a fed direction press, move every frame they hold, and release like a finger.

#include "engine/base/Ref.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Signal.h"

namespace zefCommon {
using stickOnActive = engine::Signal<>;
using stickMove = engine::Signal<engine::Vec2>;
using stickOnDisActive = engine::Signal<>;
}  // namespace zefCommon

namespace zefUI {

class JoyStick : public engine::Joystick {
public:
    static void describe(engine::Type<JoyStick>& type);

    bool isActive() const { return mIsActive; }
    void setActive(bool active) { mIsActive = active; }
    /// The knob's distance from the centre: beyond the radius only between a press and its first drag.
    float getLength() const { return mLen; }
    /// How far a drag may take the knob, fixed when the stick starts.
    float Radius() const { return mRadius; }
    /// Half the knob's width.
    float getPointRadius() const;
    /// The current direction, of length 1, or (0, 0).
    engine::Vec2 dir() const { return m_dir; }
    engine::Object* knob() const { return mStick.tryGet(); }
    void setKnob(engine::Object* knob);
    /// Re-centres the knob; reports the release only when the stick was held.
    void DisActive();

    zefCommon::stickOnActive onActive;
    // Hides the engine stick's every-frame report: this one follows the drags (and held keys).
    zefCommon::stickMove onMove;
    zefCommon::stickOnDisActive onDisActive;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    void pressed();
    void stepped();
    void released();
    void placeKnob(engine::Vec2 p);
    engine::Vec2 centre() const;

    engine::Ref<engine::Object> mStick;
    float mRadius = 0;
    engine::Vec2 m_dir{0, 0};
    bool mIsActive = false;
    float mLen = 0;
    engine::Vec2 mBasePos{0, 0};

    // The finger that holds the stick (-1 for none, or keys and a fed direction), where it pressed, and
    // whether it has dragged since.
    int mFinger = -1;
    engine::Vec2 mPressAt{0, 0};
    bool mDragged = false;
    // Set while a press goes down, so the engine stick's start is known for a finger's.
    const engine::PointerEvent* mPress = nullptr;
};

}  // namespace zefUI
