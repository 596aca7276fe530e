#pragma once
// A texture kept as pixels, uploaded to each SDL renderer that draws it (the window and the offscreen
// picture share textures this way). Internal to the render module: only .cpp files include it.

#include <SDL.h>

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
