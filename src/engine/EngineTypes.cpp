#include "engine/EngineTypes.h"

#include "engine/ui/UiTypes.h"

namespace engine {

// Each module registers its own components; this is the one place that calls them all.
void registerEngineTypes() { registerUiTypes(); }

}  // namespace engine
