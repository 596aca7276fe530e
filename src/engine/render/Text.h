#pragma once
// Fonts, a glyph cache and text layout, shared by world text and the UI. Glyphs are rasterised at the
// target's real pixel size (design size times the raster scale) and packed into shared textures; layout
// comes back in design units, so the same text measures the same on any screen.
//
// Families: "Play", "Play-Bold", "BebasNeue" (also "Bebas Neue"), "BebasNeue-Bold"; characters a font
// lacks come from WenQuanYi Micro Hei. Font files are looked for in the assets' fonts/ folder, then
// under /usr/share/fonts.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Draw.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

/// Written "left", "center" or "right" in prefabs.
template <>
struct FieldCodec<TextAlign> : PlainCodec<TextAlign> {
    static bool fromText(TextAlign& f, std::string_view t, LoadContext&, std::string& err);
    static std::string toText(TextAlign f);
    static bool assign(TextAlign& f, const Value& v);
};

/// A piece of text in one style; a rich text is a list of these.
struct TextRun {
    std::string text;  // UTF-8; "\n" breaks the line
    std::string font = "Play";
    float size = 24;  // design pixels (the height of the font's em)
    Color color{1, 1, 1, 1};
};

struct TextLayoutOptions {
    float wrapWidth = 0;  // design pixels; 0 never wraps
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1;  // times the tallest run's line height
    float rasterScale = 1;  // target pixels per design pixel; measure at 1
};

/// One glyph placed in the block. Rectangles are design units from the block's top left, y up (so a
/// glyph below the first line has negative y).
struct PlacedGlyph {
    const Texture* texture = nullptr;
    Rect rect;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    Color color;
    int run = 0;         // index into the runs
    int byteOffset = 0;  // of the character in its run's text
};

struct TextLine {
    float width = 0;     // without trailing spaces
    float baseline = 0;  // y of the baseline, negative
    float height = 0;
    int firstGlyph = 0, glyphCount = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    Vec2 size{0, 0};  // widest line by total height; lines align within the wrap width when there is one
};

class FontFiles;

class GlyphCache {
public:
    explicit GlyphCache(TextureStore& store);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    /// A folder searched for font files before the system's.
    void setFontFolder(const std::filesystem::path& folder);

    TextLayout layout(const std::vector<TextRun>& runs, const TextLayoutOptions& options = {});
    TextLayout layout(const TextRun& run, const TextLayoutOptions& options = {}) {
        return layout(std::vector<TextRun>{run}, options);
    }
    /// The line height of a font at a design size.
    float lineHeight(std::string_view font, float size);

private:
    struct Face;
    struct Glyph;
    struct Page;
    Face* face(std::string_view family, int pixelSize);
    Face* fallback(int pixelSize);
    const Glyph* glyph(Face& face, char32_t codepoint);
    std::filesystem::path findFontFile(std::string_view fileName) const;

    TextureStore& mStore;
    std::filesystem::path mFontFolder;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> mFaces;
    std::vector<std::unique_ptr<Page>> mPages;
    std::map<std::string, std::filesystem::path, std::less<>> mFiles;
    std::unique_ptr<FontFiles> mFontFiles;  // the faces are closed before it goes
    bool mTtfStarted = false;
};

/// Draws a layout: each glyph's corners go through `place` (block design units to the current space).
template <class Place>
void drawText(DrawContext& context, const TextLayout& layout, Color tint, Place place) {
    for (const PlacedGlyph& g : layout.glyphs) {
        const Color c{g.color.r * tint.r, g.color.g * tint.g, g.color.b * tint.b, g.color.a * tint.a};
        const Rect& r = g.rect;
        const Vertex corners[4] = {{place(Vec2{r.x, r.y}), c, {g.u0, g.v1}},
                                   {place(Vec2{r.x + r.w, r.y}), c, {g.u1, g.v1}},
                                   {place(Vec2{r.x + r.w, r.y + r.h}), c, {g.u1, g.v0}},
                                   {place(Vec2{r.x, r.y + r.h}), c, {g.u0, g.v0}}};
        context.quad(g.texture, corners);
    }
}

}  // namespace engine
