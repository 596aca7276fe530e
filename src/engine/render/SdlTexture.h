#pragma once
// A texture kept as pixels, uploaded to each SDL renderer that draws it (the window and the offscreen
// picture share textures this way). Internal to the render module: only .cpp files include it.

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "engine/render/Draw.h"

namespace engine {

class SdlTexture final : public Texture {
public:
    /// Takes ownership of `surface`, which must be SDL_PIXELFORMAT_RGBA32.
    explicit SdlTexture(SDL_Surface* surface);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    /// A picture file as RGBA32 pixels; nullptr (with SDL's error set) when it cannot be read. Safe to
    /// call from several threads at once once the image library is set up (see prepareLoading).
    static SDL_Surface* loadFile(const std::filesystem::path& file);
    /// Sets up the image library's PNG reader, on the main thread, before loads on other threads.
    static void prepareLoading();

    int width() const override { return mSurface->w; }
    int height() const override { return mSurface->h; }

    /// The texture as `renderer` knows it, uploaded or refreshed as needed; nullptr when that fails.
    SDL_Texture* on(SDL_Renderer* renderer) const;
    void update(int x, int y, int width, int height, const std::uint32_t* rgba);
    /// Drops what was uploaded to `renderer`, before that renderer goes away.
    void forget(SDL_Renderer* renderer);

private:
    struct Upload {
        SDL_Renderer* renderer;
        SDL_Texture* texture;
        bool stale;
    };
    SDL_Surface* mSurface;
    mutable std::vector<Upload> mUploads;  // a cache of what each renderer holds
};

}  // namespace engine
