#pragma once

namespace zefCommon {

/// Makes the enemy's components known by name to prefabs.
void registerEnemyTypes();

}  // namespace zefCommon
