// game_bench: the whole game, measured. It plays through the scripted player's commands, with or
// without a window, and times every logic step (and, with a window, every drawn frame).
//
//   game_bench first-picture [--runs N] [--mission KEY] [--seconds S]
//       a bare SDL window with the game's renderer against the game, each started afresh N times in
//       turn: the time from start to the first picture shown, and the peak memory (the game's after
//       S seconds of mission KEY). Needs a display (Xvfb).
//   game_bench menus
//       how long each menu view takes from being asked for to being drawn on screen, asked for from the
//       hub once it has stood half a second, as a tap would, and what a frame of it costs once it has
//       stood a second; the dialogs a view opens are closed before the next is asked for. Needs a display.
//   game_bench missions [--seconds S]
//       every mission of the level table that has a map, played by the autopilot without a window:
//       game time against the time its steps took, and the files read during the fight's frames.
//   game_bench frames KEY|arena [--seconds S]
//       a mission (or a practice match in the arena) in a 1280 x 720 window, played by the autopilot:
//       frames a second, the slowest frames, and the files read during them. Needs a display.

#include <SDL.h>
#include <CLI/CLI.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BattleCommands.h"
#include "Driver.h"
#include "MatchCommands.h"
#include "MenuCommands.h"
#include "ProvingCommands.h"
#include "app/Game.h"
#include "core/config/GameLoder.h"
#include "core/config/Global.h"
#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/storage/ReadCount.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "ui/framework/UIManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

/// This thread's processor time, which other work on the machine does not stretch.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// A path as the report shows it: below the assets folder, or the file name alone.
std::string shortPath(std::string_view path) {
    const std::string root = engine::Resources::root().string() + "/";
    if (path.substr(0, root.size()) == root) return std::string(path.substr(root.size()));
    return fs::path(path).filename().string();
}

/// The files a stretch of frames read, on one line.
std::string listed(const std::map<std::string, int>& files) {
    std::string out;
    for (const auto& [path, times] : files)
        out += (out.empty() ? "" : ", ") + path + (times > 1 ? " x" + std::to_string(times) : "");
    return out;
}

/// What a stretch of frames cost.
struct Section {
    int frames = 0;
    double stepMs = 0;  // the frames' own time (logic, and drawing with a window)
    double cpuMs = 0;   // the processor time of the same
    double wallMs = 0;  // everything, the autopilot's thinking between frames too
    double meanMs = 0, p99Ms = 0, maxMs = 0;
    int slowFrames = 0;  // frames over 20 ms
    std::uint64_t reads = 0;
    int framesThatRead = 0;
    std::map<std::string, int> filesRead;  // path below the assets or data folder: times
    long objects = 0;

    double gameSeconds() const { return frames * engine::Clock::kStep; }
    /// Game time over the frames' own time, by the clock and by the processor.
    double speed() const { return stepMs > 0 ? gameSeconds() * 1000 / stepMs : 0; }
    double cpuSpeed() const { return cpuMs > 0 ? gameSeconds() * 1000 / cpuMs : 0; }
};

/// The game as the scripted player sees it; with a window each step is also drawn and shown.
class BenchHost : public drive::Host {
public:
    BenchHost(app::Game& game, engine::Platform* window) : mGame(game), mWindow(window) {}

    engine::World& world() override { return mGame.world(); }
    engine::Input& input() override { return mGame.input(); }
    void step() override {
        const auto t0 = Clock::now();
        const double cpu0 = threadCpuMs();
        const std::uint64_t reads = engine::files::readCount();
        engine::files::watchReads([this](std::string_view path) { ++mFilesRead[shortPath(path)]; });
        if (mWindow) mWindow->pump(mGame.input());
        mGame.step();
        if (mWindow) mGame.renderer().drawFrame();
        mFrameMs.push_back(msSince(t0));
        mCpuMs += threadCpuMs() - cpu0;
        engine::files::watchReads({});
        const std::uint64_t read = engine::files::readCount() - reads;
        mReads += read;
        mFramesThatRead += read > 0;
    }
    engine::Object* pressTarget(engine::Vec2 point) override { return drive::uiPressTarget(world(), point); }
    std::optional<engine::Vec2> screenPoint(engine::Object& o) override {
        return drive::screenPointOf(world(), o);
    }
    bool shot(const std::string& file, std::string& error) override {
        return mGame.renderer().shot(file, &error);
    }
    std::string stats() override { return {}; }
    void background(float seconds) override { mGame.background(seconds); }
    void quit() override { mGame.quit(); }
    bool quitting() const override { return mGame.quitting(); }

    void begin() {
        mFrameMs.clear();
        mCpuMs = 0;
        mFilesRead.clear();
        mReads = 0;
        mFramesThatRead = 0;
        mBegan = Clock::now();
    }
    Section end() {
        Section s;
        s.wallMs = msSince(mBegan);
        s.frames = static_cast<int>(mFrameMs.size());
        for (double ms : mFrameMs) {
            s.stepMs += ms;
            s.slowFrames += ms > engine::Clock::kStep * 1000;
        }
        std::vector<double> sorted = mFrameMs;
        std::sort(sorted.begin(), sorted.end());
        if (!sorted.empty()) {
            s.meanMs = s.stepMs / static_cast<double>(sorted.size());
            s.p99Ms = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
            s.maxMs = sorted.back();
        }
        s.cpuMs = mCpuMs;
        s.reads = mReads;
        s.framesThatRead = mFramesThatRead;
        s.filesRead = mFilesRead;
        std::function<long(const engine::Object&)> count = [&](const engine::Object& o) {
            long n = 1;
            for (const auto& c : o.children()) n += count(*c);
            return n;
        };
        for (const auto& r : world().roots()) s.objects += count(*r);
        return s;
    }

private:
    app::Game& mGame;
    engine::Platform* mWindow;
    std::vector<double> mFrameMs;
    double mCpuMs = 0;
    std::uint64_t mReads = 0;
    int mFramesThatRead = 0;
    std::map<std::string, int> mFilesRead;
    Clock::time_point mBegan{};
};

/// A started game on an empty data folder of its own, with the scripted player's commands.
class Session {
public:
    explicit Session(bool windowed) {
        char pattern[] = "/tmp/kestrova-bench-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary data folder");
        mData = pattern;
        app::GameOptions options;
        options.dataFolder = mData;
        options.configFile = mData / "kestrova.conf";
        options.seed = 1;
        mGame = std::make_unique<app::Game>(options);
        std::string error;
        const auto t0 = Clock::now();
        // As in the game's main(): with a window, the game starts beside its opening.
        if (windowed ? !mGame->startInWindow(mWindow, false, error) : !mGame->start(error))
            throw std::runtime_error(error);
        startMs = msSince(t0);
        mHost = std::make_unique<BenchHost>(*mGame, windowed ? &mWindow : nullptr);
        mDriver = std::make_unique<drive::Driver>(*mHost, mOut);
        drive::addMenuCommands(*mDriver);
        drive::addBattleCommands(*mDriver);
        drive::addMatchCommands(*mDriver);
        drive::addProvingCommands(*mDriver);
    }
    ~Session() {
        mDriver.reset();
        mHost.reset();
        if (mGame && mGame->renderer().hasWindow()) mGame->renderer().detachWindow();
        mGame.reset();
        std::error_code ec;
        fs::remove_all(mData, ec);
    }

    /// Runs a script; throws with the failing line.
    void play(const std::string& script) {
        auto parsed = drive::parseScript(script);
        if (!parsed.error.empty()) throw std::runtime_error(parsed.error);
        if (auto failure = mDriver->run(parsed.commands)) throw std::runtime_error(*failure);
    }
    /// Runs a script and measures its frames.
    Section measure(const std::string& script) {
        mHost->begin();
        play(script);
        return mHost->end();
    }
    app::Game& game() { return *mGame; }
    double startMs = 0;  // the game's start, beside its window's opening if it has one
    engine::Platform& window() { return mWindow; }

private:
    fs::path mData;
    std::ostringstream mOut;
    std::unique_ptr<app::Game> mGame;
    engine::Platform mWindow;
    std::unique_ptr<BenchHost> mHost;
    std::unique_ptr<drive::Driver> mDriver;
};

constexpr int kTrainingKey = 100000;

/// Into mission KEY as a player who has just reached it; the training as a new player.
std::string missionScript(int key) {
    const std::string profile = key == kTrainingKey ? "" : "profile " + std::to_string(key) + "\n";
    return profile + "mission " + std::to_string(key) + "\nuntil scene == GameScene within 30\n";
}

/// The missions of the level table whose maps exist, in key order.
std::vector<std::pair<int, std::string>> playableMissions() {
    using zefCommon::Global;
    if (Global::mWeapons.empty() && !zefCommon::GameLoder::initData())
        throw std::runtime_error("the game data did not load");
    std::vector<std::pair<int, std::string>> found;
    for (const auto& [key, level] : Global::mLevelData)
        if (!level.mPrefab.empty() && engine::Resources::exists(level.mPrefab, {".xml"}))
            found.emplace_back(key, level.mPrefab);
    return found;
}

// ---- missions ------------------------------------------------------------------------------------

int missions(float seconds) {
    Session session(false);
    std::printf("%-8s %-24s %7s %7s %7s %8s %8s %8s %8s %6s\n", "mission", "map", "game_s", "speed", "cpu_x",
                "mean_ms", "p99_ms", "max_ms", "objects", "reads");
    double slowest = 1e9;
    int slowestKey = -1;
    for (const auto& [key, prefab] : playableMissions()) {
        session.play(missionScript(key));
        const Section s = session.measure("autoplay " + std::to_string(seconds) + "\n");
        std::printf("%-8d %-24s %7.1f %6.0fx %6.0fx %8.3f %8.3f %8.2f %8ld %6llu\n", key, prefab.c_str() + 8,
                    s.gameSeconds(), s.speed(), s.cpuSpeed(), s.meanMs, s.p99Ms, s.maxMs, s.objects,
                    static_cast<unsigned long long>(s.reads));
        if (!s.filesRead.empty()) std::printf("         read: %s\n", listed(s.filesRead).c_str());
        std::fflush(stdout);
        if (s.speed() < slowest) {
            slowest = s.speed();
            slowestKey = key;
        }
        session.play("wait 1\n");
    }
    std::printf("slowest by the clock: mission %d at %.0f x real time\n", slowestKey, slowest);
    return 0;
}

// ---- frames --------------------------------------------------------------------------------------

int frames(const std::string& what, float seconds) {
    Session session(true);
    if (what == "arena") {
        session.play("practice\n");
    } else {
        session.play(missionScript(std::stoi(what)));
    }
    session.play("wait 1\n");  // the first frames of a battle upload its pictures
    std::string play = "autoplay " + std::to_string(seconds) + "\n";
    if (what == "arena") {
        // The autopilot plays missions only: the person runs about and fires while the seven computer
        // players fight.
        play.clear();
        const char* legs[] = {"0.7 0.7", "-0.7 0.2", "0.1 -0.8", "0.8 -0.3"};
        for (int leg = 0; leg * 4 < static_cast<int>(seconds); ++leg)
            play += std::string("stick move ") + legs[leg % 4] + "\nstick fire " + legs[(leg + 1) % 4] +
                    "\nwait 4\n";
        play += "stick move up\nstick fire up\n";
    }
    const Section s = session.measure(play);
    std::printf(
        "%s: %d frames at 1280 x 720, %.1f frames a second (%.2f ms mean, %.2f ms at p99, %.2f ms at "
        "worst), %d frames over 20 ms, %llu files read in %d frames\n",
        what.c_str(), s.frames, s.meanMs > 0 ? 1000 / s.meanMs : 0, s.meanMs, s.p99Ms, s.maxMs, s.slowFrames,
        static_cast<unsigned long long>(s.reads), s.framesThatRead);
    if (!s.filesRead.empty()) std::printf("read: %s\n", listed(s.filesRead).c_str());
    return 0;
}

// ---- menus ---------------------------------------------------------------------------------------

/// Closes the dialogs a view put up over itself (gift offers, the name dialog), as a player closes them
/// before leaving it: `kept` are the roots that stood before the view was asked for. Left open, every
/// view's offer stays stacked under the next view, each a full-screen shade and a large picture for the
/// software GL to fill again every frame.
void closeDialogsOpenedSince(engine::World& world, const std::vector<engine::Ref<engine::Object>>& kept) {
    const engine::Object* view = nullptr;
    if (auto* switcher = zefUI::UIManager::find(world)) view = switcher->viewObject();
    std::set<const engine::Object*> stood;
    for (const auto& ref : kept)
        if (const engine::Object* o = ref.tryGet()) stood.insert(o);
    std::vector<engine::Object*> dialogs;
    for (const auto& root : world.roots()) {
        if (root.get() == view || stood.count(root.get()) || root->destroyed()) continue;
        bool canvas = root->getComponent<engine::Canvas>() != nullptr;
        for (const auto& child : root->children()) canvas = canvas || child->getComponent<engine::Canvas>();
        if (canvas) dialogs.push_back(root.get());
    }
    for (engine::Object* dialog : dialogs) world.destroy(dialog);
}

int menus() {
    Session session(true);
    session.play("profile 2\nview 0\nwait 0.5\n");
    std::printf("%-5s %-36s %9s %9s %9s %9s %6s\n", "view", "prefab", "first_ms", "again_ms", "frame_ms",
                "cpu_ms", "draws");
    double worst = 0, worstFrame = 0;
    engine::World& world = session.game().world();
    for (int id = 0; id <= zefCommon::ui_view_mutiEquip; ++id) {
        const std::string prefab = zefUI::UIManager::viewResource(static_cast<zefCommon::ui_view>(id));
        if (prefab.empty() || id == zefCommon::ui_view_startcinema) continue;
        double ms[2] = {0, 0};
        std::string firstRead;
        Section standing;
        int drawCalls = 0;
        for (double& m : ms) {
            std::vector<engine::Ref<engine::Object>> hub;
            for (const auto& root : world.roots()) hub.emplace_back(root.get());
            const Section s = session.measure("view " + std::to_string(id) + "\n");
            m = s.wallMs;
            if (&m == ms) {
                firstRead = listed(s.filesRead);
            } else {
                // The second visit stands a second, its pages in: what a frame of it costs to draw.
                session.play("wait 0.5\n");
                standing = session.measure("wait 1\n");
                drawCalls = session.game().renderer().stats().drawCalls;
            }
            closeDialogsOpenedSince(world, hub);
            session.play("view 0\nwait 0.5\n");
        }
        worst = std::max({worst, ms[0], ms[1]});
        worstFrame = std::max(worstFrame, standing.meanMs);
        std::printf("%-5d %-36s %9.1f %9.1f %9.1f %9.1f %6d\n", id, prefab.c_str() + 8, ms[0], ms[1],
                    standing.meanMs, standing.cpuMs / std::max(1, standing.frames), drawCalls);
        if (!firstRead.empty()) std::printf("      first read: %s\n", firstRead.c_str());
        std::fflush(stdout);
    }
    std::printf("slowest view: %.1f ms; slowest standing frame: %.1f ms\n", worst, worstFrame);
    return 0;
}

// ---- first picture -------------------------------------------------------------------------------

/// The bare window: the game's window flags and renderer, a cleared picture shown.
int bareChild(int signalFd) {
    const auto t0 = Clock::now();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Kestrova", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                          720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 20, 24, 30, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const char done = 'b';
    if (write(signalFd, &done, 1) != 1) return 1;
    std::fprintf(stderr, "bare window: %.1f ms in main\n", msSince(t0));
    for (int i = 0; i < 50; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::fprintf(stderr, "bare window renderer: %s\n", info.name);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

/// The game as its own main() starts it, then a mission with every frame drawn.
int gameChild(int signalFd, int mission, float seconds) {
    Session session(true);  // the game starts, then its window opens, as in the game's main()
    const auto t0 = Clock::now();
    session.window().pump(session.game().input());
    session.game().renderer().drawFrame();
    const double drawMs = msSince(t0);
    const char done = 'g';
    if (write(signalFd, &done, 1) != 1) return 1;
    const auto t1 = Clock::now();
    session.game().renderer().drawFrame();
    std::fprintf(stderr, "game: start and window %.1f ms, first frame %.1f ms, second %.1f ms\n",
                 session.startMs, drawMs, msSince(t1));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(session.window().sdlRenderer(), &info);
    std::fprintf(stderr, "game renderer: %s\n", info.name);
    session.play(missionScript(mission) + "autoplay " + std::to_string(seconds) + "\n");
    return 0;
}

struct ChildRun {
    double firstPictureMs = 0;
    long peakKb = 0;
    bool ok = false;
};

ChildRun runChild(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::vector<std::string> all = {"/proc/self/exe"};
    all.insert(all.end(), args.begin(), args.end());
    all.push_back("--signal-fd");
    all.push_back(std::to_string(fds[1]));
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    close(fds[1]);
    ChildRun run;
    char c = 0;
    if (read(fds[0], &c, 1) == 1) run.firstPictureMs = msSince(t0);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakKb = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.firstPictureMs > 0;
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int firstPicture(int runs, int mission, float seconds) {
    std::vector<double> bare, game;
    long bareKb = 0, gameKb = 0;
    for (int i = 0; i < runs; ++i) {
        const ChildRun b = runChild({"first-picture-child", "bare"});
        const ChildRun g = runChild({"first-picture-child", "game", "--mission", std::to_string(mission),
                                     "--seconds", std::to_string(seconds)});
        if (!b.ok || !g.ok) {
            std::fprintf(stderr, "a run failed (bare %d, game %d)\n", b.ok, g.ok);
            return 1;
        }
        bare.push_back(b.firstPictureMs);
        game.push_back(g.firstPictureMs);
        bareKb = std::max(bareKb, b.peakKb);
        gameKb = std::max(gameKb, g.peakKb);
        std::printf("run %d: bare window %.1f ms, %.1f MiB; game %.1f ms, %.1f MiB\n", i + 1,
                    b.firstPictureMs, b.peakKb / 1024.0, g.firstPictureMs, g.peakKb / 1024.0);
        std::fflush(stdout);
    }
    const double mb = median(bare), mg = median(game);
    std::printf(
        "first picture, median of %d: bare window %.1f ms, game %.1f ms (%.2f x)\n"
        "peak memory: bare window %.1f MiB, game in mission %d %.1f MiB (%.1f MiB above)\n",
        runs, mb, mg, mb > 0 ? mg / mb : 0, bareKb / 1024.0, mission, gameKb / 1024.0,
        (gameKb - bareKb) / 1024.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    CLI::App cli{"game_bench: the whole game, measured"};
    cli.require_subcommand(1);
    int runs = 5, mission = 0, signalFd = -1;
    float seconds = 60;
    std::string what, childKind;

    auto* picture = cli.add_subcommand("first-picture", "A bare SDL window against the game, started afresh");
    picture->add_option("--runs", runs, "Starts of each");
    picture->add_option("--mission", mission, "The mission whose peak memory counts");
    picture->add_option("--seconds", seconds, "Seconds of the mission to play");
    auto* child = cli.add_subcommand("first-picture-child", "")->group("");
    child->add_option("kind", childKind)->required();
    child->add_option("--mission", mission);
    child->add_option("--seconds", seconds);
    child->add_option("--signal-fd", signalFd)->required();
    auto* menuCmd = cli.add_subcommand("menus", "Each menu view's time to load and show");
    auto* missionCmd = cli.add_subcommand("missions", "Every mission with a map, without a window");
    missionCmd->add_option("--seconds", seconds, "Game seconds of each mission at most");
    auto* frameCmd = cli.add_subcommand("frames", "A mission or the arena in a window");
    frameCmd->add_option("what", what, "A mission key, or arena")->required();
    frameCmd->add_option("--seconds", seconds, "Game seconds to play");
    CLI11_PARSE(cli, argc, argv);

    try {
        if (*picture) return firstPicture(runs, mission, seconds);
        if (*child) return childKind == "bare" ? bareChild(signalFd) : gameChild(signalFd, mission, seconds);
        if (*menuCmd) return menus();
        if (*missionCmd) return missions(seconds);
        if (*frameCmd) return frames(what, seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game_bench: %s\n", e.what());
        return 1;
    }
    return 1;
}
