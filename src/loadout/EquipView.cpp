/*
 * Runs the screen on which a role's guns, armour and throwable are put on, taken off, compared,
 * upgraded and sold. The open slot, mListType, decides which list the scroll view shows, and
 * mcurSelectedIdx is the chosen row in it, or -1 when the panel shows the slot's own item. The row
 * lists hold pointers into PlayerData, so a change of role or of what is worn, or a sale, rebuilds
 * them before the scroll list is reloaded and the panel refilled. Dragging from the list puts an
 * item on, while dragging from a slot or the figure ends in keyPutOn, which takes it off. Lessons
 * run over the same handlers: each checks for mTeachPanel and the PlayerData flags and moves the
 * pointer to the next step.
 */
#include "loadout/EquipView.h"

#include <algorithm>
#include <cmath>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "core/progress/playerEquip.h"
#include "core/progress/playerWeapon.h"
#include "core/services/androidMethd.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/ShopView.h"
#include "loadout/Gear.h"
#include "ui/dialogs/BuyDialog.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/SellDialog.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/GuidView.h"
#include "ui/widgets/TabviewView.h"
#include "ui/widgets/UIDragTools.h"

namespace zefUI {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;
using zefCommon::playerEquip;
using zefCommon::PlayerRole;
using zefCommon::playerWeapon;

constexpr const char* kCellPlain = "UITexture/equip/equip_bag_0";
constexpr const char* kCellChosen = "UITexture/equip/equip_bag_1";
constexpr float kChosenScale = 1.1f;
constexpr float kGunIconAngle = -20;
constexpr int kArmourTypes = 5;
// Levels count from 0, so 9 is the top one and is shown as LV.10.
constexpr int kMaxLevel = 9;
// A list touch becomes a drag after a pull of 50 across the list, and a scroll after 200 along it.
constexpr float kLiftPull = 50;
constexpr float kScrollSwipe = 200;
constexpr float kDragOffset = 50;
// The picture appears after a pull of 20 but a gun comes off at 50 or more, so a release in
// between, say at 35, leaves the gun where it is.
constexpr float kPutOffArm = 20;
constexpr float kGunPutOffDistance = 50;
// The figure spans these screen columns: an armour piece dropped outside them comes off.
constexpr float kFigureLeft = 133;
constexpr float kFigureRight = 265;
constexpr engine::Vec3 kArrowStart{-365, -200, 0};
constexpr float kArrowTime = 1.1f;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kRed{0.93f, 0.3f, 0.26f, 1};
constexpr engine::Color kGreen{0.4f, 0.85f, 0.35f, 1};
constexpr int kCashPage = 3, kGoldPage = 2;

const char* const kEmptyArmour[kArmourTypes] = {"UITexture/clothes_1", "UITexture/clothes_2",
                                                "UITexture/clothes_3", "UITexture/clothes_4",
                                                "UITexture/clothes_5"};
// Indexed by armour type, in the same order as kEmptyArmour; these are also the child names under
// "body".
const char* const kFigureParts[kArmourTypes] = {"cap", "vest", "glove", "pant", "shoes"};
// The list offers rows for the first two; the third name is used when the role already carries
// item 2.
const char* const kThrowableNames[3] = {"     Grenades", "     FrozenBomb", "     Mine"};

bool chinese() { return Global::resType == zefCommon::res_Location_ch; }

// Buttons count from 1: 1 to 3 are the gun slots, 4 the throwable and 5 to 9 the armour types 0 to
// 4. Hence the + 1 for a gun slot and the + 5 for an armour type throughout.
std::string slotButton(int n) { return "equip_btn_" + std::to_string(n); }

void onClick(engine::Object* o, engine::Component& owner, std::function<void()> fn) {
    if (engine::Button* b = parts::button(o)) b->onClick.add(owner, std::move(fn));
}

void tint(engine::Object* o, engine::Color c) {
    if (engine::Graphic* g = o ? o->getComponent<engine::Graphic>() : nullptr) g->setColor(c);
}

// The clamp is relied on by the bar helpers, whose results can fall below 0 or rise above 1.
void fill(engine::Object* o, float amount) {
    if (engine::Image* i = o ? o->getComponent<engine::Image>() : nullptr)
        i->setFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

void setScale(engine::Object* o, float s) {
    if (o) o->transform().setLocalScale({s, s, 1});
}

/// A value's share of a bar whose end stands at `base`: the logarithm to that base.
float barOf(float v, float base) { return v > 0 ? std::log(v) / std::log(base) : 0; }
/// Shorter reloads fill more.
float reloadBarOf(float seconds, float base) {
    // The time is taken in tenths of a second and the logarithm inverted. With base 8, 0.8 s gives
    // 1 and a full bar, while 6.4 s gives a logarithm of 2 and half a bar. At 0.1 s or less the
    // logarithm is not positive, so the bar is simply full.
    const float l = barOf(seconds * 10, base);
    return l > 0 ? 1 / l : 1;
}
float cut2(float v) { return Global::getFloatNum(v, 2); }
// The %g format drops trailing zeros, so 0.80 reads "0.8" and 30 reads "30".
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}
// The cast cuts toward zero: 12.9 reads "12".
std::string whole(float v) { return std::to_string(static_cast<long long>(v)); }

}  // namespace

void EquipView::describe(engine::Type<EquipView>& type) {
    type.base<BaseUI>()
        .field("mTitle", &EquipView::mTitle)
        .field("isTeachBomb", &EquipView::isTeachBomb)
        .method("keyUpgrade", &EquipView::keyUpgrade)
        .method("keyShop", &EquipView::keyShop)
        .method("keyAddPhy", &EquipView::keyAddPhy)
        .method("keyShopDialog", &EquipView::keyShopDialog)
        .method("keyPackage", &EquipView::keyPackage)
        .method("keyAds", &EquipView::keyAds)
        .method("keyUpgradeView", &EquipView::keyUpgradeView)
        .method("keyBack", &EquipView::keyBack);
}

engine::Object* EquipView::part(std::string_view path) const { return parts::find(mCanvas.tryGet(), path); }

// The pointer leads into PlayerData::mListRole, so it is fetched anew in each handler and not
// kept. An index outside the list gives nullptr, which callers must test.
PlayerRole* EquipView::role() const {
    if (mCurSelectedRoleIdx < 0 || mCurSelectedRoleIdx >= static_cast<int>(PlayerData::mListRole.size()))
        return nullptr;
    return &PlayerData::mListRole[mCurSelectedRoleIdx];
}

std::int32_t* EquipView::armourSlot(PlayerRole& r, int type) { return zefUI::gear::armourSlot(r, type); }

// The gun worn in the open slot, or nullptr when an armour or throwable slot is open. slotArmour
// mirrors this, so at most one of the two is set, and code below uses that to tell which kind it
// deals with.
playerWeapon* EquipView::slotGun() const {
    PlayerRole* r = role();
    if (!r || !gunSlot()) return nullptr;
    return PlayerData::getWeaponByGetIdx(r->mCurUsedWeapon[mListType]);
}

playerEquip* EquipView::slotArmour() const {
    PlayerRole* r = role();
    if (!r || !armourSlotOpen()) return nullptr;
    return PlayerData::getEquipByGetIdx(*armourSlot(*r, mListType - List_Cell_toukui));
}

// Maps a row of the scroll list to its gun. Slots 2 and 3 share one list, so the same row means
// the same gun in both. A row of -1, a row past the end or another page gives nullptr.
playerWeapon* EquipView::rowGun(int row) const {
    if (!gunSlot() || row < 0) return nullptr;
    const auto& list = mListType == List_Cell_handgun ? mUnUsedHandGun : mUnUsedOtherGun;
    return row < static_cast<int>(list.size()) ? list[row] : nullptr;
}

playerEquip* EquipView::rowArmour(int row) const {
    if (!armourSlotOpen() || row < 0) return nullptr;
    const auto& list = mUnUsedEquip.at(mListType - List_Cell_toukui);
    return row < static_cast<int>(list.size()) ? list[row] : nullptr;
}

// Tells whether the other two slots are empty; the slot asked about is not looked at. With slots
// {5, -1, -1}, slot 0 gives true and slot 1 false. Without a role it answers true, which forbids
// taking off.
bool EquipView::lastGun(int slot) const {
    PlayerRole* r = role();
    if (!r) return true;
    for (int k = 0; k < 3; ++k)
        if (k != slot && r->mCurUsedWeapon[k] >= 0) return false;
    return true;
}

void EquipView::awake() {
    // Indexing creates the five lists. rowArmour reads them with at(), which needs the entry to
    // exist even before updateEquip has run.
    for (int t = 0; t < kArmourTypes; ++t) mUnUsedEquip[t];
    mCanvas = engine::Ref<engine::Object>(object().findChild("Canvas"));
    if (engine::Object* lv = part("ListView"))
        mscroll = engine::Ref<ScrollList>(lv->getComponent<ScrollList>());
}

void EquipView::start() {
    Global::m_eventEquip = false;
    mDragedImage = engine::Ref<engine::Object>(part("DragImg"));
    parts::show(mDragedImage.tryGet(), false);

    if (engine::Object* title = mTitle.tryGet()) {
        const engine::Vec3 home = title->transform().localPosition();
        // The title is moved 300 up and slides back to its laid-out place; actionExit plays the
        // same move in reverse.
        title->transform().setLocalPosition({home.x, home.y + 300, home.z});
        engine::Tween::localMove(*title, home, 0.5f).linkTo(*this);
    }
    if (engine::Object* ads = part("btn_ads")) {
        const engine::Vec3 home = ads->transform().localPosition();
        ads->transform().setLocalPosition({home.x + 200, home.y, home.z});
        engine::Tween::localMove(*ads, home, 0.5f).linkTo(*this);
        if (Global::mAdsNum < 1) parts::show(ads, false);
    }
    for (int n = 0; n < 4; ++n) {
        engine::Object* btn = part("equip_role_" + std::to_string(n + 1));
        onClick(btn, *this, [this, n] { keySelectedRole(n); });
        // A role missing from the list counts as locked, so the second test is reached just with a
        // valid index.
        const bool locked =
            n >= static_cast<int>(PlayerData::mListRole.size()) || PlayerData::mListRole[n].mLocked;
        if (locked) {
            parts::setTouchable(btn, false);
            if (engine::Button* b = parts::button(btn)) b->setInteractable(false);
        } else {
            parts::show(parts::find(btn, "lock"), false);
        }
    }
    for (int n = 0; n < 4; ++n) {
        engine::Object* btn = part(slotButton(n + 1));
        if (!btn) continue;
        const engine::Vec3 home = btn->transform().localPosition();
        btn->transform().setLocalPosition({home.x - 250, home.y, home.z});
        engine::Tween t = engine::Tween::localMove(*btn, home, 0.4f);
        // The buttons follow each other by 0.1 s: the fourth starts at 0.3 s and arrives at 0.7 s.
        t.setDelay(0.1f * static_cast<float>(n)).linkTo(*this);
        // The last arrival means all four stand in place, so the lesson's clip can be computed
        // again for their final positions.
        if (n == 3) t.onComplete([this] { actionIn(); });
    }
    for (int k = 0; k < 3; ++k) onClick(part(slotButton(k + 1)), *this, [this, k] { keyWeapon(k); });
    onClick(part(slotButton(4)), *this, [this] { keyItem(); });
    for (int t = 0; t < kArmourTypes; ++t)
        onClick(part(slotButton(t + 5)), *this, [this, t] { keyEquip(t); });
    // Handles for taking off: three gun buttons and five figure pieces. The cap is its own
    // picture, while the other pieces carry theirs in a child named "Image". Each one's mUserData
    // tells the handlers which slot it stands for.
    std::vector<engine::Object*> sources{part(slotButton(1)), part(slotButton(2)), part(slotButton(3)),
                                         part("body/cap")};
    for (const char* p : {"vest", "glove", "pant", "shoes"})
        sources.push_back(part(std::string("body/") + p + "/Image"));
    for (engine::Object* src : sources) {
        UIDragTools* drag = src ? src->getComponent<UIDragTools>() : nullptr;
        if (!drag) continue;
        drag->fCellStartTouch.add(
            *this, [this](engine::Vec2 w, engine::Vec2 l, UIDragTools* s) { putOffStartTouch(w, l, s); });
        drag->fCellDrag.add(*this, [this](engine::Vec2 w, UIDragTools* s) { putOffDrag(w, s); });
        drag->fCellEndTouch.add(*this, [this](engine::Vec2 w, UIDragTools* s) { putOffTouchEnd(w, s); });
    }
    engine::Object* panel = part("img_equipgun_1");
    onClick(parts::find(panel, "btn_sell_1"), *this, [this] { keySell(); });
    onClick(parts::find(panel, "btn_on_1"), *this, [this] { keyPutOn(); });
    onClick(parts::find(panel, "btnbuyItem"), *this, [this] { keyBuyBomb(); });
    onClick(parts::find(mTitle.tryGet(), "btn_back"), *this, [this] { keyBack(); });

    if (ScrollList* list = mscroll.tryGet()) {
        // The list's default source is removed before this view adds its own count and cell
        // callbacks, so that the rows come from the lists kept here.
        list->removeDefaultSource();
        list->fCellNumber.add([this] { return ScrollCellNum(); });
        list->fcellAtIndex.add([this](TabviewView& l, int row) { return scrollListItem(l, row); });
        list->fcellTouched.add(*this, [this](engine::Object* cell, int idx) { cellTouched(cell, idx); });
        list->fCellStartTouch.add(*this, [this](engine::Vec2 w, engine::Vec2 l, engine::Object* c, int i) {
            ListCellStartTouch(w, l, c, i);
        });
        list->fCellDrag.add(*this, [this](engine::Vec2 w) { ListCellDrag(w); });
        list->fCellEndTouch.add(
            *this, [this](engine::Vec2 w, engine::Vec2 l, engine::Object* c) { ListCellTouchEnd(w, l, c); });
    }

    updateGold();
    updateCrystal();
    // Must come after the list callbacks are added, because opening a role reloads the list. The
    // four updates after it repeat its work so that the icons are also drawn when it returns
    // early.
    keySelectedRole(PlayerData::mCurUsedPlayIdx);
    updatePageWeaponIcon();
    updateRoleImage();
    updateBombIcon();
    cheackPutOn();

    // The overlay is made after the first slot has been opened: with it already present, keyWeapon
    // would take that opening for the player's tap and move the gun lesson on to its drag step.
    openTeachPanel();

    // A slot requested by whoever opened the view: 0 to 2 are guns and 4 to 8 the armour types 0
    // to 4, so 6 opens type 2. Anything above 8 falls back to the first armour slot, and a
    // negative value leaves the slot opened above.
    int cell = m_cellType;
    if (cell > 8) cell = 4;
    if (cell >= 0 && cell <= 3)
        keyWeapon(cell);
    else if (cell >= 4)
        keyEquip(cell - 4);
    // The request is used up here, so it is not applied a second time.
    m_cellType = -1;
}

// ---- Frame, pages and lists ----

void EquipView::keySelectedRole(int idx) {
    // While the gun lesson waits for its slot (no mteachTemp copy made yet), a tap on any role
    // aims the pointer at slot 2 again. This stands before the early return so that a tap on the
    // role already shown does it too.
    if (!PlayerData::mIsTeachAddeuip && mTeachPanel.tryGet() && mteachTemp.tryGet() == nullptr &&
        PlayerData::mIsTeachEquip)
        pointTeach(part(slotButton(2)));
    if (idx == mCurSelectedRoleIdx) return;
    if (idx < 0 || idx >= static_cast<int>(PlayerData::mListRole.size())) return;
    playClickSound(world());
    // The "Image" child marks the roles that are not chosen: it is shown on the old button and
    // hidden on the new one.
    parts::show(parts::find(curSelectedRoleBtn.tryGet(), "Image"), true);
    engine::Object* btn = part("equip_role_" + std::to_string(idx + 1));
    parts::show(parts::find(btn, "Image"), false);
    curSelectedRoleBtn = engine::Ref<engine::Object>(btn);
    mCurSelectedRoleIdx = idx;

    // The lists depend on the role, since they leave out what other roles wear, so they are
    // rebuilt before a page reloads the scroll list.
    updateWeapon();
    updateEquip();
    // Both page openers return early when their page is already the current one; -1 makes them run
    // for the new role. They open the page's first slot, so a switch made on gun slot 3 lands on
    // slot 1.
    mCurState = -1;
    if (gunSlot())
        keyWaponePage();
    else if (mListType == List_Cell_item)
        keyItem();
    else
        keyEquipPage();

    updatePageWeaponIcon();
    updateRoleImage();
    updateBombIcon();
    cheackPutOn();
}

void EquipView::keyWaponePage() {
    // The guard keeps a repeated call from resetting the open slot to the first one;
    // keySelectedRole clears mCurState to get past it.
    if (mCurState == 0) return;
    mListType = List_Cell_handgun;
    mCurState = 0;
    keyWeapon(0);
    zefCommon::androidMethd::onEvent("equip_pageWeapon", "param,1");
}

void EquipView::keyEquipPage() {
    if (mCurState == 1) return;
    mListType = List_Cell_toukui;
    mCurState = 1;
    keyEquip(0);
    zefCommon::androidMethd::onEvent("equip_pageEquip", "param,1");
    // keyEquip(0) opened the first armour slot, but the lesson's piece may belong to another, so
    // the pointer is aimed at that slot afterwards.
    armourTeachPointer();
}

// Opens gun slot idx and shows its list with the worn gun chosen. An idx outside 0 to 2 changes
// neither list nor slot and just refreshes what is open.
void EquipView::keyWeapon(int idx) {
    engine::Object* prev = mCurSelectedSlot.tryGet();
    parts::show(prev, false);
    int count = 0;
    if (idx >= 0 && idx <= 2) {
        mListType = static_cast<List_Cell>(idx);
        mCurSelectedSlot = engine::Ref<engine::Object>(part(slotButton(idx + 1) + "/selected"));
        count = static_cast<int>(idx == 0 ? mUnUsedHandGun.size() : mUnUsedOtherGun.size());
    }
    parts::show(mCurSelectedSlot.tryGet(), true);
    updateGetItem(false);
    // The order matters: the choice is dropped before the reload so that cells are drawn plain,
    // and keySelectedGetItem comes after it because it looks for the worn gun's cell among the
    // freshly built ones.
    mcurSelectedIdx = -1;
    reloadList();
    updateAttributeData();
    keySelectedGetItem();
    playClickSound(world());
    // The gun lesson's second step: the armour lesson is over, the overlay is up and a gun slot
    // was tapped. The pointer goes to the first row, and the text asks for a drag.
    if (!PlayerData::mIsTeachAddeuip && mTeachPanel.tryGet() && PlayerData::mIsTeachEquip) {
        if (TabviewView* list = mscroll.tryGet()) pointTeach(list->getCellAtIdx(0));
        if (GuidView* g = mTeachPanel->getComponent<GuidView>()) {
            g->setDescrib(
                chinese()
                    ? "\xe6\x8b\x96\xe5\x8a\xa8\xe6\x9e\xaa\xe6\xa2\xb0\xe5\x88\xb0\xe6\xa7\xbd\xe4\xbd\x8d"
                    : "Drag the gun to the weapon slots and put it on",
                0);
            g->setTextPanelPos({205, 0});
        }
        zefCommon::androidMethd::onEvent("teach-equipview_weaponType", "param,1");
        // A copy of the slot 2 button is placed inside the overlay, so the drop target shows above
        // the mask. The arrow is then moved to the end of its siblings, after the copy, so that it
        // is drawn on top. The null test keeps repeated taps from stacking copies.
        if (!mteachTemp.tryGet())
            if (engine::Object* src = part(slotButton(2))) {
                engine::Object* copy = world().instantiate(*src, mTeachPanel.tryGet());
                copy->transform().copyFrom(src->transform());
                mteachTemp = engine::Ref<engine::Object>(copy);
                if (engine::Object* arrow = mTeachPanel->findChild("arrow")) arrow->setSiblingIndex(1 << 20);
            }
        startTeachArrow({-100, 85, 0});
        setArrowAnimation("animation3", false);
    } else if (count == 0) {
        // An empty list opens the gift offer instead; the else keeps that pop-up from covering a
        // running gun lesson.
        keyPackage();
    }
}

// The armour twin of keyWeapon: type 0 to 4 picks the slot, then the list is reloaded and the worn
// piece chosen in the same order. An empty list opens no offer here.
void EquipView::keyEquip(int iType) {
    parts::show(mCurSelectedSlot.tryGet(), false);
    if (iType >= 0 && iType < kArmourTypes) {
        mListType = static_cast<List_Cell>(iType + List_Cell_toukui);
        mCurSelectedSlot = engine::Ref<engine::Object>(part(slotButton(iType + 5) + "/selected"));
    }
    parts::show(mCurSelectedSlot.tryGet(), true);
    updateGetItem(false);
    mcurSelectedIdx = -1;
    reloadList();
    updateAttributeData();
    keySelectedGetItem();
    playClickSound(world());
    // The armour lesson: the slot of its piece is open, the arrow runs from the list to the figure.
    if (!PlayerData::mIsTeachEquip && mTeachPanel.tryGet() && iType == armourTeachType()) {
        const char* name = kFigureParts[iType];
        engine::Object* body = part("body");
        engine::Object* piece = parts::find(body, name);
        // Adds up the local positions from the figure down to the piece's picture, to get the
        // arrow's end point. With the body at (10, 20), the piece at (5, -3) and its picture at
        // (0, 2), the end is (15, 19). The cap stops one step earlier because it has no picture
        // child.
        engine::Vec3 at = body ? body->transform().localPosition() : engine::Vec3{};
        if (piece) {
            const engine::Vec3 p = piece->transform().localPosition();
            at = {at.x + p.x, at.y + p.y, 0};
            if (iType != 0)
                if (engine::Object* pic = piece->findChild("Image")) {
                    const engine::Vec3 q = pic->transform().localPosition();
                    at = {at.x + q.x, at.y + q.y, 0};
                }
        }
        postmp = at;
        if (TabviewView* list = mscroll.tryGet()) pointTeach(list->getCellAtIdx(0));
        // The whole figure is copied into the overlay as the visible drop target. ListCellTouchEnd
        // tests the drop against the original, which the copy covers exactly because it takes over
        // the same transform.
        if (!mteachTemp.tryGet() && body) {
            engine::Object* copy = world().instantiate(*body, mTeachPanel.tryGet());
            copy->setName("body(Clone)");
            copy->transform().copyFrom(body->transform());
            mteachTemp = engine::Ref<engine::Object>(copy);
            if (engine::Object* arrow = mTeachPanel->findChild("arrow")) arrow->setSiblingIndex(1 << 20);
        }
        startTeachArrow(postmp);
        setArrowAnimation("animation3", false);
        zefCommon::androidMethd::onEvent("teach_equip_page", "param,1");
    }
}

void EquipView::keyItem() {
    parts::show(mCurSelectedSlot.tryGet(), false);
    mListType = List_Cell_item;
    mCurSelectedSlot = engine::Ref<engine::Object>(part(slotButton(4) + "/selected"));
    parts::show(mCurSelectedSlot.tryGet(), true);
    // The row is reset before the reload so that no throwable is drawn as chosen.
    // updateGetItem(false) then fills the panel without choosing a row.
    mcurSelectedIdx = -1;
    reloadList();
    updateAttributeData();
    updateGetItem(false);
    if (mTeachPanel.tryGet()) {
        if (TabviewView* list = mscroll.tryGet()) pointTeach(list->getCellAtIdx(0));
        zefCommon::androidMethd::onEvent("teach-equipview-pageItem", "param,1");
    }
    playClickSound(world());
}

// Splits the owned guns into handguns for slot 1 and all others for slots 2 and 3. What this role
// wears goes to the front, free guns go to the back and guns worn by other roles are left out.
// With A free, B worn by role 0 and C worn by role 1, role 0 sees B, A. The stored pointers lead
// into PlayerData::mListWeapon, so the lists must be rebuilt after a gun is removed from it.
void EquipView::updateWeapon() {
    mUnUsedHandGun.clear();
    mUnUsedOtherGun.clear();
    for (auto& [id, gun] : PlayerData::mListWeapon) {
        const zefCommon::structWeapon* record = gun.getWpData();
        // A gun without a config record has no type to sort by, so it is not listed.
        if (!record) continue;
        auto& list = record->mGunType == zefCommon::GUN_TYPE_HANDGUN ? mUnUsedHandGun : mUnUsedOtherGun;
        if (std::find(list.begin(), list.end(), &gun) != list.end()) continue;
        if (gun.mIsUsed) {
            if (gun.mUsedRoleId == mCurSelectedRoleIdx) list.insert(list.begin(), &gun);
        } else {
            list.push_back(&gun);
        }
    }
}

void EquipView::updateEquip() {
    // Only the contents go; the five entries stay, as rowArmour's at() needs them.
    for (auto& [t, list] : mUnUsedEquip) list.clear();
    for (auto& [id, piece] : PlayerData::mListEquip) {
        const zefCommon::structEquip* record = piece.getEquipData();
        // The type is used as an index into the five lists and later into the name tables, so a
        // piece with a type outside 0 to 4 is dropped here.
        if (!record || record->mEquipTpe < 0 || record->mEquipTpe >= kArmourTypes) continue;
        auto& list = mUnUsedEquip[record->mEquipTpe];
        if (std::find(list.begin(), list.end(), &piece) != list.end()) continue;
        if (piece.mIsUsed) {
            if (piece.mUsedRoleId == mCurSelectedRoleIdx) list.insert(list.begin(), &piece);
        } else {
            list.push_back(&piece);
        }
    }
}

// Besides counting the rows it shows or hides the "empty" label, so each reload keeps that label
// right. The throwable page has two fixed rows, even when none are owned.
int EquipView::ScrollCellNum() {
    int n = 0;
    if (mListType == List_Cell_handgun)
        n = static_cast<int>(mUnUsedHandGun.size());
    else if (gunSlot())
        n = static_cast<int>(mUnUsedOtherGun.size());
    else if (armourSlotOpen())
        n = static_cast<int>(mUnUsedEquip[mListType - List_Cell_toukui].size());
    else if (mListType == List_Cell_item)
        n = 2;
    parts::show(part("empty"), n == 0);
    return n;
}

engine::Object* EquipView::scrollListItem(TabviewView& tbv, int idx) {
    // A recycled cell still carries the look of its former row, so everything that can differ is
    // set again below in both directions: picture, scale, icon angle and the flag for worn items.
    engine::Object* cell = tbv.dequeueCell();
    if (!cell) {
        ScrollList* own = mscroll.tryGet();
        if (!own) return nullptr;
        cell = own->newCell();
    }
    const bool chosen = idx == mcurSelectedIdx;
    parts::setSprite(cell, chosen ? kCellChosen : kCellPlain);
    setScale(cell, chosen ? kChosenScale : 1);
    engine::Object* icon = parts::find(cell, "guns");
    engine::Object* name = parts::find(cell, "txt_bagbom_1");
    engine::Object* used = parts::find(cell, "useflag");
    // Hidden first, because a row that matches none of the branches below would otherwise keep the
    // flag of the cell's previous row.
    parts::show(used, false);
    if (playerWeapon* g = rowGun(idx)) {
        const zefCommon::structWeapon* w = g->getWpData();
        parts::setSprite(icon, w ? w->mIcon : std::string());
        if (icon) icon->transform().setLocalAngle(kGunIconAngle);
        parts::setText(name, w ? w->mName : std::string());
        parts::show(used, g->mIsUsed);
    } else if (playerEquip* e = rowArmour(idx)) {
        const zefCommon::structEquip* s = e->getEquipData();
        parts::setSprite(icon, s ? s->mIcon : std::string());
        if (icon) icon->transform().setLocalAngle(0);
        parts::setText(name, s ? s->mName : std::string());
        parts::show(used, e->mIsUsed);
    } else if (mListType == List_Cell_item) {
        parts::setSprite(icon, idx == 0 ? "UITexture/bom_1" : "UITexture/bom_2");
        // Set back to 0 because the cell may last have shown a gun, whose icon is tilted by -20
        // degrees.
        if (icon) icon->transform().setLocalAngle(0);
        const int count = idx == 0 ? PlayerData::Bomb1() : PlayerData::Bomb2();
        parts::setText(name, std::string(kThrowableNames[idx == 0 ? 0 : 1]) + " X" + std::to_string(count));
        PlayerRole* r = role();
        parts::show(used, r && r->mCurUsedItem == idx);
    }
    return cell;
}

// Changes the look of one row that is already on screen, without a reload. For a row whose cell
// does not exist it does nothing; scrollListItem draws that row from mcurSelectedIdx once it
// scrolls in. So mcurSelectedIdx must be kept in step with the marks.
void EquipView::markCell(int row, bool chosen) {
    TabviewView* list = mscroll.tryGet();
    engine::Object* cell = list && row >= 0 ? list->getCellAtIdx(row) : nullptr;
    if (!cell) return;
    parts::setSprite(cell, chosen ? kCellChosen : kCellPlain);
    setScale(cell, chosen ? kChosenScale : 1);
}

void EquipView::cellTouched(engine::Object* cell, int idx) {
    // The old row is unmarked while mcurSelectedIdx still names it. A second tap on the same row
    // unmarks it and then marks it again, so the order also holds for that case.
    markCell(mcurSelectedIdx, false);
    mcurSelectedIdx = idx;
    parts::setSprite(cell, kCellChosen);
    updateAttributeData();
    setScale(cell, kChosenScale);
    engine::Object* panel = part("img_equipgun_1");
    engine::Object* sell = parts::find(panel, "btn_sell_1");
    engine::Object* on = parts::find(panel, "btn_on_1");
    // The buttons are first put into the state for a free item; updateSelected, called after this,
    // greys or hides them according to the row. Run the other way round, these lines would undo
    // its work.
    tint(sell, kWhite);
    parts::setTouchable(sell, true);
    parts::setSprite(on, "UITexture/" + Global::mResRoottPath + "equip/equip_on_1");
    tint(on, kWhite);
    parts::show(sell, true);
    parts::show(on, true);
    playClickSound(world());
    updateSelected();
    if (isTeachBomb && mTeachPanel.tryGet() && mListType == List_Cell_item) {
        pointTeach(on);
        zefCommon::androidMethd::onEvent("teach-equipview-selectbomb", "param,1");
    }
}

// Goes back from a chosen row to the item in the open slot. updateGetItem(true) may set
// mcurSelectedIdx again, to the worn item's row, so the index can be 0 or more after this call.
void EquipView::keySelectedGetItem() {
    if (mcurSelectedIdx >= 0) {
        markCell(mcurSelectedIdx, false);
        mcurSelectedIdx = -1;
    }
    updateGetItem(true);
    updateAttributeData();
    playClickSound(world());
}

void EquipView::reloadList() {
    if (TabviewView* list = mscroll.tryGet())
        list->reloadData();
    else
        ScrollCellNum();
}

void EquipView::updateGold() {
    parts::setText(parts::find(mTitle.tryGet(), "gold_bg/Text"), std::to_string(PlayerData::Gold()));
}

void EquipView::updateCrystal() {
    parts::setText(parts::find(mTitle.tryGet(), "cash_bg/Text"), std::to_string(PlayerData::Diamond()));
}

void EquipView::keyBack() {
    if (misTeachBack) {
        misTeachBack = false;
        closeTeachPanel();
        zefCommon::androidMethd::onEvent("teach-equip_keyback", "param,1");
    }
    // Mission choice is just the default: a view that the opener has already queued is left as it
    // is.
    if (UIManager* s = UIManager::find(world()); s && s->NextView() == zefCommon::ui_view_none)
        s->setNextView(zefCommon::ui_view_choosemission);
    actionExit();
    // Set after actionExit on purpose or not, it still counts: the finish step reads mNextView
    // when the slide ends, half a second later.
    mNextView = zefCommon::ui_view_none;
    playClickSound(world());
}

void EquipView::actionExit() {
    if (mLeaving) return;
    // A second press must not start a second set of tweens and load the next view twice.
    mLeaving = true;
    // Switching the event system off blocks further taps while the view slides out.
    if (engine::Object* input = world().find("EventSystem")) input->setActive(false);
    parts::show(part("btn_ads"), false);
    // Walks the whole subtree with its own stack and fades each graphic it meets. A root that was
    // not found enters the stack as null and is skipped, so callers need not test for it.
    auto fadeAll = [](engine::Object* root, float time) {
        std::vector<engine::Object*> stack{root};
        while (!stack.empty()) {
            engine::Object* o = stack.back();
            stack.pop_back();
            if (!o) continue;
            if (engine::Graphic* g = o->getComponent<engine::Graphic>()) engine::Tween::fade(*g, 0, time);
            for (const auto& c : o->children()) stack.push_back(c.get());
        }
    };
    for (int n = 1; n <= 9; ++n) fadeAll(part(slotButton(n)), 0.4f);
    fadeAll(part("body"), 0.4f);
    for (int n = 1; n <= 4; ++n) fadeAll(part("equip_role_" + std::to_string(n)), 0.4f);
    engine::Object* panel = part("img_equipgun_1");
    for (const char* p : {"power", "powertitle", "lv", "txt_equipgun_1"})
        parts::show(parts::find(panel, p), false);
    for (const char* p : {"txt_character data", "txt_character data1", "bomb_hit"})
        parts::show(part(p), false);
    fadeAll(panel, 0.5f);
    fadeAll(part("img_equipbg_0"), 0.5f);
    for (const char* p : {"img_equipjiantou_1", "img_equipjiantou_2", "ListView"})
        if (engine::Object* o = part(p)) {
            const engine::Vec3 at = o->transform().localPosition();
            engine::Tween::localMove(*o, {at.x, at.y - 300, at.z}, 0.5f).linkTo(*this);
        }
    // One of the two branches below runs this: at the end of the title's slide or, without a
    // title, after a plain delay of the same 0.5 s. The view thus still leaves when the title is
    // missing.
    auto finish = [this] { loadQueuedView(mNextView); };
    if (engine::Object* title = mTitle.tryGet()) {
        const engine::Vec3 at = title->transform().localPosition();
        engine::Tween::localMove(*title, {at.x, at.y + 300, at.z}, 0.5f).linkTo(*this).onComplete(finish);
    } else {
        engine::Tween::delay(0.5f).linkTo(*this).onComplete(finish);
    }
}

// ---- Panels ----

void EquipView::updateAttributeData() {
    engine::Object* guns = part("txt_character data");
    engine::Object* armour = part("txt_character data1");
    engine::Object* bombs = part("bomb_hit");
    engine::Object* panel = part("img_equipgun_1");
    engine::Object* upgrade = parts::find(panel, "btn_upgrade");
    // Throwables have no level or figures, so the page shows one info picture and returns before
    // the gun and armour lookups.
    if (mListType == List_Cell_item) {
        parts::show(bombs, true);
        parts::show(guns, false);
        parts::show(armour, false);
        parts::setSprite(
            bombs, mcurSelectedIdx == 1 ? "UITexture/equip/equip_info1" : "UITexture/equip/equip_info2");
        return;
    }
    const bool gunPage = gunSlot();
    parts::show(bombs, false);
    parts::show(guns, gunPage);
    parts::show(armour, !gunPage);

    playerWeapon* gWorn = slotGun();
    playerEquip* eWorn = slotArmour();
    playerWeapon* gRow = rowGun(mcurSelectedIdx);
    playerEquip* eRow = rowArmour(mcurSelectedIdx);
    // A chosen row is shown in place of the worn item. A row index that no longer matches an item
    // gives nullptr and the dashes, not the worn item.
    playerWeapon* gShown = mcurSelectedIdx >= 0 ? gRow : gWorn;
    playerEquip* eShown = mcurSelectedIdx >= 0 ? eRow : eWorn;
    // The comparison needs two different items. When the chosen row is the worn item itself this
    // is false, and the rows show the gain of the next level instead.
    const bool compare = gunPage ? (gRow && gWorn && gRow != gWorn) : (eRow && eWorn && eRow != eWorn);
    fillAttributeRows(gunPage, gShown, eShown, gWorn, eWorn, compare);

    const bool any = gunPage ? gShown != nullptr : eShown != nullptr;
    if (!any) {
        parts::show(upgrade, false);
        return;
    }
    parts::show(upgrade, true);
    const int level = gunPage ? gShown->getLevel(0) : eShown->Level(0);
    const int price = gunPage ? gShown->getUpGradePrice(zefCommon::weapon_attr_idx_A)
                              : eShown->getUpgradePrice(zefCommon::equip_attr_idx_def);
    parts::setText(parts::find(upgrade, "Text"), std::to_string(price));
    // At level 9 there is nothing left to buy, so the button shown a few lines above is hidden
    // again.
    if (level >= kMaxLevel) parts::show(upgrade, false);
    // Level 4 reads LV.5 and fills 0.5; the top level 9 fills the bar.
    fill(parts::find(panel, "upgradeLevel/Image"), static_cast<float>(level + 1) / 10);
    parts::setText(parts::find(panel, "lv"), "LV." + std::to_string(level + 1));
    parts::setText(parts::find(panel, "power"), whole(gunPage ? gShown->getPower() : eShown->getPower()));
}

// Fills four rows for a gun or two for armour from one table. It has three modes: dashes when
// there is nothing to show, worn against chosen when comparing, and current against next level
// otherwise. Each row has four bars: 1 for a candidate at least as good, 2 for the next level, 3
// for the current or worn value and 4 for a worse candidate.
void EquipView::fillAttributeRows(bool gunPage, playerWeapon* gShown, playerEquip* eShown,
                                  playerWeapon* gWorn, playerEquip* eWorn, bool compare) {
    struct Row {
        const char* root;
        const char* value;
        const char* cmp;
        const char* bars;
        float base;
        bool reload, cutTwo;
    };
    const bool hand = mListType == List_Cell_handgun;
    // The base is the value at which a bar is full: a handgun with damage 2922 fills its row,
    // while other guns need 14003. In the reload row the base is in tenths of a second, so 8
    // stands for 0.8 s.
    const Row gunRows[4] = {
        {"img_hit", "txt_hit", "txt_hit_cmp", "image_hit", hand ? 2922.f : 14003.f, false, false},
        {"img_speed", "txt_rate", "txt_rate_cmp", "image_rate", hand ? 4.f : 18.2f, false, true},
        {"img_replace", "txt_reload", "txt_reload_cmp", "txt_reload", hand ? 8.f : 4.8f, true, true},
        {"img_number", "txt_cap", "txt_cap_cmp", "image_size", hand ? 35.f : 540.f, false, false}};
    const Row armourRows[2] = {{"img_defense", "txt_def", "txt_def_cmp", "img_def", 305, false, false},
                               {"img_health", "txt_hp", "txt_hp_cmp", "img_hp", 9238, false, false}};
    engine::Object* root = part(gunPage ? "txt_character data" : "txt_character data1");
    const int rows = gunPage ? 4 : 2;
    // Reads one figure: r is the row, worn picks the worn item over the shown one, and atLevel
    // asks for the value at that level. With atLevel -1 it reads the item's current value.
    auto value = [&](int r, bool worn, int atLevel) -> float {
        if (gunPage) {
            const playerWeapon* g = worn ? gWorn : gShown;
            if (!g) return 0;
            const bool next = atLevel >= 0;
            switch (r) {
                case 0:
                    return next ? g->getAtkByLevel(atLevel) : g->getAtk();
                case 1:
                    return next ? g->getFireRateByLevel(atLevel) : g->getFireRate();
                case 2:
                    return next ? g->getBulletTimeByLevel(atLevel) : g->getBulletTime();
                default:
                    return static_cast<float>(next ? g->getMaxBulletNumInChargeByLevel(atLevel)
                                                   : g->getMaxBulletNumInCharge());
            }
        }
        const playerEquip* e = worn ? eWorn : eShown;
        if (!e) return 0;
        if (r == 0) return atLevel >= 0 ? e->getDefByLevel(atLevel) : e->getDef();
        return atLevel >= 0 ? e->getHpByLevel(atLevel) : e->getHp();
    };
    auto shownText = [&](const Row& row, float v) { return row.cutTwo ? num(cut2(v)) : whole(v); };
    const bool any = gunPage ? gShown != nullptr : eShown != nullptr;
    const int level = !any ? 0 : gunPage ? gShown->getLevel(0) : eShown->Level(0);
    for (int r = 0; r < rows; ++r) {
        const Row& row = gunPage ? gunRows[r] : armourRows[r];
        engine::Object* rr = parts::find(root, row.root);
        engine::Object* vt = parts::find(rr, row.value);
        engine::Object* ct = parts::find(rr, row.cmp);
        engine::Object* bar[5] = {nullptr};
        for (int b = 1; b <= 4; ++b) bar[b] = parts::find(rr, row.bars + std::to_string(b));
        tint(vt, kWhite);
        parts::setText(ct, "");
        auto barFor = [&](float v) { return row.reload ? reloadBarOf(v, row.base) : barOf(v, row.base); };
        // Bars 1 and 4 belong to the comparison. They are emptied here because the panel's objects
        // are reused and may still show the previous one.
        if (!compare) {
            fill(bar[1], 0);
            fill(bar[4], 0);
        }
        if (!any) {
            parts::setText(vt, " ------");
            tint(vt, kGrey);
            for (int b = 1; b <= 4; ++b) fill(bar[b], 0);
            continue;
        }
        // Emptied in both modes: a comparison has no next level, and at the top level nothing
        // below fills it again.
        fill(bar[2], 0);
        if (compare) {
            const float worn = value(r, true, -1), cand = value(r, false, -1);
            parts::setText(vt, shownText(row, worn));
            // A cut row compares the two shown values, counted in whole hundredths: cutting the float
            // difference itself would show 0.8 s against 0.6 s as -0.19.
            const float diff = row.cutTwo ? std::round((cut2(cand) - cut2(worn)) * 100) / 100 : cand - worn;
            if (diff != 0) {
                // A shorter reload is the better one, so the sign is read the other way round in
                // that row: 0.8 s worn against 0.6 s chosen shows -0.2 in green. Damage of 120
                // against 150 shows +30 in green.
                const bool better = row.reload ? diff < 0 : diff > 0;
                // A negative number brings its own minus sign, so just the plus is added by hand.
                parts::setText(ct, diff > 0 ? "+" + num(diff) : num(diff));
                tint(ct, better ? kGreen : kRed);
            }
            fill(bar[3], barFor(worn));
            const float cb = barFor(cand), wb = barFor(worn);
            // The chosen value goes to bar 1 when its bar is as long or longer and to bar 4 when
            // it is shorter; the other is emptied. Bar lengths can be compared directly, since
            // reloadBarOf already makes the shorter reload the longer bar.
            fill(bar[1], cb >= wb ? cb : 0);
            fill(bar[4], cb >= wb ? 0 : cb);
        } else {
            parts::setText(vt, shownText(row, value(r, false, -1)));
            // The top level has no next one, so the text set empty above and bar 2 stay empty.
            if (level < kMaxLevel) {
                const float next = value(r, false, level + 1);
                parts::setText(ct, "->  " + (row.reload ? num(cut2(next)) : num(next)));
                tint(ct, kWhite);
                fill(bar[2], barFor(next));
            }
            fill(bar[3], barFor(value(r, false, -1)));
        }
    }
    if (compare) {
        const int candLevel = gunPage ? gShown->getLevel(0) : eShown->Level(0);
        if (candLevel >= kMaxLevel) parts::show(parts::find(part("img_equipgun_1"), "btn_upgrade"), false);
    }
}

void EquipView::showStars(int grade) {
    engine::Object* panel = part("img_equipgun_1");
    // Grade 3 shows star1 to star3; grade 0 hides all six.
    for (int i = 1; i <= 6; ++i) parts::show(parts::find(panel, "star" + std::to_string(i)), grade >= i);
}

void EquipView::fadeIn(engine::Object* o) {
    if (engine::Graphic* g = o ? o->getComponent<engine::Graphic>() : nullptr) {
        g->setAlpha(0);
        engine::Tween::fade(*g, 1, 0.5f).linkTo(*this);
    }
}

// Fills the panel from the item in the open slot. With selecetdSelected true it also fades the
// panel in and puts the buttons into their take-off state; with false those buttons keep the
// picture and touch state they had. If the worn item's row is on screen it becomes the chosen row
// in both cases.
void EquipView::updateGetItem(bool selecetdSelected) {
    engine::Object* panel = part("img_equipgun_1");
    auto p = [panel](const char* n) { return parts::find(panel, n); };
    parts::show(p("btnbuyItem"), false);
    // The upgrade button stays hidden until updateAttributeData runs and finds an item below the
    // top level.
    parts::show(p("btn_upgrade"), false);
    if (selecetdSelected) fadeIn(panel);
    PlayerRole* r = role();
    int grade = 0;
    if (mListType == List_Cell_item) {
        // The name table has three entries, so the stored item is forced into 0 to 2 before it is
        // used as an index.
        const int item = r ? std::clamp(r->mCurUsedItem, 0, 2) : 0;
        parts::setText(p("txt_equipgun_1"), kThrowableNames[item]);
        parts::setSprite(p("btn_on_1"), "UITexture/" + Global::mResRoottPath + "equip/equip_on_1");
        // The panel shows the throwable already carried, so the button to equip it is greyed and
        // cannot be touched.
        parts::setTouchable(p("btn_on_1"), false);
        tint(p("btn_on_1"), kGrey);
        for (const char* n : {"btn_sell_1", "power", "lv", "upgradeLevel", "powertitle", "pj"})
            parts::show(p(n), false);
        parts::show(p("btnbuyItem"), true);
        tint(panel, kWhite);
        parts::setSprite(panel, item == 1 ? "UITexture/bom_2" : "UITexture/bom_1");
        if (TabviewView* list = mscroll.tryGet())
            if (engine::Object* cell = list->getCellAtIdx(0); cell && selecetdSelected) {
                markCell(0, true);
                mcurSelectedIdx = 0;
            }
        updateBombIcon();
        showStars(0);
        return;
    }
    playerWeapon* g = slotGun();
    playerEquip* e = slotArmour();
    const bool filled = g || e;
    parts::show(p("pj"), true);
    // An empty slot shows its placeholder picture and no buttons. It must return here, because the
    // code below takes it for granted that either g or e is set.
    if (!filled) {
        parts::setText(p("txt_equipgun_1"), "EMPTY");
        for (const char* n : {"btn_on_1", "btn_sell_1", "power", "lv", "upgradeLevel", "powertitle"})
            parts::show(p(n), false);
        const std::string pic = gunSlot() ? "UITexture/gun_" + std::to_string(mListType + 1)
                                          : std::string(kEmptyArmour[mListType - List_Cell_toukui]);
        parts::setSprite(panel, pic);
        parts::show(p("pj"), false);  // no grade to show
        showStars(0);
        return;
    }
    for (const char* n : {"btn_on_1", "btn_sell_1", "power", "powertitle", "lv", "upgradeLevel"})
        parts::show(p(n), true);
    const int level = g ? g->getLevel(0) : e->Level(0);
    parts::setText(p("power"), whole(g ? g->getPower() : e->getPower()));
    parts::setText(p("lv"), "LV." + std::to_string(level + 1));
    fill(p("upgradeLevel"), static_cast<float>(level + 1) / 10);
    if (g) {
        const zefCommon::structWeapon* w = g->getWpData();
        parts::setText(p("txt_equipgun_1"), w ? w->mName : "");
        parts::setSprite(panel, w ? w->mIcon : "");
        grade = w ? w->xingji : 0;
        parts::setSprite(p("pj"), w ? w->mfenjiIcon : "");
    } else {
        const zefCommon::structEquip* s = e->getEquipData();
        parts::setText(p("txt_equipgun_1"), s ? s->mName : "");
        parts::setSprite(panel, s ? s->mIcon : "");
        grade = s ? s->xingji : 0;
        parts::setSprite(p("pj"), s ? s->mfenjiIcon : "");
    }
    tint(panel, kWhite);
    // The worn item's row is chosen when its cell is on screen.
    int row = -1;
    // The search gives the list's size when the item is absent, and that is turned into -1. In a
    // list of 4, an item at index 2 gives row 2, and an absent one gives 4 and then -1.
    if (g) {
        const auto& list = mListType == List_Cell_handgun ? mUnUsedHandGun : mUnUsedOtherGun;
        row = static_cast<int>(std::find(list.begin(), list.end(), g) - list.begin());
        if (row >= static_cast<int>(list.size())) row = -1;
    } else {
        const auto& list = mUnUsedEquip[mListType - List_Cell_toukui];
        row = static_cast<int>(std::find(list.begin(), list.end(), e) - list.begin());
        if (row >= static_cast<int>(list.size())) row = -1;
    }
    if (TabviewView* list = mscroll.tryGet())
        if (engine::Object* cell = row >= 0 ? list->getCellAtIdx(row) : nullptr) {
            markCell(mcurSelectedIdx, false);
            // The index is set before updateAttributeData, which then finds the row equal to the
            // worn item and shows its next level instead of a comparison.
            mcurSelectedIdx = row;
            parts::setSprite(cell, kCellChosen);
            setScale(cell, kChosenScale);
            updateAttributeData();
        }
    // The take-off state: the button switches to its "off" picture, and selling is barred because
    // a worn item must come off first.
    if (selecetdSelected) {
        parts::setTouchable(p("btn_sell_1"), false);
        tint(p("btn_sell_1"), kGrey);
        parts::setSprite(p("btn_on_1"), "UITexture/" + Global::mResRoottPath + "equip/equip_off_1");
        tint(p("btn_on_1"), kWhite);
        parts::setTouchable(p("btn_on_1"), true);
        // Greyed but still touchable: the press reaches keyPutOn, which refuses and tells the
        // player why.
        if (g && lastGun(mListType)) tint(p("btn_on_1"), kGrey);
    }
    showStars(grade);
}

// Fills the panel from the chosen row, where updateGetItem does so from the slot. It relies on
// cellTouched or an earlier fill having set mcurSelectedIdx, and it does not touch the attribute
// rows.
void EquipView::updateSelected() {
    engine::Object* panel = part("img_equipgun_1");
    auto p = [panel](const char* n) { return parts::find(panel, n); };
    tint(panel, kWhite);
    fadeIn(panel);
    parts::setTouchable(p("btn_on_1"), true);
    tint(p("btn_on_1"), kWhite);
    parts::show(p("btn_sell_1"), true);
    int grade = 0;
    playerWeapon* g = rowGun(mcurSelectedIdx);
    playerEquip* e = rowArmour(mcurSelectedIdx);
    if (g || e) {
        const bool used = g ? g->mIsUsed : e->mIsUsed;
        if (g) {
            const zefCommon::structWeapon* w = g->getWpData();
            parts::setSprite(panel, w ? w->mIcon : "");
            parts::setText(p("txt_equipgun_1"), w ? w->mName : "");
            grade = w ? w->xingji : 0;
        } else {
            const zefCommon::structEquip* s = e->getEquipData();
            parts::setSprite(panel, s ? s->mIcon : "");
            parts::setText(p("txt_equipgun_1"), s ? s->mName : "");
            grade = s ? s->xingji : 0;
        }
        if (used) {
            tint(p("btn_sell_1"), kGrey);
            parts::setTouchable(p("btn_sell_1"), false);
            parts::setSprite(p("btn_on_1"), "UITexture/" + Global::mResRoottPath + "equip/equip_off_1");
            if (g && lastGun(mListType)) tint(p("btn_on_1"), kGrey);
        } else {
            tint(p("btn_sell_1"), kWhite);
            parts::setTouchable(p("btn_sell_1"), true);
            // A free item has no button to put it on: guns and armour are worn by dragging them
            // from the list, and the same button would take off what is in the slot.
            parts::show(p("btn_on_1"), false);
        }
        const int level = g ? g->getLevel(0) : e->Level(0);
        for (const char* n : {"power", "powertitle", "lv", "upgradeLevel"}) parts::show(p(n), true);
        parts::setText(p("power"), whole(g ? g->getPower() : e->getPower()));
        parts::setText(p("lv"), "LV." + std::to_string(level + 1));
        fill(p("upgradeLevel"), static_cast<float>(level + 1) / 10);
    } else if (mListType == List_Cell_item) {
        const int row = mcurSelectedIdx == 1 ? 1 : 0;
        parts::setSprite(panel, row == 1 ? "UITexture/bom_2" : "UITexture/bom_1");
        parts::setText(p("txt_equipgun_1"), kThrowableNames[row]);
        parts::show(p("btn_sell_1"), false);
        parts::show(p("btn_upgrade"), false);
        PlayerRole* r = role();
        // The throwable already carried needs no second press. For the other one the button stays
        // usable, and keyPutOn switches to it.
        if (r && r->mCurUsedItem == row) {
            parts::setTouchable(p("btn_on_1"), false);
            tint(p("btn_on_1"), kGrey);
        }
        for (const char* n : {"power", "upgradeLevel", "powertitle"}) parts::show(p(n), false);
    }
    showStars(grade);
}

void EquipView::updatePageWeaponIcon() {
    PlayerRole* r = role();
    for (int k = 0; k < 3; ++k) {
        playerWeapon* g = r ? PlayerData::getWeaponByGetIdx(r->mCurUsedWeapon[k]) : nullptr;
        const zefCommon::structWeapon* w = g ? g->getWpData() : nullptr;
        // An empty slot, a missing role and a gun without a record all end in the placeholder for
        // the slot.
        parts::setSprite(part(slotButton(k + 1) + "/img_gun"), w        ? w->mIcon
                                                               : k == 0 ? "UITexture/gun_1"
                                                                        : "UITexture/gun_2");
    }
}

void EquipView::updateRoleImage() {
    PlayerRole* r = role();
    engine::Object* body = part("body");
    for (int t = 0; t < kArmourTypes; ++t) {
        playerEquip* e = r ? PlayerData::getEquipByGetIdx(*armourSlot(*r, t)) : nullptr;
        const zefCommon::structEquip* s = e ? e->getEquipData() : nullptr;
        engine::Object* piece = parts::find(body, kFigureParts[t]);
        // The cap is drawn on the piece itself, the others on a child, so the cap's own object is
        // hidden when no cap is worn.
        engine::Object* pic = t == 0 ? piece : parts::find(piece, "Image");
        // The piece's own picture comes and goes; its frame stays as the take-off handle.
        parts::show(pic, s != nullptr);
        if (s) parts::setSprite(pic, s->mRoleIcon);
        parts::show(part(slotButton(t + 5) + "/Image1"), s != nullptr);
    }
}

void EquipView::updateBombIcon() {
    PlayerRole* r = role();
    const int item = r ? r->mCurUsedItem : 0;
    parts::setSprite(part(slotButton(4) + "/img_ar_1"), item == 0   ? "UITexture/bom_1"
                                                        : item == 1 ? "UITexture/bom_2"
                                                                    : "UITexture/frame/item_bg_15");
}

// Marks each empty slot for which PlayerData reports something of a fitting type. It has to run
// again after each change of wear, sale or role, since both the slots and the stock decide the
// marks.
void EquipView::cheackPutOn() {
    PlayerRole* r = role();
    if (!r) return;
    for (int t = 0; t < kArmourTypes; ++t)
        parts::show(
            part(slotButton(t + 5) + "/Image"),
            *armourSlot(*r, t) < 0 && PlayerData::isGetEquipByType(static_cast<zefCommon::EQUIP_TYPE>(t)));
    parts::show(part(slotButton(1) + "/Image"),
                r->mCurUsedWeapon[0] < 0 && PlayerData::isGetWeaponType(zefCommon::GUN_TYPE_HANDGUN, false));
    // Slots 2 and 3 accept the same gun types, so one answer over types 1 to 6 serves both.
    bool freeOther = false;
    for (int t = 1; t <= 6; ++t)
        freeOther = freeOther || PlayerData::isGetWeaponType(static_cast<zefCommon::GUN_TYPE>(t), false);
    for (int k = 1; k <= 2; ++k)
        parts::show(part(slotButton(k + 1) + "/Image"), r->mCurUsedWeapon[k] < 0 && freeOther);
}

// ---- Putting on and taking off ----

void EquipView::takeDragImage() {
    // During a lesson the drag picture may be a copy inside the overlay. This destroys the copy
    // and returns to the view's own picture, hidden, so that later drags do not hold on to an
    // object that goes away with the overlay.
    engine::Object* own = part("DragImg");
    if (engine::Object* cur = mDragedImage.tryGet(); cur && cur != own) world().destroy(cur);
    mDragedImage = engine::Ref<engine::Object>(own);
    parts::show(own, false);
}

void EquipView::ListCellStartTouch(engine::Vec2 worldPoint, engine::Vec2, engine::Object*, int idx) {
    // The throwable page lies past the last armour slot in the enum; its rows are picked by button
    // and cannot be dragged.
    if (mListType > List_Cell_xiezi) return;
    // Under a lesson the view's own drag picture would lie below the mask, so a copy is made
    // inside the overlay. The parent test keeps each new touch from making another one.
    if (engine::Object* teach = mTeachPanel.tryGet())
        if (engine::Object* own = mDragedImage.tryGet();
            own && own->transform().parent() != &teach->transform()) {
            engine::Object* copy = world().instantiate(*own, teach);
            copy->transform().copyFrom(own->transform());
            mDragedImage = engine::Ref<engine::Object>(copy);
            parts::show(copy, false);
        }
    playerWeapon* g = rowGun(idx);
    playerEquip* e = rowArmour(idx);
    // A worn item is in the list too, but it comes off through its slot. cheackdrag stays false
    // for it, which makes ListCellDrag ignore the whole touch.
    const bool free = g ? !g->mIsUsed : e ? !e->mIsUsed : false;
    cheackdrag = free;
    if (!free) return;
    m_cellStartTouchPoint = worldPoint;
    mDragCellIdx = idx;
}

// Decides between scrolling and lifting while the picture is still hidden; once it shows, each
// move just carries it along. The sideways test comes first: a pull of (30, 60) lifts the item,
// while (210, 60) counts as a scroll.
void EquipView::ListCellDrag(engine::Vec2 worldPoint) {
    if (!cheackdrag) return;
    engine::Object* img = mDragedImage.tryGet();
    if (!img) return;
    TabviewView* list = mscroll.tryGet();
    const float dx = std::abs(worldPoint.x - m_cellStartTouchPoint.x);
    const float dy = std::abs(worldPoint.y - m_cellStartTouchPoint.y);
    if (!img->activeSelf()) {
        if (dx >= kScrollSwipe) {
            // Clearing the flag settles the touch as a scroll, so pulling upward later in the same
            // touch cannot lift an item.
            cheackdrag = false;
            return;
        }
        if (dy >= kLiftPull && list && list->isScrollEnable()) {
            // The list is held still while an item is carried. ListCellTouchEnd switches scrolling
            // back on, and it does so just when the picture is showing, so the two must be changed
            // together.
            list->disAbleScroll();
            playerWeapon* g = rowGun(mDragCellIdx);
            playerEquip* e = rowArmour(mDragCellIdx);
            std::string icon;
            if (g && g->getWpData()) icon = g->getWpData()->mIcon;
            if (e && e->getEquipData()) icon = e->getEquipData()->mIcon;
            parts::setSprite(img, icon);
            parts::show(img, true);
        }
    }
    // The picture sits 50 to the right of the finger, yet the drop is tested with the finger's own
    // point, so the picture's place does not decide the hit.
    if (img->activeSelf()) img->transform().setPosition({worldPoint.x + kDragOffset, worldPoint.y, 0});
}

void EquipView::ListCellTouchEnd(engine::Vec2 worldPoint, engine::Vec2, engine::Object*) {
    engine::Object* img = mDragedImage.tryGet();
    // A hidden picture means the touch was a tap or a scroll: nothing was lifted, and the list was
    // not held still.
    if (!img || !img->activeSelf()) return;
    parts::show(img, false);
    if (TabviewView* list = mscroll.tryGet()) {
        list->activeScroll();
        // The lift held the list still: it must not coast on from the pull, or its movement would
        // cancel the next tap on a cell.
        if (auto* scroll = list->getComponent<engine::ScrollRect>()) scroll->stopMovement();
    }
    PlayerRole* r = role();
    // Tests the point against the target's box, scaled about its centre. A slot 100 wide with its
    // centre at 300 accepts 250 to 350 with grow 1 and 200 to 400 with grow 2.
    auto inside = [&](engine::Object* target, float grow) {
        if (!target) return false;
        const engine::Rect box = engine::screenRect(target->transform());
        const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
        return std::abs(worldPoint.x - cx) <= box.w * grow / 2 &&
               std::abs(worldPoint.y - cy) <= box.h * grow / 2;
    };
    if (r && gunSlot()) {
        const int k = mListType;
        playerWeapon* dragged = rowGun(mDragCellIdx);
        // gear::wear changes the role, so it stands last and runs after the other tests have
        // passed. The gun slot accepts a drop within twice its size.
        if (dragged && !dragged->mIsUsed && inside(part(slotButton(k + 1)), 2) &&
            zefUI::gear::wear(*r, k, *dragged)) {
            // Putting on moves the gun to the front of its list, so the lists are rebuilt at once;
            // from here on mDragCellIdx may name another gun.
            updateWeapon();
            playSound("ui_equipArmour");
            updatePageWeaponIcon();
            updateGetItem(false);
            // Just a gun dropped on slot 2 ends the gun lesson, since that is the slot it points
            // at; a drop on slot 1 or 3 is worn but leaves the lesson open.
            if (k == 1 && !PlayerData::mIsTeachAddeuip && mTeachPanel.tryGet()) {
                PlayerData::mIsTeachAddeuip = true;
                if (engine::Object* t = mteachTemp.tryGet()) world().destroy(t);
                mteachTemp.reset();
                zefCommon::androidMethd::onEvent("teach-equipview-putonwp", "param,1");
                takeDragImage();
                closeTeachPanel();
            }
        }
    } else if (r && armourSlotOpen()) {
        const int t = mListType - List_Cell_toukui;
        playerEquip* dragged = rowArmour(mDragCellIdx);
        // Armour may be dropped on its slot or anywhere on the figure. The piece comes from the
        // open type's list, so the place of the drop need not say which slot is meant.
        if (dragged && !dragged->mIsUsed && (inside(part(slotButton(t + 5)), 1) || inside(part("body"), 1)) &&
            zefUI::gear::wear(*r, *dragged)) {
            updateEquip();
            playSound("ui_equipArmour");
            updateGetItem(false);
            updateRoleImage();
            if (t == zefCommon::EQUIP_TYPE_CLOTH && !PlayerData::mIsTeachEquip && mTeachPanel.tryGet()) {
                PlayerData::mIsTeachEquip = true;
                // The end of the armour lesson is written to the settings straight away, apart
                // from the progress file saved at the end.
                engine::Settings::current().setString("teachequip", "True");
                engine::Settings::current().save();
                stopTeachArrow();
                setArrowAnimation("animation1", true);
                takeDragImage();
                zefCommon::androidMethd::onEvent("teach_putonequip", "param,1");
                if (!PlayerData::mIsTeachAddeuip && !PlayerData::mListWeapon.empty()) {
                    // The copy of the figure must go first: keyWeapon and keySelectedRole both
                    // read an existing mteachTemp as a sign that the gun lesson has reached its
                    // drag step.
                    if (engine::Object* tmp = mteachTemp.tryGet()) world().destroy(tmp);
                    mteachTemp.reset();
                    pointTeach(part(slotButton(2)));
                    if (GuidView* gv = mTeachPanel->getComponent<GuidView>()) {
                        gv->setDescrib("Tap here go to select main weapon", 0);
                        gv->setTextPanelPos({250, 0});
                    }
                } else {
                    // Nothing follows: an invisible mask left behind would swallow the back button.
                    closeTeachPanel();
                }
            }
        }
    }
    // Runs after a missed drop too, so the list and panel return to the worn item in either case.
    reloadList();
    updateGetItem(false);
    keySelectedGetItem();
    updateAttributeData();
    cheackPutOn();
    saveProgress();
}

// The button's handler, also called at the end of a drag from a slot. For guns and armour it takes
// the open slot's item off; for throwables it makes the chosen one the carried one. It acts on
// mListType, so the right slot must be open before the call.
void EquipView::keyPutOn() {
    PlayerRole* r = role();
    if (!r) return;
    if (gunSlot()) {
        const int k = mListType;
        playerWeapon* g = PlayerData::getWeaponByGetIdx(r->mCurUsedWeapon[k]);
        if (!g) return;  // the open slot is empty: nothing to take off
        // A role must keep at least one gun. This is the place that enforces it for both the
        // button and the drag; the grey tint elsewhere is just a hint.
        if (lastGun(k)) {
            if (engine::Object* c = mCanvas.tryGet())
                ShowToast(*c,
                          chinese() ? "\xe8\x87\xb3\xe5\xb0\x91\xe6\x90\xba\xe5\xb8\xa6\xe4\xb8\x80\xe6\x8a"
                                      "\x8a\xe6\xad\xa6\xe5\x99\xa8"
                                    : "At least carry one weapon",
                          kWhite, kToastBackground, kToastFontSize);
            playSoundError(world());
            return;
        }
        // The gun's flag and owner and the role's slot describe the same fact and must change
        // together. If the flag stayed set, the gun would count as worn while no slot held it, and
        // could be neither dragged nor sold.
        g->mIsUsed = false;
        g->mUsedRoleId = -1;
        r->mCurUsedWeapon[k] = -1;
        updateWeapon();
        updatePageWeaponIcon();
        playSound("ui_unequipWeapon");
    } else if (armourSlotOpen()) {
        std::int32_t* slot = armourSlot(*r, mListType - List_Cell_toukui);
        playerEquip* e = PlayerData::getEquipByGetIdx(*slot);
        if (!e) return;
        e->mIsUsed = false;
        e->mUsedRoleId = -1;
        *slot = -1;
        updateEquip();
        playSound("ui_unequipArmour");
        updateRoleImage();
    } else if (mListType == List_Cell_item) {
        r->mCurUsedItem = mcurSelectedIdx == 1 ? 1 : 0;
        reloadList();
        updateGetItem(false);
        keySelectedGetItem();
        updateAttributeData();
        saveProgress();
        playSound("ui_equipArmour");
        // The lesson's last step: the pointer moves to the back button, and misTeachBack tells
        // keyBack to close the overlay when it is pressed.
        if (isTeachBomb && mTeachPanel.tryGet()) {
            isTeachBomb = false;
            pointTeach(parts::find(mTitle.tryGet(), "btn_back"));
            if (GuidView* g = mTeachPanel->getComponent<GuidView>()) parts::show(g->textPanel(), false);
            misTeachBack = true;
            zefCommon::androidMethd::onEvent("teach", "teachidx,idx7");
            zefCommon::androidMethd::onEvent("teach-equipview-equipbomb", "param,1");
        }
        // This branch has already refreshed and saved, and it must not go on to the code below,
        // which is meant for a slot that has just been emptied.
        return;
    } else {
        return;
    }
    reloadList();
    updateGetItem(false);
    updateAttributeData();
    cheackPutOn();
    saveProgress();
}

void EquipView::putOffStartTouch(engine::Vec2 worldpoint, engine::Vec2, UIDragTools* script) {
    putOffStartTouchPoint = worldpoint;
    // Cleared before any return, so that a touch on an empty slot cannot go on with the permission
    // of the previous drag.
    enablePutoff = false;
    PlayerRole* r = role();
    const int d = script ? script->mUserData : -1;
    if (!r || d < 0) return;
    // mUserData numbers the handles 0 to 2 for guns and 3 to 7 for armour types 0 to 4, so 5 looks
    // at type 2. A drag is allowed when that slot holds something.
    if (d <= 2)
        enablePutoff = r->mCurUsedWeapon[d] >= 0;
    else if (d <= 7)
        enablePutoff = *armourSlot(*r, d - 3) >= 0;
}

void EquipView::putOffDrag(engine::Vec2 worldpoint, UIDragTools* script) {
    if (!enablePutoff || !script) return;
    const float dx = worldpoint.x - putOffStartTouchPoint.x, dy = worldpoint.y - putOffStartTouchPoint.y;
    engine::Object* img = mDragedImage.tryGet();
    if (!img) return;
    if (!img->activeSelf()) {
        // Measured in a straight line in any direction, so a small slip of the finger during a tap
        // does not start a drag.
        if (std::sqrt(dx * dx + dy * dy) < kPutOffArm) return;
        const int d = script->mUserData;
        // Opens the slot being dragged from if another is open. The icon below and keyPutOn at the
        // end both work on the open slot, so without this the wrong item would come off.
        if (d != mListType) {
            if (d <= 2)
                keyWeapon(d);
            else
                keyEquip(d - 3);
        }
        std::string icon;
        if (playerWeapon* g = slotGun(); g && g->getWpData()) icon = g->getWpData()->mIcon;
        if (playerEquip* e = slotArmour(); e && e->getEquipData()) icon = e->getEquipData()->mIcon;
        parts::setSprite(img, icon);
        parts::show(img, true);
    }
    img->transform().setPosition({worldpoint.x, worldpoint.y, 0});
}

void EquipView::putOffTouchEnd(engine::Vec2 worldpoint, UIDragTools* script) {
    engine::Object* img = mDragedImage.tryGet();
    if (!img || !img->activeSelf() || !script) return;
    parts::show(img, false);
    const int d = script->mUserData;
    const float dx = worldpoint.x - putOffStartTouchPoint.x, dy = worldpoint.y - putOffStartTouchPoint.y;
    if (d >= 0 && d <= 2) {
        // The distance runs from the first touch to the release: a move of (30, 40) is exactly 50
        // and takes the gun off. keyPutOn still refuses the last gun.
        if (std::sqrt(dx * dx + dy * dy) >= kGunPutOffDistance) keyPutOn();
    } else if (d >= 3 && d <= 7) {
        // Armour comes off by where it is released, not by how far it was moved: x 300 lies right
        // of the figure and removes it, while x 200 lies on the figure and changes nothing.
        if (worldpoint.x >= kFigureRight || worldpoint.x <= kFigureLeft) keyPutOn();
    }
}

// ---- Upgrade, sale, purchases ----

void EquipView::keyUpgrade() {
    // Upgrades the chosen row or, failing that, the item in the open slot. Payment comes before
    // the raise, so a refused payment leaves the level as it was.
    playerWeapon* g = rowGun(mcurSelectedIdx);
    playerEquip* e = rowArmour(mcurSelectedIdx);
    if (!g && !e) {  // no row chosen (the worn item's cell is off screen): the slot's own item
        g = slotGun();
        e = slotArmour();
    }
    if (!g && !e) {
        playSoundError(world());
        return;
    }
    const std::optional<int> upgradePrice = g ? zefUI::gear::upgradePrice(*g) : zefUI::gear::upgradePrice(*e);
    if (!upgradePrice) {  // at the top level: the button is hidden, a stray press does nothing
        playSoundError(world());
        return;
    }
    int price = *upgradePrice;
    const bool teaching = !PlayerData::mIsTeachUpgrade && mTeachPanel.tryGet();
    // A lesson must be able to finish, so a player who is short of gold gets this one upgrade for
    // nothing: with 50 gold and a price of 200 the price becomes 0. With enough gold the full
    // price is paid.
    if (teaching && PlayerData::Gold() < price) price = 0;
    if (!zefUI::gear::pay({price, false})) {
        playSoundError(world());
        // A failed payment leaves this screen for the shop, through the same path as the shop
        // button.
        keyShopDialog(kCashPage);
        return;
    }
    zefCommon::androidMethd::onUse("Cash", price);
    std::string name;
    int level = 0;
    if (g) {
        zefUI::gear::raise(*g);
        name = g->getWpData() ? g->getWpData()->mName : "";
        level = g->getLevel(0);
    } else {
        zefUI::gear::raise(*e);
        name = e->getEquipData() ? e->getEquipData()->mName : "";
        level = e->Level(0);
    }
    zefCommon::androidMethd::onEvent(g ? "upgradeGun" : "upgradeEquip",
                                     "name," + name + ";level," + std::to_string(level));
    updateAttributeData();
    if (mcurSelectedIdx >= 0)
        updateSelected();
    else
        updateGetItem(false);
    playSound("ui_upgrade");
    if (teaching) {
        stopTeachArrow();
        setArrowAnimation("animation1", true);
        pointTeach(parts::find(mTitle.tryGet(), "btn_back"));
        if (GuidView* gv = mTeachPanel->getComponent<GuidView>()) parts::show(gv->textPanel(), false);
        misTeachBack = true;
        zefCommon::androidMethd::onEvent("teach-upgrade", "param,1");
    }
    // Set after any upgrade, with or without a lesson, so the free upgrade above is no longer
    // given.
    PlayerData::mIsTeachUpgrade = true;
    saveProgress();
    updateGold();
    updateCrystal();
    // The effect is created at the first upgrade and then kept, and each further upgrade restarts
    // it. If the resource does not load, the upgrade goes through without it.
    if (!mUpgradeEft.tryGet())
        if (engine::Object* eft = engine::Resources::instantiate(
                world(), "Prefabs/" + Global::mResRoottPath + "ui_upgradeSuccess", mCanvas.tryGet())) {
            eft->transform().setLocalPosition({0, 0, 0});
            mUpgradeEft = engine::Ref<engine::SkeletonGraphic>(eft->getComponent<engine::SkeletonGraphic>());
        }
    if (engine::SkeletonGraphic* s = mUpgradeEft.tryGet()) s->restart();
}

void EquipView::keySell() {
    playerWeapon* g = rowGun(mcurSelectedIdx);
    playerEquip* e = rowArmour(mcurSelectedIdx);
    if (!g && !e) {
        playSoundError(world());
        return;
    }
    if ((g && g->mIsUsed) || (e && e->mIsUsed)) {  // worn items stay: their sell button is greyed
        playSoundError(world());
        return;
    }
    if (SellDialog* d = openPopup<SellDialog>(world(), SellDialog::prefabPath())) {
        // The dialog gets plain pointers into PlayerData and reports back whether the sale took
        // place.
        d->mPwp = g;
        d->mPequip = e;
        // The callback holds a Ref, not this, so a dialog that outlives the view finds it empty
        // and does nothing.
        engine::Ref<EquipView> self(this);
        d->mExitCallback = [self](bool selled) {
            if (EquipView* v = self.tryGet()) v->sellCallBack(selled);
        };
    }
    playClickSound(world());
}

void EquipView::sellCallBack(bool selled) {
    if (!selled) return;
    // Both row lists may still point at the item that was sold, so they are rebuilt before
    // anything reads a row.
    updateEquip();
    updateWeapon();
    mcurSelectedIdx = -1;
    keySelectedGetItem();
    reloadList();
    updateGold();
    cheackPutOn();
}

void EquipView::keyBuyBomb() {
    if (PlayerData::Diamond() < 10) {
        keyShopDialog(kGoldPage);
        playSoundError(world());
        return;
    }
    PlayerRole* r = role();
    // Without a chosen row the offer is for the throwable the role carries, and without a role for
    // the first one.
    const int pick = mcurSelectedIdx >= 0 ? mcurSelectedIdx : r ? r->mCurUsedItem : 0;
    if (BuyDialog* d = openPopup<BuyDialog>(world(), "Prefabs/" + Global::mResRoottPath + "ui_BuyDialog")) {
        engine::Ref<EquipView> self(this);
        d->buyCallback.add([self](buyType type) {
            if (EquipView* v = self.tryGet()) v->buyPhyExit(type);
        });
        // Pick 0 and pick 1 match the two rows of the list; any other value, such as a carried
        // item 2, offers the third kind.
        d->mBuyType = pick == 0 ? buyType_bomb : pick == 1 ? buyType_bomb1 : buyType_dilei;
    }
    playClickSound(world());
}

void EquipView::keyAddPhy() {
    if (BuyDialog* d = openPopup<BuyDialog>(world(), "Prefabs/" + Global::mResRoottPath + "ui_BuyPhy")) {
        engine::Ref<EquipView> self(this);
        d->buyCallback.add([self](buyType type) {
            if (EquipView* v = self.tryGet()) v->buyPhyExit(type);
        });
        d->mBuyType = buyType_phy;
    }
    playClickSound(world());
}

// Runs after a purchase dialog of either kind. For buyType_phy it raises a global flag and leaves
// the list alone; for throwables the list is reloaded, because the rows show the counts in their
// names. Both balances are refreshed in each case.
void EquipView::buyPhyExit(int type) {
    if (type == buyType_phy) {
        Global::mUpdatePhy = true;
    } else {
        reloadList();
        updateGetItem(false);
    }
    updateGold();
    updateCrystal();
}

void EquipView::keyShop() {
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_shop);
    actionExit();
    // The shop is queued as the next view, while mNextView, read when the exit slide ends, names
    // this screen.
    mNextView = zefCommon::ui_view_equip;
    playClickSound(world());
    zefCommon::androidMethd::onEvent("equip_pageShop", "param,1");
}

void EquipView::keyUpgradeView() {
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_upgrade);
    actionExit();
    mNextView = zefCommon::ui_view_equip;
    playClickSound(world());
}

void EquipView::keyShopDialog(int idx) {
    playClickSound(world());
    // Callers may pass a button index: 0 becomes page 3 and 1 becomes page 2. Other values are
    // page numbers already, so kCashPage and kGoldPage pass through unchanged. The page is stored
    // before the shop view is loaded.
    ShopView::m_toPageIdx = idx == 0 ? kCashPage : idx == 1 ? kGoldPage : idx;
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_shop);
    actionExit();
    mNextView = zefCommon::ui_view_equip;
}

void EquipView::keyPackage() {
    // Before the first pick of the day the offer names no shop item yet: pick one first.
    if (Global::m_wpPackageInEuipView < 0) Global::AddWeaponSaleItem(-1);
    if (GiftDialog* d = openPopup<GiftDialog>(world(), GiftDialog::prefabPath())) {
        d->Shpoidx = Global::m_wpPackageInEuipView;
        d->mCallBack.add(*this, [this] { shopDialogExit(); });
    }
    playClickSound(world());
}

void EquipView::shopDialogExit() {
    updateGold();
    updateCrystal();
    // The gun lists are rebuilt just when the global flag reports a purchase. Armour lists are
    // left alone here.
    if (Global::mupdateBuy) {
        updateWeapon();
        reloadList();
    }
}

// ---- Tutorial ----

int EquipView::armourTeachType() const {
    // The armour lesson is built around the piece with get-index 1. Without that piece or its
    // record the type is -1, which matches no slot.
    const playerEquip* first = PlayerData::getEquipByGetIdx(1);
    const zefCommon::structEquip* s = first ? first->getEquipData() : nullptr;
    return s ? s->mEquipTpe : -1;
}

engine::Object* EquipView::armourTeachSlot() const {
    const int t = armourTeachType();
    return t >= 0 && t < kArmourTypes ? part(slotButton(t + 5)) : nullptr;
}

// Opens at most one lesson, armour before guns. Each needs its flag unset and something of its
// kind owned; the step from the armour to the gun lesson inside one visit is made in
// ListCellTouchEnd.
void EquipView::openTeachPanel() {
    const bool armourDue = !PlayerData::mIsTeachEquip && !PlayerData::mListEquip.empty();
    if (armourDue) {
        // Only a free body piece can end the armour lesson; with any other the lesson could never
        // end and its overlay would hold the screen, so it counts as done.
        const playerEquip* first = PlayerData::getEquipByGetIdx(1);
        if (!first || first->mIsUsed || armourTeachType() != zefCommon::EQUIP_TYPE_CLOTH) {
            PlayerData::mIsTeachEquip = true;
            engine::Settings::current().setString("teachequip", "True");
            engine::Settings::current().save();
        }
    }
    auto create = [this] {
        engine::Object* panel =
            engine::Resources::instantiate(world(), "Prefabs/teachPanel", mCanvas.tryGet());
        if (!panel) return false;
        panel->transform().setLocalPosition({0, 0, 0});
        panel->transform().setLocalScale({1, 1, 1});
        // Stored before animateTeachArrow is called, as that finds the arrow through mTeachPanel.
        mTeachPanel = engine::Ref<engine::Object>(panel);
        animateTeachArrow();
        return true;
    };
    // The flag is read again because the block above may just have set it; the gun lesson can then
    // start in its place.
    if (!PlayerData::mIsTeachEquip && !PlayerData::mListEquip.empty()) {
        if (!create()) return;
        pointTeach(armourTeachSlot(), true);
        if (GuidView* g = mTeachPanel->getComponent<GuidView>()) parts::show(g->textPanel(), false);
    } else if (!PlayerData::mIsTeachAddeuip && !PlayerData::mListWeapon.empty()) {
        if (!create()) return;
        pointTeach(part(slotButton(2)));
        if (GuidView* g = mTeachPanel->getComponent<GuidView>()) {
            g->setDescrib("Tap here go to select main weapon", 0);
            g->setTextPanelPos({250, 0});
        }
    }
}

void EquipView::armourTeachPointer() {
    if (PlayerData::mIsTeachEquip || !mTeachPanel.tryGet()) return;
    pointTeach(armourTeachSlot());
    if (GuidView* g = mTeachPanel->getComponent<GuidView>()) parts::show(g->textPanel(), false);
}

void EquipView::pointTeach(engine::Object* target, bool tween) {
    engine::Object* panel = mTeachPanel.tryGet();
    GuidView* g = panel ? panel->getComponent<GuidView>() : nullptr;
    if (g && target) g->setTargetObject(target, mCanvas.tryGet(), tween);
}

void EquipView::startTeachArrow(engine::Vec3 to) {
    // The target is kept because actionEndTeachArrow starts each further run with it. It arrives
    // by value, so passing teachArrowPos itself back in is fine.
    teachArrowPos = to;
    // An earlier run is ended first; otherwise two tweens would pull the arrow to different
    // points.
    stopTeachArrow();
    engine::Object* panel = mTeachPanel.tryGet();
    GuidView* g = panel ? panel->getComponent<GuidView>() : nullptr;
    engine::Object* arrow = g ? g->arrow() : nullptr;
    if (!arrow) return;
    arrow->transform().setLocalPosition(kArrowStart);
    mArrowMove = engine::Tween::localMove(*arrow, teachArrowPos, kArrowTime);
    mArrowMove->linkTo(*panel).onComplete([this] { actionEndTeachArrow(); });
}

void EquipView::actionEndTeachArrow() {
    if (!mTeachPanel.tryGet()) return;
    // Each arrival starts the next run from the corner; deferred so the finished tween is left alone.
    engine::Tween::delay(0).linkTo(*mTeachPanel).onComplete([this] {
        // mArrowMove also serves as the sign that the loop is wanted: if stopTeachArrow ran
        // between the arrival and this deferred call, it is empty and the arrow stays still.
        if (mArrowMove) startTeachArrow(teachArrowPos);
    });
}

void EquipView::stopTeachArrow() {
    // Killing the tween stops the movement, and clearing the optional stops the loop;
    // actionEndTeachArrow needs the second to end.
    if (mArrowMove) mArrowMove->kill();
    mArrowMove.reset();
}

void EquipView::animateTeachArrow() {
    // This screen's arrow bobs while it waits and taps at the end of each run: its picture is drawn
    // by a rig on the arrow instead.
    GuidView* g = mTeachPanel.tryGet() ? mTeachPanel->getComponent<GuidView>() : nullptr;
    engine::Object* arrow = g ? g->arrow() : nullptr;
    engine::Image* picture = arrow ? arrow->getComponent<engine::Image>() : nullptr;
    if (!picture) return;
    engine::Object* rig = world().create("rig", arrow);
    rig->transform().makeRect();
    rig->transform().rect().sizeDelta = arrow->transform().rect().sizeDelta;
    auto* skeleton = rig->addComponent<engine::SkeletonGraphic>();
    skeleton->setRig("rigs/teach_arrow");
    // If the rig lacks the waiting animation it is removed again and the arrow's plain picture
    // stays visible. For that reason the picture is switched off last, once the rig is known to
    // work.
    if (!skeleton->hasAnimation("animation1")) {
        world().destroy(rig);
        return;
    }
    skeleton->setAnimation(0, "animation1", true);
    picture->setEnabled(false);
}

void EquipView::setArrowAnimation(const char* name, bool loop) {
    engine::Object* panel = mTeachPanel.tryGet();
    GuidView* g = panel ? panel->getComponent<GuidView>() : nullptr;
    engine::Object* arrow = g ? g->arrow() : nullptr;
    // Without a rig, or without an animation of this name in it, the call changes nothing, so the
    // lesson code need not know whether the arrow is animated.
    if (engine::SkeletonGraphic* s =
            arrow ? arrow->getComponentInChildren<engine::SkeletonGraphic>(false) : nullptr)
        if (s->hasAnimation(name)) s->setAnimation(0, name, loop);
}

void EquipView::closeTeachPanel() {
    // The arrow and the copies living in the overlay are dealt with before the overlay is
    // destroyed. takeDragImage must come before that, so that mDragedImage points at the view's
    // own picture again.
    stopTeachArrow();
    if (engine::Object* t = mteachTemp.tryGet()) world().destroy(t);
    mteachTemp.reset();
    takeDragImage();
    if (engine::Object* p = mTeachPanel.tryGet()) world().destroy(p);
    mTeachPanel.reset();
}

void EquipView::actionIn() {
    if (engine::Object* panel = mTeachPanel.tryGet())
        if (GuidView* g = panel->getComponent<GuidView>()) g->updateClip();
}

void EquipView::saveProgress() { PlayerData::savtoFile(); }

void EquipView::playSound(const char* clip) {
    // Sounds go as a message to the main camera, so without a camera the clip is simply not
    // played.
    if (engine::Object* camera = mainCamera(world()))
        camera->sendMessage("playeSound", engine::Value(std::string(clip)));
}

}  // namespace zefUI
