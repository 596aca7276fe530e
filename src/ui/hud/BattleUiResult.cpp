// The endings, the revive dialog and loading the next part of a mission's map.

#include "battle/actors/map/MapScript.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "core/services/GameObjectPool.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "ui/dialogs/ui_relifeDialog.h"
#include "ui/flow/BattleWarmUp.h"
#include "ui/hud/BattleUi.h"
#include "ui/hud/HudRules.h"

namespace zefCommon {

namespace {
constexpr float kTutorialFadeDelay = 3;
constexpr float kTutorialFade = 1;
constexpr float kMapChangeWait = 1;
}  // namespace

// Sets the won state, starts the banner and stops the soldier. The settlement screen is not loaded
// here but when the banner's animation completes, through MissionSpineComplete().
void BattleUi::showMissionSuccess() {
    if (endingBegun()) return;  // the first ending stands
    sendToCamera("playeSound", "Win");
    Global::mGameState = Game_State_success;
    playEndingBanner("win_1");
    stopSoldier();
}

void BattleUi::showMissionFaild() {
    if (endingBegun()) return;
    if (Global::mIsInTeachLevel) {
        // A lost tutorial level still ends on the won settlement screen, after a fade to black.
        androidMethd::onEvent("teachlevel_end", "param,1");
        Global::mGameState = Game_State_success;
        engine::Object* panel = mScreenPanel.tryGet();
        auto* image = panel ? panel->getComponent<engine::Image>() : nullptr;
        // With no image to fade there is nothing to wait for, so the settlement is loaded at once;
        // otherwise the level would have no way out.
        if (!image) {
            toSettlement();
            return;
        }
        panel->setActive(true);
        // The fade starts after 3 seconds and takes 1, so the settlement comes 4 seconds after the
        // defeat.
        engine::Tween::fade(*image, 1, kTutorialFade).setDelay(kTutorialFadeDelay).onComplete([this] {
            // Set again because the state may have changed during those 4 seconds, and the
            // settlement has to open as a win.
            Global::mGameState = Game_State_success;
            toSettlement();
        });
        return;
    }
    sendToCamera("playeSound", "Lose");
    Global::mGameState = Game_State_faild;
    playEndingBanner("failed_1");
    stopSoldier();
}

// The Chinese banner is used only if that language is set and the banner exists; in other cases
// the common one plays. Its completion is what carries the mission on to the settlement.
void BattleUi::playEndingBanner(const char* animation) {
    auto* banner = Global::resType == res_Location_ch && mMissionEndEftCh ? mMissionEndEftCh.tryGet()
                                                                          : mMissionEndEft.tryGet();
    if (!banner) return;
    banner->object().setActive(true);
    banner->setStartingAnimation(animation, false);
    banner->restart();
    banner->onComplete(*this, [this](engine::TrackEntry&) { MissionSpineComplete(); });
}

void BattleUi::MissionSpineComplete() {
    // The gun slot is saved before the scene change, while the battle is still there to read it
    // from.
    saveGunSlot();
    toSettlement();
}

void BattleUi::toSettlement() { world().loadScene("Settlement"); }

// A finished mission offers no revival. The state changes before the dialog is created, and the
// dialog is handed a reference to this HUD.
void BattleUi::showRelifeDialog() {
    if (endingBegun()) return;
    Global::mGameState = Game_State_HeroDie;
    engine::Object* dialog =
        engine::Resources::instantiate(world(), "Prefabs/" + Global::mResRoottPath + "UI_relifeDialog");
    if (auto* relife = dialog ? dialog->getComponent<zefUI::ui_relifeDialog>() : nullptr)
        relife->mBulletUi = engine::Ref<BattleUi>(this);
}

// Starts loading the next part and puts an overlay over the wait. LoadMap() pauses for a second
// before its work, by which time MapLoading holds the overlay it has to remove.
void BattleUi::changeMap(const std::string& mapName) {
    Global::m_unStealthAblemonster.clear();
    run(LoadMap(mapName));
    if (engine::Object* overlay =
            engine::Resources::instantiate(world(), "Prefabs/LoadingAnima", &object())) {
        overlay->transform().setLocalPosition({0, 0, 0});
        MapLoading = engine::Ref<engine::Object>(overlay);
    }
    // The rest prepares the tutorial's grenade lesson: shooting and the item buttons are off, and
    // the cryo grenade becomes the carried item.
    if (!Global::mIsInTeachLevel) return;
    if (auto* fire = m_shootStick.tryGet()) fire->setEnabled(false);
    for (const char* name : {"btn_prop_2", "btn_prop_1", "btn_prop_3"}) setUIEnable(name, false);
    if (PlayerRole* role = hud::currentRole()) role->mCurUsedItem = used_ItemType_bomb2;
    // Both calls read mCurUsedItem, so they have to follow the change of item.
    updateItemIcon();
    updateBomb1Num();
}

// The name is taken by value because the routine goes on after changeMap() has returned, when the
// caller's string may be gone.
engine::Routine BattleUi::LoadMap(std::string str) {
    co_await engine::seconds(kMapChangeWait);
    // The pool is emptied before the new part is created, so that only objects from the old part
    // are cleared.
    GameObjectPool::getInstance().ClearAll();
    engine::Object* part = engine::Resources::instantiate(world(), str);
    MapScript* root = part ? part->getComponentInChildren<MapScript>(true) : nullptr;
    if (root) root->ReadMapFile();
    // The soldiers live on from one part to the next, so each one is pointed at the new part's
    // script.
    for (const auto& soldier : Global::players)
        if (auto* s = soldier.tryGet()) s->mMapScript = engine::Ref<MapScript>(root);
    // The mission's loading read this part; what it adds (its triggers' tunes, a part after it) is read
    // while the overlay still shows, so that no frame of the new part waits for a file.
    const LevelData* level = Global::mLevelData.find(PlayerData::mCurFightLevel);
    // A level that is not found counts as one without music, and the part's own files are still
    // listed.
    for (const std::string& path : zefUI::missionWarmUpList(level ? level->mMusic : std::string(), part))
        zefUI::warmUp(world(), path);
    if (part) zefUI::warmPictures(world(), *part);
    // The overlay goes last, after all the loading above, so none of that work shows.
    if (auto* overlay = MapLoading.tryGet()) world().destroy(overlay);
    co_await engine::nextFrame();
}

}  // namespace zefCommon
