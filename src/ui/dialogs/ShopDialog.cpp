/*
 * Wires the eight pack buttons to their shop items and carries out the purchases. keyBuy has two
 * paths: an item priced in a currency is charged, granted and saved on the spot, while a money
 * item only sends a store request, whose completion update notices later through
 * Global::mupdateBuy. Both paths end in mCallBack, so the opener can refresh, and then in
 * celebrate. Once keyBack has set mClosing, further purchases are refused while the panel slides
 * away.
 */
#include "ui/dialogs/ShopDialog.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/androidMethd.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/CashPacks.h"
#include "ui/dialogs/StoreRequest.h"
#include "ui/framework/PopupMotion.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::PlayerData;

void ShopDialog::describe(engine::Type<ShopDialog>& type) {
    type.base<BaseUI>()
        .field("initToast", &ShopDialog::initToast)
        .method("setInitToast", &ShopDialog::setInitToast)
        .method("keyBuy", &ShopDialog::keyBuy)
        .method("keyBack", &ShopDialog::keyBack);
}

// ui_relifeDialog builds this same path from its own sQuickBuyDialog, so a new prefab name has to
// be changed there too.
std::string ShopDialog::prefabPath() { return "Prefabs/" + Global::mResRoottPath + "UI_shop1"; }

int ShopDialog::packOfPanel(int panel) {
    // Odd panels hold the cash packs 0 to 3, even ones the gold packs 4 to 7.
    if (panel < 1 || panel > 8) return -1;
    // Panel 5 gives (5 - 1) / 2 = 2, and panel 6 gives 4 + (6 - 2) / 2 = 6.
    return panel % 2 == 1 ? (panel - 1) / 2 : 4 + (panel - 2) / 2;
}

// Does nothing until start has found the canvas. A text wanted at opening goes into initToast,
// which start shows last.
void ShopDialog::showToast(const std::string& str) {
    if (mCanvas) ShowToast(*mCanvas, str, engine::Color{1, 1, 1, 1}, kToastBackground, kToastFontSize);
}

void ShopDialog::start() {
    mCanvas = object().findChild("Canvas");
    engine::Object* bg = parts::find(mCanvas, "DialogBg");
    if (auto* exit = parts::button(parts::find(bg, "btnExit")))
        exit->onClick.add(*this, [this] { keyBack(); });
    if (Global::mBuySth) parts::show(parts::find(bg, "Image"), false);
    zefCommon::androidMethd::onEvent("ShopDialog", "param,1");
    for (int panel = 1; panel <= 8; ++panel) {
        const std::string path =
            "img_shopbg" + std::to_string(panel) + (panel % 2 ? "/btn_shop1" : "/btn_shop2");
        const int item = packOfPanel(panel);
        if (auto* b = parts::button(parts::find(bg, path)))
            b->onClick.add(*this, [this, item] { keyBuy(item); });
    }
    if (bg) popup::dropIn(*bg);
    if (!initToast.empty()) showToast(initToast);
}

void ShopDialog::update() {
    if (!Global::mupdateBuy) return;
    mCallBack();
    celebrate(Global::mcurBuyidx == 8 ? "buy2" : "buy1");
}

// PlayerData::Gold is what the texts call cash, and PlayerData::Diamond is what they call gold.
void ShopDialog::keyBuy(int idx) {
    if (mClosing) return;
    const zefCommon::shopData* record = Global::mShopDatas.find(idx);
    if (!record) return;
    const int price = record->Price();
    if (record->mPayType == zefCommon::payType_gold) {
        if (PlayerData::Gold() < price) {
            showToast(localized("need more cash", "現金不足"));
            playSoundError(world());
            return;
        }
        PlayerData::setGold(PlayerData::Gold() - price);
    } else if (record->mPayType == zefCommon::payType_diamond) {
        if (PlayerData::Diamond() < price) {
            showToast(localized("need more gold", "金幣不夠"));
            playSoundError(world());
            return;
        }
        PlayerData::setDiamond(PlayerData::Diamond() - price);
    } else {
        zefCommon::androidMethd::onEvent("click_buy", "view,shopDialog;item," + record->mName);
        // No balance changes on this path, and the callback and animation wait for update.
        sendStoreRequest(world(), idx, StoreScreen::QuickBuy);
        return;
    }
    playClickSound(world());
    for (const CashPack& pack : kCashPacks) {
        if (pack.item != idx) continue;
        PlayerData::setGold(PlayerData::Gold() + pack.cash);
        // The last argument is the price of one unit of cash: 20 paid for 1000 reports 0.02. The
        // casts keep the fraction that integer division would drop.
        zefCommon::androidMethd::onPurchase("Cash", pack.cash,
                                            static_cast<float>(price) / static_cast<float>(pack.cash));
        showToast(localized(std::string("Get ") + pack.en, std::string("獲得 ") + pack.ch));
    }
    if (engine::Object* cam = mainCamera(world()))
        cam->sendMessage("playeSound", engine::Value("ui_buyNormal"));
    // Saved only after both the charge and the grant, so the file gets the two together.
    PlayerData::savtoFile();
    mCallBack();
    celebrate("buy2");
}

void ShopDialog::celebrate(const char* animation) { playBuySuccess(world(), mCanvas, animation); }

void ShopDialog::keyBack() {
    if (mClosing) return;
    mClosing = true;
    playClickSound(world());
    engine::Object* bg = parts::find(mCanvas, "DialogBg");
    if (bg) {
        engine::Tween::localMoveY(*bg, bg->transform().localPosition().y + popup::kDropHeight,
                                  popup::kDropTime)
            .setEase(engine::Ease::InBack)
            .linkTo(*this)
            .onComplete([this] { world().destroy(&object()); });
    } else {
        world().destroy(&object());
    }
    // Runs at once, while the panel is still moving; the object itself goes when the tween
    // completes.
    mCallBack();
}

}  // namespace zefUI
