#pragma once
// A texture kept as pixels, uploaded to each SDL renderer that draws it (the window and the offscreen
// picture share textures this way). A picture read from a file gives up its pixels once a window's
// renderer holds it, and reads them again only if another renderer asks. Internal to the render module:
// only .cpp files include it.

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "engine/render/Draw.h"

namespace engine {

class SdlTexture final : public Texture {
public:
    /// Takes ownership of `surface`, which must be SDL_PIXELFORMAT_RGBA32. With a `source` (the file the
    /// pixels were read from) the pixels may be let go and read again.
    explicit SdlTexture(SDL_Surface* surface, std::filesystem::path source = {});
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    /// A picture file as RGBA32 pixels; nullptr (with SDL's error set) when it cannot be read. Safe to
    /// call from several threads at once once the image library is set up (see prepareLoading).
    static SDL_Surface* loadFile(const std::filesystem::path& file);
    /// Sets up the image library's PNG reader, on the main thread, before loads on other threads.
    static void prepareLoading();

    int width() const override { return mWidth; }
    int height() const override { return mHeight; }
    /// Whether the pixels are held in memory (not only by renderers).
    bool holdsPixels() const { return mSurface != nullptr; }

    /// The texture as `renderer` knows it, uploaded or refreshed as needed; nullptr when that fails.
    SDL_Texture* on(SDL_Renderer* renderer) const;
    void update(int x, int y, int width, int height, const std::uint32_t* rgba);
    /// Drops what was uploaded to `renderer`, before that renderer goes away.
    void forget(SDL_Renderer* renderer);

private:
    bool havePixels() const;

    struct Upload {
        SDL_Renderer* renderer;
        SDL_Texture* texture;
        bool stale;
    };
    mutable SDL_Surface* mSurface;
    std::filesystem::path mSource;
    int mWidth = 0, mHeight = 0;
    mutable std::vector<Upload> mUploads;  // a cache of what each renderer holds
};

}  // namespace engine
