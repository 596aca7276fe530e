#include "engine/EngineTypes.h"

#include "engine/audio/Audio.h"
#include "engine/light/LightCone.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// Each module registers its own components; this is the one place that calls them all.
void registerEngineTypes() {
    registerRenderTypes();
    registerAudioTypes();
    registerPhysicsTypes();
    registerLightTypes();
    registerSkeletonTypes();
    registerUiTypes();
}

}  // namespace engine
