/*
 * Rasterises characters into shared texture pages and lays text out from them. A layout first
 * turns the runs into items, one per character, each with a glyph and a width in design units; it
 * then breaks the items into lines, measures them, and places the glyphs last, because alignment
 * may need the widest line. Faces are kept by family and pixel size, and glyphs by face; fonts and
 * glyphs that failed are kept as empty entries so they are not tried again. Both stay until the
 * cache is destroyed, so pointers to them hold from one call to the next.
 */
#include "engine/render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/render/FontFiles.h"

namespace engine {
namespace {

struct Family {
    std::string_view name;
    std::string_view file;
};
constexpr Family kFamilies[] = {
    {"Play", "Play-Regular.ttf"},
    {"Play-Bold", "Play-Bold.ttf"},
    {"BebasNeue", "BebasNeue-Regular.otf"},
    {"Bebas Neue", "BebasNeue-Regular.otf"},
    {"BebasNeue-Bold", "BebasNeue-Bold.otf"},
};
// Must be one of the names in kFamilies: face() calls itself with it for an unknown family and
// would otherwise never return.
constexpr std::string_view kDefaultFamily = "Play";
constexpr std::string_view kFallbackFile = "wqy-microhei.ttc";
constexpr const char* kSystemFonts = "/usr/share/fonts";
// Width and height of a glyph page in pixels. A glyph picture larger than this either way is not
// drawn, though its advance still counts.
constexpr int kPageSize = 1024;

/// Decodes one UTF-8 character at `i`, moving `i` past it; a broken sequence reads as U+FFFD.
char32_t decodeUtf8(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length: 0xE4 >> 4 is 14, so three bytes. 0 marks a
    // stray continuation byte or an invalid lead, and a sequence cut short by the end of the text
    // is treated the same way.
    int length = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits, then adds six per following byte: E4 BD A0 gives 4, then
    // 0x13D, then 0x4F60.
    char32_t cp = length == 1 ? b0 : b0 & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b >> 6) != 2) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded
            // afresh: E4 41 reads as U+FFFD and then 'A'.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += length;
    return cp;
}

/// Ideographs and kana may break a line between any two of them.
bool breaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// U+3000 is the ideographic space. The no-break space is left out, so it neither offers a break
// nor is trimmed from a line's end.
bool isSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

}  // namespace

// In the order of TextAlign's values, since parseAlign and toText convert between index and value
// by a cast.
constexpr std::string_view kAlignNames[] = {"left", "center", "right"};

static bool parseAlign(std::string_view text, TextAlign& align) {
    for (int i = 0; i < 3; ++i)
        if (text == kAlignNames[i]) {
            align = static_cast<TextAlign>(i);
            return true;
        }
    return false;
}

bool FieldCodec<TextAlign>::fromText(TextAlign& f, std::string_view t, LoadContext&, std::string& err) {
    if (parseAlign(t, f)) return true;
    err = "expected left, center or right";
    return false;
}

std::string FieldCodec<TextAlign>::toText(TextAlign f) {
    return std::string(kAlignNames[static_cast<int>(f)]);
}

bool FieldCodec<TextAlign>::assign(TextAlign& f, const Value& v) {
    auto text = v.to<std::string>();
    return text && parseAlign(*text, f);
}

// A null texture means nothing to draw (a space, or a glyph that failed), but the advance still
// moves the pen when the metrics were read.
struct GlyphCache::Glyph {
    const Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0;  // pixels of its picture
    int offsetX = 0;            // of the picture's left edge from the pen, pixels
    float advance = 0;          // pixels
};

// A null font records that the family could not be opened at this size. The destructor closes the
// font, so faces must go before TTF_Quit.
struct GlyphCache::Face {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
    std::map<char32_t, Glyph> glyphs;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

struct GlyphCache::Page {
    Texture* texture = nullptr;
    int x = 0, y = 0, rowHeight = 0;  // the shelf being filled
};

GlyphCache::GlyphCache(TextureStore& store) : mStore(store), mFontFiles(std::make_unique<FontFiles>()) {
    if (TTF_Init() == 0)
        mTtfStarted = true;
    else
        log::error("cannot start the font library: {}", TTF_GetError());
}

// Closing a font needs the library still running, so the faces go first. mFontFiles, a member, is
// destroyed after this body and so outlives them.
GlyphCache::~GlyphCache() {
    mFaces.clear();
    if (mTtfStarted) TTF_Quit();
}

void GlyphCache::setFontFolder(const std::filesystem::path& folder) {
    mFontFolder = folder;
    // Remembered paths, misses included, are dropped so that files are searched for again. Faces
    // already made keep the font they have.
    mFiles.clear();
}

std::filesystem::path GlyphCache::findFontFile(std::string_view fileName) const {
    std::error_code ec;
    if (!mFontFolder.empty() && std::filesystem::is_regular_file(mFontFolder / fileName, ec))
        return mFontFolder / fileName;
    // An error while walking the folders ends the search as if the file were not there; the caller
    // gets an empty path.
    for (auto it = std::filesystem::recursive_directory_iterator(kSystemFonts, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().filename() == fileName) return it->path();
    return {};
}

GlyphCache::Face* GlyphCache::face(std::string_view family, int pixelSize) {
    if (!mTtfStarted) return nullptr;
    auto key = std::make_pair(std::string(family), pixelSize);
    if (auto it = mFaces.find(key); it != mFaces.end()) return it->second.get();

    std::string_view fileName = family;  // the fallback is asked for by its file
    if (family != kFallbackFile) {
        auto known = std::find_if(std::begin(kFamilies), std::end(kFamilies),
                                  [family](const Family& f) { return f.name == family; });
        if (known == std::end(kFamilies)) {
            static std::set<std::string, std::less<>> reported;
            if (reported.emplace(family).second)
                log::warn("unknown font {}, using {}", family, kDefaultFamily);
            // The result is not stored under the unknown name, so that name takes this route at
            // each call; the warning is given once per name.
            return face(kDefaultFamily, pixelSize);
        }
        fileName = known->file;
    }
    auto path = mFiles.find(fileName);
    if (path == mFiles.end()) {
        // An empty path is stored for a missing file, so the system folders are walked once per
        // file and not once per size.
        path = mFiles.emplace(std::string(fileName), findFontFile(fileName)).first;
        if (path->second.empty()) log::warn("font file {} not found", fileName);
    }
    auto made = std::make_unique<Face>();
    made->pixelSize = pixelSize;
    if (!path->second.empty()) {
        made->font = mFontFiles->open(path->second, pixelSize);
        if (!made->font)
            log::warn("cannot open font {}: {}", fileName, TTF_GetError());
        else
            TTF_SetFontHinting(made->font, TTF_HINTING_LIGHT);
    }
    return mFaces.emplace(key, std::move(made)).first->second.get();
}

GlyphCache::Face* GlyphCache::fallback(int pixelSize) { return face(kFallbackFile, pixelSize); }

const GlyphCache::Glyph* GlyphCache::glyph(Face& face, char32_t codepoint) {
    if (auto it = face.glyphs.find(codepoint); it != face.glyphs.end()) return &it->second;
    // The entry goes in before anything can fail, so an early return leaves a glyph that later
    // calls find at once. Map nodes do not move, so the reference stays good as more glyphs are
    // added.
    Glyph& g = face.glyphs[codepoint];
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (!face.font || TTF_GlyphMetrics32(face.font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0)
        return &g;
    g.advance = static_cast<float>(advance);
    if (isSpace(codepoint) || maxx <= minx) return &g;

    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, codepoint, SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (!rgba) return &g;
    const int w = rgba->w, h = rgba->h;
    if (w > kPageSize || h > kPageSize) {
        SDL_FreeSurface(rgba);
        return &g;
    }
    // Shelf packing, one pixel apart so filtering never bleeds between neighbours.
    Page* page = mPages.empty() ? nullptr : mPages.back().get();
    // Starts a new shelf below the tallest glyph of this one: at x = 1000 a glyph 30 wide would
    // need 1031 of 1024 pixels.
    if (page && page->x + w + 1 > kPageSize) {
        page->x = 0;
        page->y += page->rowHeight + 1;
        page->rowHeight = 0;
    }
    // Only the last page is filled; space left on earlier pages is not used again. A new page
    // starts fully transparent, which keeps the gaps between glyphs clear.
    if (!page || page->y + h + 1 > kPageSize) {
        auto fresh = std::make_unique<Page>();
        std::vector<std::uint32_t> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
        fresh->texture = mStore.createTexture(kPageSize, kPageSize, clear.data());
        mPages.push_back(std::move(fresh));
        page = mPages.back().get();
    }
    if (!page->texture) {
        SDL_FreeSurface(rgba);
        return &g;
    }
    // Surface rows may be padded to the pitch, while the upload takes rows of exactly w pixels, so
    // they are copied one by one.
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels[static_cast<size_t>(row) * w],
                    static_cast<std::uint8_t*>(rgba->pixels) + row * rgba->pitch, static_cast<size_t>(w) * 4);
    SDL_FreeSurface(rgba);
    mStore.updateTexture(page->texture, page->x, page->y, w, h, pixels.data());
    g.texture = page->texture;
    g.u0 = static_cast<float>(page->x) / kPageSize;
    g.v0 = static_cast<float>(page->y) / kPageSize;
    g.u1 = static_cast<float>(page->x + w) / kPageSize;
    g.v1 = static_cast<float>(page->y + h) / kPageSize;
    g.width = w;
    g.height = h;
    g.offsetX = std::min(minx, 0);  // the picture starts left of the pen when the glyph overhangs it
    page->x += w + 1;
    page->rowHeight = std::max(page->rowHeight, h);
    return &g;
}

float GlyphCache::lineHeight(std::string_view font, float size) {
    const int pixels = std::max(1, static_cast<int>(std::lround(size)));
    Face* f = face(font, pixels);
    if (!f || !f->font) return size;
    // The face exists only at whole pixel sizes, so the result is scaled back: size 24.4 uses the
    // 24 pixel face and multiplies its line skip by 24.4 / 24.
    return TTF_FontLineSkip(f->font) * size / pixels;
}

TextLayout GlyphCache::layout(const std::vector<TextRun>& runs, const TextLayoutOptions& options) {
    struct Item {
        char32_t cp;
        int run, byte;
        const Glyph* glyph;
        float width;       // advance plus kerning, design units
        float scale;       // design units per pixel of its face
        float ascent;      // of its face, design units
        float lineHeight;  // of its run, design units
    };
    std::vector<Item> items;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const TextRun& run = runs[r];
        const float rasterScale = options.rasterScale > 0 ? options.rasterScale : 1;
        const int pixels = std::max(1, static_cast<int>(std::lround(run.size * rasterScale)));
        // Undoes both the raster scale and the rounding: size 10 at 1.25 gives 12.5, so a 13 pixel
        // face, and each of its pixels counts as 10 / 13 design units.
        const float scale = run.size / pixels;
        Face* primary = face(run.font, pixels);
        Face* spare = nullptr;  // opened only for a character the run's own font lacks
        const float ascent = primary && primary->font ? TTF_FontAscent(primary->font) * scale : run.size;
        const float lineHeight =
            (primary && primary->font ? TTF_FontLineSkip(primary->font) * scale : run.size) *
            options.lineSpacing;
        char32_t previous = 0;
        Face* previousFace = nullptr;
        for (size_t i = 0; i < run.text.size();) {
            const int byte = static_cast<int>(i);
            const char32_t cp = decodeUtf8(run.text, i);
            if (cp == '\r') continue;
            Face* f = primary;
            if (cp != '\n' && (!f || !f->font || !TTF_GlyphIsProvided32(f->font, cp))) {
                if (!spare) spare = fallback(pixels);
                // When the fallback lacks the character too, the run's own face is kept and
                // whatever it gives for a missing character is used.
                if (spare && spare->font && TTF_GlyphIsProvided32(spare->font, cp)) f = spare;
            }
            const Glyph* g = cp == '\n' || !f ? nullptr : glyph(*f, cp);
            float width = g ? g->advance * scale : 0;
            // Kerning applies only between neighbours from the same face; a run's first character
            // has no previous one.
            if (g && f == previousFace && previous && f->font)
                width += TTF_GetFontKerningSizeGlyphs32(f->font, previous, cp) * scale;
            items.push_back({cp, r, byte, g, width, scale, ascent, lineHeight});
            previous = cp;
            previousFace = f;
        }
    }

    // Greedy line breaking: after spaces and around ideographs, else inside a word that is too long.
    std::vector<std::pair<int, int>> lineRanges;  // [begin, end) into items
    const int count = static_cast<int>(items.size());
    int start = 0;
    // Running once more with start == count gives empty text one line, and text ending in a
    // newline a last empty line.
    while (start <= count) {
        float x = 0;
        int lastBreak = -1;  // a line may end after this item
        int end = start;
        int next = count + 1;
        for (; end < count; ++end) {
            const Item& item = items[end];
            if (item.cp == '\n') {
                next = end + 1;
                break;
            }
            if (breaksAnywhere(item.cp) && end > start) lastBreak = end - 1;
            // A space never causes a wrap; it may hang past the edge and is left out of the line's
            // width. Requiring end > start puts at least one item on a line, however narrow the
            // wrap width, so the loop moves on.
            if (options.wrapWidth > 0 && !isSpace(item.cp) && end > start &&
                x + item.width > options.wrapWidth) {
                // Goes back to the last break if there is one. With items 10 wide and a wrap width
                // of 35, "ab cd" overflows at 'c' and breaks after the space; "abcd" has no break
                // and is cut before 'd'.
                if (lastBreak >= start) end = lastBreak + 1;
                next = end;
                break;
            }
            x += item.width;
            if (isSpace(item.cp) || breaksAnywhere(item.cp)) lastBreak = end;
        }
        lineRanges.emplace_back(start, end);
        if (next > count) break;
        // After a wrap next equals end, and after a newline it is end + 1, so spaces typed at the
        // start of a new line are kept as an indent.
        start = next;
        while (start < count && options.wrapWidth > 0 && next == end && isSpace(items[start].cp)) ++start;
    }

    TextLayout out;
    float top = 0;
    for (const auto& [begin, end] : lineRanges) {
        TextLine line;
        float ascent = 0;
        int visibleEnd = end;
        while (visibleEnd > begin && isSpace(items[visibleEnd - 1].cp)) --visibleEnd;
        for (int i = begin; i < end; ++i) {
            line.height = std::max(line.height, items[i].lineHeight);
            ascent = std::max(ascent, items[i].ascent);
            if (i < visibleEnd) line.width += items[i].width;
        }
        if (begin == end) {  // an empty line is as tall as the run it is in
            // The item at begin is the newline that ended this line. After a trailing newline
            // there is none, so the last item's run is used, and run 0 when there are no items.
            const int r = begin < count ? items[begin].run : (count ? items[count - 1].run : 0);
            const float size = runs.empty() ? 0 : runs[std::min<size_t>(r, runs.size() - 1)].size;
            line.height =
                lineHeight(runs.empty() ? kDefaultFamily : runs[r].font, size) * options.lineSpacing;
            ascent = line.height * 0.8f;
        }
        // y points up from the block's top: with ascent 20 and height 28, the first two baselines
        // are at -20 and -48.
        line.baseline = -(top + ascent);
        top += line.height;
        out.size.x = std::max(out.size.x, line.width);
        out.lines.push_back(line);
    }
    out.size.y = top;

    const float box = options.wrapWidth > 0 ? options.wrapWidth : out.size.x;
    const float alignShare = options.align == TextAlign::Left     ? 0
                             : options.align == TextAlign::Center ? 0.5f
                                                                  : 1;
    for (size_t l = 0; l < lineRanges.size(); ++l) {
        TextLine& line = out.lines[l];
        line.firstGlyph = static_cast<int>(out.glyphs.size());
        float pen = (box - line.width) * alignShare;
        for (int i = lineRanges[l].first; i < lineRanges[l].second; ++i) {
            const Item& item = items[i];
            // Spaces and failed glyphs are not placed but still advance the pen, so glyphCount can
            // be smaller than the line's number of characters.
            if (item.glyph && item.glyph->texture) {
                const Glyph& g = *item.glyph;
                PlacedGlyph placed;
                placed.texture = g.texture;
                placed.u0 = g.u0;
                placed.v0 = g.v0;
                placed.u1 = g.u1;
                placed.v1 = g.v1;
                // The glyph's picture starts at the font's ascent above the baseline, not at its
                // ink. The rectangle's y is its bottom edge: a top of 0 and a height of 28 give y
                // = -28.
                const float glyphTop = line.baseline + item.ascent;
                placed.rect = {pen + g.offsetX * item.scale, glyphTop - g.height * item.scale,
                               g.width * item.scale, g.height * item.scale};
                placed.color = runs[item.run].color;
                placed.run = item.run;
                placed.byteOffset = item.byte;
                out.glyphs.push_back(placed);
            }
            pen += item.width;
        }
        line.glyphCount = static_cast<int>(out.glyphs.size()) - line.firstGlyph;
    }
    return out;
}

}  // namespace engine
