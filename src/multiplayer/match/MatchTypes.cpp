/*
 * Registers the match's component types with the engine under fixed names, then asks for the
 * remote tables of those that take part in remote calls here.
 */
#include "multiplayer/match/MatchTypes.h"

#include "engine/scene/Type.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/GameManager.h"
#include "multiplayer/match/NetBullet.h"
#include "multiplayer/match/NetMonsterAi.h"
#include "multiplayer/match/NetRoleMovement.h"
#include "multiplayer/match/RoleManager.h"
#include "net/views/Remote.h"

namespace match {

void registerMatchTypes() {
    engine::registerType<GameManager>("GameManager");
    engine::registerType<RoleManager>("RoleManager");
    engine::registerType<NetRoleMovement>("NetRoleMovement");
    engine::registerType<NetBullet>("NetBullet");
    engine::registerType<NetMonsterAi>("NetMonsterAi");
    engine::registerType<BattleView>("BattleView");
    // These three types are also registered above; a renamed class needs its entry changed in both
    // groups.
    net::remoteTableOf<GameManager>();
    net::remoteTableOf<RoleManager>();
    net::remoteTableOf<NetBullet>();
}

}  // namespace match
