/*
 * Registers the component with the world's UiSystem on waking and on enabling.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void EventSystem::awake() { UiSystem::of(world()).add(*this); }
void EventSystem::onEnable() { UiSystem::of(world()).add(*this); }

}  // namespace engine
