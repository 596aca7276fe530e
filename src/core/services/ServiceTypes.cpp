/*
 * Registers the camera hub and exit components under fixed names, which must match the names used
 * to look them up.
 */
#include "core/services/ServiceTypes.h"

#include "core/config/CoreStatics.h"
#include "core/services/MianCamera.h"
#include "core/services/exitGame.h"
#include "engine/scene/Type.h"

namespace zefCommon {

void registerServiceTypes() {
    engine::registerType<MianCamera>("MianCamera");
    engine::registerType<exitGame>("exitGame");
    registerCoreStatics();
}

}  // namespace zefCommon
