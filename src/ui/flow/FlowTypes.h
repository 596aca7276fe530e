#pragma once
// The mission flow's components, registered by name: loading, settlement, pause and revive.

namespace zefUI {
void registerFlowTypes();
}
