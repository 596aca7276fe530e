#pragma once
// Small things every screen does: send a sound to the main camera, open a pop-up at the scene's root.

#include <string_view>

#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zefUI {

/// The main camera object (tagged "MainCamera"), where the app hub answers sound and camera messages.
engine::Object* mainCamera(engine::World& world);
/// "playClickSound" to the main camera.
void playClickSound(engine::World& world);
/// "playSoundError" to the main camera.
void playSoundError(engine::World& world);

/// Creates a pop-up from its resource at the scene's root and returns its component T, so the opener
/// can set its fields in the same frame, before its start runs; nullptr when it did not load.
template <class T>
T* openPopup(engine::World& world, std::string_view path) {
    engine::Object* made = engine::Resources::instantiate(world, path);
    if (!made) return nullptr;
    return made->getComponentInChildren<T>(true);
}

}  // namespace zefUI
