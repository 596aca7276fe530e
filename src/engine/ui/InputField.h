#pragma once
// A line of text entry: a press gives it the focus, typed text goes in at the end (within its limit
// and content type), Backspace takes the last character, Return or Escape ends the edit.

#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/NamedEnum.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Text.h"

namespace engine {

enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Name, Email, Password };
template <>
struct EnumNames<ContentType> {
    static constexpr std::array kNames{"standard", "integer", "decimal", "alphanumeric",
                                       "name",     "email",   "password"};
};
template <>
struct FieldCodec<ContentType> : NamedEnumCodec<ContentType> {};

class InputField : public Drawable, public PointerDownHandler {
public:
    static void describe(Type<InputField>& type) {
        type.field("textComponent", &InputField::mTextComponent)
            .field("placeholder", &InputField::mPlaceholder)
            .field("text", &InputField::mText)
            .field("characterLimit", &InputField::mCharacterLimit)
            .field("contentType", &InputField::mContentType)
            .field("caretColor", &InputField::mCaretColor)
            .field("interactable", &InputField::mInteractable)
            .method("setText", &InputField::setText);
    }

    bool isUi() const override { return true; }
    void draw(DrawContext& context) override;

    const std::string& text() const { return mText; }
    /// Sets the text as given, cut to the character limit; reports a change.
    void setText(std::string text);
    int characterLimit() const { return mCharacterLimit; }
    void setCharacterLimit(int limit) { mCharacterLimit = limit; }
    ContentType contentType() const { return mContentType; }
    void setContentType(ContentType type) { mContentType = type; }
    bool interactable() const { return mInteractable; }
    void setInteractable(bool on) { mInteractable = on; }

    bool isFocused() const;
    void focus();
    /// Ends the edit and reports it, when focused.
    void endEdit();

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    void onPointerDown(const PointerEvent& event) override;

    // The UI system's typing step, for the focused field.
    void type(std::string_view utf8);
    void backspace();

    /// Whether `codepoint` may go in after `current` for the content type.
    static bool accepts(ContentType type, std::string_view current, char32_t codepoint);

protected:
    void awake() override;
    void start() override { refresh(); }
    void onDisable() override;

private:
    void refresh();

    Ref<Text> mTextComponent;
    Ref<Object> mPlaceholder;
    std::string mText;
    int mCharacterLimit = 0;  // 0: none
    ContentType mContentType = ContentType::Standard;
    Color mCaretColor{1, 1, 1, 1};
    bool mInteractable = true;
};

}  // namespace engine
