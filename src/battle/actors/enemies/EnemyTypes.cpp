#include "battle/actors/enemies/EnemyTypes.h"

#include "battle/actors/enemies/MonsterAi.h"
#include "engine/scene/Type.h"

namespace zefCommon {

void registerEnemyTypes() {
    engine::registerType<MonsterAi>("MonsterAi");
    engine::registerType<MonsterData>("MonsterData");
}

}  // namespace zefCommon
