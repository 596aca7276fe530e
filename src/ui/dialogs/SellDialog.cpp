/*
 * Shows one gun or one piece of armour in an opening box and lets the player sell it or close the
 * dialog. update() fills the view once mPwp or mPequip is set; keySell() pays out, removes the
 * item and then goes through keyExit(), whose closing animation ends in Exit(). mClosing blocks
 * further presses from the moment closing starts, and mselled carries the outcome to
 * mExitCallback.
 */
#include "ui/dialogs/SellDialog.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fmt/format.h"
#include "ui/framework/Screens.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::PlayerData;

void SellDialog::describe(engine::Type<SellDialog>& type) {
    type.base<BaseUI>()
        .field("m_pj", &SellDialog::m_pj)
        .field("disSell", &SellDialog::disSell)
        .method("keyExit", &SellDialog::keyExit)
        .method("keyKeep", &SellDialog::keyKeep)
        .method("keySell", &SellDialog::keySell);
}

std::string SellDialog::prefabPath() { return "Prefabs/" + Global::mResRoottPath + "UI_equipbox 1"; }

engine::Object* SellDialog::canvas() {
    // Looked up on first use and cached; a failed lookup is tried again on the next call.
    if (!mCanvas) mCanvas = object().findChild("Canvas");
    return mCanvas;
}

engine::Object* SellDialog::part(const char* path) {
    engine::Object* c = canvas();
    return c ? c->findChild(path) : nullptr;
}

void SellDialog::setIcon(const std::string& sprite) {
    if (engine::Object* o = part("img_equipbox_1/img_mission_bg"))
        if (auto* image = o->getComponent<engine::Image>()) image->setSprite(sprite);
}

void SellDialog::setPrice(float price) {
    if (engine::Object* o = part("btn_sell2/txt_sell"))
        if (auto* text = o->getComponent<engine::Text>()) text->setText(fmt::format("{}", price));
}

void SellDialog::setName(const std::string& name) {
    if (engine::Object* o = part("txt_equipgun_1"))
        if (auto* text = o->getComponent<engine::Text>()) text->setText(name);
}

// Turns the dialog into a show-only one: the sell button goes and the keep button moves to the
// middle, x = 0. The disSell flag matters as well, since showButtons(true) runs after the opening
// animation and would bring the sell button back without it.
void SellDialog::DisSell() {
    if (engine::Object* o = part("btn_sell2/txt_sell")) o->setActive(false);
    if (engine::Object* o = part("btn_sell2")) o->setActive(false);
    if (engine::Object* keep = part("btn_keep")) {
        const engine::Vec3 p = keep->transform().localPosition();
        keep->transform().setLocalPosition({0, p.y, p.z});
    }
    disSell = true;
}

void SellDialog::showToast(const std::string& str, const std::string& bgpath) {
    if (engine::Object* c = canvas()) ShowToast(*c, str, engine::Color{1, 1, 1, 1}, bgpath, kToastFontSize);
}

void SellDialog::showButtons(bool shown) {
    if (engine::Object* o = part("btn_keep")) o->setActive(shown);
    if (engine::Object* o = part("btn_sell2")) o->setActive(shown && !disSell);
    if (engine::Object* o = part("txt_equipgun_1")) o->setActive(shown);
}

void SellDialog::start() {
    zefCommon::AdsScript::showBanner();
    engine::Object* box = part("img_equipbox_1");
    showButtons(false);
    if (!box) return;
    // Starts as a flat sliver. Height grows from 0 to 0.3 seconds and width from 0.2 to 0.5, so
    // the width tween ends last and is the one that reveals the buttons.
    box->transform().setLocalScale({0.05f, 0, 0});
    engine::Tween::scaleY(*box, 1, 0.3f).linkTo(*this);
    engine::Tween::scaleX(*box, 1, 0.3f)
        .setDelay(0.2f)
        .setEase(engine::Ease::InOutQuint)
        .linkTo(*this)
        .onComplete([this] {
            // The player may have begun closing during the opening; the buttons then stay hidden.
            if (!mClosing) showButtons(true);
        });
}

void SellDialog::update() {
    // The item may be set after the dialog is created, so this polls until one is there and fills
    // the view a single time. The flag is set even when no record is found, which leaves the price
    // and name untouched.
    if (mflushdata) return;
    int stars = 0;
    const std::string* icon = nullptr;
    const std::string* frame = nullptr;
    if (mPwp) {
        mflushdata = true;
        if (const auto* record = Global::mWeapons.find(mPwp->mWeaponId)) {
            icon = &record->mIcon;
            frame = &record->mfenjiIcon;
            stars = record->xingji;
            setPrice(static_cast<float>(mPwp->getSellPrice()));
            setName(record->mName);
        }
    } else if (mPequip) {
        mflushdata = true;
        if (const auto* record = mPequip->getEquipData()) {
            icon = &record->mIcon;
            frame = &record->mfenjiIcon;
            stars = record->xingji;
            setPrice(static_cast<float>(mPequip->getSellPrice()));
            setName(record->mName);
        }
    }
    if (icon) setIcon(*icon);
    if (auto* pj = m_pj.tryGet()) {
        // Without a frame sprite the badge is hidden; this also holds while no item is set.
        if (frame && !frame->empty()) pj->setSprite(*frame);
        pj->object().setActive(frame && !frame->empty());
    }
    // The stars are siblings of the badge, named star1 to star6. A rating of 3 lights star1 to
    // star3 and switches star4 to star6 off.
    engine::Object* starRoot = m_pj ? m_pj->object().parent() : nullptr;
    for (int i = 1; i <= 6; ++i)
        if (engine::Object* star = starRoot ? starRoot->findChild("star" + std::to_string(i)) : nullptr)
            star->setActive(stars >= i);
}

void SellDialog::keyExit() {
    // A second press would start the closing tweens again and run Exit() twice.
    if (mClosing) return;
    mClosing = true;
    showButtons(false);
    playClickSound(world());
    engine::Object* box = part("img_equipbox_1");
    if (!box) {
        Exit();
        return;
    }
    engine::Tween::scaleX(*box, 0.02f, 0.3f).setEase(engine::Ease::InOutQuint).linkTo(*this);
    // Mirrors the opening: width shrinks first, and height starts 0.2 seconds later and finishes
    // last, so its completion calls Exit().
    engine::Tween::scaleY(*box, 0, 0.3f).setDelay(0.2f).linkTo(*this).onComplete([this] { Exit(); });
}

void SellDialog::keySell() {
    if (mClosing) return;
    if (engine::Object* cam = mainCamera(world()))
        cam->sendMessage("playeSound", engine::Value("ui_addSkill"));
    if (mPwp) {
        const auto* record = Global::mWeapons.find(mPwp->mWeaponId);
        const std::string name = record ? record->mName : std::string();
        const int price = mPwp->getSellPrice();
        PlayerData::setGold(PlayerData::Gold() + price);
        zefCommon::androidMethd::onPurchase("Cash", price, 0);
        zefCommon::androidMethd::onUse("Sell:" + name, 1);
        zefCommon::androidMethd::onEvent("sell", "name," + name);
        // The id is copied because it is still needed to clear the slot and erase the entry, after
        // which mPwp is dropped.
        const int id = mPwp->mId;
        if (mPwp->mIsUsed) {
            bool cleared = false;
            for (auto& role : PlayerData::mListRole) {
                // Taken by reference so that writing -1 empties the role's own slot. The search
                // ends at the first match; the inner break leaves just the slot loop, so `cleared`
                // is what stops the role loop.
                for (auto& slot : role.mCurUsedWeapon)
                    if (slot == id) {
                        slot = -1;
                        cleared = true;
                        break;
                    }
                if (cleared) break;
            }
        }
        PlayerData::mListWeapon.erase(id);
        mPwp = nullptr;
    } else if (mPequip) {
        const auto* record = mPequip->getEquipData();
        const std::string name = record ? record->mName : std::string();
        const int price = mPequip->getSellPrice();
        PlayerData::setGold(PlayerData::Gold() + price);
        zefCommon::androidMethd::onPurchase("Cash", price, 0);
        zefCommon::androidMethd::onUse("Sell:" + name, 1);
        zefCommon::androidMethd::onEvent("sell", "name," + name);
        const int id = mPequip->mId;
        if (mPequip->mIsUsed) {
            for (auto& role : PlayerData::mListRole) {
                bool cleared = false;
                // The five armour slots are separate fields, so a list of pointers lets one loop
                // compare and clear them in place.
                for (std::int32_t* slot : {&role.mCurUsedCap, &role.mCurUsedVest, &role.mCurUsedGloves,
                                           &role.mCurUsedTrousers, &role.mCurUsedBoots})
                    if (*slot == id) {
                        *slot = -1;
                        cleared = true;
                        break;
                    }
                if (cleared) break;
            }
        }
        // Erased after the slots are cleared, so that no role is left holding the id of an item
        // that is gone.
        PlayerData::mListEquip.erase(id);
        mPequip = nullptr;
    }
    // Set before keyExit(), which calls Exit() at once when there is no box to animate, and Exit()
    // hands this value to the callback.
    mselled = true;
    keyExit();
    PlayerData::savtoFile();
}

void SellDialog::Exit() {
    zefCommon::AdsScript::DisBanner();
    if (mExitCallback) {
        auto callback = mExitCallback;  // the handler may open another dialog
        callback(mselled);
    }
    // Comes last, so the callback runs while the dialog has not yet been handed over for
    // destruction.
    world().destroy(&object());
}

}  // namespace zefUI
