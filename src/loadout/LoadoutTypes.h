#pragma once
// The loadout screens' components, registered by name for scenes and prefabs.

namespace zefUI {
void registerLoadoutTypes();
}
