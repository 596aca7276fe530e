/*
 * Registers four component classes with the engine, each under a string equal to its class name;
 * renaming a class leaves its string as it was.
 */
#include "battle/actors/pickups/PickupTypes.h"

#include "battle/actors/pickups/GameBufferItem.h"
#include "battle/actors/pickups/MonsterEggs.h"
#include "battle/actors/pickups/SkeletonActions.h"
#include "battle/actors/pickups/UAVLogic.h"
#include "engine/scene/Type.h"

namespace zefCommon {

void registerPickupTypes() {
    engine::registerType<GameBufferItem>("GameBufferItem");
    engine::registerType<UAVLogic>("UAVLogic");
    engine::registerType<MonsterEggs>("MonsterEggs");
    engine::registerType<SkeletonActions>("SkeletonActions");
}

}  // namespace zefCommon
