/*
 * Carries the player from the menus into a mission by running two routines that meet in update.
 * loadMap reads the map's template into req; loadScene waits for that, then loads "GameScene" with
 * its activation held back. Once both are ready, update starts InstantdMap, which creates the map,
 * warms the caches and sets mapLoad after the wait. update then releases the scene. Global carries
 * the mission number in and the created map out.
 */
#include "ui/flow/LoadingScene.h"

#include "ui/flow/BattleWarmUp.h"

#include "battle/actors/map/MapScript.h"
#include "battle/actors/pickups/UAVLogic.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/BulletPool.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::PlayerData;

void LoadingScene::describe(engine::Type<LoadingScene>& type) {
    type.field("mTxt", &LoadingScene::mTxt)
        .field("teachImage", &LoadingScene::teachImage)
        .field("levelstr", &LoadingScene::levelstr)
        .field("m_imgName", &LoadingScene::m_imgName);
}

// Values that are not plain zeros matter: health shares start at 1, meaning full, and indices at
// -1, meaning none. SaleOffers, for one, reads a weapon index below 1 as no weapon to offer. A new
// battle field in Global needs its line here, or it carries over from the previous mission.
void LoadingScene::resetBattleState() {
    Global::mCollectionNum.clear();
    Global::mSaveCivilianNum = 0;
    Global::mHpPecnet = 1;
    Global::mPassedMonsterNum = 0;
    Global::mKeepUseHandGun = true;
    Global::mKeepUseSubmachineGun = true;
    Global::mOpenHideDoor = false;
    Global::misdoingChangeGun = false;
    Global::mVipHpPecent = 1;
    Global::mKillNum = 0;
    Global::m_showweaponPackage = false;
    Global::m_showweaponPackageIdx = -1;
    Global::mVideoRelifeNum = 0;
    Global::mCollectedBoxNum.clear();
    Global::mGamePassTime = 0;
    Global::mCameraState = zefCommon::Camera_state_normal;
    Global::mEnableMonsterTrigger = true;
    Global::mLockGameCamer = false;
    Global::mUpdateCivilianMsg = true;
    Global::mKeepUseGun = false;
    Global::m_disableGun = false;
    Global::mKeepUseGunId = -1;
    Global::mGameTime = 0;
    Global::m_ExposeNum = 0;
    Global::players.clear();
    Global::mCurControledRole.reset();
    Global::m_FreeUseGunIdx = -1;
    Global::mCurCinemaIdx = -1;
    Global::m_kinfeKillNum = 0;
    Global::mRelifeNum = 0;
    Global::m_isUseHpIngame = false;
    Global::m_usedBulletInGame = 0;
    Global::m_bombKillNum = 0;
    Global::m_killbossTime = 0;
    Global::m_unStealthAblemonster.clear();
    zefCommon::playerContral::setStealth(false);
    zefCommon::BulletPool::getInstance().clear();
    Global::staticPlayers.clear();
    Global::savedCivilian.clear();
    Global::mFireRateOft = 0;
    Global::mBulletReboundCount = 0;
    Global::mCameraMinX = Global::mCameraMinY = -100;
    Global::mCameraMaxX = Global::mCameraMaxY = 100;
    Global::showBossWaring = false;
    zefCommon::UAVLogic::cancollect = true;
    Global::m_requestInstil = true;
}

void LoadingScene::start() {
    // 1. A fresh mission's battle state.
    resetBattleState();

    // 2. The mission's picture and line; until the training is done, the training's.
    std::string picture = kTeachPicture;
    std::string line = kTeachLine;
    if (PlayerData::mIsTeachGame0) {
        // The cast turns a negative index into a huge one, so one comparison catches both ends.
        // Pictures and lines are checked separately, since the lists may differ in length; a
        // missing entry gives an empty string.
        const auto i = static_cast<std::size_t>(Global::m_curSelectedLodingLevelIdx);
        picture = i < m_imgName.size() ? "UITexture/loading/" + m_imgName[i] : std::string();
        line = i < levelstr.size() ? levelstr[i] : std::string();
    }
    if (auto* image = teachImage.tryGet()) image->setSprite(picture);
    // The menus' pictures go now, before the mission's are read, rather than once this screen has settled.
    // Its own go as the mission's first frame is drawn.
    if (auto* renderer = world().service<engine::Renderer>()) {
        renderer->letGoOfUnusedPictures();
        renderer->passingScene();
    }
    if (auto* text = mTxt.tryGet()) {
        // The tween holds a Ref and looks the label up at each step, so a label that has gone is
        // skipped.
        engine::Tween::typeText(
            [t = engine::Ref<engine::Text>(text)](const std::string& s) {
                if (auto* shown = t.tryGet()) shown->setText(s);
            },
            line, kTypeTime, text)
            .setEase(engine::Ease::Linear);
        // Clears what the label held, so that the typing starts from nothing.
        text->setText("");
    }

    // 3. The two loads.
    run(loadMap());
    run(loadScene());
    zefCommon::AdsScript::showBanner();
}

// Sets req in one of three ways. Without a level it stays null and loadScene keeps waiting; with a
// failed read it is done but has no asset, and loadScene ends; otherwise both loads go on. The two
// failures return to the menus through giveUp.
engine::Routine LoadingScene::loadMap() {
    co_await engine::nextFrame();  // the end of the current frame
    const zefCommon::LevelData* level = Global::mLevelData.find(PlayerData::mCurFightLevel);
    if (!level) {
        giveUp("no mission " + std::to_string(PlayerData::mCurFightLevel));
        co_return;
    }
    auto load = std::make_shared<ResourceLoad>();
    req = load;
    load->asset = engine::Resources::loadPrefab(level->mPrefab);
    load->isDone = true;
    if (!load->asset) giveUp("no map " + level->mPrefab);
}

engine::Routine LoadingScene::loadScene() {
    // req is tested first because loadMap creates it a frame later at the earliest.
    co_await engine::until([this] { return req && req->isDone; });
    if (!req->asset) co_return;
    async = world().loadSceneInBackground("GameScene");
    // Without this the battle scene could open before its map exists; update sets it back.
    async->allowActivation = false;
    co_await engine::until([this] { return !async || async->done; });
}

// Progress of 0.9 counts as loaded but not yet activated. The lower block comes first in time: it
// starts the routine that ends by setting mapLoad, which the upper block waits for.
void LoadingScene::update() {
    if (async && async->progress() >= 0.9f && mapLoad) {
        zefCommon::AdsScript::DisBanner();
        async->allowActivation = true;
    }
    if (req && req->isDone && req->asset && !misinstanceMap && async && async->progress() >= 0.9f) {
        // Set before the routine runs, so that later frames do not create a second map.
        misinstanceMap = true;
        run(InstantdMap());
    }
}

engine::Routine LoadingScene::InstantdMap() {
    engine::Object* map = world().instantiate(*req->asset);
    mMap = engine::Ref<engine::Object>(map);
    // The map is made in the loading scene but used in the next one, so it must outlive the
    // change.
    world().keepAcrossScenes(map);
    Global::mMapObject = engine::Ref<engine::Object>(map);
    if (auto* root = map->getComponent<zefCommon::MapScript>()) root->ReadMapFile();
    map->setActive(false);  // the player's soldier switches it on when it wakes
    warmPictures(world(), *map);
    const zefCommon::LevelData* level = Global::mLevelData.find(PlayerData::mCurFightLevel);
    // Runs beside the wait and is not awaited: with no frame limit or done flag passed, the battle
    // opens after kMapWait even if files are left to read.
    run(warmUpBattle(world(), missionWarmUpList(level ? level->mMusic : std::string(), map)));
    co_await engine::seconds(kMapWait);
    mapLoad = true;
    co_await engine::nextFrame();
}

// Both calls come before loadScene has started the battle scene, so no held-back load is left
// behind.
void LoadingScene::giveUp(const std::string& why) {
    engine::log::error("the mission cannot load: {}", why);
    world().loadScene("UIScene");
}

}  // namespace zefUI
