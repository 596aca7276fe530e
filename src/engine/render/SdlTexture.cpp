#include "engine/render/SdlTexture.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/storage/ReadCount.h"

namespace engine {

SdlTexture::SdlTexture(SDL_Surface* surface) : mSurface(surface), mWidth(surface->w), mHeight(surface->h) {}

SdlTexture::SdlTexture(std::filesystem::path file, int width, int height, SDL_Surface* pixels)
    : mSurface(pixels), mFile(std::move(file)), mWidth(width), mHeight(height) {}

namespace {

SDL_Surface* decode(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    // The packer writes RGBA already; only another layout is converted (a copy of the whole page).
    if (loaded && loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        loaded = rgba;
    }
    return loaded;
}

/// What the page readers' threads share with the main thread inside the libraries, and the libraries set
/// up on first use without a lock, is set up here, on the thread that starts them, before each start.
void prepareReaders() {
    IMG_Init(IMG_INIT_PNG);  // the PNG reader's tables
    // SDL works out the processor's features on first use: a new surface's pixels ask, and so does the
    // sound converter. Worked out on two threads at once, some are lost for good, and without SSE2 SDL
    // has no sample converter on this processor: every mono sound would fail to decode from then on.
    SDL_HasSSE2();
}

}  // namespace

SDL_Surface* SdlTexture::loadFile(const std::filesystem::path& file) {
    files::countRead(file.string());
    return decode(file);
}

void SdlTexture::readAhead(bool forLater) const {
    if (!forLater) mForLater = false;
    if (mSurface || mReading.valid() || !mUploads.empty() || mFile.empty() || mFailed) return;
    mForLater = forLater;
    prepareReaders();
    files::countRead(mFile.string());  // counted for the frame that asks, not the one that waits
    mReading = std::async(std::launch::async, [file = mFile] {
        SDL_Surface* pixels = decode(file);
        return Read{pixels, pixels ? std::string() : std::string(IMG_GetError())};
    });
}

bool SdlTexture::pngSize(const std::filesystem::path& file, int& width, int& height) {
    // The signature, then the IHDR chunk: its length, its type, the width and the height, big-endian.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    files::countRead(file.string());
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    if (std::memcmp(head.data(), kSignature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return false;
    auto word = [&](int at) {
        return static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
               static_cast<std::uint32_t>(head[at + 2]) << 8 | head[at + 3];
    };
    const std::uint32_t w = word(16), h = word(20);
    if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

SdlTexture::~SdlTexture() {
    if (mReading.valid())
        if (SDL_Surface* read = mReading.get().pixels) SDL_FreeSurface(read);
    for (const Upload& u : mUploads) SDL_DestroyTexture(u.texture);
    if (mSurface) SDL_FreeSurface(mSurface);
}

bool SdlTexture::havePixels() const {
    if (mSurface) return true;
    if (mFailed) return false;
    if (mReading.valid()) {
        Read read = mReading.get();
        mSurface = read.pixels;
        if (!mSurface) SDL_SetError("%s", read.error.c_str());
    } else {
        mSurface = loadFile(mFile);
    }
    if (mSurface && (mSurface->w != mWidth || mSurface->h != mHeight)) {
        SDL_SetError("it is %dx%d, its index says %dx%d", mSurface->w, mSurface->h, mWidth, mHeight);
        SDL_FreeSurface(mSurface);
        mSurface = nullptr;
    }
    if (!mSurface) {
        log::error("cannot load atlas image {}: {}", mFile.filename().string(), IMG_GetError());
        mFailed = true;
    }
    return mSurface != nullptr;
}

bool SdlTexture::pixelsReady() const {
    return mSurface ||
           (mReading.valid() && mReading.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

bool SdlTexture::heldBy(SDL_Renderer* renderer) const {
    return std::any_of(mUploads.begin(), mUploads.end(),
                       [renderer](const Upload& u) { return u.renderer == renderer; });
}

SDL_Texture* SdlTexture::on(SDL_Renderer* renderer) const {
    for (Upload& u : mUploads) {
        if (u.renderer != renderer) continue;
        if (u.stale && havePixels()) {
            SDL_UpdateTexture(u.texture, nullptr, mSurface->pixels, mSurface->pitch);
            u.stale = false;
        }
        return u.texture;
    }
    if (!havePixels()) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, mSurface);
    if (!texture) {
        log::warn("cannot upload a {}x{} texture: {}", mWidth, mHeight, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    mUploads.push_back({renderer, texture, false});
    if (!mFile.empty()) {  // the renderer holds the page now; it can be read again if needed
        ++sPagesUploaded;
        SDL_FreeSurface(mSurface);
        mSurface = nullptr;
    }
    return texture;
}

void SdlTexture::update(int x, int y, int width, int height, const std::uint32_t* rgba) {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > mWidth || y + height > mHeight) {
        log::warn("texture update {}x{} at {},{} lies outside {}x{}", width, height, x, y, mWidth, mHeight);
        return;
    }
    if (!havePixels()) return;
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

bool SdlTexture::release() {
    if (mFile.empty()) return false;
    bool let = false;
    if (mReading.valid()) {
        // A read for a view that did not come is waited for; any other read still under way is left to
        // finish.
        if (!mForLater && mReading.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        if (SDL_Surface* read = mReading.get().pixels) SDL_FreeSurface(read);
        let = true;
    }
    if (mUploads.empty() && !mSurface) return let;
    for (const Upload& u : mUploads) SDL_DestroyTexture(u.texture);
    mUploads.clear();
    if (mSurface) SDL_FreeSurface(mSurface);
    mSurface = nullptr;
    return true;
}

}  // namespace engine
