#pragma once

namespace engine {

/// Makes every engine component known by name to prefabs and the driver.
void registerEngineTypes();

}  // namespace engine
