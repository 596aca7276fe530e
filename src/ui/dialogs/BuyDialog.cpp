/*
 * Runs the popup that sells one kind of item for diamonds, or gives physical power for a watched
 * video. start fills the box from the kGoods row for mBuyType and opens it with two tweens;
 * keyBuy, keyAds and keyExit then answer the buttons. A purchase changes the balance and the
 * stock, saves, and only then calls buyCallback. keyExit sets mClosing, which turns the three
 * handlers off, and its last tween ends in close. mVideoHandler holds the pending video
 * subscription, with -1 for none.
 */
#include "ui/dialogs/BuyDialog.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/StoreRequest.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::PlayerData;

namespace {

constexpr const char* kToastBg = "UITexture/toast_0";

// One row per item, filled by position, so a new field must be added at the same place in the
// rows. price is only the text on the button: the amount charged comes from priceOf, and the two
// have to agree.
struct Goods {
    buyType type;
    const char* picture;
    const char* describeEn;
    const char* describeCh;
    const char* price;
    const char* title;  // nullptr: unchanged
    const char* analytics;
    const char* toastEn;
    const char* toastCh;
    const char* purchaseItem;  // nullptr: not reported
    int count;
    // Price of a single piece as reported with the purchase: 10 / 3 = 3.3333333 for a pack of
    // three, 3 / 5 = 0.6 for physical power.
    float unitPrice;
    const char* event;
};

constexpr Goods kGoods[] = {
    {buyType_bomb, "UITexture/bom_3", "Grenade X3", "手雷 X3", "10", "UITexture/firstaid/firstaid_4",
     "Grenade", "Grenade +3", "手雷 +3", "bomb1", 3, 3.3333333f, "buyBomb1"},
    {buyType_bomb1, "UITexture/bom_4", "FrozenBomb X3", "冰凍雷 X3", "10", "UITexture/firstaid/firstaid_5",
     "FrozenBomb", "FrozenBomb +3", "冰凍雷 +3", "bomb2", 3, 3.3333333f, "buyBomb2"},
    {buyType_hp, "UITexture/firstaid/firstaid_2", "Get 3 Remedy:Recovery 40% HP",
     "獲得 3血包:每個恢復 40% HP", "10", nullptr, "HP", "Remedy +3", "血包 +3", "HP", 3, 3.3333333f, "buyHP"},
    {buyType_c4, "UITexture/frame/item_bg_13", "Composition C-4 X3", "C4 炸弹 X3", "10", nullptr,
     "Composition C-4", "Composition C-4 +3", "C4炸药 +3", nullptr, 3, 0, nullptr},
    {buyType_dilei, "UITexture/frame/item_bg_15", "mines X3", "地雷 X3", "10", nullptr, "mine", "Mine +3",
     "地雷 +3", "mine", 3, 3.3333333f, "mine"},
    {buyType_phy, "UITexture/frame/item_bg_16", "physical power X 5", "体力 X5", "3", nullptr,
     "physicalpower", "physical power +5", "体力 +5", "phyPower", 5, 0.6f, "phyPower"},
};

// Gives nullptr for a type without a row, so the result has to be tested before use.
const Goods* goodsOf(buyType type) {
    for (const Goods& g : kGoods)
        if (g.type == type) return &g;
    return nullptr;
}

// Adds n to the stock that belongs to the type, for example 2 grenades + 3 = 5. The caller saves
// afterwards with savtoFile.
void addGain(buyType type, int n) {
    switch (type) {
        case buyType_bomb:
            PlayerData::setBomb1(PlayerData::Bomb1() + n);
            break;
        case buyType_bomb1:
            PlayerData::setBomb2(PlayerData::Bomb2() + n);
            break;
        case buyType_hp:
            PlayerData::setHpNum(PlayerData::HpNum() + n);
            break;
        case buyType_c4:
            PlayerData::setBombC4(PlayerData::BombC4() + n);
            break;
        case buyType_dilei:
            PlayerData::setBombMine(PlayerData::BombMine() + n);
            break;
        case buyType_phy:
            PlayerData::setPhy(PlayerData::Phy() + n);
            break;
        default:
            break;
    }
}

}  // namespace

void BuyDialog::describe(engine::Type<BuyDialog>& type) {
    type.base<BaseUI>()
        .field("mBuyType", &BuyDialog::mBuyType)
        .method("keyBuy", &BuyDialog::keyBuy)
        .method("keyAds", &BuyDialog::keyAds)
        .method("keyExit", &BuyDialog::keyExit);
}

engine::Object* BuyDialog::part(const char* path) const { return parts::find(mCanvas, path); }

void BuyDialog::showButtons(bool shown) {
    parts::show(part("btn_sell2"), shown);
    parts::show(part("txt_equipgun_1"), shown);
    parts::show(part("btn_ads"), shown);
}

void BuyDialog::start() {
    zefCommon::AdsScript::showBanner();
    // part() looks below mCanvas, so this must come before the first lookup.
    mCanvas = object().findChild("Canvas");
    engine::Object* box = part("img_equipbox_1");
    if (auto* back = parts::button(parts::find(box, "btn_equipboxback_1")))
        back->onClick.add(*this, [this] { keyExit(); });
    if (auto* buy = parts::button(part("btn_sell2"))) buy->onClick.add(*this, [this] { keyBuy(); });
    // Hidden while the box is still unfolding; the end of the second tween shows them again.
    showButtons(false);
    const Goods* goods = goodsOf(mBuyType);
    if (goods) {
        parts::setSprite(parts::find(box, "img_mission_bg"), goods->picture);
        parts::setText(part("txt_equipgun_1"), localized(goods->describeEn, goods->describeCh));
        parts::setText(part("btn_sell2/txt_sell"), goods->price);
        if (goods->title) parts::setSprite(parts::find(box, "imgtite"), goods->title);
    }
    zefCommon::androidMethd::onEvent("showBuyItemDialog",
                                     std::string("item,") + (goods ? goods->analytics : ""));
    if (!box) return;
    // The box starts as a flat sliver. Its height grows over the first 0.3 s, its width from 0.2 s
    // to 0.5 s, and then the buttons appear.
    box->transform().setLocalScale({0.05f, 0, 0});
    engine::Tween::scaleY(*box, 1, 0.3f).linkTo(*this);
    engine::Tween::scaleX(*box, 1, 0.3f)
        .setDelay(0.2f)
        .setEase(engine::Ease::InOutQuint)
        .linkTo(*this)
        .onComplete([this] {
            // keyExit may have begun during the opening, and the buttons it hid must stay hidden.
            if (!mClosing) showButtons(true);
        });
}

void BuyDialog::keyBuy() {
    if (mClosing) return;
    playClickSound(world());
    const int price = priceOf(mBuyType);
    // A balance equal to the price is enough. Nothing has been charged at this point, so the
    // returns in this branch cost the player nothing.
    if (PlayerData::Diamond() < price) {
        playSoundError(world());
        const std::string path = GiftDialog::prefabPath();
        if (!engine::Resources::exists(path, {".xml"})) return;
        if (auto* gift = openPopup<GiftDialog>(world(), path)) {
            gift->Shpoidx = 29;
            gift->m_toastStr = "need more gold";
            // The opener hears "grenade" when the offer closes, whatever this dialog sells.
            gift->mCallBack.add([self = engine::Ref<engine::Object>(&object())] {
                // This dialog may be gone by the time the offer closes, so it is looked up again
                // through the Ref and skipped if it no longer exists.
                if (auto* o = self.tryGet())
                    if (auto* dialog = o->getComponent<BuyDialog>()) dialog->buyCallback(buyType_bomb);
            });
        }
        return;
    }
    PlayerData::setDiamond(PlayerData::Diamond() - price);
    const Goods* goods = goodsOf(mBuyType);
    if (goods) {
        addGain(mBuyType, goods->count);
        if (mCanvas)
            ShowToast(*mCanvas, localized(goods->toastEn, goods->toastCh), engine::Color{1, 1, 1, 1},
                      kToastBg, kToastFontSize);
        if (goods->purchaseItem)
            zefCommon::androidMethd::onPurchase(goods->purchaseItem, goods->count, goods->unitPrice);
        if (goods->event) zefCommon::androidMethd::onEvent(goods->event, "param,1;view,buydialog");
    }
    // Balance and stock are saved together, before buyCallback lets other code react to the
    // purchase.
    PlayerData::savtoFile();
    buyCallback(mBuyType);
}

void BuyDialog::keyAds() {
    if (mClosing) return;
    playClickSound(world());
    engine::Settings& settings = engine::Settings::current();
    // phyads counts the videos already rewarded. adsCallBack raises it only on success, so a
    // failed video does not use up a turn.
    if (settings.getInt("phyads", 0) >= kVideosPerDay) {
        playSoundError(world());
        if (mCanvas)
            ShowToast(*mCanvas, "only twice per day.", engine::Color{1, 1, 1, 1}, kToastBg, kToastFontSize);
        return;
    }
    // A subscriber here means a video request is still open, so a further tap does nothing until
    // that one is answered.
    if (!zefCommon::AdsScript::mVideoCallback.empty()) return;
    zefCommon::androidMethd::onEvent("click_ads", "view,buyPhy");
    playClickSound(world());
    // Subscribed before the request and with the id already stored, so adsCallBack can remove the
    // right handler even if the answer comes during RequestVideo.
    mVideoHandler = zefCommon::AdsScript::mVideoCallback.add(
        *this, [this](bool success, std::string platform) { adsCallBack(success, std::move(platform)); });
    zefCommon::AdsScript::RequestVideo("");
}

void BuyDialog::adsCallBack(bool success, std::string platform) {
    (void)platform;
    if (success) {
        PlayerData::setPhy(PlayerData::Phy() + 5);
        if (mCanvas)
            ShowToast(*mCanvas, localized("physical power +5", "体力 +5"), engine::Color{1, 1, 1, 1},
                      kToastBg, kToastFontSize);
        // Tells code outside the dialog that the physical power has changed.
        Global::mUpdatePhy = true;
        PlayerData::savtoFile();
        buyCallback(mBuyType);
        engine::Settings& settings = engine::Settings::current();
        settings.setInt("phyads", settings.getInt("phyads", 0) + 1);
        settings.save();
    } else {
        if (mCanvas)
            ShowToast(*mCanvas, "reward ads failed!", engine::Color{1, 1, 1, 1}, kToastBackground,
                      kToastFontSize);
        zefCommon::androidMethd::onEvent("ads_reward_faild", "view,buyPhy");
    }
    // Done on success and failure alike, because keyAds refuses to start while a subscriber
    // remains.
    zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
    mVideoHandler = -1;
}

void BuyDialog::keyExit() {
    if (mClosing) return;
    // Set before anything else, so a second tap, a purchase or the end of the opening tween cannot
    // interfere with the closing.
    mClosing = true;
    parts::show(object().findChild("EventSystem"), false);
    showButtons(false);
    playClickSound(world());
    engine::Object* box = part("img_equipbox_1");
    // Without the box there is no tween whose end could call close, so it is called directly.
    if (!box) {
        close();
        return;
    }
    // The opening in reverse: the width shrinks first, the height follows from 0.2 s to 0.5 s, and
    // then the dialog closes.
    engine::Tween::scaleX(*box, 0.02f, 0.3f).setEase(engine::Ease::InOutQuint).linkTo(*this);
    engine::Tween::scaleY(*box, 0, 0.3f).setDelay(0.2f).linkTo(*this).onComplete([this] { close(); });
}

void BuyDialog::close() {
    // Takes down the banner that start put up.
    zefCommon::AdsScript::DisBanner();
    // Resumes a battle held for the purchase; an ending that has begun stands.
    if (Global::mGameState == zefCommon::Game_State_BuyDialog)
        Global::mGameState = zefCommon::Game_State_Runing;
    world().destroy(&object());  // the prefab templates stay cached for the battle behind
}

void BuyDialog::onDestroy() {
    // The dialog can be destroyed while a video is pending. Its subscription ends here, so keyAds
    // in a later dialog is not held up by it.
    if (mVideoHandler >= 0) zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
    mVideoHandler = -1;
}

}  // namespace zefUI
