/*
 * Starts a whole game whose text reader answers each request with the malformed text "<table>",
 * then checks that the start fails, names the tables in its error and leaves no saved data. The
 * reader and the class-wide state outlive the test, so they are reset at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "app/Game.h"
#include "core/config/Global.h"
#include "core/config/TextResource.h"
#include "core/progress/PlayerData.h"
#include "core/services/MianCamera.h"
#include "engine/base/Log.h"
#include "support/LoggedErrors.h"

namespace app {
namespace {

TEST(GameStartTest, ABadConfigurationTableEndsTheStartWithAnError) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    zefCommon::Global::classInit();
    zefCommon::PlayerData::classInit();
    zefCommon::MianCamera::resetStartUp();
    testsupport::ExpectLoggedErrors expected;
    core::setTextResourceReader([](std::string_view) -> std::optional<std::string> { return "<table>"; });

    GameOptions options;
    // The process id keeps test programs that run at the same time out of each other's folder.
    options.dataFolder =
        std::filesystem::temp_directory_path() / ("kestrova-start-" + std::to_string(::getpid()));
    options.configFile = options.dataFolder / "none.conf";
    options.scriptedStart = 1.7e9;
    std::string error;
    {
        // The inner block destroys the game before the checks below, so anything saved on closing
        // would be found.
        Game game(options);
        EXPECT_FALSE(game.start(error));
    }
    EXPECT_NE(error.find("tables"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "pdata.assets"));  // nothing saved on closing

    core::setTextResourceReader({});
    zefCommon::MianCamera::resetStartUp();
    zefCommon::Global::classInit();
    zefCommon::PlayerData::classInit();
    std::filesystem::remove_all(options.dataFolder);
    engine::log::resetErrorCount();
}

}  // namespace
}  // namespace app
