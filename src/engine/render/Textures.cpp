/*
 * Finds pictures by name and turns them into frames that drawables can use. setAssetRoot parses
 * the atlas indexes into mAtlases and mEntries, where an entry points to its atlas by position, so
 * the two are rebuilt together. sprite() then resolves a name through its caches, makes the page's
 * texture on first need and keeps the finished frame. mTextures owns the textures while atlases
 * and frames hold plain pointers to them, so letting a page go frees pixels but leaves the texture
 * object in place.
 */
#include "engine/render/Textures.h"

#include <SDL.h>

#include <malloc.h>

#include <algorithm>
#include <charconv>

#include "engine/base/Log.h"
#include "engine/render/SdlTexture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Xml.h"

namespace engine {
namespace {

// RGBA32 means the bytes lie in memory as R, G, B, A on either byte order. The result is null on
// failure, which the caller has to check.
SDL_Surface* newRgbaSurface(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
}

// Succeeds only for exactly `count` numbers with spaces between them: for a count of 2, "0.5 1"
// passes while "0.5" and "0.5 1 2" fail. On failure `out` may be partly written.
bool parseNumbers(std::string_view text, float* out, int count) {
    // Read in place: an index holds a thousand pictures of six numbers each, read as the game starts.
    const char* p = text.data();
    const char* const end = p + text.size();
    int n = 0;
    for (;;) {
        while (p != end && *p == ' ') ++p;
        if (p == end) return n == count;
        if (n == count) return false;
        const auto [next, ec] = std::from_chars(p, end, out[n]);
        // A number must end at a space or at the end of the text, so "12px" is refused instead of
        // being read as 12.
        if (ec != std::errc() || (next != end && *next != ' ')) return false;
        p = next;
        ++n;
    }
}

/// An atlas image is named by a plain file name next to its index.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

/// The family of an atlas page: its name without a page number ("shop_2" and "shop" are "shop").
std::string familyOf(std::string stem) {
    const auto cut = stem.find_last_of('_');
    // Only a last part made wholly of digits is cut: "shop_1_2" gives "shop_1", while "shop_2b"
    // and "shop_" stay whole.
    if (cut != std::string::npos && cut + 1 < stem.size() &&
        stem.find_first_not_of("0123456789", cut + 1) == std::string::npos)
        stem.erase(cut);
    return stem;
}

}  // namespace

// The threshold of 1 MiB set here applies to the whole process, not just to this store.
Textures::Textures() {
    // Pages are many megabytes each and come and go with scenes: each is mapped on its own, so that one
    // let go gives its memory back at once. The allocator would otherwise raise this threshold after the
    // first such block is freed and carve later pages out of its heap, which it seldom gives back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

void Textures::setAssetRoot(const std::filesystem::path& root) {
    mRoot = root;
    // The textures in mTextures stay, because the frames retired below still point to them.
    mAtlases.clear();
    mEntries.clear();
    // Frames already handed out stay valid (drawables keep pointers to them); they are only no longer found.
    for (auto& [name, frame] : mFrames) mRetired.push_back(std::move(frame));
    mFrames.clear();
    // A name that was missing under the old root may exist under the new one.
    mMissing.clear();
    std::error_code ec;
    const auto folder = root / "atlas";
    // Without an atlas folder the store stays empty, and the error code keeps this check from
    // throwing.
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> indexes;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".xml") indexes.push_back(entry.path());
    std::sort(indexes.begin(), indexes.end());  // a picture named twice resolves the same way every run
    for (const auto& file : indexes) readIndex(file);
}

// A fault in the root element drops the whole index, while a bad sprite drops only itself. The
// root checks all come before the atlas is added, so a refused index leaves nothing behind.
void Textures::readIndex(const std::filesystem::path& file) {
    auto text = files::readAll(file);
    XmlDocument doc;
    if (!text || !doc.parse(*text, file.filename().string())) {
        log::error("{}", text ? doc.error() : "cannot read atlas index " + file.filename().string());
        return;
    }
    const XmlElement root = doc.root();
    auto image = root.attribute("image");
    if (root.name() != "atlas" || !image || !isPlainFileName(*image)) {
        log::error("{}: expected <atlas image=\"NAME.png\">", root.where());
        return;
    }
    Atlas atlas;
    atlas.image = file.parent_path() / std::string(*image);
    atlas.family = familyOf(atlas.image.stem().string());
    // Without this attribute the scale keeps its default from Atlas.
    if (auto scale = root.attribute("scale")) {
        if (!parseNumbers(*scale, &atlas.scale, 1) || atlas.scale <= 0) {
            log::error("{}: scale must be a positive number", root.where());
            return;
        }
    }
    auto width = root.attribute("width"), height = root.attribute("height");
    // The size is given in full or not at all. Left out, it stays 0, which tells makePage to ask
    // the image.
    if (width || height) {
        float size[2] = {0, 0};
        if (!width || !height || !parseNumbers(*width, &size[0], 1) || !parseNumbers(*height, &size[1], 1) ||
            size[0] < 1 || size[1] < 1 || size[0] > 32768 || size[1] > 32768) {
            log::error("{}: width and height must both be given, as whole numbers of pixels", root.where());
            return;
        }
        atlas.width = static_cast<int>(size[0]);
        atlas.height = static_cast<int>(size[1]);
    }
    // Taken before push_back, so it is the position of the new atlas. Entries keep a position and
    // not a pointer because mAtlases moves its elements as it grows.
    const int atlasIndex = static_cast<int>(mAtlases.size());
    mAtlases.push_back(atlas);
    for (const XmlElement& s : root.children("sprite")) {
        auto name = s.attribute("name");
        float box[4];
        bool ok = name && !name->empty();
        const char* keys[4] = {"x", "y", "w", "h"};
        // The loop stops at the first missing, unreadable or negative value, so `box` may be read
        // only while `ok` holds.
        for (int i = 0; ok && i < 4; ++i) {
            auto v = s.attribute(keys[i]);
            ok = v && parseNumbers(*v, &box[i], 1) && box[i] >= 0;
        }
        Entry e;
        e.atlas = atlasIndex;
        if (ok) {
            e.x = static_cast<int>(box[0]);
            e.y = static_cast<int>(box[1]);
            e.w = static_cast<int>(box[2]);
            e.h = static_cast<int>(box[3]);
        }
        if (auto p = s.attribute("pivot"); ok && p) {
            float pivot[2];
            ok = parseNumbers(*p, pivot, 2);
            e.pivot = {pivot[0], pivot[1]};
        }
        // The four numbers are left, bottom, right and top, the order in which sprite() takes them
        // apart.
        if (auto b = s.attribute("border"); ok && b) ok = parseNumbers(*b, e.border, 4);
        if (!ok) {
            log::error("{}: expected <sprite name x y w h [pivot] [border]>", s.where());
            continue;
        }
        // emplace leaves an existing entry alone, so the first index in sorted order keeps the
        // name.
        if (!mEntries.emplace(std::string(*name), e).second)
            log::error("{}: picture {} is already in another atlas", s.where(), *name);
    }
}

// Makes the texture object for a page at most once. It starts no reading ahead, which is left to
// the callers.
void Textures::makePage(Atlas& page) {
    if (page.texture || page.failed) return;
    std::string error;
    if (page.width == 0 && !SdlTexture::pageSize(page.image, page.width, page.height, error)) {
        log::error("cannot load atlas image {}: {}", page.image.filename().string(), error);
        // Remembered so that later requests neither try the image again nor repeat the error.
        page.failed = true;
        return;
    }
    // The texture lives behind a unique_ptr, so the plain pointer kept in the page survives growth
    // of mTextures.
    mTextures.push_back(std::make_unique<SdlTexture>(page.image, page.width, page.height, nullptr));
    page.texture = mTextures.back().get();
}

// Only the call that makes the page also starts on its sheet. Later calls return at once, so
// sprite() asks again for a page that was let go. The result is null if the page failed.
SdlTexture* Textures::atlasTexture(Atlas& atlas) {
    if (atlas.texture || atlas.failed) return atlas.texture;
    auto make = [this](Atlas& page) {
        makePage(page);
        if (mReadAhead && page.texture) page.texture->readAhead();
    };
    make(atlas);
    // A sheet's pages ("shop", "shop_1", ...) are drawn together as a rule: the others are read alongside.
    if (mReadAhead && atlas.texture)
        for (Atlas& other : mAtlases)
            if (!other.texture && !other.failed && other.family == atlas.family) make(other);
    return atlas.texture;
}

// Pages come in index order, each once however many pictures share it, and failed pages are left
// out. The views in `families` point into mAtlases, which must not change while this runs.
std::vector<SdlTexture*> Textures::pagesOf(const std::vector<std::string>& pictures) {
    std::vector<SdlTexture*> pages;
    std::set<std::string_view> families;
    for (const std::string& picture : pictures)
        if (auto entry = mEntries.find(picture); entry != mEntries.end())
            families.insert(mAtlases[entry->second.atlas].family);
    for (Atlas& atlas : mAtlases) {
        if (!families.count(atlas.family)) continue;
        makePage(atlas);
        if (atlas.texture) pages.push_back(atlas.texture);
    }
    return pages;
}

// Catches up on pages made while reading ahead was off. Pages made later are handled by
// atlasTexture.
void Textures::setReadAhead(bool on) {
    mReadAhead = on;
    if (on)
        for (Atlas& atlas : mAtlases)
            if (atlas.texture) atlas.texture->readAhead();
}

// A last drawn frame of 0 means never drawn. With `frame` 100, a page last drawn in 99 goes, and
// pages at 100 or 0 stay.
std::size_t Textures::releaseUndrawnSince(std::uint64_t frame) {
    std::size_t bytes = 0;
    for (Atlas& atlas : mAtlases)
        if (atlas.texture && atlas.texture->lastDrawn() != 0 && atlas.texture->lastDrawn() < frame) {
            // Measured before release(), which gives up the very pixels being counted.
            const std::size_t held = atlas.texture->pageBytes();
            if (atlas.texture->release()) bytes += held;
        }
    return bytes;
}

// With `drawnSince` 100 and `askedSince` 90, a page drawn in 50 and asked for in 95 stays, as its
// draw is still to come. One asked for in 91 and drawn in 92 goes. Unlike in releaseUndrawnSince,
// a page never drawn can go too.
std::size_t Textures::releaseUnused(std::uint64_t drawnSince, std::uint64_t askedSince) {
    std::size_t bytes = 0;
    for (Atlas& atlas : mAtlases) {
        const SdlTexture* t = atlas.texture;
        if (!t || t->lastDrawn() >= drawnSince) continue;
        if (t->lastAsked() >= askedSince && t->lastAsked() > t->lastDrawn()) continue;
        const std::size_t held = t->pageBytes();
        if (atlas.texture->release()) bytes += held;
    }
    return bytes;
}

// Defined here because destroying mTextures needs the full SdlTexture type, which the header only
// declares.
Textures::~Textures() = default;

// The frame belongs to the store and stays at one address, so callers may keep the pointer while
// the store lives.
const SpriteFrame* Textures::sprite(std::string_view path) {
    if (auto it = mFrames.find(path); it != mFrames.end()) {
        // The cast holds because frames enter mFrames only below, with a texture from
        // atlasTexture.
        const auto* page = static_cast<const SdlTexture*>(it->second->texture);
        page->markAsked(mAskingFrame);
        // A page let go since is read ahead again, for the draw that is coming.
        if (mReadAhead) page->readAhead();
        return it->second.get();
    }
    // Known misses end here, so each name is warned about once per asset root.
    if (mMissing.count(path)) return nullptr;
    auto entry = mEntries.find(path);
    SdlTexture* texture = entry == mEntries.end() ? nullptr : atlasTexture(mAtlases[entry->second.atlas]);
    if (!texture) {
        log::warn("missing picture {}", path);
        mMissing.emplace(path);
        return nullptr;
    }
    texture->markAsked(mAskingFrame);
    if (mReadAhead) texture->readAhead();  // its page may have been let go since, or read for later already
    const Entry& e = entry->second;
    const float scale = mAtlases[e.atlas].scale;
    auto frame = std::make_unique<SpriteFrame>();
    frame->name = std::string(path);
    frame->texture = texture;
    // Texture coordinates are fractions of the page: x 512 on a page 2048 wide gives 0.25.
    frame->u0 = static_cast<float>(e.x) / texture->width();
    frame->v0 = static_cast<float>(e.y) / texture->height();
    frame->u1 = static_cast<float>(e.x + e.w) / texture->width();
    frame->v1 = static_cast<float>(e.y + e.h) / texture->height();
    // Atlas pixels become design pixels: 128 wide at scale 2 gives 64.
    frame->size = {e.w / scale, e.h / scale};
    frame->pivot = e.pivot;
    frame->borderLeft = e.border[0];
    frame->borderBottom = e.border[1];
    frame->borderRight = e.border[2];
    frame->borderTop = e.border[3];
    return mFrames.emplace(std::string(path), std::move(frame)).first->second.get();
}

// A texture made here belongs to no atlas, so the release methods pass it by and it lives as long
// as the store.
Texture* Textures::createTexture(int width, int height, const std::uint32_t* rgba) {
    // A side of zero or less becomes 1, so an empty request still yields a texture. The pixels are
    // copied only when both sides were positive.
    SDL_Surface* surface = newRgbaSurface(std::max(width, 1), std::max(height, 1));
    if (!surface) {
        log::error("cannot make a {}x{} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    mTextures.push_back(std::make_unique<SdlTexture>(surface));
    SdlTexture* texture = mTextures.back().get();
    if (rgba && width > 0 && height > 0) texture->update(0, 0, width, height, rgba);
    return texture;
}

void Textures::updateTexture(Texture* texture, int x, int y, int width, int height,
                             const std::uint32_t* rgba) {
    // A null pointer or another kind of texture fails the cast and is ignored.
    if (auto* t = dynamic_cast<SdlTexture*>(texture)) t->update(x, y, width, height, rgba);
}

void Textures::forget(SDL_Renderer* renderer) {
    // Goes through mTextures and not mAtlases, so generated textures and pages from an earlier
    // asset root are covered too.
    for (auto& t : mTextures) t->forget(renderer);
    SdlTexture::forgetRenderer(renderer);
}

}  // namespace engine
