/*
 * Shows a title picture and a text, and reports to the opener when the box goes away. open() fills
 * the fields after creating the box and start() copies them into the view, so the opener must
 * finish its setup before the component starts. keyExit() plays the closing animation and ends in
 * Exit(), which can also be called directly.
 */
#include "ui/dialogs/MessageDialog.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/PopupMotion.h"
#include "ui/framework/Screens.h"

namespace zefUI {

void MessageDialog::describe(engine::Type<MessageDialog>& type) {
    type.field("mTitleTexturePath", &MessageDialog::mTitleTexturePath)
        .field("mMessageContent", &MessageDialog::mMessageContent)
        .field("mImgTitle", &MessageDialog::mImgTitle)
        .field("mTextContent", &MessageDialog::mTextContent)
        .field("mRoot", &MessageDialog::mRoot)
        .method("keyExit", &MessageDialog::keyExit)
        .method("Exit", &MessageDialog::Exit);
}

MessageDialog* MessageDialog::open(engine::World& world, const std::string& titlePicture,
                                   const std::string& text) {
    MessageDialog* box = openPopup<MessageDialog>(world, kPrefab);
    if (!box) return nullptr;
    box->mTitleTexturePath = titlePicture;
    box->mMessageContent = text;
    return box;
}

void MessageDialog::start() {
    if (auto* title = mImgTitle.tryGet()) {
        title->setSprite(mTitleTexturePath);
        // A box opened without a title picture shows none, not a blank plate.
        title->setEnabled(!mTitleTexturePath.empty());
    }
    if (auto* text = mTextContent.tryGet()) text->setText(mMessageContent);
    if (engine::Object* root = mRoot.tryGet()) popup::boxOpen(*root);
}

void MessageDialog::keyExit() {
    if (mClosing) return;
    mClosing = true;
    playClickSound(world());
    engine::Object* root = mRoot.tryGet();
    // With no root there is nothing to animate, so the box closes at once and the opener still
    // hears of it.
    if (!root) {
        Exit();
        return;
    }
    // The reference is checked when the animation ends, because the box may have been destroyed
    // meanwhile.
    popup::boxClose(*root, [self = engine::Ref<MessageDialog>(this)] {
        if (self) self->Exit();
    });
}

void MessageDialog::Exit() {
    // A separate flag from mClosing, because Exit() may be called directly while the animation
    // still runs; the opener is then told once.
    if (mGone) return;
    mGone = true;
    mCallback();
    world().destroy(object().root());
}

}  // namespace zefUI
