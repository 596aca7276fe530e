#pragma once
// A control that is pressed and released. It dips while pressed and greys out while not interactable.
// On a click it calls its bindings (each "method", "@path:method" or either with "(argument)", the
// path below the prefab's root, the root itself when none is given) and then the code's handlers.
// Its key presses it as a finger would: not while it is hidden, disabled or covered.

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Signal.h"

namespace engine {

/// One prefab binding of a button: a method called by name on an object.
struct ButtonBinding {
    Ref<Object> target;
    std::string method;
    std::string argument;
    bool hasArgument = false;
};

template <>
struct FieldCodec<ButtonBinding> {
    static bool fromText(ButtonBinding& f, std::string_view t, LoadContext& ctx, std::string& err);
    static std::string toText(const ButtonBinding& f);
    static void copy(const ButtonBinding& from, ButtonBinding& to, const Remap& remap);
    static bool assign(ButtonBinding&, const Value&) { return false; }
};

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
public:
    static void describe(Type<Button>& type) {
        type.field("interactable", &Button::mInteractable)
            .field("onClick", &Button::mBindings)
            .field("key", &Button::mKey)
            .field("targetGraphic", &Button::mTargetGraphic)
            .field("normalColor", &Button::mNormalColor)
            .field("pressedColor", &Button::mPressedColor)
            .field("disabledColor", &Button::mDisabledColor)
            .field("pressedSprite", &Button::mPressedSprite)
            .field("disabledSprite", &Button::mDisabledSprite)
            .field("pressedScale", &Button::mPressedScale)
            .method("setInteractable", &Button::setInteractable)
            .method("click", &Button::click);
    }

    bool interactable() const { return mInteractable; }
    void setInteractable(bool on);
    /// The keyboard key (scancode name, "Return") that presses the button.
    const std::string& key() const { return mKey; }
    void setKey(std::string key) { mKey = std::move(key); }
    bool isPressed() const { return mPressCount > 0 || mKeyHeld; }
    const std::vector<ButtonBinding>& bindings() const { return mBindings; }

    /// Runs the bindings and the handlers, as a click does (when interactable).
    void click();
    Signal<> onClick;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

    // The UI system's key handling.
    void keyDown();
    void keyUp(bool stillReachable);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Graphic* target() const;
    void showLook();
    void dip(bool down);

    bool mInteractable = true;
    std::vector<ButtonBinding> mBindings;
    std::string mKey;
    Ref<Graphic> mTargetGraphic;
    Color mNormalColor{1, 1, 1, 1};
    Color mPressedColor{0.8f, 0.8f, 0.8f, 1};
    Color mDisabledColor{0.55f, 0.55f, 0.55f, 0.6f};
    std::string mPressedSprite, mDisabledSprite;
    float mPressedScale = 0.95f;

    int mPressCount = 0;  // fingers on it
    bool mKeyHeld = false;
    bool mDipped = false;
    std::string mNormalSprite;
    bool mNormalSpriteKnown = false;
};

}  // namespace engine
