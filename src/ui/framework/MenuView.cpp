/*
 * Runs a menu view's exit and opens its common pop-ups. `leaveTo` queues the target first, then
 * animates, and a single timer calls `exitDone`, which has the switcher load what was queued.
 */
#include "ui/framework/MenuView.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"

namespace zefUI {

void MenuView::describe(engine::Type<MenuView>& type) {
    type.base<BaseUI>()
        .field("mCanvas", &MenuView::mCanvas)
        .field("mExitParts", &MenuView::mExitParts)
        .field("mExitSlide", &MenuView::mExitSlide)
        .method("leaveTo", &MenuView::leaveToId)
        .method("toast", &MenuView::toast)
        .method("openMessage", &MenuView::openMessage)
        .method("openReward", &MenuView::openReward);
}

// Without a canvas the message is dropped.
void MenuView::toast(const std::string& text) {
    if (engine::Object* c = canvas()) ShowToast(*c, text, {1, 1, 1, 1}, kToastBackground, kToastFontSize);
}

void MenuView::openMessage(const std::string& text) {
    playClickSound(world());
    MessageDialog::open(world(), "UITexture/frame/message_bg_1", text);
}

void MenuView::openReward(int count) {
    playClickSound(world());
    DialogGet::open(world(), count);
}

void MenuView::leaveTo(zefCommon::ui_view next) {
    // The flag is never cleared, so the first target wins.
    if (mLeaving) return;
    mLeaving = true;
    UIManager* switcher = UIManager::find(world());
    if (switcher) switcher->setNextView(next);
    if (engine::Object* input = world().find("EventSystem")) input->setActive(false);
    for (const auto& part : mExitParts) {
        engine::Object* o = part.tryGet();
        if (!o) continue;
        // The slide is an offset from where the part stands: with the default (0, -80), a part at
        // (100, 50) ends at (100, -30). Children move along with it, but each graphic below needs
        // its own fade.
        const engine::Vec3 p = o->transform().localPosition();
        engine::Tween::localMove(*o, {p.x + mExitSlide.x, p.y + mExitSlide.y, p.z}, kExitTime);
        for (auto* g : o->getComponentsInChildren<engine::Graphic>()) engine::Tween::fade(*g, 0, kExitTime);
    }
    // One timer ends the exit, however many parts move: the switcher loads once.
    engine::Tween::delay(kExitTime).linkTo(*this).onComplete([this] {
        if (mLoaded) return;
        mLoaded = true;
        exitDone();
    });
}

// An override that does not call this version has to ask the switcher to load by itself, or the
// queued view stays unloaded.
void MenuView::exitDone() {
    if (UIManager* switcher = UIManager::find(world())) switcher->loadView();
}

}  // namespace zefUI
