#include "MatchCommands.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>

#include "Driver.h"
#include "MatchPilot.h"
#include "core/config/GameLoder.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/base/Value.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Statics.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "multiplayer/frontend/NetEquipData.h"
#include "multiplayer/frontend/NetLink.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/GameManager.h"
#include "multiplayer/match/RoleManager.h"

namespace drive {
namespace {

using zefCommon::Global;

int soldierCount() {
    int n = 0;
    if (match::GameManager* gm = match::GameManager::Instance)
        for (const auto& r : gm->mRoles)
            if (r.tryGet()) ++n;
    return n;
}

/// The arena loadout as numbers joined by ",": the hand gun, the second gun, then the five armour ids.
std::string loadoutText(int handgun, int second, const std::array<int, 5>& armour) {
    std::string text = std::to_string(handgun) + "," + std::to_string(second);
    for (int id : armour) text += "," + std::to_string(id);
    return text;
}

/// The scoreboard in ranking order: "name score kills deaths" for each player, joined by ";".
std::string boardText() {
    match::BattleView* hud = match::BattleView::s_instance;
    if (!hud) return "none";
    std::vector<match::netPlayerScoreData> rows = hud->playerdata;
    std::sort(rows.begin(), rows.end(), match::ranksBefore);
    std::string text;
    for (const auto& r : rows)
        text += (text.empty() ? "" : ";") + r.m_Name + " " + std::to_string(r.m_score) + " " +
                std::to_string(r.m_killNum) + " " + std::to_string(r.m_diedNum);
    return text;
}

/// The settlement as shown: "place name" for each listed row, joined by ";" ("none" before it shows).
std::string settlementText() {
    match::BattleView* hud = match::BattleView::s_instance;
    engine::Object* list = hud ? hud->mSettleList.tryGet() : nullptr;
    if (!hud || !list || !hud->settlementShowing()) return "none";
    std::string text;
    for (int i = 0; i < 8; ++i) {
        engine::Object* row = list->findChild("item" + std::to_string(i));
        engine::Object* name = row && row->activeSelf() ? row->findChild("TextName") : nullptr;
        auto* t = name ? name->getComponent<engine::Text>() : nullptr;
        if (!t) continue;
        text += (text.empty() ? "" : ";") + std::to_string(i + 1) + " " + t->text();
    }
    return text;
}

void registerMatchStatics() {
    if (engine::statics::find("Match.soldiers")) return;
    engine::statics::add({"Match.soldiers", [] { return engine::Value(soldierCount()); }, nullptr});
    engine::statics::add({"Match.board", [] { return engine::Value(boardText()); }, nullptr});
    engine::statics::add({"Match.settlement", [] { return engine::Value(settlementText()); }, nullptr});
    // How smoothly the other devices' soldiers were drawn during the last autoplay of a match.
    engine::statics::add({"Match.motion", [] { return engine::Value(lastMotion().describe()); }, nullptr});
    // Wall-clock seconds, so that games on one machine can act at agreed moments.
    engine::statics::add({"Clock.unix",
                          [] {
                              const auto t = std::chrono::system_clock::now().time_since_epoch();
                              const double s = std::chrono::duration<double>(t).count();
                              char buf[32];
                              std::snprintf(buf, sizeof buf, "%.3f", s);
                              return engine::Value(std::string(buf));
                          },
                          nullptr});
    // What the player chose for matches, and what this device's own soldier carries.
    engine::statics::add({"Loadout.chosen",
                          [] {
                              using zefCommon::PlayerData;
                              std::array<int, 5> armour{};
                              for (size_t k = 0; k < 5; ++k) armour[k] = PlayerData::m_curMulityUsedEquip[k];
                              return engine::Value(loadoutText(PlayerData::m_curMulityUsedHandgun,
                                                               PlayerData::m_curMulityUsedOtherGunIdx,
                                                               armour));
                          },
                          nullptr});
    engine::statics::add({"Match.carried",
                          [] {
                              const match::RoleManager* me = match::RoleManager::s_LocalInstance;
                              if (!me) return engine::Value(std::string("none"));
                              return engine::Value(
                                  loadoutText(me->m_curHandGunIdx, me->m_curScendGunIdx, me->m_clothes));
                          },
                          nullptr});
}

void practice(Driver& d, const Command&) {
    if (Global::mWeapons.empty() && !zefCommon::GameLoder::initData())
        Driver::fail("the game data did not load");
    engine::World& world = d.host().world();
    // The catalogues live from the launcher's first opening to the end of the app.
    if (!zefCommon::NetWeaponData::s_Instance)
        engine::Resources::instantiate(world, zefCommon::NetWeaponData::kPrefab);
    if (!zefCommon::NetEquipData::s_Instance)
        engine::Resources::instantiate(world, zefCommon::NetEquipData::kPrefab);
    net::RoomClient* client = zefCommon::NetLink::client(world);
    if (!client) Driver::fail("the game has no room client");
    // As the main page's way into the launcher and its practice button: the multiplayer mode, any
    // connection ends, then a local room in offline mode, and the match through its loading scene.
    Global::mGameMode = zefCommon::GAME_MODE_MULITY;
    match::GameManager::s_CurPlayerId = 0;
    if (client->connected()) client->disconnect();
    client->setOfflineMode(true);
    client->setNickname(zefCommon::PlayerData::mPlayerName);
    client->joinRoom("practice");
    world.setTimeScale(1);  // as after the pause menu's quit, should the short cut leave a paused battle
    world.loadScene(Global::m_MulitiModeScene);
    d.stepUntil([&] { return world.sceneName() == "MultiModeGame" && soldierCount() >= 8; }, 15,
                "the practice match with eight soldiers");
}

// hit PLAYER DAMAGE: a round of this device's soldier lands on the scoreboard's PLAYER (a name) with
// DAMAGE: judged here and told to the room as a landed round is, so fights can be staged shot by shot.
void hit(Driver&, const Command& cmd) {
    if (cmd.words.size() != 3) Driver::fail("hit takes PLAYER DAMAGE");
    auto damage = engine::parseFloat(cmd.words[2]);
    if (!damage || *damage < 0) Driver::fail("hit takes a damage of 0 or more");
    match::BattleView* hud = match::BattleView::s_instance;
    match::RoleManager* me = match::RoleManager::s_LocalInstance;
    match::GameManager* gm = match::GameManager::Instance;
    if (!hud || !me || !gm) Driver::fail("hit needs a match with the own soldier in it");
    match::RoleManager* target = nullptr;
    for (const auto& row : hud->playerdata)
        if (row.m_Name == cmd.words[1]) target = gm->getRoleManagerById(row.m_id);
    if (!target) Driver::fail("no soldier of " + cmd.words[1] + " in the match");
    if (target == me) Driver::fail("a soldier does not hit itself");
    match::GameManager::setDamage(me->playerId(), target, *damage);
}

// at FILE SECONDS: runs frames until SECONDS have passed since FILE was last written (waiting for it to
// appear first), so that games on one machine act at moments agreed through a file.
void atMoment(Driver& d, const Command& cmd) {
    if (cmd.words.size() != 3) Driver::fail("at takes FILE SECONDS");
    auto offset = engine::parseDouble(cmd.words[2]);
    if (!offset || *offset < 0) Driver::fail("at takes a time of 0 or more seconds");
    const std::filesystem::path file(cmd.words[1]);
    auto reached = [&] {
        std::error_code ec;
        const auto written = std::filesystem::last_write_time(file, ec);
        if (ec) return false;
        const auto since = std::filesystem::file_time_type::clock::now() - written;
        return std::chrono::duration<double>(since).count() >= *offset;
    };
    d.stepUntil(reached, static_cast<float>(*offset) + 120,
                cmd.words[1] + " and " + cmd.words[2] + " s after it");
}

}  // namespace

void addMatchCommands(Driver& driver) {
    registerMatchStatics();
    driver.addCommand("practice", practice);
    driver.addCommand("hit", hit);
    driver.addCommand("at", atMoment);
}

}  // namespace drive
