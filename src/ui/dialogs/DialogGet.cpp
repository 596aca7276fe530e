/*
 * Fills and animates a small reward pop-up. open() creates it and then writes the count and icon
 * into it; start() reads both, so they must be set before the component starts. keyExit() folds
 * the panel flat and destroys the pop-up as the fold ends.
 */
#include "ui/dialogs/DialogGet.h"

#include "core/config/Global.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/Screens.h"

namespace zefUI {

void DialogGet::describe(engine::Type<DialogGet>& type) {
    type.field("bg", &DialogGet::bg)
        .field("num", &DialogGet::num)
        .field("mRewardicom", &DialogGet::mRewardicom)
        .field("txtNum", &DialogGet::txtNum)
        .method("keyExit", &DialogGet::keyExit);
}

std::string DialogGet::prefabPath() { return "Prefabs/" + zefCommon::Global::mResRoottPath + "UI_watchad"; }

DialogGet* DialogGet::open(engine::World& world, int count, const std::string& icon) {
    DialogGet* pop = openPopup<DialogGet>(world, prefabPath());
    if (!pop) return nullptr;
    pop->num = count;
    pop->mRewardicom = icon;
    return pop;
}

void DialogGet::start() {
    engine::Object* panel = bg.tryGet();
    // Full width but zero height, so the tween at the end of start() unfolds the panel vertically.
    if (panel) panel->transform().setLocalScale({1, 0, 0});
    if (auto* text = txtNum.tryGet()) {
        text->setText("x " + std::to_string(num));
        if (!mRewardicom.empty())
            if (engine::Object* iconObj = text->object().findChild("img_gold_1"))
                if (auto* icon = iconObj->getComponent<engine::Image>()) {
                    icon->setSprite(mRewardicom);
                    icon->setNativeSize();
                }
    }
    if (panel) engine::Tween::scale(*panel, engine::Vec3{1, 1, 1}, kOpenTime);
}

void DialogGet::showSecondLine(const std::string& text) {
    engine::Object* line = bg.tryGet() ? bg->findChild("Text2") : nullptr;
    if (!line) return;
    line->setActive(true);
    if (auto* label = line->getComponent<engine::Text>()) label->setText(text);
}

void DialogGet::keyExit() {
    // A second press during the fold would start another tween and another delayed destroy.
    if (mClosing) return;
    mClosing = true;
    playClickSound(world());
    if (engine::Object* panel = bg.tryGet()) engine::Tween::scaleY(*panel, 0, kOpenTime);
    // The delay equals the fold's duration; a shorter one would cut the animation off. The root is
    // destroyed, not just the object that carries this component.
    world().destroy(object().root(), kOpenTime);
}

}  // namespace zefUI
