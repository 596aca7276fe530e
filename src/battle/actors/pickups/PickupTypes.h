#pragma once
// Makes the battle buffs, the support drone and the spawner eggs known by name.

namespace zefCommon {
void registerPickupTypes();
}
