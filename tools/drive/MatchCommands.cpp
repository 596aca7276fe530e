#include "MatchCommands.h"

#include <array>
#include <cmath>
#include <string>

#include "Driver.h"
#include "core/config/GameLoder.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Statics.h"
#include "engine/scene/World.h"
#include "multiplayer/frontend/NetEquipData.h"
#include "multiplayer/frontend/NetLink.h"
#include "multiplayer/frontend/NetWeaponData.h"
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

void registerMatchStatics() {
    if (engine::statics::find("Match.soldiers")) return;
    engine::statics::add({"Match.soldiers", [] { return engine::Value(soldierCount()); }, nullptr});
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
    // As the launcher's practice button: any connection ends, then a local room in offline mode.
    match::GameManager::s_CurPlayerId = 0;
    if (client->connected()) client->disconnect();
    client->setOfflineMode(true);
    client->setNickname(zefCommon::PlayerData::mPlayerName);
    client->joinRoom("practice");
    world.loadScene("MultiModeGame");
    d.stepUntil([&] { return world.sceneName() == "MultiModeGame" && soldierCount() >= 8; }, 10,
                "the practice match with eight soldiers");
}

}  // namespace

void addMatchCommands(Driver& driver) {
    registerMatchStatics();
    driver.addCommand("practice", practice);
}

}  // namespace drive
