#pragma once
// Settings of the player's configuration that the game's own rules read: the promotion list, and the
// installed-app test it uses. The app calls this once the host is installed.

namespace zefCommon {

void applyHostSettings();

}  // namespace zefCommon
