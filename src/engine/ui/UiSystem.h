#pragma once
// Runs the UI's input in the frame's input phase: presses, drags, releases, hover, the wheel, button
// keys, typed text and the sticks. Made for a world when its first event system, button or stick
// wakes.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

class World;
class Object;
class Graphic;
class EventSystem;
class Button;
class Joystick;
class InputField;
class Input;

class UiSystem {
public:
    explicit UiSystem(World& world) : mWorld(world) {}

    /// The world's UI system, made and hooked into the input phase on first use.
    static UiSystem& of(World& world);
    static UiSystem* find(const World& world);

    /// Whether input flows: some active object named "EventSystem" carries an enabled EventSystem.
    bool inputFlows() const;
    /// The topmost raycast target at the screen point, over all root canvases; nullptr for none.
    Graphic* raycast(Vec2 screenPoint) const;
    /// Whether a press at the control's centre would reach it (it is shown, and nothing covers it).
    bool reachable(const Object& control) const;
    /// Whether a press of the key goes to a button: one took it in this frame's input phase, or one
    /// bound to it is shown, usable and not covered while input flows. A dialog's close button takes
    /// Escape, so the back key means no more.
    bool answersKey(std::string_view key) const;
    /// Whether the pointer's current press was taken by the UI (false: it pressed the field).
    bool pointerOverUi(int pointerId) const;
    /// An input field has the focus: the platform should deliver typed text.
    bool wantsText() const { return focused() != nullptr; }
    InputField* focused() const { return mFocused.tryGet(); }
    void focus(InputField* field);

    void add(EventSystem& system);
    void add(Button& button);
    void add(Joystick& stick);

    void step();

private:
    struct Press {
        Vec2 position{0, 0}, pressPosition{0, 0};
        Ref<Object> hit;          // what the press landed on
        Ref<Object> pressTarget;  // takes down, up and click
        Ref<Object> clickTarget;  // where a click must land again at release
        Ref<Object> dragTarget;   // takes the drags
        bool dragging = false;
        bool eligibleForClick = false;
        bool overUi = false;
    };

    void pointerPressed(int id, Vec2 position);
    void pointerMoved(int id, Vec2 position);
    void pointerReleased(int id, Vec2 position, bool cancelled);
    void cancelAll();
    void updateHover(const Input& input);
    void scrollWheel(const Input& input);
    void pressButtonKeys(const Input& input);
    void typeText(const Input& input);
    void stepSticks(const Input* input, bool flows);
    float dragThreshold() const;

    World& mWorld;
    std::vector<Ref<EventSystem>> mSystems;
    std::vector<Ref<Button>> mButtons;
    std::vector<Ref<Joystick>> mSticks;
    std::map<int, Press> mPresses;
    std::vector<Ref<Object>> mHovered;  // the hovered object and its parents, deepest first
    Ref<InputField> mFocused;
    std::vector<std::string> mKeysTaken;  // keys that went down on a button this frame
};

}  // namespace engine
