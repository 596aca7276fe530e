#include "app/Game.h"

#include <chrono>
#include <exception>
#include <memory>
#include <thread>

#include "app/Components.h"
#include "app/StraightToBattle.h"
#include "core/config/WallClock.h"
#include "core/services/AppExit.h"
#include "core/services/HostSettings.h"
#include "core/services/MianCamera.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Rig.h"
#include "engine/storage/Config.h"
#include "engine/storage/Files.h"
#include "engine/storage/Http.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiFont.h"
#include "host/DesktopHost.h"
#include "host/HostClock.h"
#include "multiplayer/frontend/NetLink.h"
#include "multiplayer/match/MatchMessages.h"
#include "net/client/RoomClient.h"
#include "net/transport/EnetTransport.h"
#include "net/transport/MemoryTransport.h"
#include "net/views/NetSession.h"

namespace app {
namespace {

/// The game's window: its own title and size, full screen when asked.
engine::WindowOptions gameWindow(bool fullscreen) {
    engine::WindowOptions window;
    window.fullscreen = fullscreen;
    return window;
}

double systemSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

Game::Game(GameOptions options) : mOptions(std::move(options)) {}

Game::~Game() {
    closing();
    zefCommon::WallClock::setSource({});
    host::setClock({});
    zefCommon::AppExit::mQuit = {};
}

double Game::now() const {
    if (mOptions.scriptedStart)
        return *mOptions.scriptedStart + mClockOffset + (mWorld ? mWorld->clock().unscaledTime : 0.0);
    return systemSeconds();
}

bool Game::start(std::string& error) {
    registerAllTypes();
    engine::Random::seed(mOptions.seed);
    zefCommon::WallClock::setSource([this] { return now(); });
    host::setClock([this] { return now(); });
    zefCommon::AppExit::mQuit = [this] { quit(); };

    std::error_code ec;
    std::filesystem::create_directories(mOptions.dataFolder, ec);
    if (ec) {
        error = "cannot make the data folder " + mOptions.dataFolder.string() + ": " + ec.message();
        return false;
    }
    engine::files::setDataFolder(mOptions.dataFolder);
    engine::Settings::open(mOptions.dataFolder);
    engine::Config::current().load(mOptions.configFile);
    if (!mOptions.server.empty()) engine::Config::current().set("server", mOptions.server);

    const auto assets = engine::Resources::findDefaultRoot();
    if (!std::filesystem::is_directory(assets)) {
        error = "the game's assets are missing (looked in " + assets.string() + ")";
        return false;
    }
    engine::Resources::setRoot(assets);
    engine::RigLibrary::setSource([](std::string_view path) { return engine::Resources::loadText(path); });

    mWorld = std::make_unique<engine::World>();
    mWorld->makeCurrent();
    mInput = &mWorld->provide(std::make_unique<engine::Input>());
    mRenderer = &engine::Renderer::install(*mWorld);
    mRenderer->setAssetRoot(assets);
    engine::uifont::addFontFolder((assets / "fonts").string());
    engine::installPhysics(*mWorld);
    engine::Audio::install(*mWorld);
    engine::Http::install(*mWorld);
    engine::Resources::installSceneLoader(*mWorld);

    // The outside services: on the desktop, stand-ins that answer on this machine.
    mHost = std::make_unique<host::DesktopHost>(*mWorld);
    mHost->install();
    zefCommon::applyHostSettings();

    // Online play: a room server when one is named, else the same service inside the game.
    mRooms = std::make_unique<net::RoomClient>();
    if (engine::Config::current().get("server").empty()) mLocalRooms = std::make_unique<net::MemoryHub>();
    net::NetSession& session = net::NetSession::install(*mWorld, *mRooms);
    // Only the match's networked templates are made from a peer's creation, by the peers allowed to.
    session.setFactory([](engine::World& w, const std::string& prefab) -> engine::Object* {
        const std::string path = match::networkTemplatePath(prefab);
        return path.empty() ? nullptr : engine::Resources::instantiate(w, path);
    });
    session.setAdmission([](const net::ViewCreation& c, int master) {
        return match::creationAllowed(c.prefab, c.owner, master);
    });
    if (mLocalRooms) {
        // The service inside the game keeps time with the game's frames.
        mWorld->addSystem(engine::Phase::Input, "local rooms", [hub = mLocalRooms.get()](engine::World& w) {
            hub->advance(w.clock().unscaledDeltaTime);
            hub->pump();
        });
    }
    zefCommon::NetLink::install(
        *mWorld, *mRooms, [hub = mLocalRooms.get()]() -> std::unique_ptr<net::ClientTransport> {
            if (hub) return hub->connect();
            std::string host;
            std::uint16_t port = 0;
            if (!net::parseAddress(engine::Config::current().get("server"), host, port)) {
                engine::log::error("the room server setting is not HOST:PORT");
                return nullptr;
            }
            return net::makeEnetClient(host, port);
        });
    mWorld->addSystem(engine::Phase::EndOfFrame, "stored settings",
                      [](engine::World&) { engine::Settings::current().save(); });

    if (!mWorld->loadSceneNow(mOptions.firstScene)) {
        error = "the first scene, " + mOptions.firstScene + ", did not load";
        return false;
    }
    if (zefCommon::MianCamera::startUpLoadFailed()) {
        error = "the game's configuration tables did not load";
        return false;
    }
    if (!mOptions.battleMap.empty()) {
        engine::Object* map = startBattleOnMap(*mWorld, mOptions.battleMap, error);
        if (!map) return false;
        // Once the soldier is up, it starts on the map's start marker. (The world calls a copy of a
        // system, so the one-time flag lives outside it.)
        auto placed = std::make_shared<bool>(false);
        mWorld->addSystem(engine::Phase::EndOfFrame, "battle start",
                          [map = engine::Ref<engine::Object>(map), placed](engine::World&) {
                              if (*placed) return;
                              if (engine::Object* m = map.tryGet()) *placed = placeSoldierAtStart(*m);
                          });
    }
    // Phones send one resume notice once the app is up; the app hub's set-up waits for it.
    sendPauseNotice(false);
    return true;
}

void Game::sendPauseNotice(bool paused) { mWorld->notifyApplicationPause(paused); }

void Game::step() {
    mWorld->step();
    mInput->endStep();
}

void Game::background(double seconds) {
    sendPauseNotice(true);
    engine::Settings::current().save();
    if (mOptions.scriptedStart) mClockOffset += seconds;
    sendPauseNotice(false);
}

void Game::closing() {
    if (mClosed || !mWorld) return;
    mClosed = true;
    mWorld->notifyApplicationQuit();
    engine::Settings::current().save();
}

bool Game::startInWindow(engine::Platform& platform, bool fullscreen, std::string& error) {
    // SDL sets its parts up one at a time, so the sound device opens here, before the start's thread
    // runs; what the start asks of SDL from then on (surfaces, fonts, decoded sounds) may be asked from
    // any thread. The processor's features are worked out here too, as the device opens.
    const std::shared_ptr<void> sound = engine::Audio::openAhead();
    bool started = false;
    std::exception_ptr thrown;
    std::thread starter([&] {
        try {
            started = start(error);
            // The first scene's pages are read while the window is still opening.
            if (started) mRenderer->expectWindow();
        } catch (...) {
            thrown = std::current_exception();
        }
    });
    std::string windowError;
    const bool opened = platform.open(gameWindow(fullscreen), &windowError);
    starter.join();
    if (thrown) std::rethrow_exception(thrown);
    if (!started) return false;
    if (!opened) {
        error = "cannot open a window: " + windowError;
        return false;
    }
    mRenderer->attachWindow(platform);
    return true;
}

int Game::runWindowed(bool fullscreen) {
    engine::Platform platform;
    std::string error;
    mRenderer->expectWindow();
    if (!platform.open(gameWindow(fullscreen), &error)) {
        engine::log::error("cannot open a window: {}", error);
        return 1;
    }
    mRenderer->attachWindow(platform);
    return run(platform);
}

int Game::run(engine::Platform& platform) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    double owed = 0;
    bool paused = false;
    while (!mQuit) {
        for (engine::AppEvent e : platform.pump(*mInput)) {
            switch (e) {
                case engine::AppEvent::Quit:
                case engine::AppEvent::WindowClosed:
                    mQuit = true;
                    break;
                case engine::AppEvent::Minimised:
                    if (!paused) sendPauseNotice(paused = true);
                    break;
                case engine::AppEvent::Restored:
                    if (paused) sendPauseNotice(paused = false);
                    break;
                default:
                    break;
            }
        }
        const auto t = clock::now();
        owed += std::chrono::duration<double>(t - last).count();
        last = t;
        if (owed > 0.25) owed = 0.25;  // after a stall, catch up a little, not all of it
        while (owed >= engine::Clock::kStep && !mQuit) {
            step();
            owed -= engine::Clock::kStep;
        }
        if (!paused)
            mRenderer->drawFrame();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    closing();
    mRenderer->detachWindow();
    return 0;
}

}  // namespace app
