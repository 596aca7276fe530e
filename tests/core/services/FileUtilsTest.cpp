/*
 * Checks the file helpers on real files below the test's own folder, and GameSetting's path rules.
 * The platform is passed as an argument, so the rules of several platforms can be tested on one
 * machine.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/CoreTestBase.h"
#include "core/services/FileUtils.h"
#include "core/services/GameSetting.h"
#include "engine/resources/Resources.h"

namespace zefCommon::testing {
namespace {

class FileUtilsTest : public CoreTestBase {};

TEST_F(FileUtilsTest, TextFilesAndListings) {
    const std::string folder = (mFolder / "maps" / "new").string();
    // A folder that does not exist gives no list at all. The write that follows has to create the
    // folder before the file.
    EXPECT_FALSE(FileUtils::GetFileListByPath(folder));
    FileUtils::WriteFileByStr(folder, "map_0.txt", "abc");
    // One write and one read give the text back with a line end added.
    EXPECT_EQ(FileUtils::GetTxtFileContent(folder + "/map_0.txt"), "abc\n");
    std::filesystem::create_directories(folder + "/sub");
    std::ofstream(folder + "/sub/inner.txt") << "x";
    // Only the names of files directly in the folder are listed: sub is left out, and so is the
    // file inside it.
    EXPECT_EQ(FileUtils::GetFileListByPath(folder), (std::vector<std::string>{"map_0.txt"}));
    std::filesystem::create_directories(folder + "/empty");
    // An empty folder gives the same answer as a missing one.
    EXPECT_FALSE(FileUtils::GetFileListByPath(folder + "/empty"));
}

TEST_F(FileUtilsTest, BinaryFilesAppearWhenTheirWriterCloses) {
    const std::string path = (mFolder / "data.bin").string();
    EXPECT_EQ(FileUtils::getFileStream(path), nullptr);
    EXPECT_FALSE(FileUtils::getFileBinaryData(path));
    auto writer = FileUtils::CreateFileWithBinary(path);
    writer->writeInt(0x01020304);
    writer->writeBool(true);
    ASSERT_TRUE(writer->close());
    // The integer is stored lowest byte first, so 0x01020304 becomes 04 03 02 01, and true adds a
    // single 01: five bytes in all.
    EXPECT_EQ(FileUtils::getFileBinaryData(path), std::string("\x04\x03\x02\x01\x01", 5));
    auto in = FileUtils::getFileStream(path);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->get(), 4);
}

TEST_F(FileUtilsTest, LoadPathsFollowThePlatform) {
    using P = GameSetting::Platform;
    const std::string root = engine::Resources::root().string();
    EXPECT_EQ(GameSetting::Get_LoadPath("cfg", P::Android), root + "/GameData/cfg");
    EXPECT_EQ(GameSetting::Get_LoadPath("cfg", P::WindowsPlayer), "file://" + root + "/../GameData/cfg");
    // With no platform given, the path goes one folder above the root but leaves out GameData,
    // which the Windows form keeps.
    EXPECT_EQ(GameSetting::Get_LoadPath("cfg"), "file://" + root + "/../cfg");
    // Without a platform the call refuses and creates nothing; the same path is created for
    // Android.
    EXPECT_FALSE(GameSetting::Create_Directory((mFolder / "GameData").string()));
    EXPECT_FALSE(std::filesystem::exists(mFolder / "GameData"));
    EXPECT_TRUE(GameSetting::Create_Directory((mFolder / "GameData").string(), P::Android));
    EXPECT_TRUE(std::filesystem::is_directory(mFolder / "GameData"));
}

}  // namespace
}  // namespace zefCommon::testing
