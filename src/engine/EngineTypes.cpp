#include "engine/EngineTypes.h"

#include "engine/audio/Audio.h"

namespace engine {

// Each module registers its own components; this is the one place that calls them all.
void registerEngineTypes() { registerAudioTypes(); }

}  // namespace engine
