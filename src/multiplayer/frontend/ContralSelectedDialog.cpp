/*
 * Shows and changes Global::mAutoAim. A press on either mode writes the flag first, and refresh()
 * then redraws both buttons and the marker from it, so the flag stays the only record of the
 * choice. Closing slides the panel back out and destroys the dialog's object when the slide ends.
 */
#include "multiplayer/frontend/ContralSelectedDialog.h"

#include "core/config/Global.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {

using zefCommon::Global;

void ContralSelectedDialog::describe(engine::Type<ContralSelectedDialog>& type) {
    type.field("mAutoAimBtn", &ContralSelectedDialog::mAutoAimBtn)
        .field("mCustomAimBtn", &ContralSelectedDialog::mCustomAimBtn)
        .field("mBg", &ContralSelectedDialog::mBg)
        .field("mSelected", &ContralSelectedDialog::mSelected)
        .method("keySetAutoAim", &ContralSelectedDialog::keySetAutoAim)
        .method("keyExit", &ContralSelectedDialog::keyExit);
}

void ContralSelectedDialog::start() {
    refresh();
    if (engine::Object* bg = mBg.tryGet()) {
        const engine::Vec3 p = bg->transform().localPosition();
        // p is the resting place laid out in the prefab: the panel starts 500 above it and drops
        // back to exactly p.y.
        bg->transform().setLocalPosition({p.x, p.y + 500, p.z});
        engine::Tween::localMoveY(*bg, p.y, 0.3f).setEase(engine::Ease::OutBack);
    }
}

void ContralSelectedDialog::refresh() {
    const bool automatic = Global::mAutoAim;
    // The two calls below pass opposite flags, so one button is marked and dead while the other
    // stays live.
    auto mark = [](engine::Button* b, bool inForce) {
        if (!b) return;
        b->setInteractable(!inForce);
        parts::setSprite(&b->object(), inForce ? kMarked : kUnmarked);
    };
    mark(mAutoAimBtn.tryGet(), automatic);
    mark(mCustomAimBtn.tryGet(), !automatic);
    if (engine::Object* s = mSelected.tryGet()) {
        const engine::Vec2 at = automatic ? kAutoMark : kManualMark;
        s->transform().setLocalPosition({at.x, at.y, 0});
    }
}

void ContralSelectedDialog::keySetAutoAim(bool automatic) {
    Global::mAutoAim = automatic;
    refresh();
    playClickSound(world());
}

void ContralSelectedDialog::keyExit() {
    playClickSound(world());
    // Presses during the 0.3 s slide still click, but start no second slide or destroy.
    if (mClosing) return;
    mClosing = true;
    engine::Object* bg = mBg.tryGet();
    if (!bg) return world().destroy(&object());
    engine::Tween::localMoveY(*bg, bg->transform().localPosition().y + 500, 0.3f)
        .linkTo(*this)
        .onComplete([this] { world().destroy(&object()); });
}

}  // namespace zefUI
