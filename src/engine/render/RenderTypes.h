#pragma once

namespace engine {

/// Makes the drawing components (Camera, Sprite, WorldText, Trail, Particles) known by name.
void registerRenderTypes();

}  // namespace engine
