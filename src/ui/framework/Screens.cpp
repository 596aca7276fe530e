/*
 * Finds the main camera by its tag and passes it sound messages; with no tagged camera, the sound
 * is silently skipped.
 */
#include "ui/framework/Screens.h"

namespace zefUI {

engine::Object* mainCamera(engine::World& world) { return world.findWithTag("MainCamera"); }

void playClickSound(engine::World& world) {
    if (engine::Object* camera = mainCamera(world)) camera->sendMessage("playClickSound");
}

void playSoundError(engine::World& world) {
    if (engine::Object* camera = mainCamera(world)) camera->sendMessage("playSoundError");
}

}  // namespace zefUI
