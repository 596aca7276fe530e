#pragma once

namespace app {

/// Makes every component of the engine and the game known by name: the list of all components.
void registerAllTypes();

}  // namespace app
