#pragma once

namespace net {

/// Makes the networked-view components known by name to prefabs.
void registerNetTypes();

}  // namespace net
