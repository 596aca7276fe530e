#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/storage/Settings.h"

namespace engine {
namespace {

TEST(SettingsTest, AnyTextStoredComesBackAndLeavesTheFileReadable) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("kestrova-settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Every byte value, markup, control characters and a zero byte among them.
    std::string every;
    for (int b = 1; b < 256; ++b) every.push_back(static_cast<char>(b));
    const std::string withZero = std::string("name\0tail", 9);

    Settings::open(folder);
    Settings::current().setString("every", every);
    Settings::current().setString("zero", withZero);
    Settings::current().setString("key <\x01\">", "v");
    Settings::current().setInt("kept", 42);
    ASSERT_TRUE(Settings::current().save());

    Settings::open(folder);
    EXPECT_EQ(Settings::current().getString("every"), every);
    EXPECT_EQ(Settings::current().getString("zero"), "nametail");  // the zero byte is left out
    EXPECT_EQ(Settings::current().getString("key <\x01\">"), "v");
    EXPECT_EQ(Settings::current().getInt("kept"), 42);  // the file was not set aside as damaged
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
