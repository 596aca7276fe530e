#pragma once
// The front-end screens' components, registered by name for scenes and prefabs.

namespace zefUI {
void registerFrontendTypes();
}
