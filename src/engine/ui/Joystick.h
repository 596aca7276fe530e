#pragma once
// An on-screen stick: the element (its background) takes a finger, and a thumb follows it inside a
// radius. While held it reports a move every frame; it starts on the press and ends on the release.
// Several sticks work at once, one finger each. On a desktop a stick also answers keys (WASD or the
// arrows) and a direction fed by the game (the mouse held on the field), both only while the stick
// could be touched: shown, enabled and not covered. Hidden and switched off are separate states;
// either one drops the touch and reports the release.

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Signal.h"

namespace engine {

class Input;

class Joystick : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public BeginDragHandler,
                 public DragHandler {
public:
    static void describe(Type<Joystick>& type) {
        type.field("thumb", &Joystick::mThumb)
            .field("radius", &Joystick::mRadius)
            .field("upKeys", &Joystick::mUpKeys)
            .field("downKeys", &Joystick::mDownKeys)
            .field("leftKeys", &Joystick::mLeftKeys)
            .field("rightKeys", &Joystick::mRightKeys)
            .field("hidden", &Joystick::mHidden)
            .method("release", &Joystick::release)
            .method("setHidden", &Joystick::setHidden);
    }

    /// A finger, a key or a fed direction holds the stick.
    bool touched() const { return mSource != Source::None; }
    /// The thumb's offset over the radius: each axis -1 to 1, y up, length at most 1.
    Vec2 direction() const { return mDirection; }
    /// The thumb's distance from the centre, canvas units (the direction's length times the radius).
    float displacement() const;
    /// How far the thumb may leave the centre: the `radius` field, else half the background's width
    /// less half the thumb's.
    float radius() const;
    /// Half the smaller side of the thumb picture.
    float pointRadius() const;

    Object* thumb() const { return mThumb.tryGet(); }
    void setThumb(Object* thumb) { mThumb = Ref<Object>(thumb); }
    /// Keys that hold the stick up, down, left and right (scancode names, "W", "Up").
    void bindKeys(std::vector<std::string> up, std::vector<std::string> down, std::vector<std::string> left,
                  std::vector<std::string> right) {
        mUpKeys = std::move(up);
        mDownKeys = std::move(down);
        mLeftKeys = std::move(left);
        mRightKeys = std::move(right);
    }

    /// Drops the touch in progress and reports the release if the stick was held.
    void release();
    bool isHidden() const { return mHidden; }
    /// A hidden stick is not drawn and takes nothing; it stays enabled.
    void setHidden(bool hidden);

    /// Holds the stick towards `direction` (made unit length) until releaseHold; a finger wins.
    void hold(Vec2 direction);
    void releaseHold();

    Signal<> onMoveStart;
    Signal<Vec2> onMove;
    Signal<> onRelease;

    // The UI system's per-frame step: keys, and the move report of a held stick.
    void step(const Input* input, bool inputFlows);

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    // A stick keeps its drags, so a draggable parent never takes its finger.
    void onBeginDrag(const PointerEvent&) override {}
    void onDrag(const PointerEvent&) override {}

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    enum class Source { None, Touch, Keys, Hold };

    bool usable() const;
    bool keyHeld(const Input& input, const std::vector<std::string>& keys) const;
    void begin(Source source);
    void placeAt(Vec2 offset);  // from the centre, clamped to the radius
    void followFinger(Vec2 screenPoint);
    Vec2 centre() const;

    Ref<Object> mThumb;
    float mRadius = 0;
    std::vector<std::string> mUpKeys, mDownKeys, mLeftKeys, mRightKeys;
    bool mHidden = false;

    Source mSource = Source::None;
    int mPointer = -1;
    Vec2 mDirection{0, 0};
    Vec2 mHoldDirection{0, 0};
};

}  // namespace engine
