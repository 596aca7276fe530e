/*
 * Runs the atlas tool's packing, page splitting, id translation and index checking. The packing
 * and paging tests build sprite lists in memory with x and y at zero, and pack writes the
 * positions into the list it is given. The index tests work on real files: a fixture puts an image
 * in a temporary directory, each test writes an XML index beside it, and checkIndex returns a list
 * of error texts that is empty when the index is accepted.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/Atlas.h"
#include "assets/Blocks.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

TEST(AtlasPack, PlacesEverySpriteInsideTheImageWithoutOverlapOrTouching) {
    const std::vector<std::vector<std::pair<int, int>>> cases = {
        {{128, 128}},
        {{240, 96}, {240, 96}, {48, 48}, {330, 330}, {16, 200}, {60, 60}, {60, 60}, {60, 60}},
        std::vector<std::pair<int, int>>(40, {50, 30}),
    };
    constexpr int kPadding = 2;
    for (const auto& sizes : cases) {
        std::vector<Sprite> sprites;
        // The size is read before the push, so the names run s0, s1, s2 and match the indices used
        // below.
        for (auto [w, h] : sizes) sprites.push_back({"s" + std::to_string(sprites.size()), 0, 0, w, h});
        Layout layout = pack(sprites, kPadding, 4096);
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const Sprite& a = sprites[i];
            // Comparing by index also requires pack to leave the sprites in their input order.
            EXPECT_EQ(a.w, sizes[i].first) << "packing must not resize";
            EXPECT_GE(a.x, kPadding);
            EXPECT_GE(a.y, kPadding);
            EXPECT_LE(a.x + a.w + kPadding, layout.width);
            EXPECT_LE(a.y + a.h + kPadding, layout.height);
            for (std::size_t j = i + 1; j < sprites.size(); ++j) {
                const Sprite& b = sprites[j];
                // Two rectangles are apart if a gap separates them along at least one axis. The
                // padding counts once between neighbours, not once for each: a sprite at x 2 and
                // 50 wide lets the next one start at x 54.
                bool apart = a.x + a.w + kPadding <= b.x || b.x + b.w + kPadding <= a.x ||
                             a.y + a.h + kPadding <= b.y || b.y + b.h + kPadding <= a.y;
                EXPECT_TRUE(apart) << a.name << " and " << b.name << " are closer than the padding";
            }
        }
    }
}

TEST(AtlasPack, TakesTheLeastPowerOfTwoPageWideOrTall) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> sizes;
        Layout page;
    };
    // The padding of 2 is needed on both sides, so 60 becomes 64 and fills a 64 page exactly,
    // while 100 becomes 104 and needs 128.
    const Case cases[] = {
        {"a wide picture", {{100, 60}}, {128, 64}},
        {"a tall picture", {{60, 100}}, {64, 128}},
        {"a square one", {{100, 100}}, {128, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Sprite> sprites;
        for (auto [w, h] : c.sizes) sprites.push_back({"s", 0, 0, w, h});
        const Layout layout = pack(sprites, 2, 2048);
        EXPECT_EQ(layout.width, c.page.width);
        EXPECT_EQ(layout.height, c.page.height);
    }
}

TEST(AtlasPages, SmallPicturesFillTheRoomThatLargeOnesLeaveOnEarlierPages) {
    // Two large pictures take a page each; the small ones after them fit beside the first.
    std::vector<Sprite> sprites;
    // Only the first element spells out std::pair: the list's type is deduced from it and the
    // other braces convert to that type.
    for (auto [w, h] : {std::pair{200, 200}, {200, 200}, {40, 40}, {40, 40}})
        sprites.push_back({"s" + std::to_string(sprites.size()), 0, 0, w, h});
    // The results are indices into sprites. Two large pictures would need 2 + 200 + 2 + 200 + 2 =
    // 406 of the 256 available, but a large and a small one need only 246, so 2 and 3 go back to
    // the first page.
    EXPECT_EQ(paginate(sprites, 2, 256), (std::vector<std::vector<std::size_t>>{{0, 2, 3}, {1}}));
    // One side over the limit is enough to throw, although the height of 10 would fit.
    sprites.push_back({"huge", 0, 0, 300, 10});
    EXPECT_THROW(paginate(sprites, 2, 256), std::runtime_error);
}

TEST(AtlasPages, ASheetOfSeveralPagesKeepsItsSmallPicturesOnPagesOfTheirOwn) {
    auto names = [](const std::vector<Page>& pages) {
        std::vector<std::string> out;
        for (const Page& p : pages) out.push_back(p.name + ":" + std::to_string(p.sprites.size()));
        return out;
    };
    std::vector<Sprite> sprites;
    for (auto [w, h] : {std::pair{200, 200}, {40, 40}, {40, 40}})
        sprites.push_back({"s" + std::to_string(sprites.size()), 0, 0, w, h});
    EXPECT_EQ(names(pagesOf("sheet", sprites, 2, 256, 64)), (std::vector<std::string>{"sheet:3"}))
        << "one page holds them all";
    // Two pictures of 200 cannot share a page of 256. Unlike paginate alone, pagesOf then leaves
    // the room beside them empty and moves the 40 by 40 pictures to the "_small" page.
    sprites.push_back({"big", 0, 0, 200, 200});
    EXPECT_EQ(names(pagesOf("sheet", sprites, 2, 256, 64)),
              (std::vector<std::string>{"sheet:1", "sheet_1:1", "sheet_small:2"}));
    // With a page limit of 64, two pictures of 40 need 86 and take a page each. The pages get
    // plain numbers, since there are no large pictures to keep them apart from.
    sprites = {{"a", 0, 0, 40, 40}, {"b", 0, 0, 40, 40}};
    EXPECT_EQ(names(pagesOf("sheet", sprites, 2, 64, 64)), (std::vector<std::string>{"sheet:1", "sheet_1:1"}))
        << "a sheet of small pictures alone is not split";
}

TEST(AtlasPack, RefusesPicturesThatCannotFit) {
    std::vector<Sprite> sprites = {{"big", 0, 0, 300, 300}};
    EXPECT_THROW(pack(sprites, 2, 256), std::runtime_error);
}

TEST(AtlasIds, GroupIdsSpellResourcePaths) {
    // A double underscore becomes a slash and a single one is kept, so btn_main survives. An id
    // without a double underscore gives an empty string.
    EXPECT_EQ(resourcePathOfId("UITexture__kit__btn_main"), "UITexture/kit/btn_main");
    EXPECT_EQ(resourcePathOfId("UITexture__hutui__app_1"), "UITexture/hutui/app_1");
    EXPECT_EQ(resourcePathOfId("amberFace"), "") << "gradients and filters are not pictures";
    EXPECT_EQ(resourcePathOfId("panel_edge"), "") << "a single underscore belongs to the name";
}

// Gives each test a directory holding kit.png, 64 by 32 pixels. The process id keeps test
// processes running at the same time apart; tests within one process share the path, so TearDown
// must empty it for the next.
class AtlasIndexCheck : public ::testing::Test {
protected:
    void SetUp() override {
        mDir = fs::temp_directory_path() / ("kestrova-atlas-" + std::to_string(::getpid()));
        fs::create_directories(mDir);
        std::vector<unsigned char> pixels(64 * 32 * 4, 255);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its image.
        ASSERT_TRUE(stbi_write_png((mDir / "kit.png").c_str(), 64, 32, 4, pixels.data(), 64 * 4));
    }
    void TearDown() override { fs::remove_all(mDir); }

    std::vector<std::string> check(const std::string& sprites, const std::string& image = "kit.png") {
        // The stream is a temporary that closes at the end of this statement, so the index is
        // fully on disk before checkIndex reads it. The same holds for the other one-line writes
        // below.
        std::ofstream(mDir / "kit.xml")
            << "<atlas image=\"" << image << "\" scale=\"2\">" << sprites << "</atlas>";
        return checkIndex((mDir / "kit.xml").string());
    }

    fs::path mDir;
};

TEST_F(AtlasIndexCheck, AcceptsTheIndexThePackerWrites) {
    // The second sprite ends exactly at the image's edges, 10 + 54 = 64 and 16 + 16 = 32, and
    // touches the first. Both are allowed; an empty border is too.
    std::vector<Sprite> sprites = {{"UITexture/kit/a", 0, 0, 64, 16, "0.5 0.5", "4 4 4 4"},
                                   {"UITexture/kit/b", 10, 16, 54, 16, "0 1", ""}};
    std::ofstream(mDir / "kit.xml") << indexXml("kit.png", 2, sprites, {64, 32});
    EXPECT_TRUE(checkIndex((mDir / "kit.xml").string()).empty());
    // The size it gives is the image's, so a reader can trust it without opening the image.
    std::ofstream(mDir / "kit.xml") << indexXml("kit.png", 2, sprites, {64, 64});
    const std::vector<std::string> errors = checkIndex((mDir / "kit.xml").string());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("64x32"), std::string::npos) << errors.front();
}

TEST_F(AtlasIndexCheck, ChecksABlockPageItsSizeAndThatItsBlocksAreAllThere) {
    std::vector<Sprite> sprites = {{"UITexture/kit/a", 0, 0, 64, 16, "0.5 0.5", ""}};
    const std::vector<std::uint8_t> rgba(64 * 32 * 4, 200);
    writeBlockPage(mDir / "kit.blocks", rgba.data(), 64, 32);
    std::ofstream(mDir / "kit.xml") << indexXml("kit.blocks", 2, sprites, {64, 32});
    EXPECT_TRUE(checkIndex((mDir / "kit.xml").string()).empty());
    std::ofstream(mDir / "kit.xml") << indexXml("kit.blocks", 2, sprites, {64, 64});
    std::vector<std::string> errors = checkIndex((mDir / "kit.xml").string());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("64x32"), std::string::npos) << errors.front();
    // The index still claims 64 by 64 here, yet one error is expected: a page short by a single
    // byte is reported as a bad block page, not as a size mismatch.
    std::filesystem::resize_file(mDir / "kit.blocks", std::filesystem::file_size(mDir / "kit.blocks") - 1);
    errors = checkIndex((mDir / "kit.xml").string());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("block page \"kit.blocks\""), std::string::npos) << errors.front();
}

TEST_F(AtlasIndexCheck, ReportsEachKindOfFault) {
    // Each row pairs sprite elements with a word that the error must contain. The first reaches 40
    // + 30 = 70 in an image 64 wide. The border of 6 + 6 is below the width of 20 as written, but
    // comes to 24 at the index's scale of 2. The last row leaves its tag open, so the XML itself
    // is malformed.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {R"(<sprite name="a" x="40" y="0" w="30" h="10" pivot="0.5 0.5"/>)", "inside"},
        {R"(<sprite name="a" x="0" y="0" w="0" h="10" pivot="0.5 0.5"/>)", "inside"},
        {R"(<sprite name="a" x="-1" y="0" w="8" h="8" pivot="0.5 0.5"/>)", "inside"},
        {R"(<sprite name="a" x="0" y="0" w="20" h="20" pivot="0.5 0.5" border="6 0 6 0"/>)", "wider"},
        {R"(<sprite name="a" x="0" y="0" w="20" h="20" pivot="0.5 0.5" border="1 1 1"/>)", "border"},
        {R"(<sprite name="a" x="0" y="0" w="20" h="20" pivot="middle"/>)", "pivot"},
        {R"(<sprite name="a" x="0" y="0" w="8" h="8" pivot="0 0"/><sprite name="a" x="9" y="0" w="8" h="8" pivot="0 0"/>)",
         "twice"},
        {R"(<sprite name="a" x="zero" y="0" w="8" h="8" pivot="0 0"/>)", "number"},
        {R"(<sprite name="a" x="0" y="0" w="8" h="8" pivot="0 0">)", "kit.xml"},
    };
    for (const auto& [sprites, expected] : faults) {
        std::vector<std::string> errors = check(sprites);
        ASSERT_FALSE(errors.empty()) << sprites;
        // Only the first error is looked at, so a row may cause further ones.
        EXPECT_NE(errors.front().find(expected), std::string::npos) << errors.front();
    }
}

TEST_F(AtlasIndexCheck, ReportsAMissingOrEscapingImage) {
    EXPECT_FALSE(check("", "gone.png").empty());
    EXPECT_FALSE(check("", "../kit.png").empty()) << "an index names an image beside it";
}

}  // namespace
}  // namespace assets
