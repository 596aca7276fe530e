/*
 * Opens and closes a message box by switching its object on and off, and unfolds the box
 * vertically when it opens.
 */
#include "ui/framework/MessagePanel.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/framework/Screens.h"

namespace zefUI {

void MessagePanel::describe(engine::Type<MessagePanel>& type) {
    type.field("mBox", &MessagePanel::mBox)
        .field("mText", &MessagePanel::mText)
        .method("show", &MessagePanel::show)
        .method("keyClose", &MessagePanel::keyClose);
}

void MessagePanel::show(const std::string& text) {
    if (auto* t = mText.tryGet(); t && !text.empty()) t->setText(text);
    object().setActive(true);
    engine::Object* box = mBox.tryGet();
    if (!box) return;
    const engine::Vec3 s = box->transform().localScale();
    // A box at scale (1, 1, 1) starts at (1, 0, 1).
    box->transform().setLocalScale({s.x, 0, s.z});
    // A second show during the opening would otherwise leave two tweens writing the same scale.
    engine::Tween::killAll(*box);
    engine::Tween::scaleY(*box, 1, kOpenTime);
}

void MessagePanel::keyClose() {
    playClickSound(world());
    object().setActive(false);
}

bool MessagePanel::isShown() const { return object().activeInHierarchy(); }

}  // namespace zefUI
