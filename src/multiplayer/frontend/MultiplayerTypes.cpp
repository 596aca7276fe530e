/*
 * Enters the front end's components in the engine's type registry, each under its own class name,
 * and sets up the remote call table of the loading scene.
 */
#include "multiplayer/frontend/MultiplayerTypes.h"

#include "engine/scene/Type.h"
#include "multiplayer/frontend/ContralSelectedDialog.h"
#include "multiplayer/frontend/LobbyView.h"
#include "multiplayer/frontend/MulitiLoading.h"
#include "multiplayer/frontend/MutiLaucher.h"
#include "multiplayer/frontend/NameSet.h"
#include "multiplayer/frontend/NetEquipData.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "multiplayer/frontend/PvPequip_View.h"
#include "multiplayer/frontend/RoomView.h"
#include "multiplayer/frontend/teachInMulitiMode.h"
#include "net/views/Remote.h"

namespace zefUI {

void registerMultiplayerTypes() {
    engine::registerType<zefCommon::NetWeaponData>("NetWeaponData");
    engine::registerType<zefCommon::NetEquipData>("NetEquipData");
    engine::registerType<MutiLaucher>("MutiLaucher");
    engine::registerType<NameSet>("NameSet");
    engine::registerType<ContralSelectedDialog>("ContralSelectedDialog");
    engine::registerType<teachInMulitiMode>("teachInMulitiMode");
    engine::registerType<PvPequip_View>("PvPequip_View");
    engine::registerType<LobbyView>("LobbyView");
    engine::registerType<RoomView>("RoomView");
    engine::registerType<MulitiLoading>("MulitiLoading");
    // MulitiLoading is the type here that sends a remote call: its "SecenLoad" is looked up by the
    // name given in describeRemote(), so its table is prepared along with the registration.
    net::remoteTableOf<MulitiLoading>();
}

}  // namespace zefUI
