/*
 * Turns pointer and key presses into a look and a click, and reads, writes and copies the bindings
 * that a click calls. Presses, releases and enabling change mPressCount, mKeyHeld or mInteractable
 * and then call showLook, which works out tint, sprite and scale from that state. A pointer click
 * and a key release both end in click(), which messages the bound objects first and then raises
 * onClick. Binding targets are found by a step deferred through the load context, after the text
 * has been parsed.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

bool isName(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

}  // namespace

// Splits the text from the outside in: path, then argument, then method. "@Panel:show(2)" gives
// path "Panel", argument "2" and method "show". The path goes first, so a bracket inside it is not
// taken for the argument's.
bool FieldCodec<ButtonBinding>::fromText(ButtonBinding& f, std::string_view t, LoadContext& ctx,
                                         std::string& err) {
    f = ButtonBinding{};
    std::string path;
    if (!t.empty() && t.front() == '@') {
        const size_t colon = t.find(':');
        if (colon == std::string_view::npos) {
            err = "a binding to another object is written @path:method";
            return false;
        }
        path = std::string(t.substr(1, colon - 1));
        t = t.substr(colon + 1);
    }
    if (const size_t open = t.find('('); open != std::string_view::npos) {
        if (t.back() != ')') {
            err = "a binding's argument is closed by )";
            return false;
        }
        // Runs from the first ( to the final ), so inner brackets stay in the argument. "show()"
        // gives an empty argument with hasArgument set, which is not the same as "show".
        f.argument = std::string(t.substr(open + 1, t.size() - open - 2));
        f.hasArgument = true;
        t = t.substr(0, open);
    }
    if (!isName(t)) {
        err = "a binding names a method: letters, digits and _";
        return false;
    }
    f.method = std::string(t);
    // The lookup runs later and writes through a reference, so f and ctx must stay where they are
    // until then; the path is captured by value because the local ends here.
    ctx.later([&f, &ctx, path](std::string& error) {
        Object* o = ctx.findByPath(path);
        if (!o) {
            error = "no object at @" + path;
            return false;
        }
        f.target = Ref<Object>(o);
        return true;
    });
    return true;
}

std::string FieldCodec<ButtonBinding>::toText(const ButtonBinding& f) {
    std::string out;
    if (const Object* o = f.target.tryGet()) out = "@" + describeObjectPath(o) + ":";
    out += f.method;
    if (f.hasArgument) out += "(" + f.argument + ")";
    return out;
}

void FieldCodec<ButtonBinding>::copy(const ButtonBinding& from, ButtonBinding& to, const Remap& remap) {
    to = from;
    Object* target = from.target.tryGet();
    // The plain copy above still points at the source's target. A target that is gone becomes an
    // empty Ref, so the remap is not asked about null.
    to.target = target ? Ref<Object>(remap.map(target)) : Ref<Object>();
}

void Button::onEnable() {
    UiSystem::of(world()).add(*this);
    showLook();
}

void Button::onDisable() {
    // The release may come while the button is off, so the press is forgotten here; showLook then
    // also undoes the dip.
    mPressCount = 0;
    mKeyHeld = false;
    showLook();
}

void Button::setInteractable(bool on) {
    if (on == mInteractable) return;
    mInteractable = on;
    if (!on) {
        // With the key no longer held, a later keyUp returns early and does not click.
        mPressCount = 0;
        mKeyHeld = false;
    }
    showLook();
}

Graphic* Button::target() const {
    if (Graphic* g = mTargetGraphic.tryGet()) return g;
    return getComponent<Graphic>();
}

// Safe to repeat: it sets the look from the current state, and dip ignores a call that changes
// nothing. Sprites are touched only when a pressed or disabled one is set.
void Button::showLook() {
    const bool pressed = isPressed() && isActiveAndEnabled();
    if (Graphic* g = target()) {
        g->setTint(!mInteractable ? mDisabledColor : pressed ? mPressedColor : mNormalColor);
        if (auto* image = dynamic_cast<Image*>(g);
            image && !(mPressedSprite.empty() && mDisabledSprite.empty())) {
            // Remembered once, before the first swap; read any later, it could be the pressed or
            // disabled sprite.
            if (!mNormalSpriteKnown) {
                mNormalSprite = image->sprite();
                mNormalSpriteKnown = true;
            }
            const std::string* look = &mNormalSprite;
            if (!mInteractable && !mDisabledSprite.empty()) look = &mDisabledSprite;
            if (mInteractable && pressed && !mPressedSprite.empty()) look = &mPressedSprite;
            image->setSprite(*look);
        }
    }
    dip(pressed && mInteractable);
}

// mDipped pairs each shrink with one growth: at 0.95 a scale of 2 goes to 1.9 and back to 2. A
// pressed scale of zero or less turns the dip off, which also keeps the division valid.
void Button::dip(bool down) {
    if (down == mDipped || mPressedScale <= 0) return;
    mDipped = down;
    const float k = down ? mPressedScale : 1 / mPressedScale;  // relative, so a running scale tween survives
    const Vec3 s = transform().localScale();
    transform().setLocalScale({s.x * k, s.y * k, s.z});
}

void Button::click() {
    if (!mInteractable || !isActiveAndEnabled()) return;
    const std::vector<ButtonBinding> bindings = mBindings;  // a handler may change them
    for (const ButtonBinding& b : bindings) {
        Object* target = b.target.tryGet();
        if (!target) {
            log::warn("button {}: the object for {} is gone", describeObjectPath(&object()), b.method);
            continue;
        }
        // Checked before sending so that a misspelt method is logged; the remaining bindings still
        // run.
        const bool heard =
            std::any_of(target->components().begin(), target->components().end(),
                        [&](const auto& c) { return c->type().findMethod(b.method) != nullptr; });
        if (!heard) {
            log::error("button {}: {} has no method {}", describeObjectPath(&object()),
                       describeObjectPath(target), b.method);
            continue;
        }
        target->sendMessage(b.method, b.hasArgument ? Value(b.argument) : Value());
    }
    onClick();
}

void Button::onPointerDown(const PointerEvent&) {
    if (!mInteractable) return;
    ++mPressCount;
    showLook();
}

void Button::onPointerUp(const PointerEvent&) {
    // The count may have been reset while a finger was down. Without the test its release would
    // give -1, and the next press would only reach 0 and not show.
    if (mPressCount > 0) --mPressCount;
    showLook();
}

void Button::onPointerClick(const PointerEvent&) { click(); }

void Button::keyDown() {
    if (!mInteractable) return;
    mKeyHeld = true;
    showLook();
}

void Button::keyUp(bool stillReachable) {
    if (!mKeyHeld) return;
    // Released before the click, so handlers already see the button up. An unreachable button is
    // released without clicking.
    mKeyHeld = false;
    showLook();
    if (stillReachable) click();
}

}  // namespace engine
