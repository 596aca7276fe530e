/*
 * Looks the soldier up by his registered name at every call and keeps no pointer.
 */
#include "core/config/BattleRole.h"

#include "core/config/Global.h"
#include "engine/scene/World.h"

namespace zefCommon {

engine::Object* battleRole(const engine::World& world) {
    return Global::mcurBattleRoleObjectName.empty() ? nullptr : world.find(Global::mcurBattleRoleObjectName);
}

}  // namespace zefCommon
