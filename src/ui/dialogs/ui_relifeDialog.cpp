/*
 * Runs the revive offer as a small state machine around reduceTime, isRelife and mClosing. start
 * opens the panel, actionIn starts the count, and update ticks it down. The buttons pause the
 * count while a purchase or a video is pending, and resume starts it again if that leads nowhere.
 * Every ending goes through showExitAction, which closes the panel once, and then actionExit,
 * which reads isRelife to revive the soldier or declare the mission failed. So isRelife must be
 * set before showExitAction is called.
 */
#include "ui/dialogs/ui_relifeDialog.h"

#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "fmt/format.h"
#include "ui/flow/HutuiTile.h"
#include "ui/framework/MessagePanel.h"
#include "ui/framework/Screens.h"
#include "ui/hud/BattleUi.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::PlayerData;

void ui_relifeDialog::describe(engine::Type<ui_relifeDialog>& type) {
    type.base<BaseUI>()
        .field("btnRelife", &ui_relifeDialog::btnRelife)
        .field("btnExit", &ui_relifeDialog::btnExit)
        .field("btnAds", &ui_relifeDialog::btnAds)
        .field("mTextTime", &ui_relifeDialog::mTextTime)
        .field("mMsgPanel", &ui_relifeDialog::mMsgPanel)
        .field("mMsgRoot", &ui_relifeDialog::mMsgRoot)
        .field("mMsgText", &ui_relifeDialog::mMsgText)
        .method("keyRelife", &ui_relifeDialog::keyRelife)
        .method("keyExit", &ui_relifeDialog::keyExit)
        .method("keyAds", &ui_relifeDialog::keyAds)
        .method("keyHutuiAds", &ui_relifeDialog::keyHutuiAds)
        .method("DisMsgPanel", &ui_relifeDialog::DisMsgPanel)
        .method("showMsgPanel", &ui_relifeDialog::showMsgPanel);
}

engine::Object* ui_relifeDialog::panel() const {
    return mCanvas ? mCanvas->findChild("img_equipbox_1") : nullptr;
}

void ui_relifeDialog::start() {
    Global::m_showweaponPackage = true;
    // The soldier is looked up by name first, with the currently controlled role as fallback. The
    // battle UI is then taken from that role unless one was already assigned, so the role has to
    // be settled first.
    if (engine::Object* soldier = world().find(Global::mcurBattleRoleObjectName))
        mRole = engine::Ref<zefCommon::playerContral>(soldier->getComponent<zefCommon::playerContral>());
    if (!mRole) mRole = Global::mCurControledRole;
    if (!mBulletUi)
        if (auto* role = mRole.tryGet()) mBulletUi = role->mBulletUi;
    mCanvas = object().findChild("Canvas");
    if (auto* b = btnRelife.tryGet()) b->onClick.add(*this, [this] { keyRelife(); });
    if (auto* b = btnExit.tryGet()) b->onClick.add(*this, [this] { keyExit(); });
    if (auto* b = btnAds.tryGet()) b->onClick.add(*this, [this] { keyAds(); });
    isRelife = false;
    if (engine::Object* box = panel()) {
        box->transform().setLocalScale({0.05f, 0, 0});
        engine::Tween::scaleY(*box, 1, 0.3f).setEase(engine::Ease::InOutQuint).linkTo(*this);
        // The panel first grows in height from a thin strip, then in width. The width starts at
        // 0.2 s and takes 0.3 s, so actionIn runs, and the count starts, about half a second after
        // opening.
        engine::Tween::scaleX(*box, 1, 0.3f)
            .setDelay(0.2f)
            .setEase(engine::Ease::InOutQuint)
            .linkTo(*this)
            .onComplete([this] { actionIn(); });
    } else {
        actionIn();
    }
    if (auto* b = btnRelife.tryGet()) b->object().setActive(false);
    if (auto* b = btnAds.tryGet()) b->object().setActive(false);
    zefCommon::androidMethd::onEvent("showRelifeDialog", "param,1");
    hutui::fill(mCanvas ? mCanvas->findChild("hutui") : nullptr, "relife_hutui");
}

void ui_relifeDialog::actionIn() {
    if (mClosing) return;
    reduceTime = true;
    if (auto* b = btnRelife.tryGet()) b->object().setActive(true);
    if (Global::mVideoRelifeNum < kVideoRevives) {
        if (auto* b = btnAds.tryGet()) b->object().setActive(true);
    } else if (auto* b = btnRelife.tryGet()) {
        // With the video revives used up, the paid button stands alone and moves to the middle.
        const engine::Vec3 p = b->transform().localPosition();
        b->transform().setLocalPosition({0, p.y, p.z});
    }
}

void ui_relifeDialog::update() {
    // The count waits for the quick-buy dialog until it has closed, purchases or not.
    if (mWaitingShop && !mShopDialog) {
        mWaitingShop = false;
        shopdialogCallBack();
        resume();
    }
    // This check has to follow the shop check above: reduceTime is false while the shop is open,
    // so returning earlier would leave the count stopped for good.
    if (!reduceTime) return;
    mTime -= world().clock().deltaTime;
    if (mTime > 0) return;
    // The timer restarts at a full second instead of carrying the remainder, so one long frame
    // costs a single tick at most.
    mTime = 1;
    --mtimeCount;
    // The count starts at 7: the first tick shows "06", the seventh "00", and the eighth takes it
    // to -1 and ends the offer. That is about eight seconds without pauses.
    if (mtimeCount < 0) {
        reduceTime = false;
        isRelife = false;
        showExitAction();
    } else if (auto* t = mTextTime.tryGet()) {
        // The fixed zero pads a single digit, which holds while kCount is at most 10.
        t->setText(fmt::format("0{}", mtimeCount));
    }
    if (engine::Object* cam = mainCamera(world())) cam->sendMessage("playeSound", engine::Value("countdown"));
}

// mTime and mtimeCount are kept through a pause, so the count goes on from where it stopped. A
// dialog that is already closing is not restarted.
void ui_relifeDialog::resume() {
    if (!mClosing) reduceTime = true;
}

void ui_relifeDialog::toast(const std::string& text) {
    if (mCanvas) ShowToast(*mCanvas, text, engine::Color{1, 1, 1, 1}, kToastBackground, kToastFontSize);
}

void ui_relifeDialog::keyRelife() {
    if (mClosing) return;
    // The count stops before the balance is checked, so it cannot run out while the shop is open.
    // From here the dialog either closes, resumes at once because no shop could be made, or waits
    // for the shop to go.
    reduceTime = false;
    zefCommon::androidMethd::onEvent("click_relife", "param,1");
    // The same as at least kRelifePrice: exactly 10 is enough and leaves 0.
    if (PlayerData::Diamond() > kRelifePrice - 1) {
        PlayerData::setBomb1(PlayerData::Bomb1() + 1);
        PlayerData::setBomb2(PlayerData::Bomb2() + 1);
        PlayerData::setHpNum(PlayerData::HpNum() + 1);
        PlayerData::setDiamond(PlayerData::Diamond() - kRelifePrice);
        PlayerData::savtoFile();
        ++Global::mRelifeNum;
        if (auto* ui = mBulletUi.tryGet()) {
            ui->updateBomb1Num();
            ui->updateBomb2Num();
            ui->updateCrystal();
            ui->updateHpNum();
        }
        zefCommon::androidMethd::onPurchase("fuhuo", 1, static_cast<float>(kRelifePrice));
        playClickSound(world());
        zefCommon::androidMethd::onEvent("relife_success", "param,1");
        if (auto* ui = mBulletUi.tryGet()) ui->setSticksEnabled(true);
        // The soldier is not revived yet; actionExit does that when the closing animation has
        // ended.
        isRelife = true;
        showExitAction();
        return;
    }
    playSoundError(world());
    const std::string shop = "Prefabs/" + Global::mResRoottPath + sQuickBuyDialog;
    engine::Object* dialog =
        engine::Resources::exists(shop, {".xml"}) ? engine::Resources::instantiate(world(), shop) : nullptr;
    if (!dialog) {
        toast("need more gold");
        resume();
        return;
    }
    // ShopDialog reads this text once, in its start, so it has to be set right after the dialog is
    // made. The message finds the method by the name registered in ShopDialog::describe.
    dialog->broadcastMessage("setInitToast", engine::Value("need more gold"));
    mShopDialog = engine::Ref<engine::Object>(dialog);
    mWaitingShop = true;
}

void ui_relifeDialog::shopdialogCallBack() {
    if (auto* ui = mBulletUi.tryGet()) ui->updateCrystal();
}

void ui_relifeDialog::keyAds() {
    if (mClosing) return;
    if (Global::mVideoRelifeNum > kVideoRevives - 1) {
        toast("only twice pre game");
        playSoundError(world());
        return;
    }
    // A handler still in the list means that a video is already pending, so a second tap is
    // ignored.
    if (!zefCommon::AdsScript::mVideoCallback.empty()) return;
    reduceTime = false;
    playClickSound(world());
    zefCommon::androidMethd::onEvent("click_ADSrelife", "param,1");
    // Registered before the request goes out, so that even an immediate answer finds its handler.
    mVideoHandler = zefCommon::AdsScript::mVideoCallback.add(
        *this, [this](bool ok, std::string platform) { adsRelife(ok, platform); });
    zefCommon::AdsScript::RequestVideo("");
}

void ui_relifeDialog::adsRelife(bool success, const std::string&) {
    if (success) {
        isRelife = true;
        ++Global::mVideoRelifeNum;
        ++Global::mRelifeNum;
        if (auto* ui = mBulletUi.tryGet()) ui->setSticksEnabled(true);
        zefCommon::androidMethd::onEvent("ADSrelife_success", "param,1");
        showExitAction();
    } else {
        toast("Video Reward faild");
        zefCommon::androidMethd::onEvent("ADSrelife_faild", "param,1");
        // The count stays stopped behind the message panel until DisMsgPanel resumes it.
        showMsgPanel();
    }
    // Without this, the list would stay non-empty after a failed video and keyAds would ignore the
    // next attempt.
    zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
    mVideoHandler = -1;
}

void ui_relifeDialog::showMsgPanel() {
    if (auto* p = mMsgPanel ? mMsgPanel->getComponent<MessagePanel>() : nullptr) p->show("");
}

void ui_relifeDialog::DisMsgPanel() {
    if (auto* p = mMsgPanel ? mMsgPanel->getComponent<MessagePanel>() : nullptr) p->keyClose();
    playClickSound(world());
    resume();
}

void ui_relifeDialog::keyExit() {
    if (mClosing) return;
    playClickSound(world());
    isRelife = false;
    showExitAction();
}

void ui_relifeDialog::keyHutuiAds() { hutui::press(world(), "click_relife_hutui"); }

void ui_relifeDialog::showExitAction() {
    if (mClosing) return;
    // Set before anything else, so the count, the buttons and a second call cannot start another
    // ending during the half second of animation.
    mClosing = true;
    reduceTime = false;
    if (engine::Object* events = object().findChild("Canvas/EventSystem")) events->setActive(false);
    for (auto* b : {btnRelife.tryGet(), btnExit.tryGet(), btnAds.tryGet()})
        if (b) b->object().setActive(false);
    engine::Object* box = panel();
    if (!box) {
        actionExit();
        return;
    }
    // The opening in reverse: the width shrinks first, then the height, and the end of the height
    // tween triggers actionExit.
    engine::Tween::scaleX(*box, 0.02f, 0.3f).setEase(engine::Ease::InOutQuint).linkTo(*this);
    engine::Tween::scaleY(*box, 0, 0.3f)
        .setDelay(0.2f)
        .setEase(engine::Ease::InOutQuint)
        .linkTo(*this)
        .onComplete([this] { actionExit(); });
}

void ui_relifeDialog::actionExit() {
    // An ending that began meanwhile stands: neither a revive nor a second ending.
    if (!zefCommon::BattleUi::endingBegun()) {
        if (isRelife) {
            if (auto* role = mRole.tryGet()) role->relife();
        } else if (auto* ui = mBulletUi.tryGet()) {
            ui->showMissionFaild();
        }
    }
    world().destroy(&object());
}

// Empties the whole list, so a video answered after the dialog has gone finds no handler from it,
// and the next dialog's keyAds, which needs an empty list, can make a request.
void ui_relifeDialog::onDestroy() { zefCommon::AdsScript::mVideoCallback.clear(); }

}  // namespace zefUI
