/*
 * Registers the map's components with the engine under the names that prefabs use for them, so
 * each string must stay as the prefabs spell it, and then installs MapBlast.
 */
#include "battle/actors/map/MapTypes.h"

#include "battle/actors/map/CivilianLogic.h"
#include "battle/actors/map/FollowRole.h"
#include "battle/actors/map/MapBlast.h"
#include "battle/actors/map/MapParts.h"
#include "battle/actors/map/MapScript.h"
#include "engine/scene/Type.h"

namespace zefCommon {

void registerMapTypes() {
    engine::registerType<MapScript>("MapScript");
    engine::registerType<MapFloor>("MapFloor");
    engine::registerType<MapWall>("MapWall");
    engine::registerType<MapScatter>("MapScatter");
    engine::registerType<FollowRole>("FollowRole");
    engine::registerType<CivilianLogic>("CivilianLogic");
    MapBlast::install();
}

}  // namespace zefCommon
