// kestrova: the game in a window.

#include <CLI/CLI.hpp>

#include <chrono>

#include "app/Game.h"
#include "app/Paths.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
    CLI::App cli{"Kestrova: a top-down action shooter"};
    std::string dataDir;
    std::string configFile;
    std::string server;
    bool fullscreen = false;
    std::string scene;
    cli.add_option("--data-dir", dataDir, "Where saves and settings live (default: the XDG data folder)");
    cli.add_option("--config", configFile, "The configuration file (default: the XDG config folder)");
    cli.add_option("--server", server, "A room server for online play, HOST:PORT");
    cli.add_flag("--fullscreen", fullscreen, "Start in full screen");
    cli.add_option("--scene", scene, "Start at another scene than the logo (for looking at content)");
    cli.set_version_flag("--version", "kestrova 0.1.0");
    CLI11_PARSE(cli, argc, argv);

    app::GameOptions options;
    options.dataFolder = dataDir.empty() ? app::defaultDataFolder() : std::filesystem::path(dataDir);
    options.configFile = configFile.empty() ? app::defaultConfigFile() : std::filesystem::path(configFile);
    options.server = server;
    if (!scene.empty()) options.firstScene = scene;
    options.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

    app::Game game(options);
    std::string error;
    if (!game.start(error)) {
        engine::log::error("{}", error);
        return 1;
    }
    return game.runWindowed(fullscreen);
}
