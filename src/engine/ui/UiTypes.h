#pragma once

namespace engine {

/// Makes the UI's components known by name to prefabs and the driver.
void registerUiTypes();

}  // namespace engine
