/*
 * Registers the enemy's two component types by name and gives the object pool a hook that copies a
 * trigger's numbers into an enemy, then wakes it and ties it to a map part.
 */
#include "battle/actors/enemies/EnemyTypes.h"

#include "battle/actors/enemies/MonsterAi.h"
#include "core/services/GameObjectPool.h"
#include "engine/scene/Type.h"

namespace zefCommon {

void registerEnemyTypes() {
    engine::registerType<MonsterAi>("MonsterAi");
    engine::registerType<MonsterData>("MonsterData");
    // A trigger's enemy takes the trigger's numbers and shows itself on the map part.
    GameObjectPool::mWakeEnemy = [](engine::Object& enemy, const MonseterDataForTrigger& m,
                                    engine::Object* map) {
        // The numbers go into MonsterData because MonsterAi::resetData(), which start() runs,
        // works out hit points, defence and speed from it.
        if (auto* d = enemy.getComponent<MonsterData>()) {
            d->mAtk = m.mAtk;
            d->mAtkCoe = m.mAtkCoe;
            d->mHp = m.mHp;
            d->mHpCoe = m.mHpCoe;
            d->mDefense = m.mDefense;
            d->mDefenseCoe = m.mDefenseCoe;
            d->mMoveSpeed = m.mMoveSpeed;
            d->mLevel = m.mLevel;
        }
        if (auto* ai = enemy.getComponent<MonsterAi>()) {
            ai->wakeUp();
            ai->mMapObject = map;
        }
    };
}

}  // namespace zefCommon
