#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Textures.h"
#include "engine/storage/ReadCount.h"

namespace engine::testing {
namespace {

/// An atlas family of two pages ("sheet" and "sheet_1") and a sheet of its own ("other"), each page a
/// colour of its own, and the atlas images read while `run` goes.
class AtlasPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        writePage("sheet", "art/a", rgba(255, 0, 0));
        writePage("sheet_1", "art/b", rgba(0, 255, 0));
        writePage("other", "art/c", rgba(0, 0, 255));
        textures.setAssetRoot(folder.root);
    }
    void writePage(const std::string& name, const std::string& picture, std::uint32_t colour) {
        PixelImage page;
        page.width = page.height = 8;
        page.pixels.assign(64, colour);
        std::string error;
        ASSERT_TRUE(savePng(page, folder.root / "atlas" / (name + ".png"), &error)) << error;
        std::ofstream(folder.root / "atlas" / (name + ".xml"))
            << "<atlas image=\"" << name << ".png\"><sprite name=\"" << picture
            << "\" x=\"0\" y=\"0\" w=\"8\" h=\"8\"/></atlas>";
    }
    /// The atlas images read (file names) while `run` goes.
    template <class F>
    std::vector<std::string> imagesRead(F run) {
        std::vector<std::string> read;
        files::watchReads([&](std::string_view path) {
            if (path.ends_with(".png")) read.push_back(std::filesystem::path(path).filename().string());
        });
        run();
        files::watchReads({});
        std::sort(read.begin(), read.end());
        return read;
    }

    AssetFolder folder;
    Textures textures;
};

TEST_F(AtlasPagesTest, APictureReadsEveryPageOfItsFamilyOnceAndNoOtherSheet) {
    const std::uint64_t before = files::readCount();
    EXPECT_EQ(imagesRead([&] { ASSERT_NE(textures.sprite("art/a"), nullptr); }),
              (std::vector<std::string>{"sheet.png", "sheet_1.png"}));
    EXPECT_EQ(files::readCount() - before, 2u);
    // The other page is already there, each page keeps its own pixels, and the other sheet is read alone.
    const SpriteFrame* b = nullptr;
    EXPECT_TRUE(imagesRead([&] { b = textures.sprite("art/b"); }).empty());
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->texture, textures.sprite("art/a")->texture);
    EXPECT_EQ(imagesRead([&] { textures.sprite("art/c"); }), (std::vector<std::string>{"other.png"}));
}

}  // namespace
}  // namespace engine::testing
