#pragma once
// The running game: one world with every engine service, the player's folders and settings, the clock
// and the random source, and the first scene. The window's main() and the scripted player both drive
// one of these; the scripted player simply has no window and no waiting.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Input;
class Platform;
class Renderer;
class World;
}  // namespace engine

namespace net {
class RoomClient;
class MemoryHub;
}  // namespace net

namespace host {
class DesktopHost;
}  // namespace host

namespace app {

struct GameOptions {
    std::filesystem::path dataFolder;  // saves and stored settings
    std::filesystem::path configFile;  // the player's configuration; missing is fine
    std::string server;                // HOST:PORT of a room server; empty plays online in-process
    std::uint64_t seed = 0;
    /// A scripted run's start time (seconds since 1970); its clock then moves with the game's steps.
    std::optional<double> scriptedStart;
    std::string firstScene = "Logo";
    /// A map (below "Prefabs/") to go straight into a battle on, past the menus; empty for none.
    std::string battleMap;
};

class Game {
public:
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Opens the folders and settings, installs the services and loads the first scene.
    bool start(std::string& error);
    /// One logic step of 20 ms; input for it is fed beforehand.
    void step();
    /// The app went away for `seconds` (the scripted player's `background`).
    void background(double seconds);
    /// `start` on a thread of its own beside the opening of the game's window on `platform`, which takes
    /// far longer and needs nothing of it; the window is attached once both are done. False, with
    /// `error`, if either failed.
    bool startInWindow(engine::Platform& platform, bool fullscreen, std::string& error);
    /// Plays in the window in real time until the player quits; the exit code.
    int run(engine::Platform& platform);
    /// Opens a window for the started game and plays in it.
    int runWindowed(bool fullscreen);
    void quit() { mQuit = true; }
    bool quitting() const { return mQuit; }

    engine::World& world() { return *mWorld; }
    engine::Input& input() { return *mInput; }
    engine::Renderer& renderer() { return *mRenderer; }
    net::RoomClient& rooms() { return *mRooms; }
    /// Seconds since 1970 as the game sees them.
    double now() const;

private:
    void sendPauseNotice(bool paused);
    void closing();

    GameOptions mOptions;
    std::unique_ptr<host::DesktopHost> mHost;  // outlives the world, whose sheets answer through it
    std::unique_ptr<engine::World> mWorld;
    engine::Input* mInput = nullptr;
    engine::Renderer* mRenderer = nullptr;
    std::unique_ptr<net::MemoryHub> mLocalRooms;
    std::unique_ptr<net::RoomClient> mRooms;
    double mClockOffset = 0;  // background time of a scripted run
    bool mQuit = false;
    bool mClosed = false;
};

}  // namespace app
