/*
 * Runs the arsenal screen: two pages of goods in a scrolling list, a detail panel, the purchase
 * and the way out to other views. awake() fills the two lists from Global, and start() connects
 * the list source and buttons before it opens the weapon page. mPageidx decides which list the
 * selected index refers to, so the two belong together and the index is checked against
 * pageCount(). Touching an item updates the selection and the panel, and on the weapon page starts
 * the firing show. Leaving goes through leave(), which fades the screen out and then loads the
 * next view.
 */
#include "loadout/ArsenalView.h"

#include <cmath>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "frontend/ShopView.h"
#include "loadout/ArsenalRules.h"
#include "loadout/Gear.h"
#include "loadout/LoadoutText.h"
#include "ui/dialogs/BuyDialog.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/SellDialog.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/TabviewView.h"

namespace zefUI {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;
using zefCommon::structEquip;
using zefCommon::structWeapon;

constexpr float kSlideTime = 0.5f;
constexpr float kDetailSlide = 500;
constexpr float kGunIconAngle = -20;
constexpr float kBuyEffectTime = 1.7f;
constexpr const char* kSelectedBox = "UITexture/upgrade/upgrade_box_1";
constexpr const char* kPlainBox = "UITexture/upgrade/upgrade_box_2";
constexpr const char* kCashIcon = "UITexture/battle/battle_gold_1";
constexpr const char* kGoldIcon = "UITexture/battle/battle_gold_2";
constexpr const char* kMainPanel = "img_arsenalbg_1";
// The shop's tabs that a shortage of money leads to.
constexpr int kGoldPacks = 2;
constexpr int kCashPacks = 3;
constexpr engine::Color kInk{0.06f, 0.08f, 0.1f, 1};
constexpr engine::Color kDimText{0.58f, 0.64f, 0.68f, 1};

// Attaches a handler owned by the given component; a node without a button is passed over.
void onClick(engine::Object* o, engine::Component& owner, std::function<void()> fn) {
    if (engine::Button* b = parts::button(o)) b->onClick.add(owner, std::move(fn));
}

}  // namespace

void ArsealCellData::describe(engine::Type<ArsealCellData>& type) {
    type.field("mCllItemIdx", &ArsealCellData::mCllItemIdx).field("mUserData", &ArsealCellData::mUserData);
}

void ArsenalView::describe(engine::Type<ArsenalView>& type) {
    type.base<BaseUI>()
        .field("mTitle", &ArsenalView::mTitle)
        .field("mTeachPanel", &ArsenalView::mTeachPanel)
        .field("m_fireEft", &ArsenalView::m_fireEft)
        .field("m_adsBtn", &ArsenalView::m_adsBtn)
        .method("keyPages", &ArsenalView::keyPagesId)
        .method("keyBuy", &ArsenalView::keyBuy)
        .method("keyToEquip", &ArsenalView::keyToEquip)
        .method("keytoShopView", &ArsenalView::keytoShopView)
        .method("keyShopDialog", &ArsenalView::keyShopDialog)
        .method("keyAddPhy", &ArsenalView::keyAddPhy)
        .method("keyAds", &ArsenalView::keyAds)
        .method("keyPackage", &ArsenalView::keyPackage)
        .method("keyBack", &ArsenalView::keyBack);
}

engine::Object* ArsenalView::part(std::string_view path) const { return parts::find(mCanvas.tryGet(), path); }

engine::Object* ArsenalView::detail(std::string_view path) const {
    return parts::find(part("img_arsenalbg_1/txt_equipmentdata"), path);
}

// mCanvas must be set before part() is used, since part() searches below it.
void ArsenalView::awake() {
    updateData();
    mCanvas = engine::Ref<engine::Object>(object().findChild("Canvas"));
    if (engine::Object* lv = part("ListView"))
        mList = engine::Ref<ScrollList>(lv->getComponent<ScrollList>());
}

// Goods with a negative buy type are left out, so a position in these lists is not a gun or
// equipment id; use mId for that.
void ArsenalView::updateData() {
    listWeapon.clear();
    listEquip.clear();
    for (const auto& [id, gun] : Global::mWeapons)
        if (gun.BuyType() >= 0) listWeapon.push_back(gun);
    for (const auto& [id, piece] : Global::mEquips)
        if (piece.BuyType() >= 0) listEquip.push_back(piece);
}

void ArsenalView::start() {
    if (ScrollList* list = mList.tryGet()) {
        // The default source goes first so that the rows come from this view, and the callbacks
        // must be in place before keyPages() below reloads the list.
        list->removeDefaultSource();
        list->fCellNumber.add([this] { return numberOfList(); });
        list->fcellAtIndex.add([this](TabviewView& l, int row) { return scrollListItem(l, row); });
        list->fcellTouched.add(*this, [this](engine::Object* cell, int idx) { cellTouched(cell, idx); });
    }
    engine::Object* panel = part(kMainPanel);
    onClick(parts::find(panel, "btn_arsenalweapon_1"), *this, [this] { keyPages(upgrade_page_weapon); });
    onClick(parts::find(panel, "btn_arsenalequip_1"), *this, [this] { keyPages(upgrade_page_equip); });
    onClick(detail("bnt_bagbuy_1"), *this, [this] { keyBuy(); });
    onClick(detail("btn_buyBomb"), *this, [this] { keyToEquip(); });

    if (engine::Object* d = part("img_arsenalbg_1/txt_equipmentdata")) {
        const engine::Vec3 home = d->transform().localPosition();
        d->transform().setLocalPosition({home.x + kDetailSlide, home.y, home.z});
        engine::Tween::localMove(*d, home, kSlideTime).linkTo(*this);
    }
    keyPages(upgrade_page_weapon);
    updateGold();
    updateCrystal();

    engine::Settings& settings = engine::Settings::current();
    if (PlayerData::OpenedLevel() <= 1 && !settings.hasKey("jhk")) {
        // The flag is saved before the dialog opens, so the welcome is shown once, and only while
        // OpenedLevel() is at most 1.
        settings.setInt("jhk", 1);
        settings.save();
        MessageDialog::open(world(), "UITexture/frame/tutorial",
                            "\nHere is the arsenal, you can buy the weapons and equipment you need here.");
    }
    if (Global::mAdsNum <= 0) parts::show(m_adsBtn.tryGet(), false);
}

void ArsenalView::update() {
    // The flag is only read here, so both labels are rewritten on every frame while it stays set.
    if (Global::mupdateBuy) {
        updateGold();
        updateCrystal();
    }
}

void ArsenalView::onDestroy() {
    // The video callback captures this view, so a pending request is cancelled before the view
    // goes away.
    mVideo.cancel();
    m_fireEft.reset();
}

int ArsenalView::pageCount() const {
    switch (mPageidx) {
        case upgrade_page_weapon:
            return static_cast<int>(listWeapon.size());
        case upgrade_page_equip:
            return static_cast<int>(listEquip.size());
        default:
            return 0;
    }
}

// Switches page and selects its first item. The indexes and mPageidx must be set before
// reloadData(), because fillCell() reads them to choose the list and the highlighted cell.
void ArsenalView::keyPages(arseal_page page) {
    mcurSelectedIdx = 0;
    mSelectedCellIdx = 0;
    mPageidx = page;
    showTabs();
    if (TabviewView* list = mList.tryGet()) list->reloadData();
    updateSelected();
    playClickSound(world());
}

void ArsenalView::showTabs() {
    engine::Object* panel = part(kMainPanel);
    for (auto [name, on] : {std::pair{"btn_arsenalweapon_1", mPageidx == upgrade_page_weapon},
                            std::pair{"btn_arsenalequip_1", mPageidx == upgrade_page_equip}}) {
        engine::Object* tab = parts::find(panel, name);
        parts::setSprite(tab, on ? "UITexture/kit/tab_on" : "UITexture/kit/tab_off");
        if (engine::Object* label = parts::find(tab, "label"))
            if (auto* t = label->getComponent<engine::Text>()) t->setColor(on ? kInk : kDimText);
    }
}

int ArsenalView::numberOfList() const { return arsenal::rowCount(pageCount()); }

// Reuses a cell the list hands back, or makes a new one, and fills both halves: row 2 takes items
// 4 and 5. With five items there are three rows, and fillCell() hides the half for item 5.
engine::Object* ArsenalView::scrollListItem(TabviewView& list, int row) {
    engine::Object* cell = list.dequeueCell();
    if (!cell) {
        ScrollList* own = mList.tryGet();
        if (!own) return nullptr;
        cell = own->newCell();
    }
    for (int k = 0; k < arsenal::kCellsPerRow; ++k) fillCell(cell, row, row * arsenal::kCellsPerRow + k);
    return cell;
}

// Cells are reused, so whatever an earlier item left is set again here: visibility, picture, tilt,
// stars and box.
void ArsenalView::fillCell(engine::Object* cell, int row, int item) {
    const int k = item % arsenal::kCellsPerRow;
    engine::Object* child = parts::find(cell, "item" + std::to_string(k + 1));
    if (!child) return;
    if (item >= pageCount()) {  // the spare cell of an odd last row
        parts::show(child, false);
        return;
    }
    parts::show(child, true);
    ArsealCellData* data = child->getComponent<ArsealCellData>();
    // The data component doubles as a mark that the click handler is attached, so a reused cell
    // does not collect a second one. The handler reads the item from this component at the time of
    // the click, so the two indexes below must be renewed on every fill.
    if (!data) {
        data = child->addComponent<ArsealCellData>();
        engine::Ref<engine::Object> self(child);
        onClick(child, *this, [this, self] {
            if (engine::Object* c = self.tryGet()) IconTouched(c);
        });
    }
    data->mCllItemIdx = row;
    data->mUserData = item;
    const bool guns = mPageidx == upgrade_page_weapon;
    const std::string& icon = guns ? listWeapon[item].mIcon : listEquip[item].mIcon;
    const int stars = guns ? listWeapon[item].xingji : listEquip[item].xingji;
    if (engine::Object* pic = parts::find(child, "icon")) {
        parts::setSprite(pic, icon);
        pic->transform().setLocalAngle(guns ? kGunIconAngle : 0);
    }
    showStars(child, "start", stars);
    highlight(child, item == mSelectedCellIdx);
}

// Remembers the selected cell so that IconTouched() can return it to the plain box. Turning the
// highlight off leaves mSelectedItems as it is.
void ArsenalView::highlight(engine::Object* cell, bool on) {
    parts::setSprite(cell, on ? kSelectedBox : kPlainBox);
    if (on) mSelectedItems = engine::Ref<engine::Object>(cell);
}

void ArsenalView::showStars(engine::Object* root, const char* prefix, int stars) {
    for (int n = 1; n <= arsenal::kStarPlaces; ++n)
        parts::show(parts::find(root, prefix + std::to_string(n)), n <= stars);
}

void ArsenalView::cellTouched(engine::Object* cell, int idx) {
    (void)cell;  // the cells' own buttons choose the item
    (void)idx;
}

void ArsenalView::IconTouched(engine::Object* cell) {
    const ArsealCellData* data = cell ? cell->getComponent<ArsealCellData>() : nullptr;
    if (!data || data->mUserData < 0 || data->mUserData >= pageCount()) return;
    // The old cell is reset before the new one is lit, so touching the selected cell again leaves
    // it lit. If the old cell has since been reused for another item, it is already plain or about
    // to be lit.
    if (engine::Object* old = mSelectedItems.tryGet()) parts::setSprite(old, kPlainBox);
    highlight(cell, true);
    mSelectedCellIdx = mcurSelectedIdx = data->mUserData;
    updateSelected();
    if (mPageidx == upgrade_page_weapon) fire(listWeapon[mcurSelectedIdx]);
    playClickSound(world());
}

// Fills the detail panel, picture and stars from the selected item and hides the rows that belong
// to the other page. Equipment counts as buyable here; a gun sold only in packs swaps the buy
// group for the package hint.
void ArsenalView::updateSelected() {
    engine::Object* d = part("img_arsenalbg_1/txt_equipmentdata");
    engine::Object* show = part("img_arsenalbg_1/img_arsenalbg_4");
    engine::Object* picture = parts::find(show, "img_arsenalgun_1");
    engine::Object* name = parts::find(show, "txt_equipgun_1");
    const bool any = mcurSelectedIdx >= 0 && mcurSelectedIdx < pageCount();
    for (engine::Object* o : {d, picture, name}) parts::show(o, any);
    if (!any) {  // an empty page: nothing to describe or buy
        showStars(show, "star", 0);
        return;
    }
    const bool guns = mPageidx == upgrade_page_weapon;
    const std::string& icon = guns ? listWeapon[mcurSelectedIdx].mIcon : listEquip[mcurSelectedIdx].mIcon;
    parts::setSprite(picture, icon);
    for (const char* row : {"img_hit2", "img_speed2", "img_replace2", "img_number2"})
        parts::show(detail(row), guns);
    for (const char* row : {"img_defense", "img_health"}) parts::show(detail(row), !guns);
    parts::show(detail("img_movement"), false);
    int buyType = 0, price = 0, stars = 0;
    bool buyable = true;
    if (guns) {
        const structWeapon& g = listWeapon[mcurSelectedIdx];
        parts::setText(name, g.mName);
        parts::setText(detail("txt_bag_2"), g.mDescrib);
        parts::setText(detail("img_hit2/txt_hit22"), floatText(g.Atk()));
        parts::setText(detail("img_speed2/txt_speed22"), floatText(g.FireRate()));
        parts::setText(detail("img_replace2/txt_replace22"), floatText(g.BulletTime()));
        parts::setText(detail("img_number2/txt_number22"), std::to_string(g.BulletNUm()));
        buyable = arsenal::canBuy(g);
        buyType = g.BuyType();
        price = g.Price();
        stars = g.xingji;
    } else {
        const structEquip& e = listEquip[mcurSelectedIdx];
        parts::setText(name, e.mName);
        parts::setText(detail("txt_bag_2"), e.mDescrib);
        parts::setText(detail("img_defense/txt_replace22"), floatText(e.Defense()));
        parts::setText(detail("img_health/txt_hit22"), floatText(e.AddHp()));
        buyType = e.BuyType();
        price = e.Price();
        stars = e.xingji;
    }
    parts::show(detail("Button"), buyable);
    parts::show(part("package"), !buyable);
    // Buy type 0 draws on the balance shown by updateGold(), any other on the one shown by
    // updateCrystal(); keyBuy() makes the same split for pay().
    parts::setSprite(detail("golfIcon"), buyType == 0 ? kCashIcon : kGoldIcon);
    parts::setText(detail("txt_bar_1"), std::to_string(price));
    showStars(show, "star", stars);
    if (engine::Graphic* g = picture ? picture->getComponent<engine::Graphic>() : nullptr) {
        g->setAlpha(0);
        engine::Tween::fade(*g, 1, kSlideTime);
    }
}

// Charges the price through gear::pay(), refreshes the matching balance and reports the spending.
// On failure it plays the error sound, starts leaving for the shop page of the missing currency
// and returns false, and the caller must then grant nothing. Saving is left to the caller, after
// the item is added.
bool ArsenalView::pay(int price, bool diamond, const std::string& itemName) {
    if (!gear::pay({price, diamond})) {
        playSoundError(world());
        keytoShopView(diamond ? kGoldPacks : kCashPacks);
        return false;
    }
    if (diamond) {
        updateCrystal();
        zefCommon::androidMethd::onPurchase(itemName, 1, static_cast<float>(price));
    } else {
        updateGold();
        zefCommon::androidMethd::onUse("Cash", price);
    }
    return true;
}

// Buys the selected item in a fixed order: pay, add to PlayerData, save, report, show. Adding only
// after pay() succeeds keeps a failed payment from giving the item, and saving after the add
// includes it. A view that is already leaving ignores the call.
void ArsenalView::keyBuy() {
    if (mLeaving || mcurSelectedIdx < 0 || mcurSelectedIdx >= pageCount()) return;
    if (mPageidx == upgrade_page_weapon) {
        const structWeapon gun = listWeapon[mcurSelectedIdx];
        if (!arsenal::canBuy(gun)) {  // sold only in packs; the buy button stands outside the hidden group
            playSoundError(world());
            return;
        }
        int price = gun.Price();
        // The lesson gun, id 4, costs nothing while it is not owned and mIsTeachAddeuip is false.
        // It still goes through pay() with price 0, so the rest of the purchase runs as usual.
        if (!PlayerData::isGetWeapon(arsenal::kTutorialGun) && gun.mId == arsenal::kTutorialGun &&
            !PlayerData::mIsTeachAddeuip) {
            zefCommon::androidMethd::onEvent("teach_buy_wuzi", "param,1");
            if (engine::Object* teach = mTeachPanel.tryGet()) world().destroy(teach);
            mTeachPanel.reset();
            price = 0;
        }
        if (!pay(price, gun.BuyType() != 0, gun.mName)) return;
        zefCommon::playerWeapon& owned = PlayerData::addWeapon(gun.mId);
        PlayerData::savtoFile();
        zefCommon::androidMethd::onEvent("arsenalBuy", "param," + gun.mName);
        showPurchase(&owned, nullptr, gun.mName);
    } else {
        const structEquip piece = listEquip[mcurSelectedIdx];
        if (!pay(piece.Price(), piece.BuyType() != 0, piece.mName)) return;
        zefCommon::playerEquip& owned = PlayerData::addEquip(piece.mId);
        PlayerData::savtoFile();
        zefCommon::androidMethd::onEvent("arsenalBuySuccess", "param," + piece.mName);
        showPurchase(nullptr, &owned, piece.mName);
    }
}

// Shows the bought item in a SellDialog with selling turned off. Callers pass the entry PlayerData
// returned as either gun or armour, and null for the other. If the dialog does not open, only the
// click sound plays; the purchase is already saved.
void ArsenalView::showPurchase(zefCommon::playerWeapon* gun, zefCommon::playerEquip* armour,
                               const std::string& name) {
    if (SellDialog* dialog = openPopup<SellDialog>(world(), SellDialog::prefabPath())) {
        dialog->mPwp = gun;
        dialog->mPequip = armour;
        dialog->DisSell();
        dialog->disSell = true;
        const bool chinese = Global::resType == zefCommon::res_Location_ch;
        dialog->showToast(
            (chinese ? "\xe4\xbd\xa0\xe8\x8e\xb7\xe5\xbe\x97\xe4\xba\x86:" : "you have got:") + name,
            "UITexture/toast_0");
        engine::Object* canvas = dialog->object().findChild("Canvas");
        if (engine::Object* eft =
                engine::Resources::instantiate(world(), "Prefabs/buy_ItemSuccess", canvas)) {
            eft->transform().setLocalPosition({0, 0, 0});
            world().destroy(eft, kBuyEffectTime);
        }
    }
    playClickSound(world());
}

// Index 0 leads to shop tab 3 and any other to tab 2. The tab is kept in a static member of
// ShopView because the next view is loaded only after the fade.
void ArsenalView::keyShopDialog(int idx) {
    playClickSound(world());
    ShopView::m_toPageIdx = idx == 0 ? kCashPacks : kGoldPacks;
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_shop);
    mNextView = zefCommon::ui_view_arsenal;
    leave();
}

void ArsenalView::keytoShopView(int page) {
    playClickSound(world());
    ShopView::m_toPageIdx = page;
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_shop);
    // The manager holds the view to open, while mNextView, here the arsenal itself, is what
    // leave() passes to loadQueuedView().
    mNextView = zefCommon::ui_view_arsenal;
    leave();
    zefCommon::androidMethd::onEvent("clickShopInArsenalView", "param,1");
}

void ArsenalView::keyToEquip() {
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_equip);
    mNextView = zefCommon::ui_view_arsenal;
    leave();
    playClickSound(world());
}

void ArsenalView::keyAddPhy() {
    if (BuyDialog* d = openPopup<BuyDialog>(world(), "Prefabs/" + Global::mResRoottPath + "ui_BuyPhy")) {
        engine::Ref<ArsenalView> self(this);  // the quick-buy may outlive the view
        d->buyCallback.add([self](buyType type) {
            if (ArsenalView* v = self.tryGet()) v->buyPhyExit(type);
        });
        d->mBuyType = buyType_phy;
    }
    playClickSound(world());
}

// The type is ignored: both balances are refreshed, whichever one paid.
void ArsenalView::buyPhyExit(int type) {
    (void)type;
    Global::mUpdatePhy = true;
    updateGold();
    updateCrystal();
}

// A failed request changes nothing. After a success the ad button goes once mAdsNum is used up,
// the same test start() makes.
void ArsenalView::keyAds() {
    mVideo.request(*this, "arsenalview", [this](bool ok) {
        if (!ok) return;
        updateCrystal();
        if (Global::mAdsNum <= 0) parts::show(m_adsBtn.tryGet(), false);
    });
}

void ArsenalView::keyPackage() {
    if (GiftDialog* d = openPopup<GiftDialog>(world(), GiftDialog::prefabPath()))
        d->Shpoidx = arsenal::kPackageShopItem;
    playClickSound(world());
}

// The mission choice is only the fallback: a view already queued in the manager is kept.
void ArsenalView::keyBack() {
    if (UIManager* s = UIManager::find(world()); s && s->NextView() == zefCommon::ui_view_none)
        s->setNextView(zefCommon::ui_view_choosemission);
    mNextView = zefCommon::ui_view_none;
    leave();
    playClickSound(world());
}

void ArsenalView::updateGold() {
    parts::setText(parts::find(mTitle.tryGet(), "gold_bg/Text"), std::to_string(PlayerData::Gold()));
}

// Diamonds go to the cash_bg label, whereas "Cash" in pay() means the balance shown by
// updateGold().
void ArsenalView::updateCrystal() {
    parts::setText(parts::find(mTitle.tryGet(), "cash_bg/Text"), std::to_string(PlayerData::Diamond()));
}

// Starts the exit once; mLeaving makes later calls return and also stops keyBuy(). The event
// system is switched off so that presses do not arrive during the half-second fade. The callback
// reads mNextView when the fade ends, not when it starts.
void ArsenalView::leave() {
    if (mLeaving) return;
    mLeaving = true;
    if (engine::Object* input = world().find("EventSystem")) input->setActive(false);
    fadeOutTree(mCanvas.tryGet(), kSlideTime, kMainPanel, [this] { loadQueuedView(mNextView); });
}

}  // namespace zefUI
