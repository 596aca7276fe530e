/*
 * Shows one shop item as an offer and sells it along one of two paths. start() picks the panel
 * from the item id, points the shared text and picture fields at that panel and fills them from
 * the shop record. keyBuy() sends a store request for an item that has no in-game currency price;
 * otherwise it takes the currency, hands out the goods and saves at once. update() watches the
 * global purchase flag and closes the offer when it is set. mClosing makes keyBuy(), keyExit() and
 * update() do nothing once closing has begun.
 */
#include "ui/dialogs/GiftDialog.h"

#include <fmt/format.h>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/CashPacks.h"
#include "ui/dialogs/StoreRequest.h"
#include "ui/framework/PopupMotion.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::PlayerData;

namespace {

// The one item that this dialog sells for a currency and hands out itself.
constexpr int kSupplyKit = 9;

// The ids come in pairs 100000 apart, 8 with 100008 and 10 with 100010, and both ids of a pair
// must choose the same panel.
bool isArmourSet(int id) { return id == 8 || id == 10 || id == 100008 || id == 100010; }
bool isBoxPack(int id) { return id == 11 || id == 100011; }

}  // namespace

void GiftDialog::describe(engine::Type<GiftDialog>& type) {
    type.base<BaseUI>()
        .field("Shpoidx", &GiftDialog::Shpoidx)
        .field("mTimes", &GiftDialog::mTimes)
        .field("mPriceWas", &GiftDialog::mPriceWas)
        .field("mPriceNow", &GiftDialog::mPriceNow)
        .field("mIcon", &GiftDialog::mIcon)
        .field("mTimes1", &GiftDialog::mTimes1)
        .field("mPriceWas1", &GiftDialog::mPriceWas1)
        .field("mPriceNow1", &GiftDialog::mPriceNow1)
        .field("mIcon1", &GiftDialog::mIcon1)
        .field("mTimes2", &GiftDialog::mTimes2)
        .field("mPriceWas2", &GiftDialog::mPriceWas2)
        .field("mPriceNow2", &GiftDialog::mPriceNow2)
        .field("mIcon2", &GiftDialog::mIcon2)
        .field("m_weaponEft", &GiftDialog::m_weaponEft)
        .field("distitle", &GiftDialog::distitle)
        .field("hassale", &GiftDialog::hassale)
        .field("m_isM16Gun", &GiftDialog::m_isM16Gun)
        .field("m_toastStr", &GiftDialog::m_toastStr)
        .method("keyBuy", &GiftDialog::keyBuy)
        .method("keyExit", &GiftDialog::keyExit);
}

std::string GiftDialog::prefabPath(bool m16) {
    return "Prefabs/" + Global::mResRoottPath + (m16 ? "UI_M16gift" : "UI_shopgift");
}

const char* GiftDialog::panelFor(int shopId) {
    if (isArmourSet(shopId)) return "img_shopgift2";
    if (isBoxPack(shopId)) return "img_shopgift3";
    return "img_shopgift1";
}

bool GiftDialog::hasWeaponGlow(int id) {
    // The ids above 100000 are listed singly, not derived from the low range: 26 glows, 100026
    // does not.
    return (id >= 21 && id <= 27) || id == 31 || id == 33 || id == 35 || id == 100023 || id == 100024 ||
           id == 100025 || id == 100034;
}

engine::Object* GiftDialog::panel() const {
    // Must name the same panel that start() dropped in, because keyExit() moves this one out. The
    // gun variant uses the first panel whatever Shpoidx holds.
    return parts::find(mCanvas, m_isM16Gun ? "img_shopgift1" : panelFor(Shpoidx));
}

void GiftDialog::start() {
    const zefCommon::shopData* record = Global::mShopDatas.find(Shpoidx);
    const bool sale = Global::isSaleItem(Shpoidx);
    zefCommon::androidMethd::onEvent("ShowGiftDilog:" + (record ? record->mName : std::string()),
                                     sale ? "sale,1" : "sale,0");
    mCanvas = object().findChild("Canvas");
    if (!m_toastStr.empty() && mCanvas)
        ShowToast(*mCanvas, m_toastStr, engine::Color{1, 1, 1, 1}, kToastBackground, kToastFontSize);

    // The gun variant stops here: no panel choice, no click handlers added in code, and no picture
    // or price taken from the record.
    if (m_isM16Gun) {
        if (engine::Object* p = parts::find(mCanvas, "img_shopgift1")) popup::dropIn(*p);
        hassale = false;
        if (Global::mBuySth && mIcon) parts::show(mIcon->object().findChild("Image"), false);
        return;
    }

    const char* chosen = panelFor(Shpoidx);
    for (const char* name : {"img_shopgift1", "img_shopgift2", "img_shopgift3"})
        parts::show(parts::find(mCanvas, name), std::string_view(name) == chosen);
    // These point at the members, not at the text objects, so they still lead to the right labels
    // after the assignments below replace mPriceWas, mPriceNow and mTimes.
    engine::Ref<engine::Text>* was = &mPriceWas;
    engine::Ref<engine::Text>* now = &mPriceNow;
    engine::Ref<engine::Text>* times = &mTimes;
    if (isArmourSet(Shpoidx)) {
        // The swap has to come before mIcon and the price labels are used further down. Without it
        // the picture and the old price would go to the labels of a hidden panel.
        mIcon = mIcon1, mTimes = mTimes1, mPriceWas = mPriceWas1, mPriceNow = mPriceNow1;
        if (Shpoidx == 10 || Shpoidx == 100010)
            parts::setSprite(parts::find(mCanvas, chosen), "UITexture/shop/shop_detail_6");
    } else if (isBoxPack(Shpoidx)) {
        mIcon = mIcon2, mTimes = mTimes2, mPriceWas = mPriceWas2, mPriceNow = mPriceNow2;
    }
    engine::Object* p = parts::find(mCanvas, chosen);
    if (Global::mBuySth && mIcon && mIcon->object().parent())
        parts::show(mIcon->object().parent()->findChild("Imageads"), false);

    // Both buttons are looked up under the chosen panel, since the three panels can hold children
    // of the same name.
    if (auto* buy = parts::button(parts::find(p, "btn_shopgift_1")))
        buy->onClick.add(*this, [this] { keyBuy(); });
    if (auto* close = parts::button(parts::find(p, "img_shopclose1")))
        close->onClick.add(*this, [this] { keyExit(); });

    if (record && mIcon) {
        // mIcon2 is the preferred picture and mIcon the fallback when the record has none. The
        // native size is set after the sprite because it depends on it.
        mIcon->setSprite(record->mIcon2.empty() ? record->mIcon : record->mIcon2);
        mIcon->setNativeSize();
    }
    if (p) popup::dropIn(*p);
    if (m_weaponEft) m_weaponEft->setActive(hasWeaponGlow(Shpoidx));
    parts::show(parts::find(p, "title"), false);

    engine::Object* button = parts::find(p, "btn_shopgift_1");
    if (sale && record) {
        hassale = true;
        parts::setSprite(button, record->mBtnIcon2);
        if (auto* text = was->tryGet()) {
            // Any price that is not in diamonds is divided by 100 for display: a Price() of 499
            // reads "Was $4.99". A diamond price is a plain count, so 499 reads "Was 499".
            if (record->mPayType != zefCommon::payType_diamond)
                text->setText(fmt::format("Was ${}", static_cast<double>(record->Price()) / 100.0));
            else
                text->setText(fmt::format("Was {}", record->Price()));
        }
        if (Shpoidx == 100023 || Shpoidx == 100024 || Shpoidx == 100025 || Shpoidx == 100034) {
            engine::Object* badge = parts::find(p, "zhekou");
            parts::show(badge, true);
            // The other three ids keep the picture that the badge already has.
            if (Shpoidx == 100025) parts::setSprite(badge, "UITexture/shop/shop_off_55");
        }
    } else {
        // Without a sale there is no old price to compare with, so the three labels are hidden
        // rather than left with their placeholder text.
        for (auto* t : {times, was, now})
            if (auto* text = t->tryGet()) text->object().setActive(false);
        hassale = false;
        if (record) parts::setSprite(button, record->mBtnIcon);
    }
}

void GiftDialog::update() {
    // The flag is global, so the purchase may be of another item than this offer; the event
    // therefore names mcurBuyidx, not Shpoidx. keyExit() sets mClosing, which keeps later frames
    // from logging the event again.
    if (!Global::mupdateBuy || mClosing) return;
    const zefCommon::shopData* bought = Global::mShopDatas.find(Global::mcurBuyidx);
    zefCommon::androidMethd::onEvent("buygift:" + (bought ? bought->mName : std::string()),
                                     "view,giftDialog");
    keyExit();
}

void GiftDialog::keyBuy() {
    if (mClosing) return;
    const zefCommon::shopData* record = Global::mShopDatas.find(Shpoidx);
    if (!record) return;
    // On sale the buyer pays Price2(), while Price() is the amount that start() shows after "Was".
    const int price = Global::isSaleItem(Shpoidx) ? record->Price2() : record->Price();
    const bool currency =
        record->mPayType == zefCommon::payType_gold || record->mPayType == zefCommon::payType_diamond;
    if (!currency) {
        // Nothing is granted here. The purchase completes elsewhere and comes back through
        // Global::mupdateBuy, which update() polls.
        sendStoreRequest(world(), Shpoidx, StoreScreen::GiftOffer);
        return;
    }
    // The supply kit and the cash packs are handed out here; any other item for a currency would be
    // paid for nothing.
    const CashPack* cashPackBought = cashPack(Shpoidx);
    // Runs before the balance is touched, so a refused item costs nothing. Shop item 8 priced in a
    // currency, for example, ends here with the error sound.
    if (Shpoidx != kSupplyKit && !cashPackBought) {
        playSoundError(world());
        return;
    }
    // The stored names differ from the words on screen: the Gold() counter is what the player sees
    // as cash, and Diamond() is what the player sees as gold. The toasts below follow the screen
    // words.
    const bool cash = record->mPayType == zefCommon::payType_gold;
    const int have = cash ? PlayerData::Gold() : PlayerData::Diamond();
    // An exact balance is enough: 10 held against a price of 10 goes through and leaves 0.
    if (have < price) {
        if (mCanvas)
            ShowToast(
                *mCanvas,
                cash ? localized("need more cash", "现金不足") : localized("need more gold", "金幣不夠"),
                engine::Color{1, 1, 1, 1}, kToastBackground, kToastFontSize);
        playSoundError(world());
        return;
    }
    if (cash)
        PlayerData::setGold(have - price);
    else
        PlayerData::setDiamond(have - price);
    if (cashPackBought) {
        // The balance is read again instead of using `have`, so a price just taken from the same
        // counter stays deducted. The value reported next is the price per unit of cash: a price
        // of 50 for 10000 gives 0.005.
        PlayerData::setGold(PlayerData::Gold() + cashPackBought->cash);
        zefCommon::androidMethd::onPurchase(
            "Cash", cashPackBought->cash,
            static_cast<float>(price) / static_cast<float>(cashPackBought->cash));
    } else {
        PlayerData::setHpNum(PlayerData::HpNum() + 20);
        PlayerData::setBomb1(PlayerData::Bomb1() + 20);
        PlayerData::setBomb2(PlayerData::Bomb2() + 20);
        zefCommon::androidMethd::onPurchase("bomb1", 20, 0);
        zefCommon::androidMethd::onPurchase("bomb2", 20, 0);
        zefCommon::androidMethd::onPurchase("HP", 20, 0);
    }
    zefCommon::androidMethd::onEvent("buygift:" + record->mName, "view,giftDialog");
    if (engine::Object* cam = mainCamera(world()))
        cam->sendMessage("playeSound", engine::Value("ui_buyNormal"));
    // Comes after both the payment and the goods have changed, so this save holds the two
    // together.
    PlayerData::savtoFile();
    playBuySuccess(world(), mCanvas, "buy2");
}

void GiftDialog::keyExit() {
    if (mClosing) return;
    mClosing = true;
    playClickSound(world());
    engine::Object* p = panel();
    if (p) {
        // The panel leaves upwards by the drop height, and the dialog is destroyed when that move
        // completes.
        engine::Tween::localMoveY(*p, p->transform().localPosition().y + popup::kDropHeight, popup::kDropTime)
            .setEase(engine::Ease::InBack)
            .linkTo(*this)
            .onComplete([this] { world().destroy(&object()); });  // templates stay cached
    } else {
        world().destroy(&object());
    }
    // The opener is told as soon as closing starts, not when the panel has finished moving out.
    mCallBack();
}

}  // namespace zefUI
