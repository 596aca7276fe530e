#include "engine/EngineTypes.h"

#include "engine/light/LightCone.h"
#include "engine/physics/Physics.h"

namespace engine {

// Each module registers its own components; this is the one place that calls them all.
void registerEngineTypes() {
    registerPhysicsTypes();
    registerLightTypes();
}

}  // namespace engine
