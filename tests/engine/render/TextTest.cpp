/*
 * Lays out short runs of text through the renderer's glyph cache and checks where lines break,
 * where glyphs land and which font files are read. The widths to compare with are measured by the
 * same cache, so the tests don't depend on the exact metrics of a font. Sizes and positions are in
 * design units.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/scene/World.h"
#include "engine/storage/ReadCount.h"

#include <filesystem>
#include <vector>

namespace engine {
namespace {

class TextTest : public ::testing::Test {
protected:
    float widthOf(const std::string& text) { return glyphs.layout(TextRun{text, "Play", 20}).size.x; }
    // The order matters: each of the next two members is initialised from the one before it.
    World world;
    Renderer& renderer = Renderer::install(world);
    GlyphCache& glyphs = renderer.glyphs();
};

TEST_F(TextTest, WrapsAtSpacesAndAlignsEachLineInTheWrapWidth) {
    const float twoWords = widthOf("aaa bbb");
    ASSERT_GT(twoWords, 20);
    TextLayoutOptions options;
    // The 2 units of slack keep rounding from breaking after "aaa", and are too few to let "ccc"
    // onto the first line.
    options.wrapWidth = twoWords + 2;
    options.align = TextAlign::Center;
    const TextLayout layout = glyphs.layout(TextRun{"aaa bbb ccc", "Play", 20}, options);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].glyphCount, 6);  // the space at the break is not drawn
    EXPECT_EQ(layout.lines[1].glyphCount, 3);
    EXPECT_NEAR(layout.lines[0].width, twoWords, 0.5f);
    const float third = widthOf("ccc");
    const PlacedGlyph& c = layout.glyphs[layout.lines[1].firstGlyph];
    EXPECT_NEAR(c.rect.x, (options.wrapWidth - third) / 2, 2);
    EXPECT_LT(layout.lines[1].baseline, layout.lines[0].baseline - 15);  // lines go down
    EXPECT_NEAR(layout.size.y, layout.lines[0].height + layout.lines[1].height, 1e-3f);
}

TEST_F(TextTest, LongWordsBreakInsideAndNewlinesAlwaysBreak) {
    TextLayoutOptions options;
    options.wrapWidth = widthOf("aaa");
    EXPECT_EQ(glyphs.layout(TextRun{"aaaaaaaaa", "Play", 20}, options).lines.size(), 3u);
    // The empty line between the two newlines counts as a line, and no wrap width is needed for
    // the breaks.
    EXPECT_EQ(glyphs.layout(TextRun{"a\n\nb", "Play", 20}).lines.size(), 3u);
}

TEST_F(TextTest, SizeInDesignUnitsDoesNotDependOnTheRasterScale) {
    TextLayoutOptions sharp;
    sharp.rasterScale = 2;
    const float atOne = glyphs.layout(TextRun{"Mission complete", "BebasNeue", 30}).size.x;
    const float atTwo = glyphs.layout(TextRun{"Mission complete", "BebasNeue", 30}, sharp).size.x;
    // If raster pixels leaked into the result, the second width would be about twice the first,
    // far outside the 3 percent allowed.
    EXPECT_NEAR(atTwo, atOne, atOne * 0.03f);
}

TEST_F(TextTest, CharactersAFontLacksComeFromTheFallback) {
    const TextLayout layout = glyphs.layout(TextRun{"任务 ok", "Play", 20});
    // Two ideographs, "o" and "k": the space takes up room but gets no glyph.
    ASSERT_EQ(layout.glyphs.size(), 4u);
    for (const PlacedGlyph& g : layout.glyphs) {
        EXPECT_NE(g.texture, nullptr);
        EXPECT_GT(g.rect.w, 3);
    }
    EXPECT_EQ(layout.glyphs[1].byteOffset, 3);  // UTF-8: each ideograph is three bytes
}

TEST_F(TextTest, AFontFileIsReadOnceForAllItsSizesAndTheFallbackOnlyForACharacterTheFontLacks) {
    std::vector<std::string> read;
    files::watchReads([&](std::string_view path) { read.push_back(std::filesystem::path(path).filename()); });
    // Clears the list first, so it returns only the files that this layout read. The calls below
    // build on each other: each empty result relies on the font that an earlier call loaded.
    auto readFor = [&](const TextRun& run) {
        read.clear();
        glyphs.layout(run);
        return read;
    };
    const std::vector<std::string> first = readFor(TextRun{"ok", "Play", 20});
    ASSERT_EQ(first.size(), 1u) << "the font alone, not the fallback";
    EXPECT_TRUE(readFor(TextRun{"ok", "Play", 31}).empty()) << "another size of a font read before";
    EXPECT_EQ(readFor(TextRun{"任务", "Play", 20}).size(), 1u) << "the fallback";
    EXPECT_TRUE(readFor(TextRun{"任务", "Play", 44}).empty());
    files::watchReads({});
}

TEST_F(TextTest, RunsKeepTheirColours) {
    const TextLayout layout =
        glyphs.layout({TextRun{"a", "Play", 20, {1, 0, 0, 1}}, TextRun{"b", "Play-Bold", 28, {0, 1, 0, 1}}});
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[0].color, (Color{1, 0, 0, 1}));
    // A glyph names its run by index, counted from 0.
    EXPECT_EQ(layout.glyphs[1].run, 1);
    EXPECT_GT(layout.glyphs[1].rect.x, layout.glyphs[0].rect.x);
}

}  // namespace
}  // namespace engine
