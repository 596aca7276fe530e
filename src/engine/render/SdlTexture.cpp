#include "engine/render/SdlTexture.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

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

SDL_Surface* decodePng(const std::filesystem::path& file) {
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

/// The size a texture is made at before its blocks replace its storage.
constexpr int kPlaceholderSize = 4;

/// What the window's renderer is found to take, learnt at its first block page.
struct BlockRenderer {
    SDL_Renderer* renderer;
    bool takes;
    bool asked = false;  // whether its GL context was asked what it offers
    bool drawn = false;  // whether it took a page as blocks yet
};
std::vector<BlockRenderer> sBlockRenderers;

/// The GL calls an upload of blocks makes, looked up through SDL: the game links no GL library itself.
struct GlCalls {
    PFNGLCOMPRESSEDTEXIMAGE2DPROC compressedTexImage2D = nullptr;
    GLenum(APIENTRY* getError)() = nullptr;
    const GLubyte*(APIENTRY* getString)(GLenum) = nullptr;
};
GlCalls sGl;

/// Whether the GL context now current draws DXT5 textures on the texture target SDL uses (its 2D target:
/// rectangle textures, which SDL takes when a GL lacks textures of any size, cannot be compressed).
bool contextTakesBlocks() {
    sGl.compressedTexImage2D =
        reinterpret_cast<PFNGLCOMPRESSEDTEXIMAGE2DPROC>(SDL_GL_GetProcAddress("glCompressedTexImage2D"));
    sGl.getError = reinterpret_cast<GLenum(APIENTRY*)()>(SDL_GL_GetProcAddress("glGetError"));
    sGl.getString = reinterpret_cast<const GLubyte*(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
    if (!sGl.compressedTexImage2D || !sGl.getError || !sGl.getString) return false;
    const auto* version = reinterpret_cast<const char*>(sGl.getString(GL_VERSION));
    const bool anySize = (version && version[0] >= '2' && version[0] <= '9') ||
                         SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two");
    return anySize && SDL_GL_ExtensionSupported("GL_EXT_texture_compression_s3tc");
}

}  // namespace

SdlTexture::Read SdlTexture::readPage(const std::filesystem::path& file) {
    Read read;
    if (blockpage::isBlockPage(file)) {
        blockpage::read(file, read.blocks, read.error);
    } else if (!(read.pixels = decodePng(file))) {
        read.error = IMG_GetError();
        if (read.error.empty()) read.error = "unreadable";
    }
    return read;
}

SDL_Surface* SdlTexture::loadFile(const std::filesystem::path& file) {
    files::countRead(file.string());
    return decodePng(file);
}

bool SdlTexture::pageSize(const std::filesystem::path& file, int& width, int& height, std::string& error) {
    if (blockpage::isBlockPage(file)) {
        files::countRead(file.string());
        return blockpage::readSize(file, width, height, error);
    }
    if (pngSize(file, width, height)) return true;
    error = "not a PNG picture";
    return false;
}

void SdlTexture::readAhead(bool forLater) const {
    if (!forLater) mForLater = false;
    if (mSurface || mReading.valid() || !mUploads.empty() || mFile.empty() || mFailed) return;
    mForLater = forLater;
    prepareReaders();
    files::countRead(mFile.string());  // counted for the frame that asks, not the one that waits
    mReading = std::async(std::launch::async, [file = mFile] { return readPage(file); });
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
    if (mSurface || !mBlocks.blocks.empty()) return true;
    if (mFailed) return false;
    Read read;
    if (mReading.valid()) {
        read = mReading.get();
    } else {
        files::countRead(mFile.string());
        read = readPage(mFile);
    }
    const int w = read.pixels ? read.pixels->w : read.blocks.width;
    const int h = read.pixels ? read.pixels->h : read.blocks.height;
    if (read.error.empty() && (w != mWidth || h != mHeight)) {
        read.error = fmt::format("it is {}x{}, its index says {}x{}", w, h, mWidth, mHeight);
        if (read.pixels) SDL_FreeSurface(read.pixels);
        read = Read{nullptr, {}, std::move(read.error)};
    }
    if (!read.error.empty()) {
        log::error("cannot load atlas image {}: {}", mFile.filename().string(), read.error);
        mFailed = true;
        return false;
    }
    mSurface = read.pixels;
    mBlocks = std::move(read.blocks);
    return true;
}

bool SdlTexture::haveRgba() const {
    if (!havePixels()) return false;
    if (mSurface) return true;
    // Decoded once, for this upload; the blocks go with it.
    mSurface = SDL_CreateRGBSurfaceWithFormat(0, mWidth, mHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!mSurface) {
        log::error("cannot decode atlas image {}: {}", mFile.filename().string(), SDL_GetError());
        return false;
    }
    if (mSurface->pitch == mWidth * 4) {
        blockpage::decode(mBlocks, static_cast<std::uint8_t*>(mSurface->pixels));
    } else {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(mWidth) * mHeight * 4);
        blockpage::decode(mBlocks, rgba.data());
        for (int row = 0; row < mHeight; ++row)
            std::memcpy(static_cast<std::uint8_t*>(mSurface->pixels) + row * mSurface->pitch,
                        rgba.data() + static_cast<std::size_t>(row) * mWidth * 4,
                        static_cast<std::size_t>(mWidth) * 4);
    }
    mBlocks = {};
    return true;
}

SDL_Texture* SdlTexture::uploadBlocks(SDL_Renderer* renderer) const {
    auto known = std::find_if(sBlockRenderers.begin(), sBlockRenderers.end(),
                              [renderer](const BlockRenderer& r) { return r.renderer == renderer; });
    if (known != sBlockRenderers.end() && !known->takes) return nullptr;
    if (known == sBlockRenderers.end()) {
        SDL_RendererInfo info;
        const bool gl = SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "opengl") == 0;
        sBlockRenderers.push_back({renderer, gl});
        known = sBlockRenderers.end() - 1;
        if (!gl) return nullptr;
    }
    // The texture is made as SDL makes any, its settings too, and its storage replaced by the blocks. It
    // is made at the least size: the software GL fills a new texture's storage (16 MiB for a large page)
    // only for the blocks to replace it. SDL then takes it for 4 x 4, which changes nothing it draws: a
    // GL window draws pages only as triangles by coordinates from 0 to 1 (the rectangle copies are for the
    // software renderer), and on a GL with textures of any size SDL hands those coordinates on unscaled.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             kPlaceholderSize, kPlaceholderSize);
    if (!texture) return nullptr;
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
        known->takes = false;
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    bool ok = true;
    if (!known->asked) {
        known->asked = true;
        ok = contextTakesBlocks();
        if (!ok) log::info("the window's GL draws no DXT5 textures: block pages are decoded for it");
    }
    GLenum error = GL_NO_ERROR;
    if (ok) {
        while (sGl.getError() != GL_NO_ERROR) {
        }
        sGl.compressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, mWidth, mHeight, 0,
                                 static_cast<GLsizei>(mBlocks.blocks.size()), mBlocks.blocks.data());
        error = sGl.getError();
    }
    SDL_GL_UnbindTexture(texture);
    if (!ok || error != GL_NO_ERROR) {
        if (ok)
            log::warn("the window's GL refused a DXT5 texture (error {:#x}): block pages are decoded", error);
        known->takes = false;
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    if (!known->drawn) {
        known->drawn = true;
        log::info("atlas pages go to the window's GL as DXT5 blocks");
    }
    return texture;
}

std::size_t SdlTexture::pageBytes() const {
    const bool decoded =
        mSurface || std::any_of(mUploads.begin(), mUploads.end(), [](const Upload& u) { return !u.blocks; });
    if (blockpage::isBlockPage(mFile) && !decoded) return blockpage::blockBytes(mWidth, mHeight);
    return static_cast<std::size_t>(mWidth) * mHeight * 4;
}

void SdlTexture::forgetRenderer(SDL_Renderer* renderer) {
    std::erase_if(sBlockRenderers, [renderer](const BlockRenderer& r) { return r.renderer == renderer; });
}

bool SdlTexture::pixelsReady() const {
    return holdsPixels() ||
           (mReading.valid() && mReading.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

bool SdlTexture::heldBy(SDL_Renderer* renderer) const {
    return std::any_of(mUploads.begin(), mUploads.end(),
                       [renderer](const Upload& u) { return u.renderer == renderer; });
}

SDL_Texture* SdlTexture::on(SDL_Renderer* renderer) const {
    for (Upload& u : mUploads) {
        if (u.renderer != renderer) continue;
        if (u.stale && haveRgba()) {
            SDL_UpdateTexture(u.texture, nullptr, mSurface->pixels, mSurface->pitch);
            u.stale = false;
        }
        return u.texture;
    }
    if (!havePixels()) return nullptr;
    SDL_Texture* texture = mBlocks.blocks.empty() ? nullptr : uploadBlocks(renderer);
    const bool asBlocks = texture != nullptr;
    if (!texture) {
        if (!haveRgba()) return nullptr;
        texture = SDL_CreateTextureFromSurface(renderer, mSurface);
    }
    if (!texture) {
        log::warn("cannot upload a {}x{} texture: {}", mWidth, mHeight, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    mUploads.push_back({renderer, texture, false, asBlocks});
    if (!mFile.empty()) {  // the renderer holds the page now; it can be read again if needed
        ++sPagesUploaded;
        if (mSurface) SDL_FreeSurface(mSurface);
        mSurface = nullptr;
        mBlocks = {};
    }
    return texture;
}

void SdlTexture::update(int x, int y, int width, int height, const std::uint32_t* rgba) {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > mWidth || y + height > mHeight) {
        log::warn("texture update {}x{} at {},{} lies outside {}x{}", width, height, x, y, mWidth, mHeight);
        return;
    }
    if (!haveRgba()) return;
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
    if (mUploads.empty() && !mSurface && mBlocks.blocks.empty()) return let;
    for (const Upload& u : mUploads) SDL_DestroyTexture(u.texture);
    mUploads.clear();
    if (mSurface) SDL_FreeSurface(mSurface);
    mSurface = nullptr;
    mBlocks = {};
    return true;
}

}  // namespace engine
