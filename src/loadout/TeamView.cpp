/*
 * Runs the screen where the player picks a role, looks over its weapons and armour, buys locked
 * roles and starts a mission. Selecting a role redraws its figures and then the equipment cells,
 * which two tabs share. Presses that leave for another view queue the target with UIManager, and
 * most of them go through one exit slide whose end loads it. Starting a mission instead passes a
 * chain of checks, takes the stamina and loads the Loading scene. mLeaving stops a second
 * departure once one has begun, and loadiew keeps the next view from being loaded twice.
 */
#include "loadout/TeamView.h"

#include <cmath>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "core/progress/playerEquip.h"
#include "core/progress/playerWeapon.h"
#include "core/services/androidMethd.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "frontend/ShopView.h"
#include "loadout/CharacterInfo.h"
#include "loadout/EquipView.h"
#include "ui/dialogs/BuyDialog.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/ShopDialog.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/GuidView.h"

namespace zefUI {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;
using zefCommon::PlayerRole;

// Seconds, shared by the slides in and out. Because the parts move for the same time, the one
// slide that carries the end callback also marks the end of the others.
constexpr float kSlideTime = 0.5f;
constexpr int kCashPacks = 3;  // shop tabs
constexpr int kGoldPacks = 2;
constexpr float kGunTilt = -25;  // degrees: a gun's side view lies aslant in its cell

// Gives null for an index outside the role list, including the -1 that keyBuyRole sets for a
// moment, so callers test the pointer instead of the range.
PlayerRole* roleAt(int idx) {
    if (idx < 0 || idx >= static_cast<int>(PlayerData::mListRole.size())) return nullptr;
    return &PlayerData::mListRole[idx];
}

// Shifts relative to the present position and leaves z alone.
void moveBy(engine::Object& o, float dx, float dy) {
    const engine::Vec3 p = o.transform().localPosition();
    o.transform().setLocalPosition({p.x + dx, p.y + dy, p.z});
}

}  // namespace

// Drops the decimals when the value lies within 0.005 of a whole number, otherwise prints two:
// 12.003 gives "12", 12.5 gives "12.50". The tolerance keeps float noise from showing as "12.00".
std::string TeamView::number(float v) {
    if (std::fabs(v - std::round(v)) < 0.005f) return std::to_string(static_cast<long>(std::lround(v)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// The quoted names are separate from the C++ ones. Note that "keyPlay" is bound to keyPlayChecked
// and not to keyPlay(bool), which needs an argument.
void TeamView::describe(engine::Type<TeamView>& type) {
    type.base<BaseUI>()
        .field("mCanvas", &TeamView::mCanvas)
        .field("mTitle", &TeamView::mTitle)
        .field("mLeftView", &TeamView::mLeftView)
        .field("mAttrBg", &TeamView::mAttrBg)
        .field("mScrollContent", &TeamView::mScrollContent)
        .field("mTeachPanel", &TeamView::mTeachPanel)
        .field("mPowerPanel", &TeamView::mPowerPanel)
        .field("m_adsBtn", &TeamView::m_adsBtn)
        .method("keySelectedRole", &TeamView::keySelectedRole)
        .method("keyEquipMent", &TeamView::keyEquipMent)
        .method("keyEquip", &TeamView::keyEquip)
        .method("keyBuyRole", &TeamView::keyBuyRole)
        .method("keyPlay", &TeamView::keyPlayChecked)
        .method("disPowerPanel", &TeamView::disPowerPanel)
        .method("keyBattleInPowerPanel", &TeamView::keyBattleInPowerPanel)
        .method("toUpGrade", &TeamView::toUpGrade)
        .method("keyShopDialog", &TeamView::keyShopDialog)
        .method("keyAddPhy", &TeamView::keyAddPhy)
        .method("keyBack", &TeamView::keyBack)
        .method("keyAds", &TeamView::keyAds)
        .method("keyPackage", &TeamView::keyPackage)
        .method("keyInfo", &TeamView::keyInfo)
        .method("keySkill", &TeamView::keySkill);
}

// Installs a hook that turns canIntoGame on. The flag decides whether the view offers the play
// button and whether keyPlay may start a mission.
void TeamView::install() {
    UIManager::allowTeamViewStart = [] { canIntoGame = true; };
}

// Order matters here: parts are first put off screen, then the buttons are wired, then the lesson
// panel is opened, and only then is a role selected, because keySelectedRole looks for the lesson
// guide.
void TeamView::start() {
    if (engine::Object* title = mTitle.tryGet()) {
        // The title is lifted by 300 first and the target is read afterwards, so it ends at home:
        // from 200 it jumps to 500 and slides back to 200. Its end calls actionin, so without a
        // title actionin does not run and the stamina icon stays hidden.
        moveBy(*title, 0, 300);
        engine::Tween::localMoveY(*title, title->transform().localPosition().y - 300, kSlideTime)
            .linkTo(*this)
            .onComplete([this] { actionin(); });
    }
    slideBy(mLeftView.tryGet(), -500, 0, false);
    slideBy(mAttrBg.tryGet(), 500, 0, false);
    parts::show(parts::find(mCanvas.tryGet(), "phyicon"), false);

    for (int i = 0; i < 4; ++i) {
        // Button names count from 1 while role indices count from 0, so role 0 sits on
        // equip_role_1. The lock stays visible where the list has no role for the button.
        engine::Object* btn = parts::find(mTitle.tryGet(), "equip_role_" + std::to_string(i + 1));
        if (engine::Button* b = parts::button(btn)) b->onClick.add(*this, [this, i] { keySelectedRole(i); });
        const PlayerRole* r = roleAt(i);
        if (r && !r->mLocked) parts::show(parts::find(btn, "lock"), false);
    }
    if (engine::Button* b = parts::button(parts::find(mAttrBg.tryGet(), "btnarm")))
        b->onClick.add(*this, [this] { keyEquipMent(0); });
    if (engine::Button* b = parts::button(parts::find(mAttrBg.tryGet(), "btnequip")))
        b->onClick.add(*this, [this] { keyEquipMent(1); });

    // Without leave to enter a mission the play button is both made untouchable and hidden.
    if (!canIntoGame) {
        engine::Object* ok = parts::find(mCanvas.tryGet(), "btnok");
        parts::setTouchable(ok, false);
        parts::show(ok, false);
    }
    // The first mission: the lesson overlay leaves only the play button to press; short of stamina
    // the player must be free to leave, so there is no lesson then.
    if (PlayerData::OpenedLevel() == 0 && canIntoGame && PlayerData::Phy() >= kPlayCost)
        if (engine::Object* panel =
                GuidView::open(mCanvas.tryGet(), parts::find(mCanvas.tryGet(), "btnok"), "", 0, {}))
            mTeachPanel = engine::Ref<engine::Object>(panel);
    // Opens on the role last used. This also fills the equipment cells through
    // updateRoleAttribute, so the balances are the only figures still to be drawn.
    keySelectedRole(PlayerData::mCurUsedPlayIdx);
    keyEquipMent(0);
    updateGold();
    updateCrystal();
    // Opens the gift dialog each time the view starts, by the same path as a press on its button.
    keyPackage();
    if (Global::mAdsNum <= 0) parts::show(m_adsBtn.tryGet(), false);
}

// Works in two directions. With callExit false the part jumps away by the offset and slides back
// to where it was; with true it slides from its place by the offset and then calls
// actionExitCallback. A null part returns without that call, so a caller that depends on the
// callback must test the part first.
void TeamView::slideBy(engine::Object* part, float dx, float dy, bool callExit) {
    if (!part) return;
    const engine::Vec3 home = part->transform().localPosition();
    if (!callExit) {
        moveBy(*part, dx, dy);
        engine::Tween::localMove(*part, home, kSlideTime);
        return;
    }
    engine::Tween::localMove(*part, {home.x + dx, home.y + dy, home.z}, kSlideTime)
        .linkTo(*this)
        .onComplete([this] { actionExitCallback(); });
}

// Runs once the title has arrived, so the guide updates its clip against a title at rest.
void TeamView::actionin() {
    if (GuidView* guide = teachGuide()) guide->updateClip();
    // The stamina cost belongs to the play button, which shows only on the way into a mission.
    parts::show(parts::find(mCanvas.tryGet(), "phyicon"), canIntoGame);
}

// Null when there is no lesson or its panel is gone; callers use that as the test for a running
// lesson.
GuidView* TeamView::teachGuide() const {
    engine::Object* panel = mTeachPanel.tryGet();
    return panel ? panel->getComponentInChildren<GuidView>(true) : nullptr;
}

// The lesson step comes before the test for an unchanged index, so pressing the role already
// selected still moves the lesson on to the play button.
void TeamView::keySelectedRole(int idx) {
    if (GuidView* guide = PlayerData::OpenedLevel() == 0 ? teachGuide() : nullptr) {
        guide->setTargetObject(parts::find(mCanvas.tryGet(), "btnok"), mCanvas.tryGet(), false);
        parts::show(guide->textPanel(), false);
        zefCommon::androidMethd::onEvent("teach-teamview-battle", "param,1");
    }
    if (idx == mCurSelectedRoleIdx || !roleAt(idx)) return;
    playClickSound(world());
    // The child "Image" covers the buttons not selected: it is shown again on the old button and
    // hidden on the new one.
    if (engine::Object* old = curSelectedRoleBtn.tryGet()) parts::show(parts::find(old, "Image"), true);
    engine::Object* btn = parts::find(mTitle.tryGet(), "equip_role_" + std::to_string(idx + 1));
    curSelectedRoleBtn = engine::Ref<engine::Object>(btn);
    parts::show(parts::find(btn, "Image"), false);
    mCurSelectedRoleIdx = idx;
    // A locked role can be looked at but does not become the one played. mCurUsedPlayIdx then
    // keeps the earlier role, and keyPlay reads that index, not the one on display.
    if (!roleAt(idx)->mLocked) PlayerData::mCurUsedPlayIdx = idx;
    updateRoleAttribute();
}

// Redraws everything that depends on the selected role and ends by going back to the gun tab,
// whichever tab was open before.
void TeamView::updateRoleAttribute() {
    const PlayerRole* c = roleAt(mCurSelectedRoleIdx);
    if (!c) return;
    engine::Object* left = mLeftView.tryGet();
    engine::Object* buy = parts::find(mCanvas.tryGet(), "btnbuy");
    const zefCommon::roleData* data = c->getRoleData();
    // The buy button needs both a locked role and its data, since the price and the currency come
    // from there.
    if (c->mLocked && data) {
        parts::show(buy, true);
        parts::setSprite(parts::find(buy, "icon"),
                         data->mbuyType != 0 ? "UITexture/kit/icon_gold" : "UITexture/kit/icon_cash");
        parts::setText(parts::find(buy, "Text"), std::to_string(data->Price()));
    } else {
        parts::show(buy, false);
    }
    if (data) {
        parts::setText(parts::find(left, "textName"), data->mName);
        parts::setText(parts::find(left, "dscrib"), data->mDescrib);
        if (!data->mBsx.empty()) parts::setSprite(parts::find(left, "bsx"), data->mBsx);
    }
    // Levels are stored from 0 and shown from 1.
    parts::setText(parts::find(left, "textLevel"), std::to_string(c->Level() + 1));
    if (engine::Object* bar = parts::find(left, "levelpecentbg/levelpecent")) {
        const int next = c->nextLevelExp();
        // The bar is scaled in x by the share of experience: 50 of 200 gives 0.25. When no
        // positive amount is needed for the next level the bar is full, which also avoids dividing
        // by zero.
        const float fill = next > 0 ? static_cast<float>(c->Experience()) / static_cast<float>(next) : 1.f;
        engine::Vec3 s = bar->transform().localScale();
        bar->transform().setLocalScale({std::clamp(fill, 0.f, 1.f), s.y, s.z});
    }
    parts::setText(parts::find(left, "texthp"), number(c->getRoleHp()));
    parts::setText(parts::find(left, "textdef"), number(c->getDef()));
    parts::setText(parts::find(left, "textspeed"), std::to_string(c->MoveSpd()));
    parts::setText(parts::find(left, "textpower"), std::to_string(static_cast<int>(c->getPower())));
    mEquipment = 0;
    updateEquipment();
}

// Any index other than 1 means the gun tab, so mEquipment holds only 0 or 1.
void TeamView::keyEquipMent(int idx) {
    playClickSound(world());
    mEquipment = idx == 1 ? 1 : 0;
    updateEquipment();
}

// Both tabs draw into the same six cells. On the gun tab cells 0 to 2 are guns, cell 3 is the
// carried item and the last two are hidden; on the other tab cells 0 to 4 are armour and the sixth
// is left blank. Each cell is therefore reset before it is filled, or the other tab's icon, tilt
// and figures would remain.
void TeamView::updateEquipment() {
    const PlayerRole* c = roleAt(mCurSelectedRoleIdx);
    if (!c) return;
    engine::Object* tabs = mAttrBg.tryGet();
    const bool guns = mEquipment == 0;
    for (auto [name, on] : {std::pair{"btnarm", guns}, std::pair{"btnequip", !guns}}) {
        engine::Object* tab = parts::find(tabs, name);
        parts::setSprite(tab, on ? "UITexture/kit/tab_on" : "UITexture/kit/tab_off");
        parts::show(parts::find(tab, "line"), !on);
        if (engine::Text* t =
                parts::find(tab, "Text") ? parts::find(tab, "Text")->getComponent<engine::Text>() : nullptr)
            t->setColor(on ? engine::Color{0.06f, 0.08f, 0.1f, 1}
                           : engine::Color{0.58f, 0.64f, 0.68f, 0.35f});
    }
    engine::Object* cells = mScrollContent.tryGet();
    auto cellText = [&](engine::Object* cell, const char* name, const std::string& v) {
        parts::setText(parts::find(cell, name), v);
    };
    // The labels of the four figures: a gun's damage, rate, reload and magazine, or a piece's hit
    // points and defence.
    auto labels = [&](engine::Object* cell) {
        // Shown again explicitly because the blank sixth cell of the armour tab hides these two.
        for (const char* t : {"l_atk", "l_rate"}) parts::show(parts::find(cell, t), true);
        parts::setText(parts::find(cell, "l_atk"), guns ? "DMG" : "HP");
        parts::setText(parts::find(cell, "l_rate"), guns ? "RATE" : "DEF");
        parts::show(parts::find(cell, "l_reload"), guns);
        parts::show(parts::find(cell, "textreload"), guns);  // a piece has no reload: its " -" stays unseen
        parts::show(parts::find(cell, "l_size"), guns);
        parts::show(parts::find(cell, "size"), guns);
    };
    // The order is the cell order, and keyEquip passes the same position on as the armour type.
    // Changing it here alone would open the wrong type.
    const std::int32_t armour[] = {c->mCurUsedCap, c->mCurUsedVest, c->mCurUsedGloves, c->mCurUsedTrousers,
                                   c->mCurUsedBoots};
    for (int i = 0; i < 6; ++i) {
        engine::Object* cell = parts::find(cells, "item" + std::to_string(i));
        if (!cell) continue;
        engine::Object* icon = parts::find(cell, "icon");
        engine::Object* frame = parts::find(cell, "attrbg");
        if (guns && i >= 4) {
            parts::show(cell, false);
            continue;
        }
        parts::show(cell, true);
        labels(cell);
        // The dashes are the default for an empty slot: the branches below overwrite only the
        // figures that exist and then move on.
        for (const char* t : {"textatk", "textreload", "rate", "size"}) cellText(cell, t, " -");
        parts::show(icon, true);
        parts::show(frame, true);
        // Undoes the tilt a gun may have left on this icon.
        if (icon) icon->transform().setLocalAngle(0);
        if (guns && i < 3) {
            const int id = c->mCurUsedWeapon[i];
            auto it = PlayerData::mListWeapon.find(id);
            // A negative id marks an empty slot. An id absent from the weapon list is drawn the
            // same way.
            if (id < 0 || it == PlayerData::mListWeapon.end()) {
                parts::setSprite(icon, "UITexture/gun_" + std::to_string(i + 1));  // the empty slot's outline
                continue;
            }
            const zefCommon::playerWeapon& g = it->second;
            if (const auto* wp = g.getWpData()) parts::setSprite(icon, wp->mIcon);
            if (icon) icon->transform().setLocalAngle(kGunTilt);
            cellText(cell, "textatk", number(g.getAtk()));
            cellText(cell, "textreload", number(g.getBulletTime()));
            cellText(cell, "rate", number(g.getFireRate()));
            cellText(cell, "size", std::to_string(g.getMaxBulletNumInCharge()));
        } else if (guns) {
            // The item's damage is written here as text: item 0 reads 1100, while item 1 has no
            // figure and keeps the dash.
            const int item = c->mCurUsedItem;
            parts::setSprite(icon, item == 0   ? "UITexture/bom_1"
                                   : item == 1 ? "UITexture/bom_2"
                                               : "UITexture/frame/item_bg_15");
            cellText(cell, "textatk", item == 0 ? "1100" : item == 1 ? " -" : "1500");
        } else {
            // The test on i must come first: armour has five entries, so the sixth cell may not
            // index it and takes end() instead, which counts as no piece.
            auto it = i < 5 ? PlayerData::mListEquip.find(armour[i]) : PlayerData::mListEquip.end();
            if (it != PlayerData::mListEquip.end()) {
                const zefCommon::playerEquip& piece = it->second;
                if (const auto* data = piece.getEquipData()) parts::setSprite(icon, data->mIcon);
                cellText(cell, "textatk", number(piece.getHp()));
                // Defence goes into the "rate" text, which the labels above have renamed to DEF
                // for this tab.
                cellText(cell, "rate", number(piece.getDef()));
                continue;
            }
            if (i < 5) {  // the empty piece's outline; the sixth cell has none and stays blank
                parts::setSprite(icon, "UITexture/clothes_" + std::to_string(i + 1));
                continue;
            }
            // The size text needs no clearing, as it is already hidden on this tab.
            for (const char* t : {"textatk", "textreload", "rate"}) cellText(cell, t, "");
            for (const char* t : {"l_atk", "l_rate"}) parts::show(parts::find(cell, t), false);
            parts::show(icon, false);
            parts::show(frame, false);
        }
    }
}

// Queues the equipment view and sets the team view as mNextView, which is handed to loadQueuedView
// when the slide ends. m_cellType runs over both tabs: gun tab cells keep 0 to 3, and the vest,
// armour cell 1, becomes 5.
void TeamView::keyEquip(int idx) {
    playClickSound(world());
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_equip);
    mNextView = zefCommon::ui_view_team;
    // Gun cells name the gun slot, armour cells the armour type, handed on as type + 4.
    EquipView::m_cellType = mEquipment == 0 ? idx : idx + 4;
    actionExit();
}

// Buys the role on display. A missing role, missing data or a role already unlocked ends it at
// once, so a repeated press cannot pay twice.
void TeamView::keyBuyRole() {
    PlayerRole* c = roleAt(mCurSelectedRoleIdx);
    const zefCommon::roleData* data = c ? c->getRoleData() : nullptr;
    if (!c || !c->mLocked || !data) return;
    const int price = data->Price();
    // A non-zero mbuyType is paid from Diamond, zero from Gold. The same flag must pick the
    // balance tested here and the one reduced below.
    const bool diamond = data->mbuyType != 0;
    const int held = diamond ? PlayerData::Diamond() : PlayerData::Gold();
    // Too little money changes no player data: the shop dialog, a message and the error sound are
    // the whole effect. A balance equal to the price is enough.
    if (held < price) {
        if (ShopDialog* packs = openPopup<ShopDialog>(world(), ShopDialog::prefabPath())) {
            // The callback keeps a Ref and asks it again when called, because the dialog may close
            // after this view is gone.
            engine::Ref<TeamView> self(this);
            packs->mCallBack.add([self] {
                if (TeamView* v = self.tryGet()) v->shopDialogExit();
            });
        }
        if (engine::Object* canvas = mCanvas.tryGet())
            ShowToast(*canvas, diamond ? "need more Gold" : "need more Cash", {1, 1, 1, 1}, kToastBackground,
                      kToastFontSize);
        playSoundError(world());
        return;
    }
    if (diamond) {
        PlayerData::setDiamond(held - price);
        zefCommon::androidMethd::onPurchase("Role", 1, static_cast<float>(price));
    } else {
        PlayerData::setGold(held - price);
        zefCommon::androidMethd::onUse("Cash", price);
    }
    updateGold();
    updateCrystal();
    c->mLocked = false;
    // The new role gets a weapon of its own. The link is kept on both sides, the role's id in the
    // gun and the gun's id in the role's first slot, and the two must agree.
    zefCommon::playerWeapon& gun = PlayerData::addWeapon(0);
    gun.mIsUsed = true;
    gun.mUsedRoleId = c->mRoleId;
    c->mCurUsedWeapon[0] = gun.mId;
    zefCommon::androidMethd::onEvent(
        "buyRole", "role," + data->mName + ";curopenLevel," + std::to_string(PlayerData::OpenedLevel()));
    // Saved after payment, unlocking and the weapon are all in place, so the file does not hold a
    // half-done purchase.
    PlayerData::savtoFile();
    playClickSound(world());
    const int idx = mCurSelectedRoleIdx;
    parts::show(parts::find(mTitle.tryGet(), "equip_role_" + std::to_string(idx + 1) + "/lock"), false);
    // Selecting the same index would return early. Setting -1 first forces a full redraw, which
    // hides the buy button, and the role, now unlocked, becomes the one played.
    mCurSelectedRoleIdx = -1;
    keySelectedRole(idx);
}

// The checks run from cheapest to last chance: already leaving, no mission to enter, too little
// stamina, too little power. Nothing is spent until all have passed. With cheackpower false only
// the power test is skipped.
void TeamView::keyPlay(bool cheackpower) {
    if (mLeaving) return;
    playClickSound(world());
    if (!canIntoGame) {
        if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_choosemission);
        actionExit();
        return;
    }
    if (PlayerData::Phy() < kPlayCost) {
        playSoundError(world());
        openStaminaBuy();
        if (engine::Object* canvas = mCanvas.tryGet())
            ShowToast(*canvas, "need more power", {1, 1, 1, 1}, kToastBackground, kToastFontSize);
        return;
    }
    const PlayerRole* played = roleAt(PlayerData::mCurUsedPlayIdx);
    // The comparison starts once OpenedLevel is 2 or more. It takes the power of the role actually
    // played, which may differ from a locked one on display.
    if (PlayerData::OpenedLevel() > 1 && cheackpower && played) {
        const zefCommon::LevelData* mission = Global::mLevelData.find(PlayerData::mCurFightLevel);
        if (mission && played->getPower() < static_cast<float>(mission->mBattleValue)) {
            showPowerPanel();
            return;
        }
    }
    if (engine::Object* teach = mTeachPanel.tryGet()) {
        world().destroy(teach);
        mTeachPanel.reset();
        zefCommon::androidMethd::onEvent(
            PlayerData::OpenedLevel() == 0 ? "teach-teamview-play" : "teach-teamview-play2", "param,1");
    }
    // Set before the stamina is taken, so another press during the animation returns at the top
    // and does not pay again.
    mLeaving = true;
    PlayerData::setPhy(PlayerData::Phy() - kPlayCost);
    Global::mUpdatePhy = true;
    if (engine::Object* input = world().find("EventSystem")) input->setActive(false);
    if (engine::Object* icon = parts::find(mCanvas.tryGet(), "phyicon")) {
        engine::Tween::scale(*icon, 1.3f, 0.5f);
        engine::Tween::localMoveX(*icon, 158, 0.5f);
        // Starts after the half-second of growing and lasts 1.2 seconds, so the scene loads about
        // 1.7 seconds after the press. Without the icon it loads at once.
        engine::Tween::localMove(*icon, {244.4f, -231, 0}, 1.2f)
            .setDelay(0.5f)
            .setEase(engine::Ease::OutSine)
            .linkTo(*this)
            .onComplete([this] { toGameScene(); });
    } else {
        toGameScene();
    }
    if (played)
        zefCommon::androidMethd::onEvent(
            "clickPlayInTeam", "Role," + (played->getRoleData() ? played->getRoleData()->mName : "") +
                                   ";usedItem," + std::to_string(played->mCurUsedItem));
}

void TeamView::toGameScene() { world().loadScene("Loading"); }

// Drops the panel's bg from y 500 to 0. The player then either closes it or fights anyway through
// keyBattleInPowerPanel.
void TeamView::showPowerPanel() {
    engine::Object* panel = mPowerPanel.tryGet();
    if (!panel) return;
    panel->setActive(true);
    if (engine::Object* bg = parts::find(panel, "bg")) {
        bg->transform().setLocalPosition({0, 500, 0});
        engine::Tween::localMoveY(*bg, 0, 0.4f).setEase(engine::Ease::OutBack);
    }
}

// The panel is switched off only after its bg has slid up, or at once when there is no bg to move.
void TeamView::disPowerPanel() {
    playClickSound(world());
    engine::Object* panel = mPowerPanel.tryGet();
    if (!panel) return;
    engine::Object* bg = parts::find(panel, "bg");
    if (!bg) {
        panel->setActive(false);
        return;
    }
    engine::Tween::localMoveY(*bg, bg->transform().localPosition().y + 500, 0.4f)
        .linkTo(*this)
        .onComplete([this] {
            // Looked up again because the panel may have been destroyed during the slide.
            if (engine::Object* p = mPowerPanel.tryGet()) p->setActive(false);
        });
}

// Goes through keyPlay again without the power test; stamina is still checked and taken there.
void TeamView::keyBattleInPowerPanel() {
    if (engine::Object* panel = mPowerPanel.tryGet()) panel->setActive(false);
    keyPlay(false);
}

// Loads the equipment view directly, without the exit slide, and then queues the team view to come
// after it. Setting loadiew first makes a later actionExitCallback do nothing, so a second view is
// not loaded on top.
void TeamView::toUpGrade() {
    playClickSound(world());
    UIManager* s = UIManager::find(world());
    if (!s || loadiew) return;
    loadiew = true;
    s->setNextView(zefCommon::ui_view_equip);
    s->loadView();
    s->setNextView(zefCommon::ui_view_team);
}

void TeamView::keyShopDialog(int idx) {
    playClickSound(world());
    // Index 0 opens shop tab 3, any other index tab 2.
    ShopView::m_toPageIdx = idx == 0 ? kCashPacks : kGoldPacks;
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_shop);
    mNextView = zefCommon::ui_view_team;
    actionExit();
}

void TeamView::keyAddPhy() {
    openStaminaBuy();
    playClickSound(world());
}

// Used both by the add button and by keyPlay when stamina falls short.
void TeamView::openStaminaBuy() {
    if (BuyDialog* d = openPopup<BuyDialog>(world(), "Prefabs/" + Global::mResRoottPath + "ui_BuyPhy")) {
        engine::Ref<TeamView> self(this);  // the quick-buy may outlive the view
        d->buyCallback.add([self](buyType type) {
            if (TeamView* v = self.tryGet()) v->buyPhyExit(type);
        });
        d->mBuyType = buyType_phy;
    }
}

// The kind of purchase makes no difference: both balances are redrawn and mUpdatePhy is raised.
void TeamView::buyPhyExit(int type) {
    (void)type;
    Global::mUpdatePhy = true;
    updateGold();
    updateCrystal();
}

void TeamView::keyBack() {
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_choosemission);
    actionExit();
    playClickSound(world());
}

// The callback adds no reward itself; on success it redraws the balance and removes the button
// once no videos are left.
void TeamView::keyAds() {
    mVideo.request(*this, "teamview", [this](bool ok) {
        if (!ok) return;
        updateCrystal();
        if (Global::mAdsNum <= 0) parts::show(m_adsBtn.tryGet(), false);
    });
}

// The dialog shows the current sale item, and its callback redraws both balances, since a purchase
// can change either.
void TeamView::keyPackage() {
    if (GiftDialog* d = openPopup<GiftDialog>(world(), GiftDialog::prefabPath())) {
        d->Shpoidx = Global::getCurSaleItem();
        d->mCallBack.add(*this, [this] {
            updateGold();
            updateCrystal();
        });
    }
    playClickSound(world());
}

void TeamView::keyInfo() {
    if (mLeaving) return;
    CharacterInfo::open(world());
}

// Does nothing while leaving, so a late press cannot replace the view already queued.
void TeamView::keySkill() {
    if (mLeaving) return;
    playClickSound(world());
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_skill);
    mNextView = zefCommon::ui_view_team;
    actionExit();
}

void TeamView::shopDialogExit() {
    updateGold();
    updateCrystal();
}

void TeamView::updateGold() {
    parts::setText(parts::find(mTitle.tryGet(), "gold_bg/Text"), std::to_string(PlayerData::Gold()));
}

// The cash_bg box shows Diamond, the balance spent on roles whose mbuyType is not zero.
void TeamView::updateCrystal() {
    parts::setText(parts::find(mTitle.tryGet(), "cash_bg/Text"), std::to_string(PlayerData::Diamond()));
}

// The shared way out. Input is switched off and the buttons are hidden before three parts slide
// away. Only mAttrBg carries the callback that loads the next view, so when it is missing the
// callback is called directly; otherwise the player would be left on an empty view without input.
void TeamView::actionExit() {
    if (mLeaving) return;
    mLeaving = true;
    if (engine::Object* input = world().find("EventSystem")) input->setActive(false);
    for (const char* name : {"btnok", "btnbuy", "phyicon"})
        parts::show(parts::find(mCanvas.tryGet(), name), false);
    if (engine::Object* t = mTitle.tryGet())
        engine::Tween::localMoveY(*t, t->transform().localPosition().y + 300, kSlideTime);
    if (engine::Object* l = mLeftView.tryGet())
        engine::Tween::localMoveX(*l, l->transform().localPosition().x - 500, kSlideTime);
    if (mAttrBg.tryGet())
        slideBy(mAttrBg.tryGet(), 660, 0, true);
    else
        actionExitCallback();
}

void TeamView::actionExitCallback() {
    if (loadiew) return;  // the upgrade button may have left first
    loadiew = true;
    loadQueuedView(mNextView);
}

}  // namespace zefUI
