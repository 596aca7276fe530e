// Saving under the worst a machine does to it: the game killed at random moments while it saves, a
// data folder that is full, one that is read-only. Each case runs the game's own save code in a child
// process, so that the child can be killed or limited while the test looks at what it left on disk.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/CoreTestBase.h"
#include "support/LoggedErrors.h"

namespace zefCommon::testing {
namespace {

using Clock = std::chrono::steady_clock;

class SaveCrashTest : public CoreTestBase {
protected:
    void SetUp() override {
        CoreTestBase::SetUp();
        loadTables();
        Global::mNeedLoad = false;
        PlayerData::addRole(0).mLocked = false;
    }

    /// Both files of the progress: the save with `gold`, the stored settings with "round" = `gold`.
    static void saveRound(int gold) {
        PlayerData::setGold(gold);
        engine::Settings::current().setInt("round", gold);
        PlayerData::savtoFile();
        engine::Settings::current().save();
    }

    /// A next start on the data folder: fresh state, then the start-up load of both files.
    bool restart() {
        PlayerData::classInit();
        PlayerData::mAchiveValues.assign(Global::mAchives.size(), MaskedInt());
        engine::Settings::open(mFolder);
        const bool loaded = PlayerData::loadDataFromFile();
        Global::mNeedLoad = false;
        return loaded;
    }
    int storedRound() const { return engine::Settings::current().getInt("round", -1); }

    bool anythingSetAside() const {
        for (const auto& e : std::filesystem::directory_iterator(mFolder))
            if (e.path().string().find(".damaged") != std::string::npos) return true;
        return false;
    }

    /// Runs `save` in a child whose errors come back as text; the child's exit code is returned.
    /// `limit` runs in the child first and may refuse with exit code 77 (the case can't be set up).
    int saveInChild(const std::function<bool()>& limit, const std::function<void()>& save,
                    std::string& logged) {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            if (!limit()) ::_exit(77);
            testsupport::ExpectLoggedErrors expected;
            std::string errors;
            engine::log::ScopedListener listen([&](engine::log::Level level, std::string_view m) {
                if (level == engine::log::Level::Error) errors += std::string(m) + "\n";
            });
            save();
            [[maybe_unused]] auto n = ::write(fds[1], errors.data(), errors.size());
            ::_exit(0);
        }
        ::close(fds[1]);
        char buffer[4096];
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) logged.append(buffer, n);
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(SaveCrashTest, KilledAtRandomMomentsWhileSavingEachStartHasTheOldProgressOrTheNew) {
    saveRound(0);
    ASSERT_TRUE(restart());
    // How long one round of saving takes here, so that the kills spread over a few rounds.
    const auto before = Clock::now();
    for (int i = 0; i < 10; ++i) saveRound(0);
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - before) / 10;
    std::mt19937 random(20261229);
    std::uniform_int_distribution<long> delay(0, std::max<long>(200, 3 * round.count()));

    int onDisk = 0, settingsOnDisk = 0, keptOld = 0, tookNew = 0;
    const auto deadline = Clock::now() + std::chrono::minutes(3);
    for (int kill = 0; kill < 500; ++kill) {
        ASSERT_LT(Clock::now(), deadline) << "after " << kill << " kills";
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            // Announces each round before it starts; only the kill ends this.
            for (int gold = onDisk + 1; gold < onDisk + 100000; ++gold) {
                if (::write(fds[1], &gold, sizeof gold) != sizeof gold) ::_exit(1);
                saveRound(gold);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        int announced = -1;
        for (int gold; ::read(fds[0], &gold, sizeof gold) == sizeof gold;) announced = gold;
        ::close(fds[0]);

        ASSERT_TRUE(restart()) << "kill " << kill << ": the save did not load";
        ASSERT_FALSE(anythingSetAside()) << "kill " << kill;
        // Each file holds the round being saved when the kill came, or what it held before: the round
        // before that, or (when the kill came in the first round) what the file held at the start.
        const int first = onDisk + 1;
        auto allowed = [&](int value, int before) {
            if (announced < 0) return value == before;
            return value == announced || value == (announced > first ? announced - 1 : before);
        };
        const int gold = PlayerData::Gold();
        ASSERT_TRUE(allowed(gold, onDisk))
            << "kill " << kill << ": gold " << gold << ", last round begun " << announced;
        ASSERT_TRUE(allowed(storedRound(), settingsOnDisk))
            << "kill " << kill << ": settings round " << storedRound() << ", last round begun " << announced;
        if (announced >= 0) (gold == announced ? tookNew : keptOld)++;
        onDisk = gold;
        settingsOnDisk = storedRound();
    }
    // The kills landed both inside saves and between them.
    RecordProperty("kills_that_kept_the_old", keptOld);
    RecordProperty("kills_that_found_the_new", tookNew);
    EXPECT_GT(keptOld, 20);
    EXPECT_GT(tookNew, 20);
}

/// Limits that make the data folder unwritable for the child process.
struct FolderCase {
    const char* name;
    std::function<bool(const std::filesystem::path&)> limit;
    const char* why;  // what the log must say
};

class SaveLimitTest : public SaveCrashTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(SaveLimitTest, AFullOrReadOnlyDataFolderLosesNothingSavedAndTheLogSaysWhy) {
    saveRound(1000);
    const auto progress = engine::files::readAll(PlayerData::saveFilePath());
    const auto settings = engine::files::readAll(mFolder / "settings.xml");
    ASSERT_TRUE(progress && settings);

    std::string logged;
    const int code = saveInChild([&] { return GetParam().limit(mFolder); },
                                 [] {
                                     saveRound(5);
                                     // The frames after: the settings are tried again, quietly.
                                     for (int frame = 0; frame < 50; ++frame)
                                         engine::Settings::current().save();
                                 },
                                 logged);
    std::filesystem::permissions(mFolder, std::filesystem::perms::owner_all);
    if (code == 77) GTEST_SKIP() << "this machine can't make the case " << GetParam().name;
    ASSERT_EQ(code, 0);

    EXPECT_NE(logged.find("cannot save progress"), std::string::npos) << logged;
    const auto first = logged.find("cannot save stored settings");
    EXPECT_NE(first, std::string::npos) << logged;
    EXPECT_EQ(logged.find("cannot save stored settings", first + 1), std::string::npos)
        << "said once: " << logged;
    EXPECT_NE(logged.find(GetParam().why), std::string::npos) << logged;
    EXPECT_EQ(engine::files::readAll(PlayerData::saveFilePath()), progress);
    EXPECT_EQ(engine::files::readAll(mFolder / "settings.xml"), settings);
    ASSERT_TRUE(restart());
    EXPECT_EQ(PlayerData::Gold(), 1000);
    EXPECT_EQ(storedRound(), 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SaveLimitTest,
    ::testing::Values(
        // A full disk, as a file-size limit: every write past 16 bytes fails.
        FolderCase{"full",
                   [](const std::filesystem::path&) {
                       ::signal(SIGXFSZ, SIG_IGN);
                       const rlimit small{16, 16};
                       return ::setrlimit(RLIMIT_FSIZE, &small) == 0;
                   },
                   "File too large"},
        // A folder without write permission; the superuser ignores that, so it becomes nobody first.
        FolderCase{"read-only",
                   [](const std::filesystem::path& folder) {
                       std::error_code ec;
                       std::filesystem::permissions(
                           folder,
                           std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                               std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                               std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                           ec);
                       if (ec) return false;
                       if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
                       return ::access(folder.c_str(), W_OK) != 0;
                   },
                   "Permission denied"}),
    [](const ::testing::TestParamInfo<FolderCase>& info) {
        return std::string(info.param.name) == "full" ? "Full" : "ReadOnly";
    });

}  // namespace
}  // namespace zefCommon::testing
