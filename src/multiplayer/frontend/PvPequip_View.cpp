// The multiplayer loadout's frame: opening, the lists and their cells, selection, slot pictures,
// renting, and the ways out.

#include "multiplayer/frontend/PvPequip_View.h"

#include <algorithm>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "frontend/ShopView.h"
#include "multiplayer/frontend/NetEquipData.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/ShopDialog.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/TabviewView.h"

namespace zefUI {

using zefCommon::EQUIP_TYPE;
using zefCommon::Global;
using zefCommon::NetEquipData;
using zefCommon::NetWeaponData;
using zefCommon::PlayerData;
using zefCommon::structEquip;
using zefCommon::structWeapon;

namespace {
constexpr const char* kCellPlain = "UITexture/equip/equip_bag_0";
constexpr const char* kCellSelected = "UITexture/equip/equip_bag_1";
constexpr const char* kMarkWorn = "UITexture/equip_1";
constexpr const char* kMarkLocked = "UITexture/equip_lucked";
constexpr const char* kGrenade = "UITexture/bom_1";
constexpr float kSelectedScale = 1.1f;
constexpr float kTitleSlide = 300, kSlotSlide = 250;
// The index into this array and the next is the armour type 0 to 4, the same number used for the
// worn-armour array and the unused-armour map. Type 2, for example, pairs button equip_btn_7 with
// the figure part "glove", so the two arrays must keep the same order.
constexpr const char* kArmourSlots[5] = {"equip_btn_5", "equip_btn_6", "equip_btn_7", "equip_btn_8",
                                         "equip_btn_9"};
constexpr const char* kFigureParts[5] = {"cap", "vest", "glove", "pant", "shoes"};

// A missing object or one without a button is skipped silently, so start() can wire every slot
// without checking the layout first.
void onClick(engine::Object* o, engine::Component& owner, std::function<void()> fn) {
    if (engine::Button* b = parts::button(o)) b->onClick.add(owner, std::move(fn));
}

// Linear search by mId. The list builders call it before each append, which keeps an item that is
// both rented and owned from showing twice.
template <class Record>
bool holds(const std::vector<Record>& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const Record& r) { return r.mId == id; });
}

// Sprite and scale are both written in either state, so a recycled or deselected cell loses the
// enlarged look fully. A null cell is accepted because the row asked for may have no cell at the
// moment.
void setCellLook(engine::Object* cell, bool selected) {
    if (!cell) return;
    parts::setSprite(cell, selected ? kCellSelected : kCellPlain);
    const float s = selected ? kSelectedScale : 1.f;
    cell->transform().setLocalScale({s, s, 1});
}
}  // namespace

void PvPequip_View::describe(engine::Type<PvPequip_View>& type) {
    type.base<BaseUI>()
        .field("mTitle", &PvPequip_View::mTitle)
        .field("m_adsBtn", &PvPequip_View::m_adsBtn)
        .method("keyWeapon", &PvPequip_View::keyWeapon)
        .method("keyEquip", &PvPequip_View::keyEquip)
        .method("keyItem", &PvPequip_View::keyItem)
        .method("keyRent", &PvPequip_View::keyRent)
        .method("keyBack", &PvPequip_View::keyBack)
        .method("keyShop", &PvPequip_View::keyShop)
        .method("keyShopDialog", &PvPequip_View::keyShopDialog)
        .method("keyPackage", &PvPequip_View::keyPackage)
        .method("keyBuyBomb", &PvPequip_View::keyBuyBomb)
        .method("keyPutOn", &PvPequip_View::keyPutOn)
        .method("keyAds", &PvPequip_View::keyAds)
        .method("keyPlay", &PvPequip_View::keyPlay);
}

// Paths are resolved from mCanvas, so this finds parts only after start() has set that reference.
engine::Object* PvPequip_View::part(std::string_view path) const {
    return parts::find(mCanvas.tryGet(), path);
}

// The order matters here. The canvas comes first because part() depends on it, the catalogues must
// exist before the lists are built from them, and the lists must be filled before keyWeapon(0)
// shows the first one.
void PvPequip_View::start() {
    // Indexing with [] creates the five map entries, so armourList() can tell an empty armour list
    // from a kind that has no armour list at all.
    for (int t = 0; t < 5; ++t) mUnUsedEquip[static_cast<EQUIP_TYPE>(t)].clear();
    mCanvas = engine::Ref<engine::Object>(object().findChild("Canvas"));
    if (engine::Object* drag = part("DragImg")) {
        mDragedImage = engine::Ref<engine::Image>(drag->getComponent<engine::Image>());
        drag->setActive(false);
    }
    // The catalogues come with the launcher; a view opened on its own brings them.
    if (!NetWeaponData::s_Instance) engine::Resources::instantiate(world(), NetWeaponData::kPrefab);
    if (!NetEquipData::s_Instance) engine::Resources::instantiate(world(), NetEquipData::kPrefab);

    // The resting position is read before the title is moved up by 300, so the tween brings it
    // back to exactly where the layout put it.
    if (engine::Object* title = mTitle.tryGet()) {
        const engine::Vec3 p = title->transform().localPosition();
        title->transform().setLocalPosition({p.x, p.y + kTitleSlide, p.z});
        engine::Tween::localMoveY(*title, p.y, 0.5f).linkTo(*this);
    }
    // The three slots start 250 to the left and return one after another: the delays are 0, 0.1
    // and 0.2 seconds, so with a 0.4 second slide the last one settles after 0.6 seconds.
    const char* slid[3] = {"equip_btn_1", "equip_btn_2", "equip_btn_4"};
    for (int i = 0; i < 3; ++i)
        if (engine::Object* b = part(slid[i])) {
            const engine::Vec3 p = b->transform().localPosition();
            b->transform().setLocalPosition({p.x - kSlotSlide, p.y, p.z});
            engine::Tween::localMoveX(*b, p.x, 0.4f).setDelay(0.1f * i).linkTo(*this);
        }

    onClick(part("equip_btn_1"), *this, [this] { keyWeapon(0); });
    onClick(part("equip_btn_2"), *this, [this] { keyWeapon(1); });
    onClick(part("equip_btn_4"), *this, [this] { keyItem(); });
    // The armour type is captured by value, so each button keeps its own number after the loop has
    // moved on.
    for (int t = 0; t < 5; ++t) onClick(part(kArmourSlots[t]), *this, [this, t] { keyEquip(t); });
    onClick(part("img_equipgun_1/btn_rent"), *this, [this] { keyRent(); });
    onClick(part("img_equipgun_1/btnbuyItem"), *this, [this] { keyBuyBomb(); });
    onClick(parts::find(mTitle.tryGet(), "btn_back"), *this, [this] { keyBack(); });

    if (engine::Object* lv = part("ListView"))
        if (ScrollList* list = lv->getComponent<ScrollList>()) {
            mscroll = engine::Ref<ScrollList>(list);
            // The default source is removed before the view adds its own callbacks, leaving the
            // row count and the cells to ScrollCellNum() and scrollListItem().
            list->removeDefaultSource();
            list->fCellNumber.add([this] { return ScrollCellNum(); });
            list->fcellAtIndex.add([this](TabviewView& l, int idx) { return scrollListItem(l, idx); });
            list->fcellTouched.add(*this, [this](engine::Object* cell, int idx) { cellTouched(cell, idx); });
            list->fCellStartTouch.add(*this, [this](engine::Vec2 w, engine::Vec2 l, engine::Object* c,
                                                    int i) { ListCellStartTouch(w, l, c, i); });
            list->fCellDrag.add(*this, [this](engine::Vec2 w) { ListCellDrag(w); });
            list->fCellEndTouch.add(*this, [this](engine::Vec2 w, engine::Vec2 l, engine::Object* c) {
                ListCellTouchEnd(w, l, c);
            });
        }
    mTime = engine::Ref<engine::Object>(part("img_equipgun_1/Text/lastTime"));

    updateGold();
    updateCrystal();

    // Set before any list is shown, because the grenade cell uses this index to look up whether
    // the role carries it.
    mCurSelectedRoleIdx = PlayerData::mCurUsedPlayIdx;
    playClickSound(world());
    // Both builders run before keyWeapon(0) below, which reloads the scroll list straight from the
    // vectors they fill. They also add free catalogue items as rentals, so lock marks are right on
    // the first draw.
    updateWeapon();
    updateEquip();
    keyWeapon(0);
    zefCommon::androidMethd::onEvent("equip_pageWeapon", "param,1");
    updatePageWeaponIcon();
    updateRoleImage();
    updateBombIcon();
    cheackPutOn();

    if (Global::mAdsNum <= 0) parts::show(m_adsBtn.tryGet(), false);
}

void PvPequip_View::onDestroy() {
    // A negative handler means no video callback is registered. Resetting it to -1 afterwards
    // makes a second call harmless.
    if (mVideoHandler >= 0) zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
    mVideoHandler = -1;
}

// ---- The lists ----

void PvPequip_View::updateWeapon() {
    // Rebuilds both gun lists in a fixed order: the worn gun, then rented guns, then owned guns
    // that the catalogue carries, then the rest of the catalogue. With gun 3 worn, 5 and 3 rented,
    // 7 owned and 3, 5, 7, 9 in the catalogue, all of one kind, the list reads 3, 5, 7, 9. A worn
    // gun found in the table is thus at row 0, the row that showList() selects.
    mUnUsedHandGun.clear();
    mUnUsedOtherGun.clear();
    // Handguns get their own list and every other gun type shares the second one, matching the two
    // gun slots.
    auto listOf = [this](const structWeapon& gun) -> std::vector<structWeapon>& {
        return gun.mGunType == zefCommon::GUN_TYPE_HANDGUN ? mUnUsedHandGun : mUnUsedOtherGun;
    };
    // Returns true only when the gun was really appended. The catalogue loop at the end relies on
    // that to recognise guns the player had no claim to yet.
    auto addOnce = [&listOf](const structWeapon& gun) {
        std::vector<structWeapon>& list = listOf(gun);
        if (holds(list, gun.mId)) return false;
        list.push_back(gun);
        return true;
    };
    // The worn guns go in without a duplicate check because the lists were just cleared. The slot,
    // not the gun type, decides the list here.
    if (const structWeapon* w = Global::mWeapons.find(PlayerData::m_curMulityUsedHandgun))
        mUnUsedHandGun.push_back(*w);
    if (const structWeapon* w = Global::mWeapons.find(PlayerData::m_curMulityUsedOtherGunIdx))
        mUnUsedOtherGun.push_back(*w);
    for (const zefCommon::NetRentItem& rent : PlayerData::mListRendItem)
        if (rent.m_Type == 0)
            if (const structWeapon* w = Global::mWeapons.find(rent.m_ItemId)) addOnce(*w);
    NetWeaponData* catalogue = NetWeaponData::s_Instance;
    // Without a catalogue the lists stop at worn and rented guns, since neither the owned guns nor
    // the offers can be matched to an entry.
    if (!catalogue) return;
    for (const auto& [ownedId, owned] : PlayerData::mListWeapon) {
        // An owned gun is listed only if the multiplayer catalogue has it; the lookup uses the
        // record's mWeaponId, not the map key. Rented guns above skip this test.
        if (!catalogue->getWeaponData(owned.mWeaponId)) continue;
        if (const structWeapon* w = Global::mWeapons.find(owned.mWeaponId)) addOnce(*w);
    }
    for (const NetWeaponData::GunDataInNet& entry : catalogue->mWeapons) {
        const structWeapon* w = Global::mWeapons.find(entry.m_WeaponId);
        // A gun already listed ends here, so an owned gun with a price of zero is not turned into
        // a rental as well.
        if (!w || !addOnce(*w)) continue;
        // A free catalogue gun is rented at once; the view's next save writes it.
        if (entry.Price() <= 0 && !PlayerData::isItemRended(w->mId, 0)) PlayerData::addRendItem(w->mId, 0);
    }
}

// Works like updateWeapon(), in the same order, but with one list per armour type and rental type
// 1 in place of 0.
void PvPequip_View::updateEquip() {
    for (int t = 0; t < 5; ++t) mUnUsedEquip[static_cast<EQUIP_TYPE>(t)].clear();
    auto addOnce = [this](const structEquip& piece) {
        // Types outside 0 to 4 are refused, so the map never gains a key that has no slot button.
        if (piece.mEquipTpe < 0 || piece.mEquipTpe > 4) return false;
        std::vector<structEquip>& list = mUnUsedEquip[piece.mEquipTpe];
        if (holds(list, piece.mId)) return false;
        list.push_back(piece);
        return true;
    };
    for (int t = 0; t < 5; ++t) {
        const int id = PlayerData::m_curMulityUsedEquip[static_cast<size_t>(t)];
        // -1 marks an empty slot. A worn piece is filed under the slot it sits in, without reading
        // its own type.
        if (id == -1) continue;
        if (const structEquip* e = Global::mEquips.find(id))
            mUnUsedEquip[static_cast<EQUIP_TYPE>(t)].push_back(*e);
    }
    for (const zefCommon::NetRentItem& rent : PlayerData::mListRendItem)
        if (rent.m_Type == 1)
            if (const structEquip* e = Global::mEquips.find(rent.m_ItemId)) addOnce(*e);
    NetEquipData* catalogue = NetEquipData::s_Instance;
    if (!catalogue) return;
    for (const auto& [ownedId, owned] : PlayerData::mListEquip) {
        if (!catalogue->getEquipData(owned.mEquipId)) continue;
        if (const structEquip* e = Global::mEquips.find(owned.mEquipId)) addOnce(*e);
    }
    for (const NetEquipData::EquipDataInNet& entry : catalogue->m_Equips) {
        const structEquip* e = Global::mEquips.find(entry.m_EquipId);
        if (!e || !addOnce(*e)) continue;
        if (entry.Price() <= 0 && !PlayerData::isItemRended(e->mId, 1)) PlayerData::addRendItem(e->mId, 1);
    }
}

// Null means the current list does not hold guns, and callers branch on that. A gun list with no
// rows still gives a valid pointer. The pointer refers to the member vector, so it follows
// whatever updateWeapon() puts there.
const std::vector<structWeapon>* PvPequip_View::gunList() const {
    if (mListType == List_Cell_handgun) return &mUnUsedHandGun;
    if (mListType == List_Cell_gunother0) return &mUnUsedOtherGun;
    return nullptr;
}

// The counterpart of gunList() for armour: a list kind that maps to a negative type gives null, as
// does a type with no map entry.
const std::vector<structEquip>* PvPequip_View::armourList() const {
    const int t = armourTypeOf(mListType);
    auto it = t < 0 ? mUnUsedEquip.end() : mUnUsedEquip.find(static_cast<EQUIP_TYPE>(t));
    return it == mUnUsedEquip.end() ? nullptr : &it->second;
}

engine::Object* PvPequip_View::slotButton(List_Cell kind) const {
    if (kind == List_Cell_handgun) return part("equip_btn_1");
    if (kind == List_Cell_gunother0) return part("equip_btn_2");
    if (kind == List_Cell_item) return part("equip_btn_4");
    const int t = armourTypeOf(kind);
    return t < 0 ? nullptr : part(kArmourSlots[t]);
}

// Rented or owned both count. The second argument picks the rental type, 0 for guns and 1 for
// armour, because the two kinds are recorded in one rental list and told apart by that number.
bool PvPequip_View::available(int id, bool gun) const {
    return gun ? PlayerData::isItemRended(id, 0) || PlayerData::isGetWeapon(id)
               : PlayerData::isItemRended(id, 1) || PlayerData::isGetEquip(id);
}

// Writes id and gun only when it returns true. It fails for the grenade list, which has no item
// id, and for a row outside the list: row 0 of an empty list fails because 0 is not below its
// size.
bool PvPequip_View::selectedItem(int& id, bool& gun) const {
    const int row = mcurSelectedIdx;
    if (auto* guns = gunList()) {
        if (row < 0 || row >= static_cast<int>(guns->size())) return false;
        id = (*guns)[static_cast<size_t>(row)].mId;
        gun = true;
        return true;
    }
    if (auto* armour = armourList()) {
        if (row < 0 || row >= static_cast<int>(armour->size())) return false;
        id = (*armour)[static_cast<size_t>(row)].mId;
        gun = false;
        return true;
    }
    return false;
}

// The old slot's marker is hidden before the reference is replaced, as nothing else remembers it.
// The kind and row must be set before reloadData(), because the cell callbacks read both to choose
// the source list and the highlighted row.
void PvPequip_View::showList(List_Cell kind, engine::Object* slot, bool itemPanelFirst) {
    parts::show(mCurSelectedSlot.tryGet(), false);
    mListType = kind;
    mCurSelectedSlot = engine::Ref<engine::Object>(parts::find(slot, "selected"));
    parts::show(mCurSelectedSlot.tryGet(), true);
    mcurSelectedIdx = 0;
    if (ScrollList* list = mscroll.tryGet()) list->reloadData();
    // The flag only swaps the order of the two refreshes: armour runs updateSelected() first, guns
    // and the grenade run it last. Each runs exactly once.
    if (itemPanelFirst) updateSelected();
    updateAttributeData();
    if (!itemPanelFirst) updateSelected();
    playClickSound(world());
}

void PvPequip_View::keyWeapon(int idx) {
    if (idx == 0) return showList(List_Cell_handgun, part("equip_btn_1"), false);
    if (idx == 1) return showList(List_Cell_gunother0, part("equip_btn_2"), false);
    // Any other index shows the current list again, with the selection back at row 0.
    showList(mListType, slotButton(mListType), false);
}

void PvPequip_View::keyEquip(int iType) {
    if (iType < 0 || iType > 4) return;
    // The list kind is computed by offset, so the five armour kinds must stay consecutive from
    // List_Cell_toukui and in the order of kArmourSlots. Type 2 gives List_Cell_toukui + 2 and
    // equip_btn_7.
    showList(static_cast<List_Cell>(iType + List_Cell_toukui), part(kArmourSlots[iType]), true);
}

void PvPequip_View::keyItem() { showList(List_Cell_item, part("equip_btn_4"), false); }

// Besides counting rows for the scroll list, this switches the "empty" notice, so the notice
// follows every count request. The grenade list always has its one row and never shows it.
int PvPequip_View::ScrollCellNum() const {
    int count = 1;  // the throwable list: the grenade alone
    if (auto* guns = gunList()) count = static_cast<int>(guns->size());
    if (auto* armour = armourList()) count = static_cast<int>(armour->size());
    parts::show(part("empty"), count == 0);
    return count;
}

// Takes a recycled cell if there is one and makes a new cell otherwise. Since a recycled cell
// still carries its previous row, each branch sets the icon, angle, name and mark again.
engine::Object* PvPequip_View::scrollListItem(TabviewView& tbv, int idx) {
    engine::Object* cell = tbv.dequeueCell();
    if (!cell)
        if (ScrollList* list = mscroll.tryGet()) cell = list->newCell();
    if (!cell) return nullptr;
    setCellLook(cell, idx == mcurSelectedIdx);
    engine::Object* icon = cell->findChild("guns");
    engine::Object* name = cell->findChild("txt_bagbom_1");
    engine::Object* flag = cell->findChild("useflag");
    // A null sprite means no mark, and hides the flag left over from the cell's previous use.
    auto mark = [flag](const char* sprite) {
        parts::show(flag, sprite != nullptr);
        if (sprite) parts::setSprite(flag, sprite);
    };
    if (auto* guns = gunList()) {
        if (idx < 0 || idx >= static_cast<int>(guns->size())) return cell;
        const structWeapon& gun = (*guns)[static_cast<size_t>(idx)];
        parts::setSprite(icon, gun.mIcon);
        // Guns are drawn tilted. The other branches set the angle back to 0 because the same cells
        // serve all lists.
        if (icon) icon->transform().setLocalAngle(-20);
        parts::setText(name, gun.mName);
        const int worn = mListType == List_Cell_handgun ? PlayerData::m_curMulityUsedHandgun
                                                        : PlayerData::m_curMulityUsedOtherGunIdx;
        // Worn wins over the other states; an item that can be used but is not worn has no mark,
        // and only one neither rented nor owned shows the lock.
        mark(gun.mId == worn ? kMarkWorn : available(gun.mId, true) ? nullptr : kMarkLocked);
    } else if (auto* armour = armourList()) {
        if (idx < 0 || idx >= static_cast<int>(armour->size())) return cell;
        const structEquip& piece = (*armour)[static_cast<size_t>(idx)];
        parts::setSprite(icon, piece.mIcon);
        if (icon) icon->transform().setLocalAngle(0);
        parts::setText(name, piece.mName);
        const int worn = PlayerData::m_curMulityUsedEquip[static_cast<size_t>(armourTypeOf(mListType))];
        mark(piece.mId == worn ? kMarkWorn : available(piece.mId, false) ? nullptr : kMarkLocked);
    } else {
        parts::setSprite(icon, kGrenade);
        if (icon) icon->transform().setLocalAngle(0);
        parts::setText(name, "Grenades X" + std::to_string(PlayerData::Bomb1()));
        // The role index is checked against the list before use, so an unset or outdated index
        // just leaves the grenade unmarked. Item 0 is the one shown as carried.
        const bool carried =
            mCurSelectedRoleIdx >= 0 &&
            mCurSelectedRoleIdx < static_cast<int>(PlayerData::mListRole.size()) &&
            PlayerData::mListRole[static_cast<size_t>(mCurSelectedRoleIdx)].mCurUsedItem == 0;
        mark(carried ? kMarkWorn : nullptr);
    }
    return cell;
}

// The old row is reset before the index moves, since the index is the only record of which cell
// was highlighted. Touching the selected cell again works too: it is reset first and then
// highlighted once more.
void PvPequip_View::cellTouched(engine::Object* cell, int idx) {
    if (ScrollList* list = mscroll.tryGet())
        if (mcurSelectedIdx >= 0) setCellLook(list->getCellAtIdx(mcurSelectedIdx), false);
    mcurSelectedIdx = idx;
    if (cell) parts::setSprite(cell, kCellSelected);
    updateAttributeData();
    if (cell) cell->transform().setLocalScale({kSelectedScale, kSelectedScale, 1});
    playClickSound(world());
    updateSelected();
}

void PvPequip_View::keySelectedGetItem() {
    if (ScrollList* list = mscroll.tryGet())
        if (mcurSelectedIdx >= 0) setCellLook(list->getCellAtIdx(mcurSelectedIdx), false);
    // The previous row had to lose its highlight first, because this overwrites the index that
    // finds it.
    mcurSelectedIdx = 0;
    updateAttributeData();
    playClickSound(world());
}

// ---- Slot pictures and totals ----

void PvPequip_View::updatePageWeaponIcon() {
    // A negative id and an id missing from the weapon table both fall back to the placeholder
    // picture given for that slot.
    auto show = [this](const char* button, int id, const char* empty) {
        engine::Object* img = parts::find(part(button), "img_gun");
        const structWeapon* w = id >= 0 ? Global::mWeapons.find(id) : nullptr;
        parts::setSprite(img, w ? w->mIcon : empty);
    };
    show("equip_btn_1", PlayerData::m_curMulityUsedHandgun, "UITexture/gun_1");
    show("equip_btn_2", PlayerData::m_curMulityUsedOtherGunIdx, "UITexture/gun_2");
}

// The figure's part and the slot's "Image1" are shown together, and only when the worn id is found
// in the equipment table. The figure uses mRoleIcon, while the list cells use mIcon.
void PvPequip_View::updateRoleImage() {
    engine::Object* body = part("body");
    for (int t = 0; t < 5; ++t) {
        engine::Object* figure = parts::find(body, kFigureParts[t]);
        engine::Object* filled = parts::find(part(kArmourSlots[t]), "Image1");
        const int id = PlayerData::m_curMulityUsedEquip[static_cast<size_t>(t)];
        const structEquip* e = id >= 0 ? Global::mEquips.find(id) : nullptr;
        parts::show(figure, e != nullptr);
        parts::show(filled, e != nullptr);
        if (e) parts::setSprite(figure, e->mRoleIcon);
    }
}

// Shows each slot's "Image" hint only while that slot is empty and the player has something of the
// right type. Rentals are not asked about here, unlike in available().
void PvPequip_View::cheackPutOn() {
    for (int t = 0; t < 5; ++t) {
        const bool empty = PlayerData::m_curMulityUsedEquip[static_cast<size_t>(t)] == -1;
        parts::show(parts::find(part(kArmourSlots[t]), "Image"),
                    empty && PlayerData::isGetEquipByType(static_cast<EQUIP_TYPE>(t)));
    }
    parts::show(parts::find(part("equip_btn_1"), "Image"),
                PlayerData::m_curMulityUsedHandgun < 0 &&
                    PlayerData::isGetWeaponType(zefCommon::GUN_TYPE_HANDGUN, false));
    bool other = false;
    // The second gun slot accepts several types, so types 1 to 6 are combined into one answer.
    // Once one is found, the remaining lookups are skipped.
    for (int t = 1; t <= 6; ++t)
        other = other || PlayerData::isGetWeaponType(static_cast<zefCommon::GUN_TYPE>(t), false);
    parts::show(parts::find(part("equip_btn_2"), "Image"),
                PlayerData::m_curMulityUsedOtherGunIdx < 0 && other);
}

void PvPequip_View::updateBombIcon() {
    parts::setSprite(parts::find(part("equip_btn_4"), "img_ar_1"), kGrenade);
}

void PvPequip_View::updateGold() {
    parts::setText(parts::find(mTitle.tryGet(), "gold_bg/Text"), std::to_string(PlayerData::Gold()));
}

void PvPequip_View::updateCrystal() {
    parts::setText(parts::find(mTitle.tryGet(), "cash_bg/Text"), std::to_string(PlayerData::Diamond()));
}

// ---- Renting ----

void PvPequip_View::keyRent() {
    int id = 0;
    bool gun = false;
    // Guards against the grenade list, which has nothing to rent, and against a selection that
    // points at no row.
    if (mListType == List_Cell_item || !selectedItem(id, gun)) return;
    // An item that is rented or owned already is not rented again: that would only take the cash.
    if (available(id, gun)) return;
    // The price comes from the catalogue alone. Without a catalogue, or without an entry for this
    // item, the method ends before any money is touched.
    int price = 0;
    if (gun) {
        const NetWeaponData::GunDataInNet* entry =
            NetWeaponData::s_Instance ? NetWeaponData::s_Instance->getWeaponData(id) : nullptr;
        if (!entry) return;
        price = entry->Price();
    } else {
        const NetEquipData::EquipDataInNet* entry =
            NetEquipData::s_Instance ? NetEquipData::s_Instance->getEquipData(id) : nullptr;
        if (!entry) return;
        price = entry->Price();
    }
    // An exact amount is enough: with 500 gold a price of 500 goes through and leaves 0, while 501
    // opens the shop and changes nothing.
    if (PlayerData::Gold() < price) {
        openCashShop("need more Cash");
        return;
    }
    PlayerData::setGold(PlayerData::Gold() - price);
    updateGold();
    // The rental type has to match the one available() asks for, 0 for guns and 1 for armour, or
    // the item would still look locked after payment.
    PlayerData::addRendItem(id, gun ? 0 : 1);
    if (gun) {
        zefCommon::androidMethd::onEvent("rent_Gun", "param," + std::to_string(id));
    } else if (const structEquip* e = Global::mEquips.find(id)) {
        zefCommon::androidMethd::onEvent("rent_Equipment", "param," + e->mName);
    }
    // Saved after both the deduction and the new rental, so the file receives the two changes
    // together.
    PlayerData::savtoFile();
    ScrollList* list = mscroll.tryGet();
    // Redraws the cells so the lock mark goes, as available() is now true for this item. The
    // vectors are not rebuilt, so the selected row still means the same item.
    if (list) list->reloadData();
    updateSelected();
    // Replaying the touch restores the highlight and refreshes the attributes. It is skipped when
    // the row has no cell.
    if (engine::Object* cell = list ? list->getCellAtIdx(mcurSelectedIdx) : nullptr)
        cellTouched(cell, mcurSelectedIdx);
    playClickSound(world());
}

void PvPequip_View::openCashShop(const char* toast) {
    if (ShopDialog* d = openPopup<ShopDialog>(world(), ShopDialog::prefabPath())) {
        engine::Ref<PvPequip_View> self(this);  // the pop-up may outlive the view
        // The callback holds its own copy of the reference and resolves it when called, so a
        // purchase made after the view is gone does nothing here.
        d->mCallBack.add([self] {
            if (PvPequip_View* v = self.tryGet()) v->shodialogBuyCallback();
        });
        d->setInitToast(toast);
    }
    playSoundError(world());
}

void PvPequip_View::shodialogBuyCallback() {
    updateGold();
    updateCrystal();
}

void PvPequip_View::shopDialogExit() {
    updateGold();
    updateCrystal();
}

// ---- Leaving ----

void PvPequip_View::leave(zefCommon::ui_view next, zefCommon::ui_view back) {
    // The next view goes to the UIManager, while the view to come back to is kept in mNextView
    // until the exit animation ends. Passing ui_view_none leaves whatever is already queued
    // untouched.
    if (next != zefCommon::ui_view_none)
        if (UIManager* s = UIManager::find(world())) s->setNextView(next);
    mNextView = back;
    actionExit();
}

void PvPequip_View::keyBack() {
    // Going back respects a destination that another screen has queued already. Only when nothing
    // is queued does it choose ui_view_main.
    zefCommon::ui_view next = zefCommon::ui_view_none;
    if (UIManager* s = UIManager::find(world()); s && s->NextView() == zefCommon::ui_view_none)
        next = zefCommon::ui_view_main;
    leave(next, zefCommon::ui_view_none);
    playClickSound(world());
}

void PvPequip_View::keyShop() {
    leave(zefCommon::ui_view_shop, zefCommon::ui_view_mutiEquip);
    playClickSound(world());
    zefCommon::androidMethd::onEvent("equip_pageShop", "param,1");
}

void PvPequip_View::keyShopDialog(int idx) {
    playClickSound(world());
    // Index 0 selects shop page 3 and any other index page 2. The page is static, so it is set
    // without a shop view existing yet, before the change of view begins.
    ShopView::m_toPageIdx = idx == 0 ? 3 : 2;
    leave(zefCommon::ui_view_shop, zefCommon::ui_view_mutiEquip);
}

void PvPequip_View::keyPackage() {
    // Before the first draw of offers there is no offer yet: draw one rather than show no shop item.
    if (Global::m_wpPackageInEuipView == -1) Global::AddWeaponSaleItem(Global::m_wpPackageInEuipView);
    if (GiftDialog* d = openPopup<GiftDialog>(world(), GiftDialog::prefabPath())) {
        // Read after the draw above, so the dialog gets the new offer index rather than -1.
        d->Shpoidx = Global::m_wpPackageInEuipView;
        engine::Ref<PvPequip_View> self(this);
        d->mCallBack.add([self] {
            if (PvPequip_View* v = self.tryGet()) v->shopDialogExit();
        });
    }
    playClickSound(world());
}

void PvPequip_View::actionExit() {
    // A second tap during the animation must not start it again: the title's target would be
    // computed from a position already in motion, and the completion callback would run twice.
    if (mLeaving) return;
    mLeaving = true;
    // Input is switched off for the whole exit, so no button can react while the screen fades.
    if (engine::Object* input = world().find("EventSystem")) input->setActive(false);
    parts::show(part("package"), false);
    parts::show(part("btn_start"), false);
    const char* faded[] = {"equip_btn_1", "equip_btn_2", "equip_btn_4", "equip_btn_5", "equip_btn_6",
                           "equip_btn_7", "equip_btn_8", "equip_btn_9", "body"};
    for (const char* name : faded) DoFadeWithchild(part(name), 0.4f);
    engine::Object* panel = part("img_equipgun_1");
    parts::show(parts::find(panel, "power"), false);
    parts::show(parts::find(panel, "powertitle"), false);
    DoFadeWithchild(panel, 0.5f);
    if (engine::Object* title = mTitle.tryGet()) {
        // The title's tween also carries the completion that loads the next view. If there is no
        // title, the plain delay below lasts the same 0.5 seconds, so the view still leaves.
        engine::Tween::localMoveY(*title, title->transform().localPosition().y + kTitleSlide, 0.5f)
            .linkTo(*this)
            .onComplete([this] { actionExitCallback(); });
    } else {
        engine::Tween::delay(0.5f).linkTo(*this).onComplete([this] { actionExitCallback(); });
    }
    parts::show(parts::find(panel, "txt_equipgun_1"), false);
    parts::show(part("txt_character data1"), false);
    parts::show(part("txt_character data"), false);
    parts::show(part("bomb_hit"), false);
    DoFadeWithchild(part("img_equipbg_0"), 0.5f);
    // The list and its arrows slide down by 300 while the title slides up by the same distance in
    // the same time.
    for (const char* name : {"img_equipjiantou_1", "img_equipjiantou_2", "ListView"})
        if (engine::Object* o = part(name))
            engine::Tween::localMoveY(*o, o->transform().localPosition().y - kTitleSlide, 0.5f).linkTo(*this);
}

// Fades the node's own image and text, then walks down through all its children. Every tween is
// started within this one call and with the same duration, so the whole subtree disappears
// together.
void PvPequip_View::DoFadeWithchild(engine::Object* node, float seconds) {
    if (!node) return;
    if (engine::Image* i = node->getComponent<engine::Image>()) engine::Tween::fade(*i, 0, seconds);
    if (engine::Text* t = node->getComponent<engine::Text>()) engine::Tween::fade(*t, 0, seconds);
    for (const auto& child : node->children()) DoFadeWithchild(child.get(), seconds);
}

// Runs once the exit animation is over and hands on the return view that leave() stored.
void PvPequip_View::actionExitCallback() { loadQueuedView(mNextView); }

}  // namespace zefUI
