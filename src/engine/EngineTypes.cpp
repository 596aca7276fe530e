#include "engine/EngineTypes.h"

#include "engine/audio/Audio.h"
#include "engine/render/RenderTypes.h"

namespace engine {

// Each module registers its own components; this is the one place that calls them all.
void registerEngineTypes() {
    registerRenderTypes();
    registerAudioTypes();
}

}  // namespace engine
