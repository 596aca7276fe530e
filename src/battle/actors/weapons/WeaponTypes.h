#pragma once
// Makes the weapon and pick-up components known to prefabs by name.

namespace zefCommon {

void registerWeaponTypes();

}  // namespace zefCommon
