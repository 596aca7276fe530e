#include "battle/actors/map/MapTypes.h"

#include "battle/actors/map/MapScript.h"
#include "engine/scene/Type.h"

namespace zefCommon {

void registerMapTypes() {
    engine::registerType<MapScript>("MapScript");
}

}  // namespace zefCommon
