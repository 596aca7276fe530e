#pragma once
// Keys, mouse and fingers, as the frame sees them. The window (or the scripted player) feeds events in
// before a step; edges (pressed, released, typed text, wheel) last for that one step.
//
// Positions are design pixels of the 960 x 540 canvas, origin at the bottom left. Keys are named by
// their place on the keyboard (SDL scancode names: "W", "Space", "Escape", "Return", "Left"), so WASD
// works on any layout. The right mouse button is the key "Mouse Right", at the hover position.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {

struct Pointer {
    int id = 0;  // kMouse for the mouse's left button, fingers from 1
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    bool down = false;
    bool pressed = false;   // went down in this step
    bool released = false;  // went up in this step
};

class Input {
public:
    static constexpr int kMouse = 0;
    static constexpr const char* kRightMouseKey = "Mouse Right";

    // Fed by the platform.
    void pointerDown(int id, Vec2 position);
    void pointerMove(int id, Vec2 position);
    void pointerUp(int id, Vec2 position);
    /// The mouse moved with no button held.
    void hover(Vec2 position) { mHover = position; }
    void keyDown(std::string_view key);
    void keyUp(std::string_view key);
    void typeText(std::string_view utf8) { mText += utf8; }
    void wheel(float steps) { mWheel += steps; }
    /// Back to the app (window focus regained, or the app left and resumed): every key and pointer lets go.
    void releaseAll();

    // Read by the frame.
    bool key(std::string_view key) const;
    bool keyPressed(std::string_view key) const;
    bool keyReleased(std::string_view key) const;
    const std::vector<Pointer>& pointers() const { return mPointers; }
    const Pointer* pointer(int id) const;
    Vec2 hoverPosition() const { return mHover; }
    const std::string& typedText() const { return mText; }
    float wheelSteps() const { return mWheel; }

    /// Clears this step's edges and forgets released pointers; the world calls it at the end of a step.
    void endStep();

private:
    struct Key {
        std::string name;
        bool down = false, pressed = false, released = false;
    };
    Key& keyEntry(std::string_view key);
    const Key* findKey(std::string_view key) const;

    std::vector<Pointer> mPointers;
    std::vector<Key> mKeys;
    std::string mText;
    float mWheel = 0;
    Vec2 mHover{0, 0};
};

}  // namespace engine
