// The knife: the HUD's offer of a silent kill, the stab and the strike.

#include "battle/actors/soldier/SoldierShared.h"

#include <glm/geometric.hpp>
#include "battle/actors/soldier/playerContral.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {

void playerContral::flushStealthAtk() {}

void playerContral::knifeKillEnable(bool enable, engine::Object* target) {
    auto* ui = mBulletUi.tryGet();
    if (!ui) return;
    m_steathTarget = engine::Ref<engine::Object>(target);
    ui->knifeKillEnable(enable);
}

void playerContral::attackByknife() {}

void soldier::knifeStrike(playerContral&) {}

}  // namespace zefCommon
