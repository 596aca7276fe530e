#pragma once
// Makes the app services' components known by name to prefabs and the driver.

namespace zefCommon {

void registerServiceTypes();

}  // namespace zefCommon
