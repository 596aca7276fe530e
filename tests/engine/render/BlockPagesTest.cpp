/*
 * Compares a page stored as compressed blocks with the same page stored as a PNG. Both come from
 * sourcePixels: one test decodes the block file and measures its loss against those bytes, another
 * draws both pages and compares the shots. The last test writes damaged block files one after
 * another and expects a single error and an empty picture from each, with the sound page still
 * drawn. The fixed positions and limits in the tests fit the picture made by sourcePixels, so they
 * have to change with it.
 */
#include <gtest/gtest.h>

#include "support/LoggedErrors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "assets/Blocks.h"
#include "engine/base/Log.h"
#include "engine/render/BlockPage.h"
#include "engine/render/Textures.h"

namespace engine::testing {
namespace {

// At 64 the ramp's x * 4 ends at 252 and still fits a byte. The indexes spell the 64 out as text
// and have to follow a change here.
constexpr int kSide = 64;

/// A page with something for the blocks to lose: a smooth ramp in red and green over a blue ground,
/// and a hard-edged white square.
std::vector<std::uint8_t> sourcePixels() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The square covers x 40 to 55 and y 8 to 23, which leaves the middle of the page to
            // the ramp. A pixel outside it, such as (10, 20), gets 40, 80, 96, 255.
            const bool square = x >= 40 && x < 56 && y >= 8 && y < 24;
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(square ? 255 : x * 4),
                                     static_cast<std::uint8_t>(square ? 255 : y * 4),
                                     static_cast<std::uint8_t>(square ? 255 : 96), 255});
        }
    return rgba;
}

/// The same page written twice, as the packer writes it: a PNG ("flat", picture "art/flat") and a block
/// page ("blocks", picture "art/blocks"), on a renderer without a window, which gets the blocks decoded.
class BlockPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<std::uint8_t> rgba = sourcePixels();
        PixelImage flat;
        flat.width = flat.height = kSide;
        flat.pixels.resize(kSide * kSide);
        // Each pixel holds four bytes in the order r, g, b, a, so 64 * 64 pixels take exactly the
        // 16384 bytes of the source.
        std::memcpy(flat.pixels.data(), rgba.data(), rgba.size());
        std::string error;
        ASSERT_TRUE(savePng(flat, atlas() / "flat.png", &error)) << error;
        index("flat", "flat.png", " width=\"64\" height=\"64\"");
        assets::writeBlockPage(atlas() / "blocks.blocks", rgba.data(), kSide, kSide);
        index("blocks", "blocks.blocks", " width=\"64\" height=\"64\"");
        renderer.setAssetRoot(folder.root);
        addCamera(world);
    }
    std::filesystem::path atlas() const { return folder.root / "atlas"; }
    // The one sprite is named after the index and covers the whole page. An empty size leaves
    // width and height out, so that the size has to come from the image's header.
    void index(const std::string& name, const std::string& image, const std::string& size) {
        std::ofstream(atlas() / (name + ".xml"))
            << "<atlas image=\"" << image << "\"" << size << "><sprite name=\"art/" << name
            << "\" x=\"0\" y=\"0\" w=\"64\" h=\"64\"/></atlas>";
    }
    /// A shot of one sprite showing `picture` over the whole screen.
    PixelImage shotOf(const std::string& picture) {
        for (Sprite* s : world.findComponents<Sprite>()) world.destroyImmediate(&s->object());
        addSprite(world, "page", {0, 0, 0}, {40, 40}, {1, 1, 1, 1}, picture);
        return renderer.drawOffscreen();
    }

    AssetFolder folder;
    World world;
    Renderer& renderer = Renderer::install(world);
};

TEST_F(BlockPagesTest, APackedBlockPageReadsBackAtItsSizeWithPixelsCloseToItsSource) {
    int width = 0, height = 0;
    std::string error;
    ASSERT_TRUE(blockpage::readSize(atlas() / "blocks.blocks", width, height, error)) << error;
    EXPECT_EQ(width, kSide);
    EXPECT_EQ(height, kSide);
    // Beyond the header the file holds 64 * 64 = 4096 bytes, a quarter of the raw pixels.
    EXPECT_EQ(std::filesystem::file_size(atlas() / "blocks.blocks"), blockpage::kHeaderBytes + kSide * kSide)
        << "a byte a pixel";

    blockpage::Page page;
    ASSERT_TRUE(blockpage::read(atlas() / "blocks.blocks", page, error)) << error;
    std::vector<std::uint8_t> decoded(kSide * kSide * 4);
    blockpage::decode(page, decoded.data());
    const std::vector<std::uint8_t> source = sourcePixels();
    int worst = 0;
    // The bytes are promoted to int before the subtraction, so a decoded value below its source
    // counts as much as one above. All four channels are compared, alpha included.
    for (std::size_t i = 0; i < source.size(); ++i) worst = std::max(worst, std::abs(decoded[i] - source[i]));
    EXPECT_LE(worst, 12) << "the ramp stays a ramp";
    // Row 16, column 48 is the middle of the white square: (16 * 64 + 48) * 4 = 4288. Away from
    // its edges the flat white has to come back exactly.
    const std::size_t inSquare = (16 * kSide + 48) * 4;
    EXPECT_EQ(std::vector<int>(decoded.begin() + inSquare, decoded.begin() + inSquare + 4),
              (std::vector<int>{255, 255, 255, 255}));
}

TEST_F(BlockPagesTest, ABlockPageDrawnBySoftwareMatchesItsPng) {
    const SpriteFrame* frame = renderer.textures().sprite("art/blocks");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->texture->width(), kSide);
    const PixelImage flat = shotOf("art/flat");
    const PixelImage blocks = shotOf("art/blocks");
    ASSERT_EQ(flat.pixels.size(), blocks.pixels.size());
    double total = 0, worst = 0;
    for (int y = 0; y < flat.height; y += 3)
        for (int x = 0; x < flat.width; x += 3) {
            const Color a = flat.at(x, y), b = blocks.at(x, y);
            // The channel that is furthest off counts for the pixel, so an error in one colour
            // isn't thinned out by the other two.
            const double d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            total += d;
            worst = std::max(worst, d);
        }
    const double mean = total / ((flat.height / 3 + 1) * (flat.width / 3 + 1));
    // Channels run from 0 to 1, so the limits are 6 and 16 steps of 255. The mean catches a slight
    // shift of the whole picture, the worst value a single broken spot.
    EXPECT_LT(mean, 6 / 255.0);
    EXPECT_LT(worst, 16 / 255.0);
    // Two empty shots would match as well. The middle of the page lies on the ramp, where red is
    // about 32 * 4 = 128 of 255, or 0.5.
    EXPECT_GT(blocks.at(640, 360).r, 0.3f) << "the page is drawn, not the background";
}

TEST_F(BlockPagesTest, ADamagedBlockPageIsReportedAndDrawsNothing) {
    std::ifstream in(atlas() / "blocks.blocks", std::ios::binary);
    const std::string sound((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // This is a well-formed page of 64 x 32, wrong just in not being the size its index gives. The
    // length is passed because the bytes may contain zeros, at which a plain C string would end.
    std::string smaller(
        reinterpret_cast<const char*>(assets::blockPage(sourcePixels().data(), kSide, kSide / 2).data()),
        blockpage::kHeaderBytes + kSide * kSide / 2);
    std::string later = sound;
    later[4] = 2;
    std::string odd = sound;
    odd[6] = 7;
    std::string huge = sound.substr(0, 64);
    // Width starts at byte 8 and height at byte 12, low byte first: 0x00 and then 0x80 make 0x8000
    // = 32768. At a byte a pixel the header claims 2^30 bytes, while the file has 64.
    huge[8] = huge[12] = 0;
    huge[9] = huge[13] = static_cast<char>(0x80);  // 32768 x 32768
    struct Case {
        const char* what;
        std::string bytes;
        // With an empty size the header is needed for the page's size, so the damage is met there;
        // with a size given, it is met when the page itself is read.
        const char* size;  // the index's
    };
    const Case cases[] = {
        {"cut inside the header", sound.substr(0, 10), " width=\"64\" height=\"64\""},
        {"cut inside the header, no size in the index", sound.substr(0, 10), ""},
        {"blocks cut short", sound.substr(0, sound.size() - 16), " width=\"64\" height=\"64\""},
        {"bytes after the blocks", sound + "x", " width=\"64\" height=\"64\""},
        {"not a block page", "\x89PNG and then nothing", " width=\"64\" height=\"64\""},
        {"a later version", later, " width=\"64\" height=\"64\""},
        {"an unknown format", odd, " width=\"64\" height=\"64\""},
        {"a header that claims a page of a gigabyte", huge, ""},
        {"another size than its index's", smaller, " width=\"64\" height=\"64\""},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(atlas() / "bad.blocks", std::ios::binary) << c.bytes;
        index("bad", "bad.blocks", c.size);
        testsupport::ExpectLoggedErrors expected;
        std::vector<std::string> said;
        log::ScopedListener listen([&](log::Level level, std::string_view message) {
            if (level == log::Level::Error) said.emplace_back(message);
        });
        // The same file names are reused for each case, so the folder is set again to make the
        // renderer start from the rewritten index.
        renderer.setAssetRoot(folder.root);
        EXPECT_EQ(shotOf("art/bad").at(640, 360), Color(0, 0, 0, 1)) << "the camera's background";
        // One damaged page gives one error, even where both its size and its pixels are wanted.
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said.front().find("bad.blocks"), std::string::npos) << said.front();
        EXPECT_GT(shotOf("art/blocks").at(640, 360).r, 0.3f) << "the sound page still draws";
    }
}

}  // namespace
}  // namespace engine::testing
