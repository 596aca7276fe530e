/*
 * Builds the default data and configuration paths from the environment, without creating anything
 * on disk.
 */
#include "app/Paths.h"

#include <cstdlib>

namespace app {
namespace {

// An unset, empty or relative variable is passed over; without HOME the result is relative, such
// as ./.config.
std::filesystem::path xdg(const char* variable, const char* fallbackBelowHome) {
    if (const char* v = std::getenv(variable); v && *v && std::filesystem::path(v).is_absolute()) return v;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / fallbackBelowHome;
}

}  // namespace

std::filesystem::path defaultDataFolder() { return xdg("XDG_DATA_HOME", ".local/share") / "kestrova"; }

std::filesystem::path defaultConfigFile() {
    return xdg("XDG_CONFIG_HOME", ".config") / "kestrova" / "kestrova.conf";
}

}  // namespace app
