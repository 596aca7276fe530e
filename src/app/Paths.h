#pragma once
// Where the player's things live: saves and stored settings in the XDG data folder, the configuration
// file in the XDG config folder.

#include <filesystem>

namespace app {

/// $XDG_DATA_HOME/kestrova, or ~/.local/share/kestrova.
std::filesystem::path defaultDataFolder();
/// $XDG_CONFIG_HOME/kestrova/kestrova.conf, or ~/.config/kestrova/kestrova.conf.
std::filesystem::path defaultConfigFile();

}  // namespace app
