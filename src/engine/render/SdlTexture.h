#pragma once
// A texture uploaded to each SDL renderer that draws it (the window and the offscreen picture share
// textures this way). Internal to the render module: only .cpp files include it.
//
// A made texture (font glyphs, generated pictures) keeps its pixels, the only copy of them. An atlas page
// is read from its file when it is first drawn, or before on another thread (readAhead), and keeps no
// pixels once a renderer holds it: another renderer that needs it later reads the file again, so a page
// drawn to the window costs its pixels once, in the renderer.
//
// A page is a PNG, or a block page (DXT5, see BlockPage.h), which is read as it is stored. An OpenGL
// renderer whose driver offers S3TC gets the blocks themselves, a quarter of the memory of RGBA pixels;
// any other (the software renderer of shots, a GL without it) gets them decoded once, at the upload.

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "engine/render/BlockPage.h"
#include "engine/render/Draw.h"

namespace engine {

class SdlTexture final : public Texture {
public:
    /// A made texture; takes ownership of `surface`, which must be SDL_PIXELFORMAT_RGBA32.
    explicit SdlTexture(SDL_Surface* surface);
    /// An atlas page of `width` x `height` read from `file` (a PNG or a block page); `pixels` are the page
    /// as read (owned), or nullptr to read it on its first upload.
    SdlTexture(std::filesystem::path file, int width, int height, SDL_Surface* pixels);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    /// A picture file as RGBA32 pixels; nullptr (with SDL's error set) when it cannot be read.
    static SDL_Surface* loadFile(const std::filesystem::path& file);
    /// The width and height a PNG file's header gives, without reading its pixels; false when the file
    /// is not a PNG picture.
    static bool pngSize(const std::filesystem::path& file, int& width, int& height);
    /// The width and height of an atlas page, a PNG or a block page, from its header; `error` says why
    /// not otherwise.
    static bool pageSize(const std::filesystem::path& file, int& width, int& height, std::string& error);

    int width() const override { return mWidth; }
    int height() const override { return mHeight; }
    /// Whether the page's pixels or blocks are held here (a made texture's pixels always are).
    bool holdsPixels() const { return mSurface != nullptr || !mBlocks.blocks.empty(); }
    /// The bytes one copy of the page takes: its blocks' while no renderer has needed them decoded,
    /// its RGBA pixels' otherwise.
    std::size_t pageBytes() const;

    /// Starts reading the page's pixels on another thread, for a draw to come; its first upload waits for
    /// them. Nothing happens when they are held, being read, or uploaded already. A page read `forLater`
    /// (for a view that may be shown next) may be let go while its read is still under way; asking for it
    /// again without `forLater` makes it a page to be drawn.
    void readAhead(bool forLater = false) const;

    /// Whether the pixels are at hand for an upload that would not wait: held, or read ahead and done.
    bool pixelsReady() const;
    /// Whether `renderer` holds the texture already.
    bool heldBy(SDL_Renderer* renderer) const;

    /// The texture as `renderer` knows it, uploaded or refreshed as needed; nullptr when that fails.
    SDL_Texture* on(SDL_Renderer* renderer) const;
    /// Atlas pages handed to a renderer so far, by every texture: a frame that hands none over draws
    /// from what is there.
    static std::uint64_t pagesUploaded() { return sPagesUploaded; }
    void update(int x, int y, int width, int height, const std::uint32_t* rgba);
    /// Drops what was uploaded to `renderer`, before that renderer goes away.
    void forget(SDL_Renderer* renderer);
    /// Forgets what was learnt of `renderer` (whether it takes blocks), before it goes away.
    static void forgetRenderer(SDL_Renderer* renderer);

    /// Notes that a frame (the renderer's count of them) drew with this texture.
    void markDrawn(std::uint64_t frame) const { mLastDrawn = frame; }
    /// The last frame that drew with it; 0 before the first.
    std::uint64_t lastDrawn() const { return mLastDrawn; }
    /// Notes that a picture on it was asked for, for the frame `frame` (see Textures::releaseUnused).
    void markAsked(std::uint64_t frame) const { mLastAsked = std::max(mLastAsked, frame); }
    std::uint64_t lastAsked() const { return mLastAsked; }
    /// An atlas page lets go of its pixels, read or read ahead, and of every upload, to be read again when
    /// next drawn; a made texture, whose pixels are the only copy, keeps everything. A read for a view that
    /// may not come is waited for and dropped; any other read still under way is left to finish. True when
    /// something was let go.
    bool release();

private:
    struct Upload {
        SDL_Renderer* renderer;
        SDL_Texture* texture;
        bool stale;
        bool blocks;  // made from the page's blocks as they are
    };
    /// The pixels or blocks, read again from the page's file if they were let go; false when that fails.
    bool havePixels() const;
    /// The pixels as RGBA, the blocks decoded if that is how the page was read; false when that fails.
    bool haveRgba() const;
    /// A texture made from the blocks on a renderer that draws them as they are; nullptr otherwise.
    SDL_Texture* uploadBlocks(SDL_Renderer* renderer) const;

    mutable SDL_Surface* mSurface;
    mutable blockpage::Page mBlocks;  // a block page as read, until a renderer holds it
    struct Read {
        SDL_Surface* pixels = nullptr;  // a PNG page
        blockpage::Page blocks;         // or a block page
        std::string error;              // SDL keeps its error per thread: the reader's is brought back
    };
    /// Reads a page's file as it is stored: a block page's blocks, or a PNG's pixels.
    static Read readPage(const std::filesystem::path& file);
    mutable std::future<Read> mReading;  // the pixels on their way (readAhead)
    std::filesystem::path mFile;         // empty for a made texture
    int mWidth = 0, mHeight = 0;
    mutable bool mFailed = false;          // the page's file could not be read: said once
    mutable bool mForLater = false;        // the read under way is for a view that may not come
    mutable std::vector<Upload> mUploads;  // a cache of what each renderer holds
    mutable std::uint64_t mLastDrawn = 0;
    mutable std::uint64_t mLastAsked = 0;
    static inline std::uint64_t sPagesUploaded = 0;  // uploads happen on the drawing thread only
};

}  // namespace engine
