#pragma once

namespace zefCommon {

/// Makes the map root and the map-building components known by name to prefabs.
void registerMapTypes();

}  // namespace zefCommon
