#pragma once
// Registers the multiplayer front end's components by name.

namespace zefUI {
void registerMultiplayerTypes();
}
