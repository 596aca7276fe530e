#include "multiplayer/frontend/MultiplayerTypes.h"

#include "engine/scene/Type.h"
#include "multiplayer/frontend/NetEquipData.h"
#include "multiplayer/frontend/NetWeaponData.h"

namespace zefUI {

void registerMultiplayerTypes() {
    engine::registerType<zefCommon::NetWeaponData>("NetWeaponData");
    engine::registerType<zefCommon::NetEquipData>("NetEquipData");
}

}  // namespace zefUI
