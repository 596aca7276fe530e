#include "multiplayer/match/MatchTypes.h"

#include "engine/scene/Type.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/GameManager.h"
#include "multiplayer/match/MapNetObject.h"
#include "multiplayer/match/NetBomb.h"
#include "multiplayer/match/NetBullet.h"
#include "multiplayer/match/NetDropItem.h"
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
    net::remoteTableOf<GameManager>();
    net::remoteTableOf<RoleManager>();
    net::remoteTableOf<NetBullet>();
    // The match's objects.
    engine::registerType<NetMonsterAtkBox>("NetMonsterAtkBox");
    engine::registerType<netBombLogic>("netBombLogic");
    engine::registerType<NetMine>("NetMine");
    engine::registerType<NetDropItem>("NetDropItem");
    engine::registerType<NetBox>("NetBox");
    engine::registerType<MapNetObject>("MapNetObject");
    engine::registerType<MapNetExplosivesAttackBox>("MapNetExplosivesAttackBox");
    engine::registerType<MaskLayer>("MaskLayer");
    engine::registerType<NetResetRolePos>("NetResetRolePos");
    engine::registerType<NetTimeEvent>("NetTimeEvent");
    net::remoteTableOf<NetMonsterAi>();
    net::remoteTableOf<NetMine>();
    net::remoteTableOf<NetDropItem>();
    net::remoteTableOf<NetBox>();
    net::remoteTableOf<MapNetObject>();
}

}  // namespace match
