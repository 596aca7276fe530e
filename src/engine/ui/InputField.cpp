/*
 * Keeps a line of UTF-8 text and edits it at its end, one whole code point at a time. Typed input
 * is filtered by content type and then handed to setText, as is the result of backspace, so limit,
 * display and change signal are handled in one place. Focus lives in the UI system, not in the
 * field, and both the end of an edit and the caret depend on holding it.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Counts the bytes that are not continuation bytes (10xxxxxx), so "é", two bytes long, counts as
// one.
int countCodepoints(std::string_view s) {
    int n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

/// The byte length of the UTF-8 sequence that starts with `lead`.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte counts as one byte, so loops that step by this length still
    // advance.
    return 1;
}

char32_t decode(std::string_view s) {
    const auto c = static_cast<unsigned char>(s[0]);
    if (s.size() == 1) return c;
    // The mask strips the length bits of the lead byte: for C3 A9 it is 0x1F, leaving 3, and (3 <<
    // 6) | 0x29 gives 0xE9.
    char32_t cp = c & (0x7F >> s.size());
    for (size_t i = 1; i < s.size(); ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool InputField::accepts(ContentType type, std::string_view current, char32_t c) {
    if (c < 0x20 || c == 0x7F) return false;
    switch (type) {
        case ContentType::Integer:
            // New text goes in at the end, so a minus can only lead while `current` is still
            // empty.
            return isDigit(c) || (c == '-' && current.empty());
        case ContentType::Decimal:
            return isDigit(c) || (c == '-' && current.empty()) ||
                   (c == '.' && current.find('.') == std::string_view::npos);
        case ContentType::Alphanumeric:
            return isDigit(c) || isAsciiLetter(c);
        case ContentType::Name:
            return isAsciiLetter(c) || c >= 0x80 || (c == ' ' && !current.empty());
        case ContentType::Email:
            return c != ' ';
        case ContentType::Standard:
        case ContentType::Password:
            return true;
    }
    return true;
}

void InputField::awake() { transform().makeRect(); }

void InputField::onDisable() { endEdit(); }

bool InputField::isFocused() const {
    const UiSystem* ui = UiSystem::find(world());
    return ui && ui->focused() == this;
}

void InputField::focus() {
    if (!mInteractable || !isActiveAndEnabled()) return;
    UiSystem::of(world()).focus(this);
}

// Does nothing without the focus, so disabling an idle field reports no edit. The focus is given
// up before listeners run.
void InputField::endEdit() {
    UiSystem* ui = UiSystem::find(world());
    if (!ui || ui->focused() != this) return;
    ui->focus(nullptr);
    onEndEdit(mText);
}

void InputField::onPointerDown(const PointerEvent&) { focus(); }

void InputField::setText(std::string text) {
    // The limit counts code points but the cut is in bytes: "héllo" with a limit of 3 keeps 4
    // bytes, "hél".
    if (mCharacterLimit > 0 && countCodepoints(text) > mCharacterLimit) {
        size_t i = 0;
        for (int n = 0; i < text.size() && n < mCharacterLimit; ++n)
            i += sequenceLength(static_cast<unsigned char>(text[i]));
        text.resize(std::min(i, text.size()));
    }
    // Unchanged text stops here, with no signal.
    if (text == mText) return;
    mText = std::move(text);
    refresh();
    onValueChanged(mText);
}

void InputField::type(std::string_view utf8) {
    std::string next = mText;
    for (size_t i = 0; i < utf8.size();) {
        const size_t len = std::min(sequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const std::string_view one = utf8.substr(i, len);
        i += len;
        if (mCharacterLimit > 0 && countCodepoints(next) >= mCharacterLimit) break;
        // Each code point is tested against the text built so far: "1.2.3" typed into an empty
        // decimal field becomes "1.23", reported as one change.
        if (accepts(mContentType, next, decode(one))) next += one;
    }
    setText(std::move(next));
}

void InputField::backspace() {
    if (mText.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a multi-byte character goes as a
    // whole.
    size_t end = mText.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(mText[end]) & 0xC0) == 0x80) --end;
    setText(mText.substr(0, end));
}

void InputField::refresh() {
    if (Text* t = mTextComponent.tryGet()) {
        t->setRichText(false);  // what is typed is shown as typed
        // Only the display is masked, with one star per code point; mText and the signals keep the
        // real text.
        t->setText(mContentType == ContentType::Password
                       ? std::string(static_cast<size_t>(countCodepoints(mText)), '*')
                       : mText);
    }
    if (Object* p = mPlaceholder.tryGet()) p->setActive(mText.empty());
}

void InputField::draw(DrawContext& context) {
    Text* t = mTextComponent.tryGet();
    if (!t || !isFocused()) return;
    // The caret blinks twice a second.
    if (std::fmod(world().clock().unscaledTime, 1.0) >= 0.5) return;
    const Vec2 end = t->endOfText();
    const float h = uifont::lineHeight({uifont::Family::Body, false, t->effectiveFontSize()});
    const float asc = uifont::ascent({uifont::Family::Body, false, t->effectiveFontSize()});
    const Affine m = t->transform().worldMatrix();
    // A bar 2 units wide, 1 unit past the text and one line high, in the text's local space. The
    // text's world matrix then carries its corners along with any rotation or scale.
    const Vec2 lo{end.x + 1, end.y + asc - h}, hi{end.x + 3, end.y + asc};
    Vertex corners[4];
    const Vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = m.apply({local[i].x, local[i].y, 0});
        corners[i] = {{p.x, p.y}, mCaretColor, {0, 0}};
    }
    context.quad(nullptr, corners);
}

}  // namespace engine
