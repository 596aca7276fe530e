#include "engine/render/SdlTexture.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/storage/ReadCount.h"

namespace engine {

SdlTexture::SdlTexture(SDL_Surface* surface) : mSurface(surface) {}

void SdlTexture::prepareLoading() { IMG_Init(IMG_INIT_PNG); }

SDL_Surface* SdlTexture::loadFile(const std::filesystem::path& file) {
    files::countRead(file.string());
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    // The packer writes RGBA already; only another layout is converted (a copy of the whole page).
    if (loaded && loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        loaded = rgba;
    }
    return loaded;
}

SdlTexture::~SdlTexture() {
    for (const Upload& u : mUploads) SDL_DestroyTexture(u.texture);
    SDL_FreeSurface(mSurface);
}

SDL_Texture* SdlTexture::on(SDL_Renderer* renderer) const {
    for (Upload& u : mUploads) {
        if (u.renderer != renderer) continue;
        if (u.stale) {
            SDL_UpdateTexture(u.texture, nullptr, mSurface->pixels, mSurface->pitch);
            u.stale = false;
        }
        return u.texture;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, mSurface);
    if (!texture) {
        log::warn("cannot upload a {}x{} texture: {}", mSurface->w, mSurface->h, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    mUploads.push_back({renderer, texture, false});
    return texture;
}

void SdlTexture::update(int x, int y, int width, int height, const std::uint32_t* rgba) {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > mSurface->w || y + height > mSurface->h) {
        log::warn("texture update {}x{} at {},{} lies outside {}x{}", width, height, x, y, mSurface->w,
                  mSurface->h);
        return;
    }
    auto* base = static_cast<std::uint8_t*>(mSurface->pixels);
    for (int row = 0; row < height; ++row)
        std::memcpy(base + (y + row) * mSurface->pitch + x * 4, rgba + row * width, width * 4);
    for (Upload& u : mUploads) u.stale = true;
}

void SdlTexture::forget(SDL_Renderer* renderer) {
    std::erase_if(mUploads, [renderer](const Upload& u) {
        if (u.renderer != renderer) return false;
        SDL_DestroyTexture(u.texture);
        return true;
    });
}

}  // namespace engine
