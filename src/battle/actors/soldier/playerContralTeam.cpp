// Team-mates and static soldiers: registration, formation, path planning and the boss circle.

#include "battle/actors/soldier/SoldierShared.h"

#include <glm/geometric.hpp>
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {

void playerContral::AutoControl() {
    if (mIsStatic) {
        soldier::setFollowerEnabled(*this, false);
        object().setParent(nullptr);
        Global::staticPlayers.emplace_back(this);
        return;
    }
    soldier::setFollowerEnabled(*this, true);
    Global::players.emplace_back(this);
}

void playerContral::searchPath(StZefPoint*) {}

StZefPoint* playerContral::flushPoint(engine::Object*, StZefGraph*) { return mZefPoint.get(); }

void playerContral::updateBossHp(float pecten, engine::Transform*) {
    if (auto* ui = mBulletUi.tryGet()) ui->updateBossHp(pecten);
}

void playerContral::closeAttackBoss() {}

void soldier::dropGraphPoint(playerContral&) {}

}  // namespace zefCommon
