#include "BattleCommands.h"

#include <iostream>

#include "Autopilot.h"
#include "Driver.h"
#include "MatchPilot.h"
#include "app/StraightToBattle.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/GameLoder.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "core/progress/playerWeapon.h"
#include "engine/base/Log.h"
#include "engine/scene/Statics.h"
#include "engine/scene/World.h"

namespace drive {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

zefCommon::PlayerRole& playedRole() {
    static zefCommon::PlayerRole none;
    const int idx = PlayerData::mCurUsedPlayIdx;
    if (idx < 0 || idx >= static_cast<int>(PlayerData::mListRole.size())) return none;
    return PlayerData::mListRole[static_cast<std::size_t>(idx)];
}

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

// The table id of the gun in a slot of the character played, -1 for none. Setting it puts a new gun
// of that table id, full and with three magazines spare, into the slot; the soldier takes it up on its
// next "flushGun".
template <int Slot>
std::int32_t gunKind() {
    const auto* gun = PlayerData::getWeaponByGetIdx(playedRole().mCurUsedWeapon[Slot]);
    return gun ? gun->mWeaponId : -1;
}
template <int Slot>
void setGunKind(std::int32_t id) {
    zefCommon::playerWeapon& gun = PlayerData::addWeapon(id);
    gun.mIsUsed = true;
    playedRole().mCurUsedWeapon[Slot] = gun.mId;
}

void registerBattleStatics() {
    addVariable("Global.mGameState", Global::mGameState);
    addVariable("Global.mHpPecnet", Global::mHpPecnet);
    addVariable("Global.mAutoAim", Global::mAutoAim);
    addVariable("Global.m_usedBulletInGame", Global::m_usedBulletInGame);
    addVariable("Global.mRelifeNum", Global::mRelifeNum);
    addVariable("Global.mVideoRelifeNum", Global::mVideoRelifeNum);
    addVariable("Global.mNextLevel", Global::mNextLevel);
    addVariable("Global.mRetryGame", Global::mRetryGame);
    addVariable("Global.mToupgrade", Global::mToupgrade);
    addVariable("Global.mGamePassTime", Global::mGamePassTime);
    addVariable("Global.m_ExposeNum", Global::m_ExposeNum);
    addProperty("PlayerData.Diamond", &PlayerData::Diamond, &PlayerData::setDiamond);
    addProperty("PlayerData.HpNum", &PlayerData::HpNum, &PlayerData::setHpNum);
    addProperty("PlayerData.Gold", &PlayerData::Gold, &PlayerData::setGold);
    addProperty("PlayerData.BombC4", &PlayerData::BombC4, &PlayerData::setBombC4);
    // The character played: its skill points, its first normal skill and its second gun slot (an
    // owned id), so a script can give points and hand a bought gun to the soldier.
    addProperty(
        "PlayedRole.SkillPoint", +[] { return playedRole().SkillPoint(); },
        +[](std::int32_t v) { playedRole().setSkillPoint(v); });
    addProperty(
        "PlayedRole.NormalSkill0",
        +[] { return static_cast<std::int32_t>(playedRole().getNormalSkillLevel(0)); },
        +[](std::int32_t v) { playedRole().setNormalSkillLevel(0, v); });
    addProperty(
        "PlayedRole.Level", +[] { return playedRole().Level(); }, +[](std::int32_t) {});
    addProperty(
        "PlayedRole.Experience", +[] { return playedRole().Experience(); }, +[](std::int32_t) {});
    addProperty(
        "PlayedRole.Gun1", +[] { return playedRole().mCurUsedWeapon[1]; },
        +[](std::int32_t v) { playedRole().mCurUsedWeapon[1] = v; });
    addProperty("PlayedRole.GunKind0", gunKind<0>, setGunKind<0>);
    addProperty("PlayedRole.GunKind1", gunKind<1>, setGunKind<1>);
    addProperty("PlayedRole.GunKind2", gunKind<2>, setGunKind<2>);
    addProperty(
        "PlayedRole.Gun2", +[] { return playedRole().mCurUsedWeapon[2]; }, +[](std::int32_t) {});
    addProperty(
        "PlayedRole.Vest", +[] { return playedRole().mCurUsedVest; }, +[](std::int32_t) {});
    addProperty(
        "PlayerData.GunCount", +[] { return static_cast<std::int32_t>(PlayerData::mListWeapon.size()); },
        +[](std::int32_t) {});
    addProperty(
        "PlayerData.ArmourCount", +[] { return static_cast<std::int32_t>(PlayerData::mListEquip.size()); },
        +[](std::int32_t) {});
    addProperty(
        "PlayerData.NewestGun",
        +[] { return PlayerData::mListWeapon.empty() ? -1 : PlayerData::mListWeapon.rbegin()->first; },
        +[](std::int32_t) {});
}

constexpr int kTrainingKey = 100000;

// mission KEY [MAP]: the mission's loading screen, as the team view opens it; MAP (below "Prefabs/")
// stands in for the mission's own map in this run.
void loadMission(Driver& d, const Command& cmd, int key) {
    // The tables are read-only to the game; the driver bends one record for this run only.
    auto* level = const_cast<zefCommon::LevelData*>(Global::mLevelData.find(key));
    if (!level) Driver::fail("no mission " + cmd.words[1]);
    if (cmd.words.size() > 2) level->mPrefab = "Prefabs/" + cmd.words[2];
    Global::mGameMode = zefCommon::GAME_MODE_NORMAL;  // as the main page's way into the campaign
    PlayerData::mCurFightLevel = key;
    Global::mIsInTeachLevel = key == kTrainingKey;
    if (!Global::mIsInTeachLevel)
        Global::m_curSelectedLodingLevelIdx = key % 10 + Global::max_mission_target * (key / 10);
    engine::World& world = d.host().world();
    // A player leaves a battle through the pause menu's quit, which starts the clock again; this short
    // cut may be taken from a paused battle, so it does the same.
    world.setTimeScale(1);
    world.loadScene("Loading");
    d.stepUntil([&] { return world.sceneName() == "Loading" && world.find("UI_loading"); }, 10,
                "the loading screen");
}

void mission(Driver& d, const Command& cmd) {
    if (cmd.words.size() < 2) Driver::fail("mission needs a level key or a map prefab");
    if (auto key = engine::parseInt(cmd.words[1])) {
        if (Global::mWeapons.empty() && !zefCommon::GameLoder::initData())
            Driver::fail("the game data did not load");
        loadMission(d, cmd, *key);
        return;
    }
    // A map prefab on its own: straight into the battle, as the loading screen would leave it.
    engine::World& world = d.host().world();
    std::string error;
    engine::Object* map = app::startBattleOnMap(world, cmd.words[1], error);
    if (!map) Driver::fail(error);
    d.stepUntil([&] { return world.sceneName() == "GameScene" && Global::mCurControledRole; }, 10,
                "the battle");
    // The soldier starts on the map's start marker when it has one.
    app::placeSoldierAtStart(*map);
    d.steps(1);
}

constexpr float kAutoplayLimit = 900;

// autoplay [SECONDS]: the autopilot plays the battle to its end, or for SECONDS of game time.
// autoplay until VALUE OP LITERAL [within SECONDS]: it plays until the condition holds, and fails if the
// battle ends or the time runs out first.
void autoplayCommand(Driver& d, const Command& cmd) {
    float limit = kAutoplayLimit;
    const auto& w = cmd.words;
    if (w.size() > 1 && w[1] == "until") {
        if (w.size() < 5) Driver::fail("autoplay until needs VALUE OP LITERAL");
        if (w.size() >= 7 && w[5] == "within") {
            auto v = engine::parseFloat(w[6]);
            if (!v || *v <= 0) Driver::fail("within takes seconds, got '" + w[6] + "'");
            limit = std::min(*v, kAutoplayLimit);
        }
        const AutoplayOutcome out = autoplay(d, limit, [&] { return d.holds(w[2], w[3], w[4]); });
        if (!out.stopped)
            Driver::fail("the autopilot played " + engine::formatFloat(out.seconds) + " s and " + w[2] + " " +
                         w[3] + " " + w[4] + " did not hold");
        return;
    }
    if (cmd.words.size() > 1) {
        auto v = engine::parseFloat(cmd.words[1]);
        if (!v || *v <= 0) Driver::fail("autoplay takes seconds, got '" + cmd.words[1] + "'");
        limit = std::min(*v, kAutoplayLimit);
    }
    if (inMatch(d)) {
        const AutoplayOutcome out = autoplayMatch(d, limit, {});
        std::cerr << "autoplay: match " << (out.ended ? "over" : "not over") << " after "
                  << engine::formatFloat(out.seconds) << " s\n";
        return;
    }
    if (d.host().world().sceneName() != "GameScene")
        d.stepUntil([&] { return d.host().world().sceneName() == "GameScene"; }, 15, "the battle");
    const AutoplayOutcome out = autoplay(d, limit);
    const char* how = out.state == zefCommon::Game_State_success ? "won"
                      : out.state == zefCommon::Game_State_faild ? "lost"
                                                                 : "not over";
    std::cerr << "autoplay: " << how << " after " << engine::formatFloat(out.seconds) << " s\n";
}

}  // namespace

void addBattleCommands(Driver& driver) {
    registerBattleStatics();
    driver.addCommand("mission", mission);
    driver.addCommand("autoplay", autoplayCommand);
}

}  // namespace drive
