// kestrova: the game in a window.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/Game.h"
#include "app/Paths.h"
#include "battle/actors/map/LoadMapData.h"
#include "core/config/Global.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace {

// A picture of the map in the world: the whole outline, or the view asked for.
bool shotOfMap(app::Game& game, const std::string& file, const std::vector<float>& view) {
    // Needs the map outline in the globals, so the map must have been read before this is called.
    game.step();  // first runs: scattered dressing takes its places
    engine::Camera* camera = engine::Camera::main(game.world());
    if (!camera) return false;
    float x = (zefCommon::Global::mMapMinX + zefCommon::Global::mMapMaxX) / 2;
    float y = (zefCommon::Global::mMapMinY + zefCommon::Global::mMapMaxY) / 2;
    const float w = zefCommon::Global::mMapMaxX - zefCommon::Global::mMapMinX;
    const float h = zefCommon::Global::mMapMaxY - zefCommon::Global::mMapMinY;
    // The size is half the view's height, chosen so the outline fits a 16:9 picture with 6% to
    // spare. A map 40 wide and 10 high needs 5 for its height but 20 * 9 / 16 = 11.25 for its
    // width, so the size becomes 11.925.
    float size = std::max(h / 2, w / 2 * 9 / 16) * 1.06f;
    // The view is either empty, which keeps the whole outline, or has the three numbers the option
    // demands.
    if (view.size() == 3) {
        x = view[0];
        y = view[1];
        size = view[2];
    }
    camera->transform().setPosition({x, y, -10});
    camera->setOrthographicSize(size);
    // Hides the interface so that it does not cover the map in the picture.
    if (engine::Object* help = game.world().find("Canvas")) help->setActive(false);
    std::string error;
    if (!game.renderer().shot(file, &error)) {
        engine::log::error("cannot save {}: {}", file, error);
        return false;
    }
    return true;
}

}  // namespace

// Plays the game in a window, or, with a map to edit, starts without one and then writes the
// waypoints, saves a picture or opens the editor. The exit code is 0 on success.
int main(int argc, char** argv) {
    CLI::App cli{"Kestrova: a top-down action shooter"};
    std::string dataDir;
    std::string configFile;
    std::string server;
    bool fullscreen = false;
    std::string scene;
    std::string battle;
    std::string editMap;
    bool generate = false;
    std::string assetsOut;
    std::string shotFile;
    std::vector<float> view;
    cli.add_option("--data-dir", dataDir, "Where saves and settings live (default: the XDG data folder)");
    cli.add_option("--config", configFile, "The configuration file (default: the XDG config folder)");
    cli.add_option("--server", server, "A room server for online play, HOST:PORT");
    cli.add_flag("--fullscreen", fullscreen, "Start in full screen");
    cli.add_option("--scene", scene, "Start at another scene than the logo (for looking at content)");
    cli.add_option("--battle", battle, "Go straight into a battle on a map (a name under Prefabs)");
    cli.add_option("--edit-waypoints", editMap, "Edit the waypoints of a map (a name under Prefabs/maps)");
    cli.add_flag("--generate", generate,
                 "With --edit-waypoints: write the map's waypoint file by the linking rule, no window");
    cli.add_option("--into", assetsOut,
                   "With --edit-waypoints: the assets folder to write (default: the game's own)");
    cli.add_option("--shot", shotFile, "With --edit-waypoints: save a picture of the map (PNG), no window");
    cli.add_option("--view", view, "With --shot: the view's centre and half-height, X Y SIZE")->expected(3);
    cli.set_version_flag("--version", "kestrova 0.1.0");
    // This macro returns from main itself on a bad option, and also after printing the help or the
    // version.
    CLI11_PARSE(cli, argc, argv);

    app::GameOptions options;
    options.dataFolder = dataDir.empty() ? app::defaultDataFolder() : std::filesystem::path(dataDir);
    options.configFile = configFile.empty() ? app::defaultConfigFile() : std::filesystem::path(configFile);
    options.server = server;
    if (!scene.empty()) options.firstScene = scene;
    options.battleMap = battle;
    // The seed comes from a running clock, so it differs from one start to the next.
    options.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

    // Set after the scene option was applied, so editing wins when both are given.
    if (!editMap.empty()) options.firstScene = "WaypointEditor";

    app::Game game(options);
    std::string error;
    if (editMap.empty()) {
        // Declared after the game and so destroyed before it; run() detaches the renderer from the
        // window before it returns.
        engine::Platform platform;
        if (!game.startInWindow(platform, fullscreen, error)) {
            engine::log::error("{}", error);
            return 1;
        }
        return game.run(platform);
    }
    // Editing waypoints starts without a window: it may only write a file or a picture.
    if (!game.start(error)) {
        engine::log::error("{}", error);
        return 1;
    }
    // The default folder is known only once start() has set the assets root, so this cannot move
    // above it.
    const std::filesystem::path into =
        assetsOut.empty() ? engine::Resources::root() : std::filesystem::path(assetsOut);
    using zefCommon::WaypointMode;
    // Generating wins over a picture when both are asked for, and then no picture is saved.
    const WaypointMode mode = generate            ? WaypointMode::Generate
                              : !shotFile.empty() ? WaypointMode::View
                                                  : WaypointMode::Edit;
    const int code = zefCommon::editWaypoints(game.world(), editMap, into, mode);
    // A failure ends here in every mode, and generating has nothing left to do once its work is
    // done.
    if (code != 0 || generate) return code;
    if (!shotFile.empty()) return shotOfMap(game, shotFile, view) ? 0 : 1;
    // Only editing gets this far; the game is already started, so just the window is still to be
    // opened.
    return game.runWindowed(fullscreen);
}
