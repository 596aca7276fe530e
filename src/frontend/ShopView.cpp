/*
 * Shows the shop as tabs over one recycling list and settles purchases made with the player's own
 * currencies. Shop records are sorted into one list per tab; the list widget asks for the cell
 * count and the cells of the current tab, and a press is resolved back to a record through the
 * cell's stored index. Purchases in either currency are charged and granted here, while other
 * payment types go out as a store request. Gift, energy and video popups report back through
 * callbacks that refresh the two balances in the title. Leaving fades the canvas and then loads
 * the queued view.
 */
#include "frontend/ShopView.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/BuyDialog.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/OpenBoxDialog.h"
#include "ui/dialogs/StoreRequest.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/TabviewView.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::PlayerData;

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kTitleDrop = 200;
// The first number is a shop item id and the second a weapon id; the pack is left out of the lists
// once that weapon is owned.
constexpr int kM16Pack = 27;
constexpr int kM16 = 30;

// Tab button pictures: pressed for the tab shown, disabled for the others.
std::string tabSprite(bool on) { return on ? "UITexture/kit/tab_on" : "UITexture/kit/tab_off"; }

// A cash pack: the shop item id, the amount added to the Gold balance, and the English and Chinese
// text for the toast.
struct Grant {
    int id;
    int cash;
    const char* en;
    const char* ch;
};

constexpr Grant kCashGrants[] = {
    {0, 10000, "cash X 10000", "現金 X 10000"},
    {1, 60000, "cash X 60000", "現金 X 60000"},
    {2, 270000, "cash X 270000", "現金 X 270000"},
    {3, 830000, "cash X 830000", "現金 X 830000"},
};

}  // namespace

// Lives on each list cell and holds the index the cell shows at the moment, which is how the buy
// button finds its item after the cell has been recycled.
void ShopCellData::describe(engine::Type<ShopCellData>& type) {
    type.field("mCllItemIdx", &ShopCellData::mCllItemIdx).field("mUserData", &ShopCellData::mUserData);
}

void ShopView::describe(engine::Type<ShopView>& type) {
    type.base<BaseUI>()
        .field("mTitle", &ShopView::mTitle)
        .field("mMsgPanel", &ShopView::mMsgPanel)
        .field("mMsgRoot", &ShopView::mMsgRoot)
        .field("mPageidx", &ShopView::mPageidx)
        .method("keyPage", &ShopView::keyPage)
        .method("keyBuy", &ShopView::keyBuy)
        .method("keyAdsGold", &ShopView::keyAdsGold)
        .method("keyAdsCash", &ShopView::keyAdsCash)
        .method("showMsgPanel", &ShopView::showMsgPanel)
        .method("DisMsgPanel", &ShopView::DisMsgPanel)
        .method("keyAddPhy", &ShopView::keyAddPhy)
        .method("keyPackage", &ShopView::keyPackage)
        .method("keyBack", &ShopView::keyBack)
        .method("UpdateGold", &ShopView::UpdateGold)
        .method("updateCrystal", &ShopView::updateCrystal);
}

// Decides by position in the tab, not by item id, whether a cell gets its light. Tab 2, for
// example, lights cells 0, 2 and 3 but not 1, so a record added or dropped earlier in the tab
// shifts which items are lit.
bool ShopView::highlighted(int tab, int cell) {
    switch (tab) {
        case 0:
            return cell <= 3;
        case 1:
            return cell <= 2;
        case 2:
            return cell != 1;
        case 3:
            return cell >= 2;
        default:
            return false;
    }
}

// An index outside the tabs yields a shared empty list, so callers can take the size without
// checking the tab first. The result is a reference into the member lists and changes when they
// are refilled.
const std::vector<zefCommon::shopData>& ShopView::tabItems(int tab) const {
    static const std::vector<zefCommon::shopData> none;
    return tab >= 0 && tab < kTabs ? mlistShopdata[tab] : none;
}

void ShopView::fillLists() {
    for (auto& list : mlistShopdata) list.clear();
    for (const auto& [id, record] : Global::mShopDatas) {
        // Skipping this record moves the later ones in its tab up by one, so a cell index must be
        // turned into an item through tabItems and never be taken for an item id.
        if (record.mId == kM16Pack && PlayerData::isGetWeapon(kM16)) continue;
        // The page index is used directly as an array index below, so records outside the tabs are
        // dropped here.
        if (record.mPageIdx < 0 || record.mPageIdx >= kTabs) continue;
        mlistShopdata[record.mPageIdx].push_back(record);
    }
}

// The order matters: the lists must be filled and the list callbacks bound before keyPage, because
// it reloads the list and that asks for the count and the cells.
void ShopView::start() {
    mCanvas = object().findChild("Canvas");
    fillLists();
    if (auto* back = parts::button(parts::find(mTitle.tryGet(), "btn_back")))
        back->onClick.add(*this, [this] { keyBack(); });
    for (int i = 0; i < kTabs; ++i)
        if (auto* tab = parts::button(parts::find(mCanvas, kTabButtons[i])))
            tab->onClick.add(*this, [this, i] { keyPage(i); });
    if (engine::Object* list = parts::find(mCanvas, "ListView")) mListView = list->getComponent<ScrollList>();
    if (mListView) {
        mListView->removeDefaultSource();
        mListView->fcellAtIndex.add(
            [this](TabviewView& list, int idx) { return ListItemAtIndex(list, idx); });
        mListView->fCellNumber.add([this] { return ScrollCellNum(); });
        mListView->fcellTouched.add(*this, [this](engine::Object* cell, int idx) {
            if (cell) cellTouched(*cell, idx);
        });
    }
    // The title slides in from 200 units above its resting place: with a resting y of 300 it
    // starts at 500 and moves back to 300 in half a second.
    if (engine::Object* title = mTitle.tryGet()) {
        const engine::Vec3 p = title->transform().localPosition();
        title->transform().setLocalPosition({p.x, p.y + kTitleDrop, p.z});
        engine::Tween::localMoveY(*title, p.y, 0.5f).linkTo(*this);
    }
    // The requested tab is used once and then reset to 0, as the initial toast below is cleared
    // once shown.
    keyPage(m_toPageIdx);
    m_toPageIdx = 0;
    refreshCurrencies();
    if (Global::mBuySth) parts::show(parts::find(mCanvas, "Image"), false);
    // Today's videos used up: the buttons stay away however often the shop is opened.
    if (Global::mAdsNum <= 0) parts::show(parts::find(mCanvas, "btnads"), false);
    if (Global::mAdsNum2 <= 0) parts::show(parts::find(mCanvas, "btnads2"), false);
    if (!m_initToast.empty()) {
        toast(m_initToast);
        m_initToast.clear();
    }
    openGift(kStartOffer, false);
}

void ShopView::toast(const std::string& text) {
    if (mCanvas) ShowToast(*mCanvas, text, engine::Color{1, 1, 1, 1}, kToastBackground, kToastFontSize);
}

void ShopView::keyPage(int idx) {
    // Pressing the tab already shown does nothing, neither a reload nor a click sound.
    if (idx == mPageidx) return;
    mPageidx = idx;
    // An index outside the tabs is still stored, but the buttons keep their look and the list
    // reloads with no cells.
    if (idx >= 0 && idx < kTabs)
        for (int i = 0; i < kTabs; ++i) {
            engine::Object* tab = parts::find(mCanvas, kTabButtons[i]);
            parts::setSprite(tab, tabSprite(i == idx));
            if (engine::Object* label = parts::find(tab, "label"))
                if (auto* text = label->getComponent<engine::Text>())
                    text->setColor(i == idx ? engine::Color{0.06f, 0.08f, 0.1f, 1}
                                            : engine::Color{0.58f, 0.64f, 0.68f, 1});
        }
    if (mListView) mListView->reloadData();
    playClickSound(world());
}

int ShopView::ScrollCellNum() const { return static_cast<int>(tabItems(mPageidx).size()); }

// Fills a cell for the list, reusing a recycled one when there is one and creating one otherwise.
// Whatever depends on the index has to be set again on every call, since a reused cell still
// carries the look of its previous item.
engine::Object* ShopView::ListItemAtIndex(TabviewView& list, int idx) {
    engine::Object* cell = list.dequeueCell();
    if (!cell && mListView) cell = mListView->newCell();
    if (!cell) return nullptr;
    parts::show(cell->findChild("imglight"), highlighted(mPageidx, idx));
    auto* data = cell->getComponent<ShopCellData>();
    // Missing data marks a cell as new, so its buy button is bound exactly once. Binding on every
    // call would stack handlers on recycled cells, and one press would buy several times.
    if (!data) {
        data = cell->addComponent<ShopCellData>();
        if (auto* buy = parts::button(cell->findChild("Button"))) {
            // The handler keeps the cell and not the index: a cell first shown at index 0 and
            // later reused for index 5 must buy item 5, which keyBuyCell reads from the cell's
            // data when pressed.
            engine::Ref<engine::Object> self(cell);
            buy->onClick.add(*this, [this, self] { keyBuyCell(self.tryGet()); });
        }
    }
    data->mCllItemIdx = idx;
    cell->setName("cell_" + std::to_string(idx));  // a recycled cell takes its new index's name
    const auto& items = tabItems(mPageidx);
    if (idx >= 0 && idx < static_cast<int>(items.size())) {
        const zefCommon::shopData& record = items[static_cast<std::size_t>(idx)];
        if (auto* icon = parts::find(cell, "shopicon"); icon)
            if (auto* img = icon->getComponent<engine::Image>()) {
                img->setSprite(record.mIcon);
                // The icon is resized after the sprite changes, or a recycled cell would keep the
                // size of its former icon.
                img->setNativeSize();
            }
        parts::setSprite(cell->findChild("Button"),
                         Global::isSaleItem(record.mId) ? record.mBtnIcon2 : record.mBtnIcon);
    }
    return cell;
}

// Opens the gift popup for an item, or does nothing if its prefab is not there. The callback is
// optional because the offer opened from start does not report back.
void ShopView::openGift(int item, bool withCallback) {
    const std::string path = GiftDialog::prefabPath();
    if (!engine::Resources::exists(path, {".xml"})) return;
    if (auto* gift = openPopup<GiftDialog>(world(), path)) {
        gift->Shpoidx = item;
        // The popup can outlive the shop, so the callback holds a reference to the object and
        // looks the component up again in place of capturing this.
        if (withCallback)
            gift->mCallBack.add([self = engine::Ref<engine::Object>(&object())] {
                if (auto* o = self.tryGet())
                    if (auto* shop = o->getComponent<ShopView>()) shop->packageCallBack();
            });
    }
}

// Handles a touch on the cell itself, apart from its buy button. Tab 0 opens a gift popup for any
// item, tab 1 only for the cells at positions 1 and 2, and the other tabs ignore the touch.
void ShopView::cellTouched(engine::Object& cell, int idx) {
    (void)cell;
    const auto& items = tabItems(mPageidx);
    if (idx < 0 || idx >= static_cast<int>(items.size())) return;
    const int id = items[static_cast<std::size_t>(idx)].mId;
    if (mPageidx == 0) {
        // This pack has a popup prefab of its own, so it is opened directly, without an item id or
        // callback.
        if (id == kM16Pack) {
            openPopup<GiftDialog>(world(), GiftDialog::prefabPath(true));
            return;
        }
        openGift(id, true);
        playClickSound(world());
    } else if (mPageidx == 1 && (idx == 1 || idx == 2)) {
        openGift(id, true);
    }
}

void ShopView::keyBuyCell(engine::Object* cell) {
    const auto* data = cell ? cell->getComponent<ShopCellData>() : nullptr;
    const auto& items = tabItems(mPageidx);
    // Covers a cell that is gone, one without data, and an index beyond the current tab's list.
    if (!data || data->mCllItemIdx < 0 || data->mCllItemIdx >= static_cast<int>(items.size())) return;
    keyBuy(items[static_cast<std::size_t>(data->mCllItemIdx)].mId);
}

// Charges for an item and grants it. The names differ from what the player reads: the Gold balance
// is shown as cash and the Diamond balance as gold, which is why a shortage of Gold asks for more
// cash. Too small a balance ends the purchase before anything is taken and switches tab, to 3 for
// cash or 2 for gold.
void ShopView::keyBuy(int idx) {
    const zefCommon::shopData* record = Global::mShopDatas.find(idx);
    if (!record) return;
    zefCommon::androidMethd::onEvent("clickbuyInShop", "item," + record->mName);
    // The sale test here matches the one that picks the button picture in ListItemAtIndex, so the
    // price charged and the picture shown follow the same condition.
    const int price = Global::isSaleItem(idx) ? record->Price2() : record->Price();
    if (record->mPayType == zefCommon::payType_gold) {
        if (PlayerData::Gold() < price) {
            toast(localized("need more cash", "現金不足"));
            playSoundError(world());
            keyPage(3);
            return;
        }
        PlayerData::setGold(PlayerData::Gold() - price);
        UpdateGold();
    } else if (record->mPayType == zefCommon::payType_diamond) {
        if (PlayerData::Diamond() < price) {
            toast(localized("need more gold", "金幣不足"));
            keyPage(2);
            playSoundError(world());
            return;
        }
        PlayerData::setDiamond(PlayerData::Diamond() - price);
        updateCrystal();
    } else {
        // Nothing is granted or saved on this path; the method only sends the request and returns,
        // so the rewards below apply to the two in-game currencies alone.
        sendStoreRequest(world(), idx, StoreScreen::Shop);
        return;
    }

    std::string toastText;
    const std::string gift = "buygift:" + record->mName;
    for (const Grant& g : kCashGrants)
        if (g.id == idx) {
            PlayerData::setGold(PlayerData::Gold() + g.cash);
            // Reports the price paid per unit of cash. The casts keep the fraction: a price of 60
            // for 60000 cash gives 0.001, where integer division would give 0.
            zefCommon::androidMethd::onPurchase("Cash", g.cash,
                                                static_cast<float>(price) / static_cast<float>(g.cash));
            toastText = localized(g.en, g.ch);
        }
    auto openBoxes = [&](int kind, int num) { OpenBoxDialog::open(world(), kind, num); };
    // Cash packs were already granted by the loop above and fall through to the default here. The
    // box items differ only in the kind and number they open.
    switch (idx) {
        case 9:
            PlayerData::setHpNum(PlayerData::HpNum() + 20);
            PlayerData::setBomb1(PlayerData::Bomb1() + 20);
            PlayerData::setBomb2(PlayerData::Bomb2() + 20);
            zefCommon::androidMethd::onPurchase("bomb1", 20, 0);
            zefCommon::androidMethd::onPurchase("bomb2", 20, 0);
            zefCommon::androidMethd::onPurchase("HP", 20, 0);
            zefCommon::androidMethd::onEvent(gift, "view,shopview");
            break;
        case 12:
            zefCommon::androidMethd::onEvent(gift, "view,shopview"), openBoxes(0, 1);
            break;
        case 13:
            zefCommon::androidMethd::onEvent(gift, "view,shopview"), openBoxes(1, 1);
            break;
        case 14:
            zefCommon::androidMethd::onEvent(gift, "view,shopview"), openBoxes(2, 1);
            break;
        case 19:
            zefCommon::androidMethd::onEvent(gift, "view,shopview"), openBoxes(3, 1);
            break;
        case 15:
            zefCommon::androidMethd::onEvent(gift, "view,shopview");
            // Five boxes of kind 0 are opened in one go, so the achievement counter goes up by 5
            // to match.
            PlayerData::addAchiveNum(zefCommon::achiveType_20greenBox, 5);
            openBoxes(0, 5);
            break;
        default:
            break;
    }
    // The balances were redrawn after the charge, but a cash pack has raised one since, so both
    // are redrawn before the save.
    refreshCurrencies();
    if (!toastText.empty()) toast(localized("Get ", "獲得 ") + toastText);
    if (engine::Object* cam = mainCamera(world()))
        cam->sendMessage("playeSound", engine::Value("ui_buyNormal"));
    PlayerData::savtoFile();
    playBuySuccess(world(), mCanvas, "buy2");
}

void ShopView::UpdateGold() {
    parts::setText(parts::find(mTitle.tryGet(), "gold_bg/Text"), std::to_string(PlayerData::Gold()));
}

void ShopView::updateCrystal() {
    parts::setText(parts::find(mTitle.tryGet(), "cash_bg/Text"), std::to_string(PlayerData::Diamond()));
}

void ShopView::refreshCurrencies() {
    UpdateGold();
    updateCrystal();
}

void ShopView::packageCallBack() { refreshCurrencies(); }

void ShopView::watchVideo(bool cash) {
    // The callback list belongs to the ads service and not to this view, so a handler left by any
    // requester means a video is pending and the press is ignored.
    if (!zefCommon::AdsScript::mVideoCallback.empty()) return;
    playClickSound(world());
    // The handler is registered before the video is requested, so a result that arrives at once
    // still finds it. Its captured flag remembers which of the two buttons was pressed.
    mVideoHandler =
        zefCommon::AdsScript::mVideoCallback.add(*this, [this, cash](bool ok, std::string platform) {
            if (cash)
                adsCallBackCash(ok, std::move(platform));
            else
                adsCallBack(ok, std::move(platform));
        });
    zefCommon::AdsScript::RequestVideo("");
    zefCommon::androidMethd::onEvent(cash ? "cash_videoads_click_shoppage" : "gold_videoads_click_shoppage",
                                     "param,1");
    zefCommon::androidMethd::onEvent("click_ads", "view,shopview");
}

void ShopView::keyAdsGold() { watchVideo(false); }
void ShopView::keyAdsCash() { watchVideo(true); }

void ShopView::adsCallBack(bool success, std::string /*platform*/) { payForVideo(success, false); }
void ShopView::adsCallBackCash(bool success, std::string /*platform*/) { payForVideo(success, true); }

// Ends a video request of either kind: pays and counts it on success, shows the message panel on
// failure, and in both cases gives up the handler.
void ShopView::payForVideo(bool success, bool cash) {
    if (success) {
        // A gold video pays 2 gold, a cash one 2500 to 3000 cash; each kind counts its own videos.
        const int amount = cash ? engine::Random::range(2500, 3000) : 2;
        if (cash)
            PlayerData::setGold(PlayerData::Gold() + amount);
        else
            PlayerData::setDiamond(PlayerData::Diamond() + amount);
        if (auto* pop = openPopup<DialogGet>(world(), "Prefabs/" + Global::mResRoottPath + "UI_watchad")) {
            pop->num = amount;
            if (cash) pop->mRewardicom = "UITexture/mission/mission_toolbar_6";
        }
        // A reference to the global counter, so the decrement is what start tests on a later
        // opening. Going from 1 to 0 hides that kind's button at once.
        std::int32_t& left = cash ? Global::mAdsNum2 : Global::mAdsNum;
        left -= 1;
        if (left <= 0) parts::show(parts::find(mCanvas, cash ? "btnads2" : "btnads"), false);
        engine::Settings::current().setInt(cash ? "AdsNum2" : "AdsNum", left);
        engine::Settings::current().save();
        PlayerData::savtoFile();
        refreshCurrencies();
        zefCommon::androidMethd::onEvent("ads_reward_success", "view,shopview");
        Global::mAdsTime = 30;
    } else {
        showMsgPanel();
        zefCommon::androidMethd::onEvent("ads_reward_faild", "view,shopview");
    }
    // Has to run on both outcomes: while a handler stays registered, watchVideo ignores further
    // presses. The -1 tells onDestroy that there is nothing left to remove.
    zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
    mVideoHandler = -1;
}

void ShopView::showMsgPanel() {
    parts::show(mMsgPanel.tryGet(), true);
    if (engine::Object* root = mMsgRoot.tryGet()) {
        // Flattened to zero height first, so that the panel unfolds again each time it is shown.
        root->transform().setLocalScale({1, 0, 1});
        engine::Tween::scaleY(*root, 1, 0.3f).linkTo(*this);
    }
}

void ShopView::DisMsgPanel() {
    parts::show(mMsgPanel.tryGet(), false);
    playClickSound(world());
}

void ShopView::keyAddPhy() {
    if (auto* dialog = openPopup<BuyDialog>(world(), "Prefabs/" + Global::mResRoottPath + "ui_BuyPhy")) {
        dialog->mBuyType = buyType_phy;
        // Uses the same guarded lookup as the gift popup, so a purchase that ends after the shop
        // is gone does nothing here.
        dialog->buyCallback.add([self = engine::Ref<engine::Object>(&object())](buyType type) {
            if (auto* o = self.tryGet())
                if (auto* shop = o->getComponent<ShopView>()) shop->buyPhyExit(type);
        });
    }
    playClickSound(world());
}

void ShopView::buyPhyExit(buyType type) {
    (void)type;
    // Raises a global flag for the energy display and redraws both balances, whichever type was
    // bought.
    Global::mUpdatePhy = true;
    refreshCurrencies();
}

void ShopView::keyPackage() {
    openGift(Global::mPackageIdx, true);
    playClickSound(world());
}

void ShopView::keyBack() {
    // A second press during the fade would start another fade and load the view twice.
    if (mLeaving) return;
    mLeaving = true;
    // A destination queued earlier is kept; the main view is only the default when none is set.
    // This must precede the fade, whose end loads the queued view.
    if (UIManager* s = UIManager::find(world()); s && s->NextView() == zefCommon::ui_view_none)
        s->setNextView(zefCommon::ui_view_main);
    actionExit();
    playClickSound(world());
}

void ShopView::actionExit() {
    fadeOutTree(mCanvas, kFadeTime, "title", [this] { loadQueuedView(); });
}

void ShopView::update() {
    // The flag is only read here, so the balances are redrawn on every frame while it is set.
    if (Global::mupdateBuy) refreshCurrencies();
}

void ShopView::onDestroy() {
    // Leaving with a video pending must drop the handler: it captures this view, and while
    // registered it would keep the next shop from requesting a video.
    if (mVideoHandler >= 0) zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
    mVideoHandler = -1;
}

}  // namespace zefUI
