#include "BattleCommands.h"

#include "Driver.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/GameLoder.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/BulletPool.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Statics.h"

namespace drive {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

void addProperty(const char* name, std::int32_t (*get)(), void (*set)(std::int32_t)) {
    if (engine::statics::find(name)) return;
    engine::statics::add({name, [get] { return engine::Value(get()); },
                          [set](const engine::Value& v) {
                              auto i = v.to<int>();
                              if (!i) return false;
                              set(*i);
                              return true;
                          }});
}

template <class T>
void addVariable(const char* name, T& target) {
    if (!engine::statics::find(name)) engine::statics::variable(name, target);
}

void registerBattleStatics() {
    addVariable("Global.mGameState", Global::mGameState);
    addVariable("Global.mHpPecnet", Global::mHpPecnet);
    addVariable("Global.mAutoAim", Global::mAutoAim);
    addVariable("Global.m_usedBulletInGame", Global::m_usedBulletInGame);
    addProperty("PlayerData.Diamond", &PlayerData::Diamond, &PlayerData::setDiamond);
    addProperty("PlayerData.HpNum", &PlayerData::HpNum, &PlayerData::setHpNum);
}

/// The battle fields of Global as the loading screen leaves them before every mission.
void resetBattleState() {
    Global::mCollectionNum.clear();
    Global::mCollectedBoxNum.clear();
    Global::mSaveCivilianNum = Global::mKillNum = Global::mVideoRelifeNum = Global::m_ExposeNum = 0;
    Global::m_kinfeKillNum = Global::mRelifeNum = Global::m_usedBulletInGame = Global::m_bombKillNum = 0;
    Global::mGamePassTime = Global::mGameTime = Global::m_killbossTime = Global::mFireRateOft = 0;
    Global::mBulletReboundCount = 0;
    Global::mHpPecnet = Global::mVipHpPecent = 1;
    Global::mKeepUseHandGun = Global::mKeepUseSubmachineGun = Global::m_requestInstil = true;
    Global::mOpenHideDoor = Global::misdoingChangeGun = Global::mLockGameCamer = Global::m_disableGun = false;
    Global::m_isUseHpIngame = Global::showBossWaring = false;
    Global::m_showweaponPackageIdx = Global::mCurCinemaIdx = -1;
    Global::mCameraState = zefCommon::Camera_state_normal;
    Global::mCameraMinX = Global::mCameraMinY = -100;
    Global::mCameraMaxX = Global::mCameraMaxY = 100;
    Global::players.clear();
    Global::staticPlayers.clear();
    Global::savedCivilian.clear();
    Global::m_unStealthAblemonster.clear();
    Global::mCurControledRole.reset();
    zefCommon::playerContral::setStealth(false);
    zefCommon::BulletPool::getInstance().clear();
}

/// The map of a mission: a level key's prefab, or a prefab named below "Prefabs/".
std::string mapPrefab(const std::string& key) {
    if (auto id = engine::parseInt(key))
        if (const auto* level = Global::mLevelData.find(*id)) return level->mPrefab;
    return "Prefabs/" + key;
}

void mission(Driver& d, const Command& cmd) {
    if (cmd.words.size() < 2) Driver::fail("mission needs a level key or a map prefab");
    if (Global::mWeapons.empty() && !zefCommon::GameLoder::initData())
        Driver::fail("the game data did not load");
    engine::World& world = d.host().world();
    resetBattleState();
    PlayerData::mCurFightLevel = engine::parseInt(cmd.words[1]).value_or(0);
    engine::Object* map = engine::Resources::instantiate(world, mapPrefab(cmd.words[1]));
    if (!map) Driver::fail("no map " + mapPrefab(cmd.words[1]));
    world.keepAcrossScenes(map);
    Global::mMapObject = engine::Ref<engine::Object>(map);
    if (auto* root = map->getComponent<zefCommon::MapScript>()) root->ReadMapFile();
    map->setActive(false);  // the player's soldier switches it on when it wakes
    world.loadScene("GameScene");
    d.stepUntil([&] { return world.sceneName() == "GameScene" && Global::mCurControledRole; }, 10,
                "the battle");
    // The soldier starts on the map's start marker when it has one.
    if (engine::Object* start = map->findChild("start"))
        if (auto* soldier = Global::mCurControledRole.tryGet()) {
            const engine::Vec3 p = start->transform().position();
            soldier->transform().setPosition({p.x, p.y, -1});
        }
    d.steps(1);
}

}  // namespace

void addBattleCommands(Driver& driver) {
    registerBattleStatics();
    driver.addCommand("mission", mission);
}

}  // namespace drive
