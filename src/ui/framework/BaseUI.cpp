/*
 * Draws short notices on a caller's canvas, fades whole view trees out and hands over to the view
 * switcher. Each notice is built by `makeNotice`, given one size for text and background, placed
 * relative to the canvas centre and then left to tweens. The fade's completion callback ends in
 * `exitToast`, which destroys the object, so no notice needs tracking after the call returns.
 * `fadeOutTree` and `loadQueuedView` serve a leaving view: the first reports when the fade is
 * over, the second lets just one load through.
 */
#include "ui/framework/BaseUI.h"

#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIManager.h"

namespace zefUI {
namespace {

constexpr float kRiseTime = 1.0f;
// Counted from the start, not from the end of the rise: the notice stops moving at 1.0 s and
// stands still for 0.5 s before it fades.
constexpr float kFadeDelay = 1.5f;
constexpr float kFadeTime = 0.6f;

// Plain pointers for use while the notice is being set up; the tween callbacks keep `Ref`s
// instead. `background` stays null for a toast of text alone.
struct Notice {
    engine::Object* text = nullptr;
    engine::Object* background = nullptr;
};

// The rectangle has to exist before `setSize` writes its `sizeDelta`.
engine::Object* makeElement(engine::World& world, const char* name, engine::Object& canvas) {
    engine::Object* o = world.create(name, &canvas);
    o->transform().makeRect();
    return o;
}

/// Both objects made and filled, the background parented first so the text draws above it.
Notice makeNotice(engine::World& world, engine::Object& canvas, const std::string& message,
                  engine::Color color, const std::string* bgPath, int fontSize) {
    Notice n;
    if (bgPath) {
        n.background = makeElement(world, "toastbg", canvas);
        auto* bg = n.background->addComponent<engine::Image>();
        bg->setSprite(*bgPath);
        bg->setImageType(engine::ImageType::Sliced);  // keeps the picture's rim at any width
    }
    n.text = makeElement(world, "toastText", canvas);
    auto* text = n.text->addComponent<engine::Text>();
    text->setFontSize(fontSize);
    text->setColor(color);
    text->setAlignment(engine::TextAnchor::Center);
    text->setWrap(false);
    text->setRaycastTarget(false);
    text->setText(message);
    // With raycasts off on both graphics, a notice does not catch touches meant for the controls
    // beneath it.
    if (n.background) n.background->getComponent<engine::Image>()->setRaycastTarget(false);
    return n;
}

// Text and background share one size, so the 10 added by the callers leaves a margin of 5 on
// either side of the centred text.
void setSize(const Notice& n, engine::Vec2 size) {
    n.text->transform().rect().sizeDelta = size;
    if (n.background) n.background->transform().rect().sizeDelta = size;
}

}  // namespace

void BaseUI::ShowToast(engine::Object& canvas, const std::string& text, engine::Color color,
                       const std::string& bgPath, int fontSize) {
    ShowToast(canvas, text, color, bgPath, fontSize, {kToastStart, kToastEnd});
}

void BaseUI::ShowToast(engine::Object& canvas, const std::string& text, engine::Color color,
                       const std::string& bgPath, int fontSize, engine::Vec2 rise) {
    Notice n = makeNotice(world(), canvas, text, color, &bgPath, fontSize);
    const float w = n.text->getComponent<engine::Text>()->preferredWidth() + 10;
    setSize(n, {w, static_cast<float>(fontSize) + 10});  // the font size, not the measured height
    // Positions count from the canvas centre, which puts the bottom edge at -h / 2. On a canvas
    // 720 high the usual path 200 to 400 runs from y = -160 to y = 40.
    const float h = canvas.transform().rectSize().y;
    for (engine::Object* o : {n.text, n.background}) {
        o->transform().setLocalPosition({0, -h / 2 + rise.x, 0});
        engine::Tween::localMoveY(*o, -h / 2 + rise.y, kRiseTime);
        auto* graphic = o->getComponent<engine::Graphic>();
        // Text and background each fade and get destroyed on their own. The `Ref` gives null if
        // the object went earlier, and `exitToast` ignores that.
        engine::Tween::fade(*graphic, 0, kFadeTime)
            .setDelay(kFadeDelay)
            .onComplete([this, go = engine::Ref<engine::Object>(o)] { exitToast(go.tryGet()); });
        o->transform().setLocalScale({1, 1, 1});
    }
}

void BaseUI::ShowToast(engine::Object& canvas, const std::string& text, engine::Color color, int fontSize) {
    Notice n = makeNotice(world(), canvas, text, color, nullptr, fontSize);
    const float w = n.text->getComponent<engine::Text>()->preferredWidth() + 10;
    setSize(n, {w, static_cast<float>(fontSize) + 10});
    const float h = canvas.transform().rectSize().y;
    n.text->transform().setLocalPosition({0, -h / 2 + kToastStart, 0});
    engine::Tween::localMoveY(*n.text, -h / 2 + kToastEnd, kRiseTime);
    engine::Tween::fade(*n.text->getComponent<engine::Text>(), 0, kFadeTime)
        .setDelay(kFadeDelay)
        .onComplete([this, go = engine::Ref<engine::Object>(n.text)] { exitToast(go.tryGet()); });
}

void BaseUI::ShowTopMsg(engine::Object& canvas, const std::string& text, engine::Color color,
                        const std::string& bgPath, int fontSize) {
    Notice n = makeNotice(world(), canvas, text, color, &bgPath, fontSize);
    auto* label = n.text->getComponent<engine::Text>();
    const float w = label->preferredWidth() + 10;
    n.text->transform().rect().sizeDelta = {w, 1000};  // measure the height at the final width
    const float textHeight = label->preferredHeight() + 10;
    setSize(n, {w, textHeight});
    const float h = canvas.transform().rectSize().y;
    for (engine::Object* o : {n.text, n.background}) {
        // Starts just outside the top edge and ends flush with it: with h = 720 and r = 40 the
        // centre moves from 380 to 340, so the upper edge stops at 360.
        const float r = o->transform().rectSize().y;
        o->transform().setLocalPosition({0, h / 2 + r / 2, 0});
        engine::Tween::localMoveY(*o, h / 2 - r / 2, kRiseTime);
        engine::Tween::fade(*o->getComponent<engine::Graphic>(), 0, kFadeTime)
            .setDelay(kFadeDelay)
            .onComplete([this, go = engine::Ref<engine::Object>(o)] { exitToast(go.tryGet()); });
    }
}

void BaseUI::exitToast(engine::Object* object) {
    if (object) world().destroy(object);
}

void BaseUI::fadeOutTree(engine::Object* root, float seconds, std::string_view endPart,
                         std::function<void()> done, Rigs rigs) {
    bool ends = false;
    std::vector<engine::Object*> stack{root};
    while (!stack.empty()) {
        engine::Object* o = stack.back();
        stack.pop_back();
        if (!o) continue;
        // A rig that also carries an image or text is not switched off but fades like any other
        // graphic. One that is switched off takes its children with it, so they are not visited.
        if (rigs == Rigs::GoAtOnce && !o->getComponent<engine::Image>() && !o->getComponent<engine::Text>() &&
            o->getComponent<engine::SkeletonGraphic>()) {
            o->setActive(false);
            continue;
        }
        engine::Graphic* g = o->getComponent<engine::Image>();
        const bool picture = g != nullptr;
        // The text is looked up only when there is no image, so an object holding both fades its
        // image alone.
        if (!g) g = o->getComponent<engine::Text>();
        if (g) {
            engine::Tween fade = engine::Tween::fade(*g, 0, seconds);
            // `ends` lets the first match alone carry `done`; later pictures of the same name just
            // fade. `done` is copied here, and the timer at the end is skipped.
            if (picture && !ends && !endPart.empty() && o->name() == endPart) {
                ends = true;
                fade.linkTo(*this).onComplete(done);
            }
        }
        const auto& children = o->children();
        // Pushed in reverse so that the first child is popped first. The walk thus follows
        // hierarchy order, which decides which picture counts as the first named `endPart`.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
    }
    if (!ends) engine::Tween::delay(seconds).linkTo(*this).onComplete(std::move(done));
}

void BaseUI::loadQueuedView(zefCommon::ui_view back) {
    if (mViewLoaded) return;
    // Set before the lookup, so a call that finds no switcher uses up the one load too.
    mViewLoaded = true;
    UIManager* switcher = UIManager::find(world());
    if (!switcher) return;
    switcher->loadView();
    // Queued after the load, as `back` would otherwise replace the view that is about to be
    // loaded.
    if (back != zefCommon::ui_view_none) switcher->setNextView(back);
}

}  // namespace zefUI
