// Knife-only mode, picked-up guns, the gun gifts of the first two missions and the stealth-kill prompt.

#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Joystick.h"
#include "ui/hud/BattleUi.h"
#include "ui/hud/HudRules.h"

namespace zefCommon {

namespace {
constexpr engine::Color kKnifeCyan{0, 1, 1, 1};
// One pulse is a swell and a shrink of this length each, 0.6 seconds in all.
constexpr float kPulseHalf = 0.3f;
constexpr float kShopSuccessSeconds = 2.4f;

void setShown(engine::Object* o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

// The five parts of the gun panel; with one gun carried the two switch buttons are gone, so each is
// looked up and skipped when missing.
void BattleUi::setGunPanelLook(bool shown) {
    engine::Object* panel = child("img_gunbg_1");
    if (!panel) return;
    for (const char* name : {"btn_gunbg_1", "btn_gunbg_2", "img_gunbg_3", "txt_gun_1", "txt_gun_2"})
        setShown(findUiByName(panel, name), shown);
    // The parts keep their own active flags apart from the panel's, which is why showing just the
    // panel, as pickGun() does, leaves them as they were.
    panel->setActive(shown);
}

// Swaps the widgets only: Global::m_disableGun is not touched, so whoever changes the mode has to
// set it as well.
void BattleUi::setDisableGunUI() {
    setGunPanelLook(false);
    showFireStick(false);
    setUIEnable("atk_dao", true);
}

void BattleUi::setEnableGunUi() {
    setGunPanelLook(true);
    showFireStick(true);
    setUIEnable("atk_dao", false);
}

// Does nothing unless guns are disabled. Clearing the flag at the end matters to the other
// methods: throwGun() then leaves the gun panel alone, and knifeKillEnable(false) gives the fire
// stick back.
void BattleUi::pickGun() {
    if (!Global::m_disableGun) return;
    setShown(child("img_gunbg_1"), true);  // its five parts stay as they were
    showFireStick(true);
    setUIEnable("atk_dao", false);
    Global::m_disableGun = false;
}

// Reads the mode but does not set it, so Global::m_disableGun has to be set before this call for
// the knife button to appear. The gift is offered in either mode.
void BattleUi::throwGun() {
    if (Global::m_disableGun) {
        setShown(child("img_gunbg_1"), false);
        showFireStick(false);
        setUIEnable("atk_dao", true);
    }
    // A negative answer means that this mission has no gift.
    if (const int gift = hud::giftGunForLevel(PlayerData::mCurFightLevel); gift >= 0) showGunPackage(gift);
}

// Offers a gun only in a running game and only if it is not owned yet. The index is kept in a
// member because GunPackgeCallBack() runs later, when the dialog closes, and takes no argument.
void BattleUi::showGunPackage(int idx) {
    if (Global::mGameState != Game_State_Runing || PlayerData::isGetWeapon(idx)) return;
    mcruRequestBuyGunIdx = idx;
    Global::mGameState = Game_State_BuyDialog;  // the soldier is not stopped for a gift
    engine::Object* dialog = openPurchaseDialog(hud::giftDialogFor(idx), [this] { GunPackgeCallBack(); });
    // The dialog is told which offer to sell only if there is one; the M16 gift dialog is left out
    // even then.
    if (dialog)
        if (const int offer = hud::giftOfferFor(idx); offer >= 0 && hud::giftDialogFor(idx) != "UI_M16gift")
            setDialogInt(*dialog, "Shpoidx", offer);
}

// Runs when the gift dialog closes, bought or not. The ending is checked before the state is set,
// or a mission that ended meanwhile would be set running again.
void BattleUi::GunPackgeCallBack() {
    if (endingBegun()) return;
    Global::mGameState = Game_State_Runing;
    // Without a purchase the game just resumes and the guns stay as they are.
    if (!Global::mupdateBuy) return;
    // The success animation is optional: if its resource is absent, the gun is still put into the
    // slot below.
    if (engine::Resources::exists("Prefabs/buy_inShopSuccess", {".xml"}))
        if (engine::Object* done =
                engine::Resources::instantiate(world(), "Prefabs/buy_inShopSuccess", &object())) {
            done->transform().setLocalPosition({0, 0, 0});
            done->transform().setLocalScale({1, 1, 1});
            if (auto* sk = done->getComponentInChildren<engine::SkeletonGraphic>(true))
                sk->setAnimation(0, "buy1", false);
            world().destroy(done, kShopSuccessSeconds);
        }
    playerContral* p = player();
    playerWeapon* bought = PlayerData::getWeaponByWeaponIdx(mcruRequestBuyGunIdx);
    if (!p || !p->mCurRole || !bought) return;
    const int slot = p->CurUsedGunIdx();
    // The slot is used as an array index next, so anything outside 0 to 2 is turned away first.
    if (slot < 0 || slot > 2) return;
    // A reference into the role's slots: it still holds the old gun's id for the lookup below, and
    // writing to it later changes the slot itself.
    int& held = p->mCurRole->mCurUsedWeapon[static_cast<size_t>(slot)];
    // The slot's own gun is freed, not the gun in hand, which may be a picked-up one that nobody owns.
    if (playerWeapon* old = PlayerData::getWeaponByGetIdx(held); old && old != bought) {
        // The owner moves from the old gun to the new one: if the old gun belonged to role 2, the
        // new one gets 2 and the old one -1. It must be copied before the old gun is cleared.
        bought->mUsedRoleId = old->mUsedRoleId;
        old->mIsUsed = false;
        old->mUsedRoleId = -1;
    } else if (bought->mUsedRoleId < 0) {
        // The slot was empty or already held this gun, so there is no owner to take over; a gun
        // that has one keeps it.
        bought->mUsedRoleId = p->mCurRole->mRoleId;
    }
    bought->mIsUsed = true;
    held = bought->mId;
    // Saved once slot, owner and use flags agree, so the file does not hold a half-finished swap.
    PlayerData::savtoFile();
    p->flushGun();
}

// Turns the stealth-kill prompt on or off and swaps the fire stick for the knife button to match.
// It can be called again while the prompt is already on without starting a second pulse.
void BattleUi::knifeKillEnable(bool enable) {
    if (!mPlayer) mPlayer = Global::mCurControledRole;
    playerContral* p = mPlayer.tryGet();
    if (enable) {
        if (p)
            if (engine::Object* flag = p->SteathAtkFlag.tryGet()) {
                flag->setActive(true);
                const engine::Vec3 at = flag->transform().position();
                // Only the depth is changed; the marker keeps its place over the map.
                flag->transform().setPosition({at.x, at.y, -1});
            }
        engine::Object* pulsed = child("btnaddhp");
        // Skipped while the button is already animated, so repeated calls neither stack pulses nor
        // restart the marker's animation.
        if (pulsed && !engine::Tween::isTweening(*pulsed)) {
            killaction = engine::Tween::sequence();
            killaction.append(engine::Tween::scale(*pulsed, 1.1f, kPulseHalf))
                .append(engine::Tween::scale(*pulsed, 1, kPulseHalf));
            // The pulse repeats without end, so it is kept in killaction for the switch-off below
            // to stop.
            killaction.setLoops(-1);
            if (auto* marker = mKnifeFlag.tryGet()) {
                marker->object().setActive(true);
                marker->setAnimation(0, "animation", false);
                marker->setColor(kKnifeCyan);
            }
        }
        setUIEnable("atk_dao", true);
        showFireStick(false);
        return;
    }
    // Only a pulse that was really started is stopped, and the marker that came with it is hidden.
    // The handle is then emptied, ready for the next prompt.
    if (killaction.isActive()) {
        killaction.kill();
        killaction = {};
        if (auto* marker = mKnifeFlag.tryGet()) marker->object().setActive(false);
    }
    // Without a soldier or his marker the buttons are left as they are.
    if (!p || !p->SteathAtkFlag) return;
    p->SteathAtkFlag->setActive(false);
    // In knife-only mode the knife button has to stay after the prompt is gone, and the fire stick
    // stays hidden.
    if (Global::m_disableGun) return;
    setUIEnable("atk_dao", false);
    showFireStick(true);
}

// The attack comes first and does not depend on the tutorial. If the stealth lesson is on, this
// press also ends it: the sticks are released and the hint is removed.
void BattleUi::keyAttackByKnife() {
    if (playerContral* p = player()) p->attackByknife();
    if (!Global::mStealthAtkTeach) return;
    Global::mStealthAtkTeach = false;
    setSticksEnabled(true);
    if (auto* teach = mTeachObj.tryGet()) world().destroy(teach);
    auto& settings = engine::Settings::current();
    // The stored flag makes the lesson count once across sessions.
    if (settings.getString("knifteach", "0") == "0") {
        androidMethd::onEvent("teach_ansha", "param,1");
        settings.setString("knifteach", "1");
        settings.save();
    }
}

}  // namespace zefCommon
