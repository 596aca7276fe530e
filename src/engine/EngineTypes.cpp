#include "engine/EngineTypes.h"

namespace engine {

// Each module registers its own components; this is the one place that calls them all.
void registerEngineTypes() {}

}  // namespace engine
