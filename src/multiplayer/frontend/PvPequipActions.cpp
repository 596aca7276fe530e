// The multiplayer loadout's panels (the selected item against the one in the slot, and the item with
// its power, stars and price) and what the player does there: drag an item onto its slot, set the
// carried throwable, buy an item or grenades, watch a video, and go to play.

#include <cmath>
#include <cstdio>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "multiplayer/frontend/NetEquipData.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "multiplayer/frontend/PvPequip_View.h"
#include "ui/dialogs/BuyDialog.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/SellDialog.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/TabviewView.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::NetEquipData;
using zefCommon::NetWeaponData;
using zefCommon::PlayerData;
using zefCommon::structEquip;
using zefCommon::structWeapon;

namespace {
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr const char* kGoldIcon = "UITexture/mission/mission_name_5";
constexpr const char* kCashIcon = "UITexture/mission/mission_toolbar_6";
// Indexed by the armour type that armourTypeOf returns, so the order of the names must follow that
// numbering.
constexpr const char* kArmourSlots[5] = {"equip_btn_5", "equip_btn_6", "equip_btn_7", "equip_btn_8",
                                         "equip_btn_9"};

// The base comes first. A value equal to the base gives 1, a value of 1 gives 0, and 0 gives minus
// infinity, which setFill turns into an empty bar.
float logBase(float base, float v) { return std::log(v) / std::log(base); }

// Stat levels of the bars: logarithms with the bases of the strongest catalogue values.
float damageLevel(float v) { return logBase(520, v); }
float rateLevel(float v) { return logBase(10, v); }
float reloadLevel(float seconds) { return 1 / logBase(15, seconds * 10); }
// A magazine of 100 fills the bar, and one of 30 fills about 0.74 of it.
float magazineLevel(float v) { return logBase(100, v); }
float defenceLevel(float v) { return logBase(86, v); }
float hpLevel(float v) { return logBase(415, v); }

// Accepts a missing object or one without an image, so a row that lacks a bar is still drawn.
// Amounts that are not finite become 0.
void setFill(engine::Object* o, float amount) {
    if (engine::Image* i = o ? o->getComponent<engine::Image>() : nullptr)
        i->setFillAmount(std::isfinite(amount) ? amount : 0);
}

/// One statistics row: its value and comparison texts and its four bars.
struct StatRow {
    engine::Object* row;
    const char* value;
    const char* compare;
    const char* bar;  // the bars are this name followed by 1 to 4

    engine::Object* barAt(int i) const { return parts::find(row, bar + std::to_string(i)); }

    /// Shows `shown`; with a comparison, the difference `diff` and the compared item's `level`.
    /// `higherIsBetter` picks green for a positive difference.
    void draw(float shown, float shownLevel, bool compared, float diff, float level,
              bool higherIsBetter) const {
        // Worn damage 50 against a selected 60 shows 50 with a green "+10", bar 3 at the level of
        // 50 and bar 1 at the level of 60. A selected 40 shows a red "-10" and uses bar 4 instead
        // of bar 1.
        parts::setText(parts::find(row, value), PvPequip_View::statText(shown));
        engine::Object* cmp = parts::find(row, compare);
        // The comparison parts are emptied first because the same row is reused for each
        // selection, and an uncompared or equal item must not keep the former difference.
        parts::setText(cmp, "");
        setFill(barAt(1), 0);
        setFill(barAt(4), 0);
        if (compared && diff != 0) {
            // For reload time higherIsBetter is false, so going from 2 to 1.5 seconds gives "-0.5"
            // in green. The bar still follows the sign and not the colour, so this case fills bar
            // 4.
            const bool better = (diff > 0) == higherIsBetter;
            // Only the plus has to be added, since statText already writes the minus of a negative
            // number.
            parts::setText(cmp, (diff > 0 ? "+" : "") + PvPequip_View::statText(diff));
            if (engine::Text* t = cmp ? cmp->getComponent<engine::Text>() : nullptr)
                t->setColor(better ? kGreen : kRed);
            setFill(barAt(diff > 0 ? 1 : 4), level);
        }
        setFill(barAt(2), 0);
        setFill(barAt(3), shownLevel);
    }
};
}  // namespace

std::string PvPequip_View::statText(float value) {
    char buf[32];
    // Six significant digits without trailing zeros: 50 prints as "50", and a float difference
    // such as 0.100000024 prints as "0.1".
    std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(value));
    return buf;
}

// ---- The attribute panel ----

void PvPequip_View::updateAttributeData() {
    // Exactly one of the three panels is left visible. Throwables have no statistics to fill, so
    // their panel is only switched on.
    if (mListType == List_Cell_item) {
        parts::show(part("bomb_hit"), true);
        parts::show(part("txt_character data"), false);
        parts::show(part("txt_character data1"), false);
        return;
    }
    // A negative armour type means that the list holds guns, as throwables have been dealt with
    // above.
    if (armourTypeOf(mListType) >= 0) return armourPanel();
    gunPanel();
}

void PvPequip_View::gunPanel() {
    parts::show(part("txt_character data1"), false);
    parts::show(part("bomb_hit"), false);
    engine::Object* panel = part("txt_character data");
    parts::show(panel, true);
    const StatRow rows[4] = {
        {parts::find(panel, "img_hit"), "txt_hit", "txt_hit_cmp", "image_hit"},
        {parts::find(panel, "img_speed"), "txt_rate", "txt_rate_cmp", "image_rate"},
        {parts::find(panel, "img_replace"), "txt_reload", "txt_reload_cmp", "txt_reload"},
        {parts::find(panel, "img_number"), "txt_cap", "txt_cap_cmp", "image_size"}};
    // Cleared ahead of the early returns, so an empty list or an absent catalogue leaves no old
    // comparison on the panel.
    for (const StatRow& r : rows) parts::setText(parts::find(r.row, r.compare), "");
    int selected = 0;
    bool gun = true;
    NetWeaponData* catalogue = NetWeaponData::s_Instance;
    if (!selectedItem(selected, gun) || !catalogue) return;
    const int worn = mListType == List_Cell_handgun ? PlayerData::m_curMulityUsedHandgun
                                                    : PlayerData::m_curMulityUsedOtherGunIdx;
    const NetWeaponData::GunDataInNet* s = catalogue->getWeaponData(selected);
    // -1 stands for an empty slot. An empty slot, or a worn gun the catalogue does not list, means
    // the selected gun is shown without a comparison.
    const NetWeaponData::GunDataInNet* w = worn == -1 ? nullptr : catalogue->getWeaponData(worn);
    if (!s) return;
    const bool compared = w && worn != selected;
    // With a comparison the row shows the worn gun's own numbers, and the selected gun appears as
    // the difference from them. Without one the selected gun's numbers are shown and the
    // differences are zero.
    const NetWeaponData::GunDataInNet& d = compared ? *w : *s;
    const float bullets = static_cast<float>(s->mBulletNum), shownBullets = static_cast<float>(d.mBulletNum);
    rows[0].draw(d.mDamage, damageLevel(d.mDamage), compared, s->mDamage - d.mDamage, damageLevel(s->mDamage),
                 true);
    rows[1].draw(d.mFireRate, rateLevel(d.mFireRate), compared, s->mFireRate - d.mFireRate,
                 rateLevel(s->mFireRate), true);
    // The only row where less is better, hence the false at the end.
    rows[2].draw(d.mBuletTime, reloadLevel(d.mBuletTime), compared, s->mBuletTime - d.mBuletTime,
                 reloadLevel(s->mBuletTime), false);
    rows[3].draw(shownBullets, magazineLevel(shownBullets), compared, bullets - shownBullets,
                 magazineLevel(bullets), true);
}

void PvPequip_View::armourPanel() {
    parts::show(part("bomb_hit"), false);
    parts::show(part("txt_character data"), false);
    engine::Object* panel = part("txt_character data1");
    parts::show(panel, true);
    const StatRow rows[2] = {{parts::find(panel, "img_defense"), "txt_def", "txt_def_cmp", "img_def"},
                             {parts::find(panel, "img_health"), "txt_hp", "txt_hp_cmp", "img_hp"}};
    for (const StatRow& r : rows) parts::setText(parts::find(r.row, r.compare), "");
    int selected = 0;
    bool gun = false;
    NetEquipData* catalogue = NetEquipData::s_Instance;
    if (!selectedItem(selected, gun) || !catalogue) return;
    // The index cannot be negative here, because updateAttributeData calls this panel only for an
    // armour type of 0 or more.
    const int worn = PlayerData::m_curMulityUsedEquip[static_cast<size_t>(armourTypeOf(mListType))];
    const NetEquipData::EquipDataInNet* s = catalogue->getEquipData(selected);
    const NetEquipData::EquipDataInNet* w = worn == -1 ? nullptr : catalogue->getEquipData(worn);
    if (!s) return;
    const bool compared = w && worn != selected;
    const NetEquipData::EquipDataInNet& d = compared ? *w : *s;
    rows[0].draw(d.m_Defense, defenceLevel(d.m_Defense), compared, s->m_Defense - d.m_Defense,
                 defenceLevel(s->m_Defense), true);
    rows[1].draw(d.m_Hp, hpLevel(d.m_Hp), compared, s->m_Hp - d.m_Hp, hpLevel(s->m_Hp), true);
}

// ---- The item panel ----

void PvPequip_View::updateSelected() {
    // Fills the item panel in one of three ways: a throwable, a gun or armour piece, or an empty
    // list. The stars and the rent button are settled at the end for all three, which is why
    // quality starts at 0.
    engine::Object* panel = part("img_equipgun_1");
    if (!panel) return;
    engine::Image* picture = panel->getComponent<engine::Image>();
    engine::Object* buy = parts::find(panel, "btnbuyItem");
    engine::Object* currency = parts::find(buy, "img_gold_1");
    int quality = 0;
    // The buy button depends on ownership alone, so a rented item can still be bought. A buy type
    // other than 0 is priced in gold, and 0 in cash.
    auto showPrice = [&](bool owned, int buyType, int price) {
        parts::show(buy, !owned);
        parts::setSprite(currency, buyType != 0 ? kGoldIcon : kCashIcon);
        parts::setText(parts::find(currency, "Text"), std::to_string(price));
    };
    int id = 0;
    bool gun = false;
    if (mListType == List_Cell_item) {
        if (picture) picture->setColor({1, 1, 1, 1});
        parts::show(mTime.tryGet(), false);
        // Throwables are used up, so the buy button stays visible however many the player has.
        parts::show(buy, true);
        parts::setSprite(currency, kGoldIcon);
        parts::setText(parts::find(currency, "Text"), std::to_string(kGrenadePrice));
        const bool grenade = mcurSelectedIdx == 0;
        parts::setSprite(panel, grenade ? "UITexture/bom_1" : "UITexture/bom_2");
        const bool chinese = Global::resType == zefCommon::res_Location_ch;
        const char* name =
            grenade ? (chinese ? "\xe6\x89\x8b\xe9\x9b\xb7 X3" : "Grenade X3")
                    : (chinese ? "\xe5\x86\xb0\xe5\x86\xbb\xe6\x89\x8b\xe9\x9b\xb7 X3" : "Cryo Grenade X3");
        parts::setText(parts::find(panel, "txt_equipgun_1"), name);
    } else if (selectedItem(id, gun)) {
        if (picture) {
            // Made transparent before the fade, so each newly selected picture appears over half a
            // second and does not switch abruptly.
            picture->setColor({1, 1, 1, 0});
            engine::Tween::fade(*picture, 1, 0.5f).linkTo(*this);
        }
        // A gun and a piece of armour are described alike: their table row and the arena's price list.
        auto describe = [&](const auto* piece, const auto* entry, bool owned) {
            // Without a table row there is no name, icon or price to show, and false ends the
            // update. A missing catalogue entry costs only the power figure, which then reads 0.
            if (!piece) return false;
            parts::setSprite(panel, piece->mIcon);
            parts::setText(parts::find(panel, "txt_equipgun_1"), piece->mName);
            parts::setText(parts::find(panel, "power"), std::to_string(entry ? entry->getPower() : 0));
            quality = piece->xingji;
            showPrice(owned, piece->BuyType(), piece->Price());
            return true;
        };
        const bool described =
            gun ? describe(Global::mWeapons.find(id),
                           NetWeaponData::s_Instance ? NetWeaponData::s_Instance->getWeaponData(id) : nullptr,
                           PlayerData::isGetWeapon(id))
                : describe(Global::mEquips.find(id),
                           NetEquipData::s_Instance ? NetEquipData::s_Instance->getEquipData(id) : nullptr,
                           PlayerData::isGetEquip(id));
        if (!described) return;
    } else {
        // An empty list: nothing to describe, nothing to buy.
        if (picture) picture->setColor({1, 1, 1, 0});
        parts::setText(parts::find(panel, "txt_equipgun_1"), "");
        parts::setText(parts::find(panel, "power"), "");
        // Hiding the button matters here, since it may still be visible from the list shown
        // before.
        parts::show(buy, false);
    }
    // A quality of 4 shows star1 to star4 and hides the other two; throwables and an empty list
    // show none.
    for (int i = 1; i <= 6; ++i) parts::show(parts::find(panel, "star" + std::to_string(i)), quality >= i);
    // Renting is offered for what is neither owned nor rented.
    parts::show(parts::find(panel, "btn_rent"),
                mListType != List_Cell_item && selectedItem(id, gun) && !available(id, gun));
}

// ---- Dragging onto a slot ----

void PvPequip_View::ListCellStartTouch(engine::Vec2 worldPoint, engine::Vec2, engine::Object*, int idx) {
    // Throwables are not dragged; keyPutOn sets the carried one.
    if (mListType == List_Cell_item) {
        cheackdrag = false;
        return;
    }
    // Stays true while this touch may still become a drag. It is dropped for an index outside the
    // list, for an item neither owned nor rented, and for the one already in the slot.
    cheackdrag = true;
    int id = -1;
    if (auto* guns = gunList()) {
        if (idx < 0 || idx >= static_cast<int>(guns->size())) return void(cheackdrag = false);
        id = (*guns)[static_cast<size_t>(idx)].mId;
        const int worn = mListType == List_Cell_handgun ? PlayerData::m_curMulityUsedHandgun
                                                        : PlayerData::m_curMulityUsedOtherGunIdx;
        if (!available(id, true) || id == worn) cheackdrag = false;
    } else if (auto* armour = armourList()) {
        if (idx < 0 || idx >= static_cast<int>(armour->size())) return void(cheackdrag = false);
        id = (*armour)[static_cast<size_t>(idx)].mId;
        if (!available(id, false) ||
            id == PlayerData::m_curMulityUsedEquip[static_cast<size_t>(armourTypeOf(mListType))])
            cheackdrag = false;
    }
    if (!cheackdrag) return;
    // ListCellDrag measures the finger's travel from this point, and mDragCellIdx names the item
    // until the touch ends.
    m_cellStartTouchPoint = worldPoint;
    mDragCellIdx = idx;
}

void PvPequip_View::ListCellDrag(engine::Vec2 worldPoint) {
    if (!cheackdrag) return;
    engine::Image* image = mDragedImage.tryGet();
    if (!image) return;
    engine::Object& picture = image->object();
    // Decides between scrolling and dragging until the picture appears; afterwards the picture
    // only follows the finger. Sideways travel of kScrollSlop settles on scrolling, and vertical
    // travel of kDragSlop lifts the item.
    const float dx = std::abs(worldPoint.x - m_cellStartTouchPoint.x);
    const float dy = std::abs(worldPoint.y - m_cellStartTouchPoint.y);
    // Tested before the lift, so a slanting move that passes both limits counts as a scroll.
    if (!picture.activeSelf() && dx >= kScrollSlop) {
        cheackdrag = false;  // the touch stays a scroll of the list
        return;
    }
    ScrollList* list = mscroll.tryGet();
    if (!picture.activeSelf() && dx < kScrollSlop && dy >= kDragSlop && list && list->isScrollEnable()) {
        // Holds the list still under the drag. ListCellTouchEnd turns scrolling on again, so the
        // two calls have to stay paired.
        list->disAbleScroll();
        picture.setActive(true);
        std::string icon;
        if (auto* guns = gunList();
            guns && mDragCellIdx >= 0 && mDragCellIdx < static_cast<int>(guns->size()))
            icon = (*guns)[static_cast<size_t>(mDragCellIdx)].mIcon;
        else if (auto* armour = armourList();
                 armour && mDragCellIdx >= 0 && mDragCellIdx < static_cast<int>(armour->size()))
            icon = (*armour)[static_cast<size_t>(mDragCellIdx)].mIcon;
        image->setSprite(icon);
    }
    if (picture.activeSelf()) {
        const float z = picture.transform().position().z;
        // Drawn 50 units to the right of the finger, with its depth unchanged. The drop test uses
        // the finger's point and not the picture's.
        picture.transform().setPosition({worldPoint.x + 50, worldPoint.y, z});
    }
}

bool PvPequip_View::dropHits(const char* target, engine::Vec2 point) const {
    engine::Object* o = part(target);
    // A missing target, or one without a rectangle, counts as not hit.
    if (!o || !o->transform().hasRect()) return false;
    const engine::Vec2 size = o->transform().rect().sizeDelta;
    const engine::Vec3 at = o->transform().localPosition();
    // Screen points start at the canvas's bottom left; the targets stand about its centre.
    const float left = at.x - size.x / 2 + engine::Canvas::kWidth / 2;
    const float bottom = at.y - size.y / 2 + engine::Canvas::kHeight / 2;
    // The left and bottom edges belong to the target, the right and top edges do not. A target
    // centred at x -100 and 80 wide covers the points from 140 to just under 60 left of the canvas
    // centre.
    return left <= point.x && point.x < left + size.x && bottom <= point.y && point.y < bottom + size.y;
}

void PvPequip_View::ListCellTouchEnd(engine::Vec2 worldPoint, engine::Vec2, engine::Object*) {
    engine::Image* image = mDragedImage.tryGet();
    // A visible picture is the sign that an item was lifted. After a tap or a plain scroll nothing
    // was disabled, so there is nothing to undo.
    if (!image || !image->object().activeSelf()) return;
    image->object().setActive(false);
    ScrollList* list = mscroll.tryGet();
    if (list) {
        list->activeScroll();
        // The drag held the list still: it must not coast on from the first pull, or its movement
        // would take the next tap on a cell for a scroll.
        if (auto* scroll = list->getComponent<engine::ScrollRect>()) scroll->stopMovement();
    }

    if (auto* guns = gunList(); guns && mDragCellIdx >= 0 && mDragCellIdx < static_cast<int>(guns->size())) {
        // Taken as a copy, so that its id and icon stay good even if updateWeapon changes the list
        // they came from.
        const structWeapon gun = (*guns)[static_cast<size_t>(mDragCellIdx)];
        const bool hand = mListType == List_Cell_handgun;
        if (dropHits(hand ? "equip_btn_1" : "equip_btn_2", worldPoint)) {
            (hand ? PlayerData::m_curMulityUsedHandgun : PlayerData::m_curMulityUsedOtherGunIdx) = gun.mId;
            // Follows the assignment above, since the refresh has to see the new gun as the worn
            // one.
            updateWeapon();
            if (engine::Object* camera = mainCamera(world()))
                camera->sendMessage("playeSound", "ui_equipArmour");
            parts::setSprite(parts::find(part(hand ? "equip_btn_1" : "equip_btn_2"), "img_gun"), gun.mIcon);
        }
    } else if (auto* armour = armourList();
               armour && mDragCellIdx >= 0 && mDragCellIdx < static_cast<int>(armour->size())) {
        const int t = armourTypeOf(mListType);
        const structEquip piece = (*armour)[static_cast<size_t>(mDragCellIdx)];
        // Armour may be let go on its own slot or anywhere on the body; a gun counts only on its
        // slot.
        if (dropHits(kArmourSlots[t], worldPoint) || dropHits("body", worldPoint)) {
            PlayerData::m_curMulityUsedEquip[static_cast<size_t>(t)] = piece.mId;
            updateEquip();
            if (engine::Object* camera = mainCamera(world()))
                camera->sendMessage("playeSound", "ui_equipArmour");
            updateRoleImage();
        }
    }
    // Reached after a miss as well: the cells are redrawn, the selection returns to the first
    // cell, and the progress is saved.
    if (list) list->reloadData();
    updateAttributeData();
    cellTouched(list ? list->getCellAtIdx(0) : nullptr, 0);
    PlayerData::savtoFile();
}

// ---- The throwable ----

void PvPequip_View::keyPutOn() {
    if (mListType != List_Cell_item) return;
    // The carried throwable belongs to the selected role, so without a valid role nothing is
    // changed or saved.
    if (mCurSelectedRoleIdx < 0 || mCurSelectedRoleIdx >= static_cast<int>(PlayerData::mListRole.size()))
        return;
    // Stores the row number of the throwables list, the same number buyGrenades reads back when no
    // row is selected.
    PlayerData::mListRole[static_cast<size_t>(mCurSelectedRoleIdx)].mCurUsedItem = mcurSelectedIdx;
    if (ScrollList* list = mscroll.tryGet()) list->reloadData();
    // Called after the role has its new item, so that the refresh works from the new choice.
    keySelectedGetItem();
    updateAttributeData();
    PlayerData::savtoFile();
    if (engine::Object* camera = mainCamera(world())) camera->sendMessage("playeSound", "ui_equipArmour");
}

// ---- Buying ----

void PvPequip_View::keyBuyBomb() {
    // One button serves every list: throwables go through a quantity dialog, guns and armour are
    // bought on the spot.
    if (mListType == List_Cell_item) return buyGrenades();
    buyItem();
}

void PvPequip_View::buyItem() {
    int id = 0;
    bool gun = false;
    // An empty list ends here. From this point the order is check the balance, take the price,
    // grant the item, refresh and save, so a refused purchase changes nothing.
    if (!selectedItem(id, gun)) return;
    const structWeapon* w = gun ? Global::mWeapons.find(id) : nullptr;
    const structEquip* e = gun ? nullptr : Global::mEquips.find(id);
    if (!w && !e) return;
    // The currency names are crossed: Diamond() is the balance shown to the player as gold, and
    // Gold() is the one shown as cash. Swapping them would charge the wrong currency.
    const bool inGold = (w ? w->BuyType() : e->BuyType()) != 0;
    const int price = w ? w->Price() : e->Price();
    const std::string& name = w ? w->mName : e->mName;
    // Only a balance below the price is refused: 300 against a price of 300 goes through and
    // leaves 0. Too little gold opens a gift offer, too little cash opens the cash shop.
    if (inGold && PlayerData::Diamond() < price) {
        if (GiftDialog* d = openPopup<GiftDialog>(world(), GiftDialog::prefabPath())) {
            d->Shpoidx = kGoldShortOffer;
            d->m_toastStr = "need more gold";
        }
        playSoundError(world());
        return;
    }
    if (!inGold && PlayerData::Gold() < price) {
        openCashShop("need more cash");
        return;
    }
    if (inGold)
        PlayerData::setDiamond(PlayerData::Diamond() - price);
    else
        PlayerData::setGold(PlayerData::Gold() - price);
    // The dialog may be absent; the item is granted all the same, and only its display is skipped.
    SellDialog* dialog = openPopup<SellDialog>(world(), SellDialog::prefabPath());
    if (w) {
        zefCommon::playerWeapon& owned = PlayerData::addWeapon(id);
        // The dialog keeps the address of the record that addWeapon returned, so the record must
        // not move while the dialog uses it.
        if (dialog) dialog->mPwp = &owned;
    } else {
        zefCommon::playerEquip& owned = PlayerData::addEquip(id);
        if (dialog) dialog->mPequip = &owned;
    }
    zefCommon::androidMethd::onEvent("muilityequipBuy", "param," + name);
    if (dialog) {
        dialog->DisSell();
        dialog->disSell = true;
    }
    // Refreshed after the grant, so that the item counts as owned and its buy button disappears.
    updateSelected();
    updateGold();
    updateCrystal();
    if (ScrollList* list = mscroll.tryGet()) list->reloadData();
    // Saved once at the end, so the file receives the lower balance and the new item together.
    PlayerData::savtoFile();
}

void PvPequip_View::buyGrenades() {
    // Only tests that the price can be met; no payment is taken in this method.
    if (PlayerData::Diamond() < kGrenadePrice) {
        openCashShop("need more gold");
        return;
    }
    BuyDialog* d = openPopup<BuyDialog>(world(), "Prefabs/" + Global::mResRoottPath + "ui_BuyDialog");
    if (d) {
        int row = mcurSelectedIdx;
        // With no row selected the purchase falls back on the throwable the role carries.
        if (row < 0 && mCurSelectedRoleIdx >= 0 &&
            mCurSelectedRoleIdx < static_cast<int>(PlayerData::mListRole.size()))
            row = PlayerData::mListRole[static_cast<size_t>(mCurSelectedRoleIdx)].mCurUsedItem;
        // Row 0 buys buyType_bomb, row 1 buyType_bomb1, and any other value, a negative one
        // included, buyType_dilei.
        d->mBuyType = row == 0 ? buyType_bomb : row == 1 ? buyType_bomb1 : buyType_dilei;
        // The totals and the grenade count show what was bought as soon as it is granted.
        engine::Ref<PvPequip_View> self(this);
        // The callback holds a reference and not a bare pointer, because the dialog may still call
        // it after this view has gone.
        d->buyCallback.add([self](buyType) {
            PvPequip_View* v = self.tryGet();
            if (!v) return;
            v->updateGold();
            v->updateCrystal();
            if (ScrollList* list = v->mscroll.tryGet()) list->reloadData();
        });
    }
    playClickSound(world());
}

// ---- The video and play ----

void PvPequip_View::keyAds() {
    // A callback already waiting means a video is under way, perhaps for another screen, so the
    // press is ignored and one reward cannot be answered twice.
    if (!zefCommon::AdsScript::mVideoCallback.empty()) return;
    playClickSound(world());
    // Registered before the request, so an answer that comes during the call itself is not missed.
    mVideoHandler = zefCommon::AdsScript::mVideoCallback.add(
        *this, [this](bool ok, const std::string& platform) { adsCallBack(ok, platform); });
    zefCommon::AdsScript::RequestVideo("");
    zefCommon::androidMethd::onEvent("click_ads", "view,muilityEquipview");
}

void PvPequip_View::adsCallBack(bool success, const std::string&) {
    if (success) {
        // The 2 shown in the dialog and the 2 added on the next line have to agree.
        DialogGet::open(world(), 2);
        PlayerData::setDiamond(PlayerData::Diamond() + 2);
        --Global::mAdsNum;
        // With one video left the count falls to 0 and the button goes; with two it falls to 1 and
        // the button stays.
        if (Global::mAdsNum <= 0) parts::show(m_adsBtn.tryGet(), false);
        // The remaining count lives in the settings and the balance in the player file, so both
        // have to be saved.
        engine::Settings::current().setInt("AdsNum", Global::mAdsNum);
        engine::Settings::current().save();
        PlayerData::savtoFile();
        updateCrystal();
        zefCommon::androidMethd::onEvent("ads_reward_success", "view,muilityEquipview");
        Global::mAdsTime = 30;
    } else {
        zefCommon::androidMethd::onEvent("ads_reward_faild", "view,muilityEquipview");
        MessageDialog::open(world(), "UITexture/frame/message_bg_1",
                            "\nGet ads reward faild,please try later.");
    }
    // Done after success and failure alike: keyAds refuses to start while a callback is
    // registered. The -1 marks that this view has none waiting.
    if (mVideoHandler >= 0) zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
    mVideoHandler = -1;
}

void PvPequip_View::keyPlay() {
    playClickSound(world());
    // Creates the lobby in the world without closing the loadout here.
    engine::Resources::instantiate(world(), kLobbyPrefab);
    zefCommon::androidMethd::onEvent("muliti_equip_keyPlay", "param,1");
}

}  // namespace zefUI
