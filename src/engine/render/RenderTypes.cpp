/*
 * Registers five component classes under fixed strings; changing a string changes the name its
 * type is known by, whatever the class is called.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/render/WorldText.h"

namespace engine {

void registerRenderTypes() {
    registerType<Camera>("Camera");
    registerType<Sprite>("Sprite");
    registerType<WorldText>("WorldText");
    registerType<Trail>("Trail");
    registerType<Particles>("Particles");
}

}  // namespace engine
