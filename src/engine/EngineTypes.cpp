#include "engine/EngineTypes.h"

#include "engine/skeleton/Skeleton.h"

namespace engine {

// Each module registers its own components; this is the one place that calls them all.
void registerEngineTypes() {
    registerSkeletonTypes();  // Skeleton, SkeletonGraphic
}

}  // namespace engine
