// kestrova-drive: the real game, with the real assets, no window and no waiting, played by a script.

#include <CLI/CLI.hpp>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "BattleCommands.h"
#include "CampaignCommands.h"
#include "Driver.h"
#include "MatchCommands.h"
#include "MenuCommands.h"
#include "ProvingCommands.h"
#include "app/Game.h"
#include "battle/actors/map/LoadMapData.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace {

/// The game as the driver sees it.
class GameHost : public drive::Host {
public:
    /// With `realTime` each step takes at least its 20 ms, so that a room server and other games keep
    /// pace with this one.
    GameHost(app::Game& game, bool realTime) : mGame(game), mRealTime(realTime) {}

    engine::World& world() override { return mGame.world(); }
    engine::Input& input() override { return mGame.input(); }
    void step() override {
        const auto t0 = std::chrono::steady_clock::now();
        if (mRealTime) {
            if (mNextStep > t0) std::this_thread::sleep_until(mNextStep);
            const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(engine::Clock::kStep));
            // The next due time counts from the later of the planned and the actual start, so a
            // late step is not made up for by a rush. With 20 ms steps, one due at 100 and begun
            // at 130 puts the next at 150, while one entered early at 95 waits and puts it at 120.
            mNextStep = std::max(mNextStep, t0) + step;
        }
        mGame.step();
        mLogicMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    engine::Object* pressTarget(engine::Vec2 point) override { return drive::uiPressTarget(world(), point); }
    std::optional<engine::Vec2> screenPoint(engine::Object& o) override {
        return drive::screenPointOf(world(), o);
    }
    bool shot(const std::string& file, std::string& error) override {
        return mGame.renderer().shot(file, &error);
    }
    std::string stats() override {
        // Sorting works on a copy, so mLogicMs keeps the order of the steps. Before the first
        // step, mean and p99 are both 0.
        std::vector<double> ms = mLogicMs;
        double mean = 0;
        for (double m : ms) mean += m;
        mean = ms.empty() ? 0 : mean / static_cast<double>(ms.size());
        std::sort(ms.begin(), ms.end());
        // The index is 99 hundredths of the count, rounded down: 250 steps give 247, the 248th
        // smallest time.
        const double p99 = ms.empty() ? 0 : ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        mGame.renderer().drawOffscreen();
        int objects = 0;
        // A named std::function, because the lambda must call itself for the children; the roots
        // are counted too.
        std::function<void(const engine::Object&)> count = [&](const engine::Object& o) {
            ++objects;
            for (const auto& c : o.children()) count(*c);
        };
        for (const auto& r : world().roots()) count(*r);
        // rss_mb is the peak so far; rss_now_mb the pages resident now; heap_mb what is allocated now.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        long pages = 0, resident = 0;
        // The first two fields of statm are the total and the resident size in pages, hence the
        // factor of the page size: 25600 pages of 4096 bytes are 100 MB. If the file cannot be
        // read, the figure is 0.
        std::ifstream("/proc/self/statm") >> pages >> resident;
        const long rssNow = resident * ::sysconf(_SC_PAGESIZE) / (1024 * 1024);
        // In this struct uordblks holds the bytes in use in malloc's arenas and hblkhd those in
        // blocks mapped on their own, so the heap figure needs the sum of both.
        const struct mallinfo2 heap = ::mallinfo2();
        std::ostringstream out;
        // On Linux ru_maxrss is in kilobytes, so one division by 1024 gives megabytes, where the
        // byte counts need two.
        out << "frames=" << world().clock().frameCount << " logic_ms_mean=" << mean << " logic_ms_p99=" << p99
            << " draw_calls=" << mGame.renderer().stats().drawCalls << " objects=" << objects
            << " rss_mb=" << usage.ru_maxrss / 1024 << " rss_now_mb=" << rssNow
            << " heap_mb=" << (heap.uordblks + heap.hblkhd) / (1024 * 1024);
        return out.str();
    }
    void background(float seconds) override { mGame.background(seconds); }
    void quit() override { mGame.quit(); }
    bool quitting() const override { return mGame.quitting(); }

private:
    app::Game& mGame;
    // Gets one entry per step for the whole run; the percentile needs them all.
    std::vector<double> mLogicMs;
    bool mRealTime = false;
    std::chrono::steady_clock::time_point mNextStep{};
};

// Waypoint problems join the same list, so the count and the exit code cover both checks. Unused
// components are only printed: they do not make the run fail.
int checkContent() {
    engine::ContentReport report = engine::Resources::checkContent();
    for (auto& p : zefCommon::checkWaypointFiles()) report.problems.push_back(std::move(p));
    for (const auto& p : report.problems) std::cout << p << "\n";
    std::cout << report.prefabs << " prefabs and " << report.scenes << " scenes checked, "
              << report.problems.size() << " problems\n";
    if (!report.unusedComponents.empty()) {
        std::cout << "components no content uses:";
        for (const auto& c : report.unusedComponents) std::cout << " " << c;
        std::cout << "\n";
    }
    return report.problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"kestrova-drive: the game without a window, played by a script"};
    std::uint64_t seed = 1;
    std::string dataDir;
    std::string server;
    double now = 0;
    bool check = false;
    std::string scene;
    std::string script;
    cli.add_option("--seed", seed, "Random seed");
    cli.add_option("--data-dir", dataDir, "Data folder (default: a new empty temporary folder)");
    cli.add_option("--now", now, "Start time, seconds since 1970 (default: the machine's clock)");
    cli.add_option("--server", server, "A room server, HOST:PORT (the run is then in real time)");
    cli.add_option("--scene", scene, "Start at another scene than the logo");
    cli.add_flag("--check-content", check, "Load every table, prefab, scene, map, rig and sound, and report");
    cli.add_option("script", script, "The script file, or - for standard input");
    cli.footer(
        "Commands, one a line: wait, print, expect, until, set, tap, drag, stick, key, type, send,\n"
        "background, quit, view ID, open PREFAB, mission KEY [MAP], practice, autoplay [SECONDS], monkey,\n"
        "tree, shot, stats, spawn, place, save (the progress, as the game saves it), and profile KEY [bare]: "
        "the progress of a player who has just\n"
        "reached mission KEY with the gear a careful player buys on the way, or with \"bare\" the gear of a\n"
        "new game and the purse unspent; outfit (the careful player's shopping in the menus, from mission\n"
        "select) and play-mission (the mission mission select offers, played to a win, lost at most twice).");
    // Returns from main by itself for --help and for bad options, before any folder is made.
    CLI11_PARSE(cli, argc, argv);

    // No window, no sound card: the same run, only faster.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::log::setMinimumLevel(engine::log::Level::Warning);

    app::GameOptions options;
    std::filesystem::path temp;
    if (dataDir.empty()) {
        // The name that mkdtemp picks is written over the six X's, so the pattern must be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/kestrova-drive-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::cerr << "cannot make a temporary data folder\n";
            return 1;
        }
        // Set only for a folder made here; with --data-dir it stays empty, and the cleanup below
        // leaves the caller's folder alone.
        temp = pattern;
        options.dataFolder = temp;
    } else {
        options.dataFolder = dataDir;
    }
    options.configFile = options.dataFolder / "kestrova.conf";
    options.server = server;
    options.seed = seed;
    if (!scene.empty()) options.firstScene = scene;
    // Zero or less counts as not given, so the run then starts at the machine's clock.
    options.scriptedStart =
        now > 0 ? now
                : std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();

    // Declared before the game, so that it goes after the game, whose shutdown still saves into the folder.
    struct RemoveOnExit {
        std::filesystem::path folder;
        ~RemoveOnExit() {
            // With an error code passed in, remove_all reports file errors there instead of
            // throwing, which in a destructor would end the program.
            std::error_code ec;
            if (!folder.empty()) std::filesystem::remove_all(folder, ec);
        }
    } removeTemp{temp};
    app::Game game(options);
    std::string error;
    int code = 0;
    if (!game.start(error)) {
        std::cerr << error << "\n";
        code = 1;
    } else if (check) {
        code = checkContent();
    } else {
        std::string text;
        // No script argument means standard input too, read to its end before the first command
        // runs.
        if (script == "-" || script.empty()) {
            std::stringstream in;
            in << std::cin.rdbuf();
            text = in.str();
        } else {
            std::ifstream in(script);
            if (!in) {
                std::cerr << "cannot read " << script << "\n";
                return 1;
            }
            std::stringstream buf;
            buf << in.rdbuf();
            text = buf.str();
        }
        // The whole text is parsed before any command runs, so an open quote in the last line
        // stops the script before its first step.
        auto parsed = drive::parseScript(text);
        if (!parsed.error.empty()) {
            std::cerr << parsed.error << "\n";
            code = 1;
        } else {
            // With a server the steps are paced, without one they run as fast as they can. Host
            // and driver live in this block and so end before the game, which the host and the
            // open command hold by reference.
            GameHost host(game, !server.empty());
            drive::Driver driver(host, std::cout);
            drive::addMenuCommands(driver);
            // The battle's open (after the menus' own, which it replaces) also takes a full resource path.
            // open PREFAB: a dialog or view by its resource path below Prefabs/ (or a full path).
            driver.addCommand("open", [&game](drive::Driver& d, const drive::Command& cmd) {
                if (cmd.words.size() < 2) drive::Driver::fail("open needs a prefab");
                std::string path = cmd.words[1];
                if (path.rfind("Prefabs/", 0) != 0) path = "Prefabs/" + path;
                engine::Object* o = engine::Resources::instantiate(game.world(), path);
                if (!o) drive::Driver::fail("cannot open " + path);
                // The new object need not be active at once, so the command steps the game until
                // it is, and tests the reference before each use.
                engine::Ref<engine::Object> opened(o);
                d.stepUntil([&] { return opened && opened->activeInHierarchy(); }, 5, path + " on screen");
            });
            drive::addBattleCommands(driver);
            drive::addMatchCommands(driver);
            drive::addProvingCommands(driver);
            drive::addCampaignCommands(driver);
            // A message comes back only on failure, so an empty optional leaves the code at 0. The
            // output names the script's path, or - for standard input.
            if (auto failure = driver.run(parsed.commands)) {
                std::cerr << (script.empty() ? "-" : script) << ": " << *failure << "\n";
                code = 1;
            }
        }
    }
    return code;
}
