/*
 * Finds and opens the UI fonts with SDL_ttf, measures their glyphs and packs rasterised ones into
 * a single texture. All state sits in one Library object that the free functions at the end go
 * through. Metrics need only an opened font, while drawing also needs a TextureStore, and a call
 * with a different store starts the atlas afresh. Fonts are opened and cached on demand, so
 * folders have to be added before the first text is measured. Callers that keep atlas coordinates
 * compare atlasGeneration() to learn when those are stale.
 */
#include "engine/ui/UiFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/FontFiles.h"

namespace engine::uifont {
namespace {

// Fonts are opened at their size times this and metrics are divided by it again: size 20 opens at
// 40, and an advance of 23 atlas pixels becomes 11.5 design units.
constexpr int kRaster = 2;  // atlas pixels per design pixel
constexpr int kAtlasSize = 1024;

enum FileId { kBodyRegular, kBodyBold, kHeadingRegular, kHeadingBold, kFallback, kFileCount };

// Each font under the names its packages and the assets' fonts/ folder use.
constexpr std::array<std::array<const char*, 2>, kFileCount> kFileNames{{
    {"Play-Regular.ttf", "Play-Regular.otf"},
    {"Play-Bold.ttf", "Play-Bold.otf"},
    {"BebasNeue-Regular.ttf", "BebasNeue-Regular.otf"},
    {"BebasNeue-Bold.ttf", "BebasNeue-Bold.otf"},
    {"wqy-microhei.ttc", "WenQuanYiMicroHei.ttf"},
}};

class Library {
public:
    static Library& get() {
        static Library library;
        return library;
    }
    ~Library() {
        for (auto& [key, font] : mFonts)
            if (font) TTF_CloseFont(font);
        if (mStarted) TTF_Quit();
    }

    // The newest folder is searched first. Emptying mPaths makes find() search again, but entries
    // in mFonts stay, failures included, so the folder counts only for file and size pairs not
    // asked for yet.
    void addFolder(const std::filesystem::path& folder) {
        mFolders.insert(mFolders.begin(), folder);
        mPaths.fill(std::nullopt);
    }

    /// The font that draws `codepoint` for the face: its own, else the fallback, else its own anyway.
    TTF_Font* fontFor(const Face& face, char32_t codepoint) {
        TTF_Font* own = open(fileOf(face), face.size);
        if (!own || codepoint < 0x80 || TTF_GlyphIsProvided32(own, codepoint)) return own;
        TTF_Font* fallback = open(kFallback, face.size);
        return fallback && TTF_GlyphIsProvided32(fallback, codepoint) ? fallback : own;
    }
    TTF_Font* primary(const Face& face) { return open(fileOf(face), face.size); }

    float advance(const Face& face, char32_t cp) {
        TTF_Font* f = fontFor(face, cp);
        if (!f) return 0;
        // Keyed by the font that draws the glyph rather than by the face, so faces that share a
        // fallback at one size share its entries. A failed metrics call is stored as 0 and not
        // tried again.
        const auto key = std::make_pair(f, cp);
        if (auto it = mAdvances.find(key); it != mAdvances.end()) return it->second;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        float out = 0;
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) == 0)
            out = static_cast<float>(adv) / kRaster;
        mAdvances[key] = out;
        return out;
    }

    const AtlasGlyph* glyph(TextureStore& store, const Face& face, char32_t cp) {
        if (&store != mStore) resetAtlas(store);
        // 21 bits hold any Unicode codepoint, the size starts at bit 21, bold is bit 40 and the
        // family starts at bit 41. A size has to stay below 2^19, or it would run into the bold
        // bit.
        const std::uint64_t key =
            static_cast<std::uint64_t>(cp) | (static_cast<std::uint64_t>(face.size) << 21) |
            (static_cast<std::uint64_t>(face.bold) << 40) | (static_cast<std::uint64_t>(face.family) << 41);
        // An empty entry is an answer too: a space, once found to have no pixels, gives nullptr
        // without being rendered again.
        if (auto it = mGlyphs.find(key); it != mGlyphs.end()) return it->second ? &*it->second : nullptr;
        std::optional<AtlasGlyph> made = rasterise(face, cp);
        if (!made && mFull) {  // the atlas ran out: start it again and try once more
            // This empties mGlyphs, so pointers handed out earlier die here. There is one retry; a
            // glyph too big even for an empty atlas is stored as having no pixels.
            resetAtlas(store);
            made = rasterise(face, cp);
        }
        auto& slot = mGlyphs[key];
        slot = made;
        return slot ? &*slot : nullptr;
    }

    const Texture* texture(TextureStore& store) {
        if (&store != mStore) resetAtlas(store);
        return mTexture;
    }
    int generation() const { return mGeneration; }

private:
    static FileId fileOf(const Face& face) {
        if (face.family == Family::Heading) return face.bold ? kHeadingBold : kHeadingRegular;
        return face.bold ? kBodyBold : kBodyRegular;
    }

    bool start() {
        if (mStarted) return true;
        if (mFailed) return false;
        if (TTF_Init() != 0) {
            log::warn("text: the font library did not start: {}", TTF_GetError());
            mFailed = true;
            return false;
        }
        mStarted = true;
        return true;
    }

    std::optional<std::filesystem::path> find(FileId id) {
        // No value means not searched yet, an empty path means searched and missing, anything else
        // is the file. The slow walk through the folders thus runs once per file until addFolder()
        // resets it.
        if (mPaths[id]) return mPaths[id]->empty() ? std::nullopt : mPaths[id];
        std::filesystem::path found;
        std::vector<std::filesystem::path> folders = mFolders;
        folders.emplace_back("/usr/share/fonts");
        folders.emplace_back("/usr/local/share/fonts");
        for (const auto& folder : folders) {
            std::error_code ec;
            for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
                 !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
                const std::string name = it->path().filename().string();
                for (const char* wanted : kFileNames[id])
                    if (name == wanted) found = it->path();
                if (!found.empty()) break;
            }
            if (!found.empty()) break;
        }
        mPaths[id] = found;
        if (found.empty()) {
            if (id != kFallback) log::warn("text: no font file {} found", kFileNames[id][0]);
            return std::nullopt;
        }
        return found;
    }

    TTF_Font* open(FileId id, int size) {
        const auto key = std::make_pair(static_cast<int>(id), size);
        // A stored null counts as a hit, so a font that failed is not searched for or warned about
        // again at this size.
        if (auto it = mFonts.find(key); it != mFonts.end()) return it->second;
        TTF_Font* font = nullptr;
        if (start())
            if (auto path = find(id)) {
                font = mFiles.open(*path, std::max(1, size) * kRaster);
                if (!font) log::warn("text: cannot open {}: {}", path->string(), TTF_GetError());
            }
        // A missing bold or heading file is replaced by the regular body font. Leaving out
        // kBodyRegular ends the recursion, and leaving out kFallback lets fontFor() see that there
        // is no fallback.
        if (!font && id != kFallback && id != kBodyRegular) font = open(kBodyRegular, size);
        mFonts[key] = font;
        return font;
    }

    void resetAtlas(TextureStore& store) {
        // For the same store the texture is kept and new glyphs overwrite the old pixels. The
        // generation rises either way, because all coordinates given out before are void.
        if (&store != mStore || !mTexture) {
            std::vector<std::uint32_t> clear(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
            mTexture = store.createTexture(kAtlasSize, kAtlasSize, clear.data());
            mStore = &store;
        }
        mGlyphs.clear();
        mCursorX = mCursorY = mRowHeight = 0;
        mFull = false;
        ++mGeneration;
    }

    // Renders one glyph, trims it and places it at the cursor, in rows from the top. Of all the
    // reasons to return nothing, only a lack of room sets mFull, which tells glyph() that a fresh
    // atlas may help.
    std::optional<AtlasGlyph> rasterise(const Face& face, char32_t cp) {
        TTF_Font* font = fontFor(face, cp);
        if (!font || !mTexture) return std::nullopt;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) return std::nullopt;
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
        if (!s) return std::nullopt;
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> owned(s, SDL_FreeSurface);
        SDL_LockSurface(s);
        // Trim to the pixels that show.
        int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
        auto alphaAt = [s](int x, int y) {
            const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
            std::uint32_t px = 0;
            std::memcpy(&px, row + x * 4, 4);
            std::uint8_t r, g, b, a;
            SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
            return a;
        };
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (alphaAt(x, y)) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        if (x1 < 0) {
            SDL_UnlockSurface(s);
            return std::nullopt;
        }
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        // A glyph that would pass the right edge opens a new row below the tallest glyph of this
        // one: at cursor 1000, a width of 30 needs 1031 of the 1024 pixels. The extra pixel is the
        // gap between neighbours.
        if (mCursorX + w + 1 > kAtlasSize) {
            mCursorX = 0;
            mCursorY += mRowHeight + 1;
            mRowHeight = 0;
        }
        if (mCursorY + h + 1 > kAtlasSize || w + 1 > kAtlasSize) {
            SDL_UnlockSurface(s);
            mFull = true;
            return std::nullopt;
        }
        std::vector<std::uint8_t> bytes(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = &bytes[(static_cast<size_t>(y) * w + x) * 4];
                // The colour is plain white and the shape lives in alpha, so one entry serves text
                // of every colour; the key in glyph() holds none.
                p[0] = p[1] = p[2] = 255;
                p[3] = alphaAt(x0 + x, y0 + y);
            }
        SDL_UnlockSurface(s);
        std::vector<std::uint32_t> rgba(static_cast<size_t>(w) * h);
        std::memcpy(rgba.data(), bytes.data(), bytes.size());  // bytes R, G, B, A in memory
        mStore->updateTexture(mTexture, mCursorX, mCursorY, w, h, rgba.data());

        AtlasGlyph g;
        g.u0 = static_cast<float>(mCursorX) / kAtlasSize;
        g.v0 = static_cast<float>(mCursorY) / kAtlasSize;
        g.u1 = static_cast<float>(mCursorX + w) / kAtlasSize;
        g.v1 = static_cast<float>(mCursorY + h) / kAtlasSize;
        const float left = static_cast<float>(std::min(0, minx) + x0);
        // Rows count down from the ascent line, so this is the height of the visible top above the
        // baseline. With ascent 36, y0 8 and h 36, top is 28 and offset.y is 28 / 2 - 18 = -4: the
        // box ends 4 units below the baseline.
        const float top = static_cast<float>(TTF_FontAscent(font) - y0);
        g.size = {static_cast<float>(w) / kRaster, static_cast<float>(h) / kRaster};
        g.offset = {left / kRaster, top / kRaster - g.size.y};
        mCursorX += w + 1;
        mRowHeight = std::max(mRowHeight, h);
        return g;
    }

    bool mStarted = false, mFailed = false;
    std::vector<std::filesystem::path> mFolders;
    std::array<std::optional<std::filesystem::path>, kFileCount> mPaths;
    FontFiles mFiles;  // each file read once; the fonts opened from it are closed before it goes
    std::map<std::pair<int, int>, TTF_Font*> mFonts;
    std::map<std::pair<TTF_Font*, char32_t>, float> mAdvances;
    std::unordered_map<std::uint64_t, std::optional<AtlasGlyph>> mGlyphs;
    TextureStore* mStore = nullptr;
    Texture* mTexture = nullptr;
    int mCursorX = 0, mCursorY = 0, mRowHeight = 0;
    bool mFull = false;
    int mGeneration = 0;
};

}  // namespace

// Without a font the ascent is estimated, so layout still works: size 20 gives 16.
float ascent(const Face& face) {
    TTF_Font* f = Library::get().primary(face);
    return f ? static_cast<float>(TTF_FontAscent(f)) / kRaster : face.size * 0.8f;
}

float lineHeight(const Face& face) {
    TTF_Font* f = Library::get().primary(face);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) / kRaster : static_cast<float>(face.size);
}

float advance(const Face& face, char32_t codepoint) { return Library::get().advance(face, codepoint); }

float kerning(const Face& face, char32_t left, char32_t right) {
    Library& lib = Library::get();
    TTF_Font* a = lib.fontFor(face, left);
    // Kerning pairs exist only inside one font, so a pair split between the face's own font and
    // the fallback gets 0.
    if (!a || a != lib.fontFor(face, right)) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(a, left, right)) / kRaster;
}

const AtlasGlyph* glyph(TextureStore& store, const Face& face, char32_t codepoint) {
    return Library::get().glyph(store, face, codepoint);
}

const Texture* atlasTexture(TextureStore& store) { return Library::get().texture(store); }
int atlasGeneration() { return Library::get().generation(); }
void addFontFolder(const std::string& folder) { Library::get().addFolder(folder); }

}  // namespace engine::uifont
