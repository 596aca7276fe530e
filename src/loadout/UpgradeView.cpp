/*
 * Runs the upgrade screen from lists that updateData rebuilds out of PlayerData, through the
 * choice of role, page, item and part, to the payment that raises a level. A role change refills
 * the lists and returns to the first page, a page change touches a cell, and a touched cell
 * redraws the attribute panel and then the price. These steps share mcurPage, mcurSelectedIdx and
 * mPartIdx, which the list callbacks read as well, so they must be set before a reload. The lists
 * hold plain pointers to gear that PlayerData owns, so updateData has to run again whenever the
 * owned gear changes. Leaving fades the canvas out and then loads the queued view.
 */
#include "loadout/UpgradeView.h"

#include <algorithm>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "core/progress/playerEquip.h"
#include "core/progress/playerWeapon.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "frontend/ShopView.h"
#include "loadout/LoadoutText.h"
#include "ui/dialogs/BuyDialog.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/ShopDialog.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/GuidView.h"
#include "ui/widgets/TabviewView.h"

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
// Levels count from zero and are shown plus one, so 9 is the top level and reads "LV.10".
constexpr int kMaxLevel = 9;
// Pages count from 0 to 7, while their buttons in the scene are named wp1 to wp8.
constexpr int kPages = 8;
// Resting height of the list. keyPages puts the list back here after keyShowUpgradeBtn has pushed
// it down.
constexpr float kListY = -55;
constexpr float kFade = 0.5f;
constexpr int kCashPage = 3;
const char* const kPartButtons[4] = {"btnpartA", "btnpartB", "btnpartC", "btnpartD"};

void onClick(engine::Object* o, engine::Component& owner, std::function<void()> fn) {
    if (engine::Button* b = parts::button(o)) b->onClick.add(owner, std::move(fn));
}

void tint(engine::Object* o, engine::Color c) {
    if (engine::Graphic* g = o ? o->getComponent<engine::Graphic>() : nullptr) g->setColor(c);
}

void event(const char* key) { zefCommon::androidMethd::onEvent(key, "param,1"); }

}  // namespace

// keySelectedRole, keyUpgradeWithCash and keyUpgradeWithGold are not registered by name here;
// start connects them to their buttons in code.
void UpgradeView::describe(engine::Type<UpgradeView>& type) {
    type.base<BaseUI>()
        .field("mTitle", &UpgradeView::mTitle)
        .field("mBottomView", &UpgradeView::mBottomView)
        .field("mIconPanel", &UpgradeView::mIconPanel)
        .field("mAttrAtkRoot", &UpgradeView::mAttrAtkRoot)
        .field("mAttrRateRoot", &UpgradeView::mAttrRateRoot)
        .field("mAttrReloadRoot", &UpgradeView::mAttrReloadRoot)
        .field("mAttrClipRoot", &UpgradeView::mAttrClipRoot)
        .field("mAttrHpRoot", &UpgradeView::mAttrHpRoot)
        .field("mAttrDefRoot", &UpgradeView::mAttrDefRoot)
        .field("mUpgrade0", &UpgradeView::mUpgrade0)
        .field("mUpgrade1", &UpgradeView::mUpgrade1)
        .field("mUpgrade2", &UpgradeView::mUpgrade2)
        .method("keyPages", &UpgradeView::keyPages)
        .method("keySelectedPart", &UpgradeView::keySelectedPart)
        .method("keyShowUpgradeBtn", &UpgradeView::keyShowUpgradeBtn)
        .method("keyShopDialog", &UpgradeView::keyShopDialog)
        .method("keyAddPhy", &UpgradeView::keyAddPhy)
        .method("keyPackage", &UpgradeView::keyPackage)
        .method("keySell", &UpgradeView::keySell)
        .method("keyBack", &UpgradeView::keyBack);
}

// Kinds 0 and 1 go to the first page and 2 and 3 to the second. Callers pass -1 for a gun without
// a data row, which lands on the third page, so such a gun still appears in the list.
int UpgradeView::pageOfGunType(int gunType) {
    if (gunType == 0 || gunType == 1) return upgrade_page_weapon0;
    if (gunType == 2 || gunType == 3) return upgrade_page_weapon1;
    return upgrade_page_weapon2;
}

int UpgradeView::pageCount(int page) const {
    if (page >= upgrade_page_weapon0 && page <= upgrade_page_weapon2)
        return static_cast<int>(listWeapon.at(page).size());
    // Armour pages follow the gun pages, so the armour slot is the page less upgrade_page_equip0:
    // page 5 reads slot 2. The at() calls throw on a missing key and rely on awake having created
    // all eight lists.
    if (page >= upgrade_page_equip0 && page <= upgrade_page_equip4)
        return static_cast<int>(listEquip.at(page - upgrade_page_equip0).size());
    // upgrade_page_none, the state before the first page is opened, counts as an empty page.
    return 0;
}

// Gives null on armour pages, with nothing selected, and when the index lies past the end of a
// list that has become shorter. Callers tell a gun from an armour piece by which of the two
// getters answers, and at most one of them does.
playerWeapon* UpgradeView::selectedGun() const {
    if (!gunPage() || mcurSelectedIdx < 0 || mcurSelectedIdx >= pageCount(mcurPage)) return nullptr;
    return listWeapon.at(mcurPage)[mcurSelectedIdx];
}

playerEquip* UpgradeView::selectedArmour() const {
    if (gunPage() || mcurSelectedIdx < 0 || mcurSelectedIdx >= pageCount(mcurPage)) return nullptr;
    return listEquip.at(mcurPage - upgrade_page_equip0)[mcurSelectedIdx];
}

void UpgradeView::awake() {
    // Indexing a map creates the empty list. pageCount is const and uses at(), so the keys must
    // exist before the first count; updateData later clears the lists but keeps the keys.
    for (int k = 0; k < 3; ++k) listWeapon[k];
    for (int k = 0; k < 5; ++k) listEquip[k];
    mCanvas = engine::Ref<engine::Object>(object().findChild("Canvas"));
}

void UpgradeView::start() {
    parts::show(mUpgrade0.tryGet(), false);
    onClick(mUpgrade1.tryGet(), *this, [this] { keyUpgradeWithCash(); });
    onClick(mUpgrade2.tryGet(), *this, [this] { keyUpgradeWithGold(); });
    if (engine::Object* title = mTitle.tryGet()) {
        const engine::Vec3 home = title->transform().localPosition();
        // The title is lifted 200 units above its place and then slides back down to it.
        title->transform().setLocalPosition({home.x, home.y + 200, home.z});
        engine::Tween::localMove(*title, home, 0.5f).linkTo(*this);
    }
    for (int n = 0; n <= 4; ++n) {
        engine::Object* btn = parts::find(mIconPanel.tryGet(), "equip_role_" + std::to_string(n));
        // Button 0 stands for every character and passes -1; buttons 1 to 4 pass the role indices
        // 0 to 3.
        onClick(btn, *this, [this, n] { keySelectedRole(n - 1); });
        if (n == 0) continue;
        // A role that PlayerData has no entry for counts as locked. The size test has to come
        // first, since it keeps the index within the list.
        const bool locked =
            n - 1 >= static_cast<int>(PlayerData::mListRole.size()) || PlayerData::mListRole[n - 1].mLocked;
        if (locked) {
            parts::setTouchable(btn, false);
            if (engine::Button* b = parts::button(btn)) b->setInteractable(false);
        } else {
            parts::show(parts::find(btn, "lock"), false);
        }
    }
    // The filter starts at -2, so -1 gets past the check for an unchanged role and fills the
    // lists. mList is not set yet, so the role change does not open a page; the keyPages call at
    // the end of start does that.
    keySelectedRole(-1);
    float delay = 0.2f;
    for (engine::Object* row :
         {mAttrAtkRoot.tryGet(), mAttrRateRoot.tryGet(), mAttrReloadRoot.tryGet(), mAttrClipRoot.tryGet()}) {
        if (row) {
            const engine::Vec3 home = row->transform().localPosition();
            row->transform().setLocalPosition({home.x - 400, home.y, home.z});
            // The third argument grows from 0.2 to 0.5 across the four rows, so they come in from
            // the left one after another. It grows for a missing row too, which keeps the timing
            // of the others.
            engine::Tween::localMove(*row, home, delay).linkTo(*this);
        }
        delay += 0.1f;
    }
    if (engine::Object* lv = parts::find(mBottomView.tryGet(), "ListView"))
        if (ScrollList* list = lv->getComponent<ScrollList>()) {
            mList = engine::Ref<ScrollList>(list);
            list->removeDefaultSource();
            list->fCellNumber.add([this] { return numberOfList(); });
            list->fcellAtIndex.add([this](TabviewView& l, int row) { return listCellAtIdx(l, row); });
            list->fcellTouched.add(*this, [this](engine::Object* cell, int idx) { cellTouched(cell, idx); });
            // No page is open yet, so numberOfList answers 0 here. The first real fill comes from
            // keyPages(0).
            list->reloadData();
        }
    // The tutorial panel exists only if this condition held when the view started. The later
    // tutorial steps therefore test mTeachPanel as well as the flag.
    if (PlayerData::OpenedLevel() == 1 && !PlayerData::mIsTeachUpgrade)
        if (engine::Object* panel =
                engine::Resources::instantiate(world(), "Prefabs/teachPanel", mCanvas.tryGet())) {
            panel->transform().setLocalPosition({0, 0, 0});
            panel->transform().setLocalScale({1, 1, 1});
            mTeachPanel = engine::Ref<engine::Object>(panel);
            pointTeach(parts::find(mBottomView.tryGet(), "wp5"));
            teachText("First , select weapon type", 0.5f, true);
        }
    // Page 0 differs from upgrade_page_none, so this takes the branch that opens a new page and
    // touches its first cell.
    keyPages(0);
    updateGold();
    updateCrysatl();
}

// Without a panel or a target nothing changes, and the pointer stays on its previous target.
void UpgradeView::pointTeach(engine::Object* target) {
    engine::Object* panel = mTeachPanel.tryGet();
    GuidView* g = panel ? panel->getComponent<GuidView>() : nullptr;
    if (g && target) g->setTargetObject(target, mCanvas.tryGet(), false);
}

// With show false the text panel is just hidden, and text and delay are ignored.
void UpgradeView::teachText(const std::string& text, float delay, bool show) {
    engine::Object* panel = mTeachPanel.tryGet();
    GuidView* g = panel ? panel->getComponent<GuidView>() : nullptr;
    if (!g) return;
    parts::show(g->textPanel(), show);
    if (show) {
        g->setDescrib(text, delay);
        g->setTextPanelPos({0, 0});
    }
}

// Adds what one character wears. The index is used unchecked, so the caller must keep it within
// mListRole. A negative id marks an empty slot, and an id that finds no item is skipped.
void UpgradeView::addUsed(int roleIdx) {
    const PlayerRole& r = PlayerData::mListRole[roleIdx];
    for (std::int32_t id : r.mCurUsedWeapon) {
        if (id < 0) continue;
        playerWeapon* g = PlayerData::getWeaponByGetIdx(id);
        const zefCommon::structWeapon* w = g ? g->getWpData() : nullptr;
        if (g) listWeapon[pageOfGunType(w ? w->mGunType : -1)].push_back(g);
    }
    // The order here must match mEquipTpe, because updateData files unworn pieces into the same
    // lists by that number: cap 0, vest 1, gloves 2, trousers 3, boots 4.
    const std::int32_t slots[5] = {r.mCurUsedCap, r.mCurUsedVest, r.mCurUsedGloves, r.mCurUsedTrousers,
                                   r.mCurUsedBoots};
    for (int t = 0; t < 5; ++t)
        if (slots[t] >= 0)
            if (playerEquip* e = PlayerData::getEquipByGetIdx(slots[t])) listEquip[t].push_back(e);
}

// Worn items are added first, so they head each page, followed by the unworn ones. A role filter
// narrows just the worn part: with role 0 chosen, the lists hold what role 0 wears plus all unworn
// gear, and leave out what the others wear.
void UpgradeView::updateData() {
    for (auto& [k, l] : listWeapon) l.clear();
    for (auto& [k, l] : listEquip) l.clear();
    const int roles = static_cast<int>(PlayerData::mListRole.size());
    if (mCurSelectedRoleIdx == -1) {
        for (int n = 0; n < roles; ++n) addUsed(n);
    } else if (mCurSelectedRoleIdx >= 0 && mCurSelectedRoleIdx < roles) {
        addUsed(mCurSelectedRoleIdx);
    }
    for (auto& [id, g] : PlayerData::mListWeapon) {
        // Worn guns have either been added by addUsed or belong to a character outside the filter.
        // Without this test they would be listed twice or get past the filter.
        if (g.mIsUsed) continue;
        const zefCommon::structWeapon* w = g.getWpData();
        listWeapon[pageOfGunType(w ? w->mGunType : -1)].push_back(&g);
    }
    for (auto& [id, e] : PlayerData::mListEquip) {
        if (e.mIsUsed) continue;
        const zefCommon::structEquip* s = e.getEquipData();
        // The type indexes the five armour lists, so a piece without data or with a type outside 0
        // to 4 is left out. Guns differ here, as one without data still goes to the last gun page.
        if (s && s->mEquipTpe >= 0 && s->mEquipTpe < 5) listEquip[s->mEquipTpe].push_back(&e);
    }
}

// Reads the sizes of the filtered lists, so it has to follow updateData. Label wp3, for example,
// shows the count of page 2.
void UpgradeView::countLabels() {
    for (int n = 1; n <= kPages; ++n)
        parts::setText(parts::find(mBottomView.tryGet(), "partline/wp" + std::to_string(n) + "/Text"),
                       std::to_string(pageCount(n - 1)));
}

void UpgradeView::keySelectedRole(int idx) {
    if (idx == mCurSelectedRoleIdx) return;
    playClickSound(world());
    // The "Image" child is shown on buttons that are not chosen and hidden on the chosen one, so
    // the old button gets its child back before the reference moves on.
    parts::show(parts::find(curSelectedRoleBtn.tryGet(), "Image"), true);
    engine::Object* btn = parts::find(mIconPanel.tryGet(), "equip_role_" + std::to_string(idx + 1));
    parts::show(parts::find(btn, "Image"), false);
    curSelectedRoleBtn = engine::Ref<engine::Object>(btn);
    mCurSelectedRoleIdx = idx;
    // The lists must be rebuilt before the reload, because the cells are filled by index from
    // them.
    updateData();
    if (TabviewView* list = mList.tryGet()) {
        list->reloadData();
        keyPages(0);
    }
    countLabels();
}

// Opens a page, or refreshes the current one and keeps its selection. The chosen part survives a
// page change; keyShowUpgradeBtn is what sets it back to 0.
void UpgradeView::keyPages(int pageidx) {
    playClickSound(world());
    // mWpPage still refers to the previous page's button here, so it is greyed before the
    // reference is replaced.
    tint(mWpPage.tryGet(), {0.5f, 0.5f, 0.5f, 1});
    mWpPage = engine::Ref<engine::Object>(
        parts::find(mBottomView.tryGet(), "partline/wp" + std::to_string(pageidx + 1)));
    tint(mWpPage.tryGet(), {1, 1, 1, 1});
    if (engine::Object* lv = mList.tryGet() ? &mList->object() : nullptr) {
        const engine::Vec3 at = lv->transform().localPosition();
        lv->transform().setLocalPosition({at.x, kListY, at.z});
    }
    for (const char* b : kPartButtons) parts::show(parts::find(mBottomView.tryGet(), b), false);
    TabviewView* list = mList.tryGet();
    if (pageidx == mcurPage) {
        if (list) list->reloadData();
        if (engine::Object* cell = list ? list->getCellAtIdx(mcurSelectedIdx) : nullptr)
            cellTouched(cell, mcurSelectedIdx);
    } else {
        // Page and selection are set before the reload, since the count and cell callbacks read
        // them. With -1 no cell of the new page is drawn as chosen by the old index. On an empty
        // page the selection stays at -1, and paying then answers with the error sound.
        mcurPage = pageidx;
        mcurSelectedIdx = -1;
        if (list) list->reloadData();
        if (engine::Object* cell = list ? list->getCellAtIdx(0) : nullptr) cellTouched(cell, 0);
    }
    if (!PlayerData::mIsTeachUpgrade && mTeachPanel.tryGet()) {
        // This has to follow the cellTouched call above, which points the tutorial at the upgrade
        // button. Here the pointer goes back to the first cell, which the player is meant to tap
        // next.
        pointTeach(list ? list->getCellAtIdx(0) : nullptr);
        teachText("Then select your vest", 0.5f, true);
        event("teach-upgradeview-selectedpage");
    }
    // An empty page touches no cell, so the price would otherwise still be that of the previous
    // item; here it becomes 0.
    updateLevelUpCash();
}

// The list asks for its count when it reloads, and the "empty" notice is switched in the same
// step, so the two stay in agreement.
int UpgradeView::numberOfList() {
    const int n = pageCount(mcurPage);
    parts::show(parts::find(mCanvas.tryGet(), "empty"), n == 0);
    return n;
}

// Sets sprite and scale in both directions, because a reused cell may still carry the look of a
// chosen one.
void UpgradeView::mark(engine::Object* cell, bool chosen) {
    if (!cell) return;
    parts::setSprite(cell, chosen ? kCellChosen : kCellPlain);
    const float s = chosen ? kChosenScale : 1;
    cell->transform().setLocalScale({s, s, 1});
}

engine::Object* UpgradeView::listCellAtIdx(TabviewView& tbv, int idx) {
    // A cell that the list hands back for reuse is taken first, and a new one is made only if
    // there is none. Everything a former use could have changed must therefore be set again below.
    engine::Object* cell = tbv.dequeueCell();
    if (!cell) {
        ScrollList* own = mList.tryGet();
        if (!own) return nullptr;
        cell = own->newCell();
    }
    mark(cell, idx == mcurSelectedIdx);
    engine::Object* used = parts::find(cell, "useflag");
    engine::Object* icon = parts::find(cell, "guns");
    parts::show(used, false);
    if (gunPage()) {
        playerWeapon* g = listWeapon[mcurPage][idx];
        const zefCommon::structWeapon* w = g->getWpData();
        parts::show(used, g->mIsUsed);
        parts::setSprite(icon, w ? w->mIcon : "");
        if (icon) icon->transform().setLocalAngle(kGunIconAngle);
        // The label shows the level of part 0 only, so raising one of the other three parts does
        // not change it.
        parts::setText(parts::find(cell, "txt_bagbom_1"), "LV." + std::to_string(g->getLevel(0) + 1));
    } else {
        playerEquip* e = listEquip[mcurPage - upgrade_page_equip0][idx];
        const zefCommon::structEquip* s = e->getEquipData();
        parts::show(used, e->mIsUsed);
        parts::setSprite(icon, s ? s->mIcon : "");
        // Undoes the tilt that a reused cell may have kept from a gun.
        if (icon) icon->transform().setLocalAngle(0);
        parts::setText(parts::find(cell, "txt_bagbom_1"), "LV." + std::to_string(e->Level(0) + 1));
    }
    return cell;
}

void UpgradeView::cellTouched(engine::Object* cell, int idx) {
    // Must run before mcurSelectedIdx changes, as it looks up the old cell. If the list has no
    // such cell, mark does nothing.
    if (TabviewView* list = mList.tryGet()) mark(list->getCellAtIdx(mcurSelectedIdx), false);
    mcurSelectedIdx = idx;
    mark(cell, true);
    // Shown before updateAttribute, which hides the button again when the item or part is at the
    // top level.
    parts::show(mUpgrade1.tryGet(), true);
    updateAttribute();
    if (!PlayerData::mIsTeachUpgrade && mTeachPanel.tryGet()) {
        pointTeach(mUpgrade1.tryGet());
        teachText("", 0, false);
        event("teach-upgradeview-selectedPart");
    }
    playClickSound(world());
}

void UpgradeView::keySelectedPart(int pidx) {
    // Resets the old part's button before mPartIdx moves on. The clamp keeps the index within the
    // four buttons, so a pidx of 7 selects part 3.
    parts::setSprite(parts::find(mBottomView.tryGet(), kPartButtons[std::clamp(mPartIdx, 0, 3)]), kCellPlain);
    mPartIdx = std::clamp(pidx, 0, 3);
    parts::setSprite(parts::find(mBottomView.tryGet(), kPartButtons[mPartIdx]), kCellChosen);
    updateAttribute();
    updatePartLevel();
    updateLevelUpCash();
    if (!PlayerData::mIsTeachUpgrade && mTeachPanel.tryGet()) {
        pointTeach(mUpgrade1.tryGet());
        teachText("", 0, false);
        event("teach-upgradeview-selectedPart");
    }
    playClickSound(world());
}

void UpgradeView::updatePartLevel() {
    playerWeapon* g = selectedGun();
    if (!g) return;
    for (int p = 0; p < 4; ++p)
        parts::setText(parts::find(mBottomView.tryGet(), std::string(kPartButtons[p]) + "/Text"),
                       "LV. " + std::to_string(g->getLevel(p) + 1));
}

// Opens the choice of part for guns, starting from part 0 with the list moved out of the way.
// Armour has no parts, so on its pages just the upgrade button appears.
void UpgradeView::keyShowUpgradeBtn() {
    parts::show(mUpgrade0.tryGet(), false);
    parts::show(mUpgrade1.tryGet(), true);
    if (mcurPage <= upgrade_page_weapon2) {
        keySelectedPart(0);
        updateLevelUpCash();
        if (ScrollList* list = mList.tryGet()) {
            const engine::Vec3 at = list->object().transform().localPosition();
            // The move is relative, from -55 to -555 when the list is at rest, and keyPages undoes
            // it by setting the fixed height.
            list->object().transform().setLocalPosition({at.x, at.y - 500, at.z});
        }
        for (const char* b : kPartButtons) parts::show(parts::find(mBottomView.tryGet(), b), true);
    }
    parts::show(parts::find(mCanvas.tryGet(), "empty"), false);
    if (!PlayerData::mIsTeachUpgrade && mTeachPanel.tryGet()) {
        pointTeach(parts::find(mBottomView.tryGet(), "btnpartA"));
        event("teach-upgradeview-showPart");
    }
}

void UpgradeView::updateGold() {
    parts::setText(parts::find(mTitle.tryGet(), "gold_bg/Text"), std::to_string(PlayerData::Gold()));
}

void UpgradeView::updateCrysatl() {
    parts::setText(parts::find(mTitle.tryGet(), "cash_bg/Text"), std::to_string(PlayerData::Diamond()));
}

void UpgradeView::keyShopDialog(const std::string& str) {
    if (ShopDialog* d = openPopup<ShopDialog>(world(), ShopDialog::prefabPath())) {
        d->mCallBack.add(*this, [this] { shopDialogExit(); });
        if (!str.empty()) d->setInitToast(str);
    }
    playClickSound(world());
}

void UpgradeView::keyAddPhy() {
    if (BuyDialog* d = openPopup<BuyDialog>(world(), "Prefabs/" + Global::mResRoottPath + "ui_BuyPhy")) {
        // The callback is added without an owner, so it holds a Ref and does nothing once the view
        // is gone.
        engine::Ref<UpgradeView> self(this);
        d->buyCallback.add([self](buyType type) {
            if (UpgradeView* v = self.tryGet()) v->buyPhyExit(type);
        });
        d->mBuyType = buyType_phy;
    }
    playClickSound(world());
    zefCommon::androidMethd::onEvent("click_addphy", "view,upgradeView");
}

void UpgradeView::keyPackage() {
    if (GiftDialog* d = openPopup<GiftDialog>(world(), GiftDialog::prefabPath())) {
        d->mCallBack.add(*this, [this] { packageCallBack(); });
        d->Shpoidx = Global::mPackageIdx;
    }
    playClickSound(world());
}

void UpgradeView::shopDialogExit() {
    updateGold();
    updateCrysatl();
}

void UpgradeView::buyPhyExit(int) {
    // Marks the stamina display as out of date through a shared flag, which this view does not
    // read itself.
    Global::mUpdatePhy = true;
    updateGold();
    updateCrysatl();
}

void UpgradeView::packageCallBack() {
    // The lists are rebuilt before the reload, so that gear gained from the offer appears and the
    // cells index current data.
    updateData();
    if (TabviewView* list = mList.tryGet()) list->reloadData();
}

void UpgradeView::keyBack() {
    // The main view is queued only when no other view is waiting, so a destination set earlier is
    // kept.
    if (UIManager* s = UIManager::find(world()); s && s->NextView() == zefCommon::ui_view_none)
        s->setNextView(zefCommon::ui_view_main);
    actionExit();
    playClickSound(world());
    event("teach-upgrade-back");
}

void UpgradeView::toShop(int idx, const std::string& str) {
    playClickSound(world());
    // The shop's page and message travel in static fields, because the shop view does not exist
    // yet at this point.
    ShopView::m_toPageIdx = idx;
    ShopView::m_initToast = str;
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_shop);
    actionExit();
    // The callback of the fade reads this member when it runs, not when it is created, so setting
    // it after actionExit still takes effect once the fade ends.
    mNexViewForBack = zefCommon::ui_view_upgrade;
}

void UpgradeView::actionExit() {
    // A second press during the fade must not start another fade or load the view twice.
    if (mLeaving) return;
    mLeaving = true;
    if (engine::Object* input = world().find("EventSystem")) input->setActive(false);
    fadeOutTree(mCanvas.tryGet(), kFade, "title", [this] { loadQueuedView(mNexViewForBack); });
}

// ---- Attribute panel, prices and paying ----

void UpgradeView::updateAttribute() {
    // Fills the panel for the chosen item and returns early, leaving it as it was, when there is
    // none. Gun and armour rows exclude each other, and each row shows a next value only where the
    // coming level would change it.
    if (mcurSelectedIdx < 0) return;
    playerWeapon* g = selectedGun();
    playerEquip* e = selectedArmour();
    if (!g && !e) return;
    engine::Object* icon = mIconPanel.tryGet();
    auto row = [](engine::Object* root, const std::string& cur, const std::string* next, bool showNext) {
        engine::Object* base = parts::find(root, "img_icon");
        parts::setText(parts::find(base, "txtcur"), cur);
        parts::show(parts::find(base, "txtnext"), showNext);
        parts::show(parts::find(base, "img_arrow"), showNext);
        if (showNext && next) parts::setText(parts::find(base, "txtnext"), *next);
    };
    for (engine::Object* r :
         {mAttrAtkRoot.tryGet(), mAttrRateRoot.tryGet(), mAttrReloadRoot.tryGet(), mAttrClipRoot.tryGet()})
        parts::show(r, g != nullptr);
    parts::show(mAttrHpRoot.tryGet(), e != nullptr);
    parts::show(mAttrDefRoot.tryGet(), e != nullptr);
    std::string name, picture, grade;
    int usedBy = -1;
    float power = 0;
    int lv = 0;
    if (g) {
        const zefCommon::structWeapon* w = g->getWpData();
        name = w ? w->mName : "";
        picture = w ? w->mIcon : "";
        grade = w ? w->mfenjiIcon : "";
        usedBy = g->mIsUsed ? g->mUsedRoleId : -1;
        power = g->getPower();
        lv = g->getLevel(0);
    } else {
        const zefCommon::structEquip* s = e->getEquipData();
        name = s ? s->mName : "";
        picture = s ? s->mIcon : "";
        grade = s ? s->mfenjiIcon : "";
        usedBy = e->mIsUsed ? e->mUsedRoleId : -1;
        power = e->getPower();
        lv = e->Level(0);
    }
    parts::setSprite(parts::find(icon, "img_upgradegun_1"), picture);
    parts::setText(parts::find(icon, "txt_equipgun_1"), name);
    parts::setText(parts::find(icon, "power"), std::to_string(static_cast<int>(power)));
    parts::setText(parts::find(icon, "lv"), "LV." + std::to_string(lv + 1));
    parts::setSprite(
        parts::find(icon, "equip_role_eq"),
        usedBy >= 0 ? "UITexture/equip/role_" + std::to_string(usedBy + 1) : "UITexture/team/Team_btn_3");
    parts::setSprite(parts::find(icon, "pj"), grade);

    if (g) {
        const auto P = static_cast<zefCommon::weapon_attr_idx>(mPartIdx);
        const int L = g->getLevel(mPartIdx);
        const zefCommon::structWeapon* w = g->getWpData();
        row(mAttrAtkRoot.tryGet(), floatText(g->getAtk()), nullptr, false);
        row(mAttrRateRoot.tryGet(), floatText(g->getFireRate()), nullptr, false);
        row(mAttrReloadRoot.tryGet(), floatText(g->getBulletTime()), nullptr, false);
        row(mAttrClipRoot.tryGet(), std::to_string(g->getMaxBulletNumInCharge()), nullptr, false);
        // next, roots and cur share one order: attack, rate, clip, reload. That order is also the
        // index given to cheackPartValueEnable, and it differs from the order of the rows on
        // screen, so the three arrays have to be changed together. At the top level L + 1 is still
        // computed, but the row hides the result.
        const std::string next[4] = {
            floatText(g->getAtkByLevel(L + 1, P)), floatText(g->getFireRateByLecel(L + 1, P)),
            floatText(static_cast<float>(g->getMaxBulletNumInChargeByLevel(L + 1, P))),
            floatText(g->getBulletTimeByLevel(L + 1, P))};
        engine::Object* roots[4] = {mAttrAtkRoot.tryGet(), mAttrRateRoot.tryGet(), mAttrClipRoot.tryGet(),
                                    mAttrReloadRoot.tryGet()};
        const std::string cur[4] = {floatText(g->getAtk()), floatText(g->getFireRate()),
                                    std::to_string(g->getMaxBulletNumInCharge()),
                                    floatText(g->getBulletTime())};
        for (int a = 0; a < 4; ++a) {
            const bool changes = w && w->cheackPartValueEnable(mPartIdx, a);
            if (changes) {
                // At level 8 the arrow and the value for level 9 are shown. At level 9 both
                // disappear, along with the upgrade button.
                const bool below = L < kMaxLevel;
                row(roots[a], cur[a], &next[a], below);
                parts::show(mUpgrade1.tryGet(), below);
            } else {
                row(roots[a], cur[a], nullptr, false);
            }
        }
    } else {
        // Level 0 can stand for the whole piece because keyUpgradeWithCash raises its three levels
        // together.
        const int L = e->Level(0);
        const bool below = L < kMaxLevel;
        const std::string hp = floatText(e->getHpByLevel(L + 1)), def = floatText(e->getDefByLevel(L + 1));
        row(mAttrHpRoot.tryGet(), floatText(e->getHp()), &hp, below);
        row(mAttrDefRoot.tryGet(), floatText(e->getDef()), &def, below);
        parts::show(mUpgrade1.tryGet(), below);
    }
    updateLevelUpCash();
}

void UpgradeView::updateLevelUpCash() {
    engine::Object* price = parts::find(mUpgrade1.tryGet(), "Text");
    parts::setText(price, std::to_string(getLevelUpCash()));
    if (mcurSelectedIdx < 0) return;
    if (playerWeapon* g = selectedGun())
        parts::show(price, g->getLevel(mPartIdx) < kMaxLevel);
    else if (playerEquip* e = selectedArmour())
        parts::show(price, e->Level(0) < kMaxLevel);
}

int UpgradeView::getLevelUpCash() const {
    if (playerWeapon* g = selectedGun())
        return g->getUpGradePrice(static_cast<zefCommon::weapon_attr_idx>(mPartIdx));
    // One price covers the whole piece, although paying it raises three levels. For a gun the
    // price is that of the chosen part.
    if (playerEquip* e = selectedArmour()) return e->getUpgradePrice(zefCommon::equip_attr_idx_def);
    return 0;
}

// Checks the selection, the top level and the gold in that order, then raises the level, redraws
// the panel and takes the gold. Nothing has been changed yet when one of the checks ends the call.
void UpgradeView::keyUpgradeWithCash() {
    playerWeapon* g = selectedGun();
    playerEquip* e = selectedArmour();
    if (mcurSelectedIdx < 0 || (!g && !e)) {
        playSoundError(world());
        return;
    }
    // A part (or piece) at the top level has nothing more to buy, even where its button still shows.
    if ((g && g->getLevel(mPartIdx) >= kMaxLevel) || (e && e->Level(0) >= kMaxLevel)) {
        playSoundError(world());
        return;
    }
    // Read once, before the level goes up, so the sum checked against the gold is the same sum
    // taken off below.
    int price = getLevelUpCash();
    const bool teaching = !PlayerData::mIsTeachUpgrade && mTeachPanel.tryGet();
    // The tutorial must not stall for lack of money. With 50 gold and a price of 120 the upgrade
    // is free and 50 remain; with 200 gold the 120 are paid as usual.
    if (teaching && PlayerData::Gold() < price) price = 0;
    // Gold equal to the price is enough and leaves 0.
    if (PlayerData::Gold() < price) {
        toShop(kCashPage, "need more cash");
        return;
    }
    playClickSound(world());
    TabviewView* list = mList.tryGet();
    engine::Object* cell = list ? list->getCellAtIdx(mcurSelectedIdx) : nullptr;
    if (g) {
        g->setLevel(mPartIdx, g->getLevel(mPartIdx) + 1);
        const zefCommon::structWeapon* w = g->getWpData();
        zefCommon::androidMethd::onEvent("upgradeGun", "name," + (w ? w->mName : std::string()) +
                                                           ";levelidx," + std::to_string(mPartIdx) +
                                                           ";level," + std::to_string(g->getLevel(mPartIdx)));
        parts::setText(parts::find(cell, "txt_bagbom_1"), "LV." + std::to_string(g->getLevel(0) + 1));
    } else {
        // The three levels move in step: 4, 4, 4 becomes 5, 5, 5, and the label then reads "LV.6".
        for (int k = 0; k < 3; ++k) e->SetLevel(k, e->Level(k) + 1);
        const zefCommon::structEquip* s = e->getEquipData();
        zefCommon::androidMethd::onEvent("upgradeEquip", "name," + (s ? s->mName : std::string()) +
                                                             ";level," + std::to_string(e->Level(0)));
        parts::setText(parts::find(cell, "txt_bagbom_1"), "LV." + std::to_string(e->Level(0) + 1));
    }
    updateAttribute();
    updateLevelUpCash();
    PlayerData::setGold(PlayerData::Gold() - price);
    zefCommon::androidMethd::onUse("Cash", price);
    updateGold();
    // The effect is created at the first upgrade and kept, and later upgrades just restart it.
    if (!mUpgradeEft.tryGet())
        if (engine::Object* eft = engine::Resources::instantiate(
                world(), "Prefabs/" + Global::mResRoottPath + "ui_upgradeSuccess", mCanvas.tryGet())) {
            eft->transform().setLocalPosition({0, 0, 0});
            mUpgradeEft = engine::Ref<engine::SkeletonGraphic>(eft->getComponent<engine::SkeletonGraphic>());
        }
    if (engine::SkeletonGraphic* s = mUpgradeEft.tryGet()) s->restart();
    engine::Object* camera = mainCamera(world());
    if (camera) camera->sendMessage("playeSound", engine::Value(std::string("ui_upgrade")));
    if (teaching) {
        pointTeach(parts::find(mTitle.tryGet(), "btn_back"));
        // Set before saving, so that the file records the finished tutorial. It also switches off
        // the tutorial steps in the other methods, while the pointer stays on the back button.
        PlayerData::mIsTeachUpgrade = true;
        PlayerData::savtoFile();
        zefCommon::androidMethd::onEvent("teach", "teachidx,idx8");
        event("teach-upgrade");
    }
    if (camera) camera->sendMessage("playeSound", engine::Value(std::string("ui_upgrade")));
}

void UpgradeView::keySell() { playClickSound(world()); }

}  // namespace zefUI
