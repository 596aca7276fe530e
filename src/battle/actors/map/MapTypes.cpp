#include "battle/actors/map/MapTypes.h"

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
    MapBlast::install();
}

}  // namespace zefCommon
