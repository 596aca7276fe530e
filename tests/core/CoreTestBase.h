#pragma once
// A clean game state for the core tests: defaults of Global and PlayerData, the fixture tables as the
// assets, a fresh data folder with its stored settings, a fixed clock and a seeded random source.

#include <gtest/gtest.h>
#include "support/SourcePath.h"

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/config/ConfigTables.h"
#include "core/config/Global.h"
#include "core/config/TextResource.h"
#include "core/config/WallClock.h"
#include "core/progress/PlayerData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace zefCommon::testing {

inline std::filesystem::path fixtureAssets() { return testsupport::sourceFolder(__FILE__) / "fixtures"; }

class CoreTestBase : public ::testing::Test {
protected:
    static constexpr double kNow = 1.7e9;  // a fixed moment, seconds since 1970

    void SetUp() override {
        static std::atomic<int> counter{0};
        mFolder = std::filesystem::temp_directory_path() /
                  ("kestrova-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(mFolder);
        engine::files::setDataFolder(mFolder);
        engine::Settings::open(mFolder);
        core::setAssetRoot(fixtureAssets());
        core::setTextResourceReader({});
        mNow = kNow;
        WallClock::setSource([this] { return mNow; });
        engine::Random::seed(7);
        Global::classInit();
        PlayerData::classInit();
        Global::mWritePath = mFolder.string() + "/";
        engine::log::resetErrorCount();
    }

    void TearDown() override {
        WallClock::setSource({});
        core::setTextResourceReader({});
        std::error_code ec;
        std::filesystem::permissions(mFolder, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(mFolder, ec);
    }

    /// The fixture tables and the achievement slots, as the start-up load leaves them.
    void loadTables() {
        ASSERT_TRUE(ConfigTables::readAll()) << ConfigTables::lastError();
        PlayerData::mAchiveValues.assign(Global::mAchives.size(), MaskedInt());
    }

    std::filesystem::path mFolder;
    double mNow = kNow;
};

}  // namespace zefCommon::testing
