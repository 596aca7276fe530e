/*
 * Checks on real files which folder assets come from and which paths may be read there. Tests that
 * need files first make a TempAssets, which points the static Resources class at a temporary
 * folder until the test ends. They write files and links into it, then ask Resources for text,
 * existence and listings.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/Resources.h"
#include "engine/resources/TempAssets.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(ResourcesTest, TheAssetsFolderIsFoundFromTheExecutableNotTheWorkingFolder) {
    fs::path before = fs::current_path();
    // A root worked out from the working folder would now land under the temp folder. The old
    // folder is put back before the check, so later tests in this process are not affected.
    fs::current_path(fs::temp_directory_path());
    fs::path root = Resources::findDefaultRoot();
    fs::current_path(before);
    fs::path exeDir = fs::read_symlink("/proc/self/exe").parent_path();
    EXPECT_TRUE(root == (exeDir / ".." / "assets").lexically_normal() ||
                root == (exeDir / ".." / "share" / "kestrova" / "assets").lexically_normal())
        << root;
}

TEST(ResourcesTest, TextsListsAndExistenceAreReadBelowTheRoot) {
    testing::TempAssets assets;
    assets.write("xmlData/levels.xml", "<levels/>");
    assets.write("xmlData/names.txt", "a;b");
    assets.write("xmlData/sub/deeper.xml", "<x/>");
    EXPECT_EQ(Resources::loadText("xmlData/levels.xml"), "<levels/>");
    // A name without an extension finds the file that has one: levels gives levels.xml, names
    // gives names.txt.
    EXPECT_EQ(Resources::loadText("xmlData/levels"), "<levels/>");
    EXPECT_EQ(Resources::loadText("xmlData/names"), "a;b");
    EXPECT_TRUE(Resources::exists("audios/x", {".ogg"}) == false);
    EXPECT_TRUE(Resources::exists("xmlData/names", {".ogg", ".txt"}));
    // Neither the folder sub nor the file inside it is listed.
    EXPECT_EQ(Resources::list("xmlData"), (std::vector<std::string>{"levels.xml", "names.txt"}));
    EXPECT_TRUE(Resources::list("nowhere").empty());
    EXPECT_TRUE(assets.errors.empty());
    EXPECT_EQ(Resources::loadText("xmlData/none"), std::nullopt);
    // A second miss on the same path adds nothing to the error count.
    EXPECT_EQ(Resources::loadText("xmlData/none"), std::nullopt);
    EXPECT_EQ(assets.errors.size(), 1u);
}

TEST(ResourcesTest, AResourcePathCannotLeaveTheAssetsFolder) {
    testing::TempAssets assets;
    std::ofstream(assets.outside() / "secret.txt") << "keep out";
    fs::create_directories(assets.outside() / "private");
    std::ofstream(assets.outside() / "private" / "key.txt") << "keep out";
    assets.write("xmlData/ok.txt", "fine");
    // xmlData exists by now because write() made it; a link cannot be created in a folder that is
    // not there.
    fs::create_symlink(assets.outside() / "secret.txt", assets.root() / "xmlData" / "link.txt");
    fs::create_directory_symlink(assets.outside() / "private", assets.root() / "private");
    fs::create_symlink(assets.root() / "xmlData" / "ok.txt", assets.root() / "xmlData" / "alias.txt");

    // outside() is the parent of the assets folder, so ../secret.txt names a file that does exist.
    // A null result therefore means the path was refused, not that nothing was found.
    const char* refused[] = {"../secret.txt", "xmlData/../../secret.txt", "/etc/hostname", "xmlData/link.txt",
                             "private/key.txt"};
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::loadText(path), std::nullopt);
        EXPECT_FALSE(Resources::exists(path));
    }
    EXPECT_TRUE(Resources::list("..").empty());
    EXPECT_TRUE(Resources::list("private").empty());
    EXPECT_EQ(Resources::list("xmlData"), (std::vector<std::string>{"alias.txt", "ok.txt"}));
    // A link that stays inside is fine.
    EXPECT_EQ(Resources::loadText("xmlData/alias.txt"), "fine");
}

}  // namespace
}  // namespace engine
