#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SdlTexture.h"
#include "engine/render/Text.h"
#include "engine/render/Textures.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

bool overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
    return out;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

/// Space-to-pixel map of a pass: pixel = (x * sx + tx, y * sy + ty); sy is negative (rows go down).
struct Mapping {
    float sx = 1, sy = -1, tx = 0, ty = 0;
    SDL_FPoint apply(Vec2 p) const { return {p.x * sx + tx, p.y * sy + ty}; }
    SDL_Rect pixels(const Rect& r) const {
        const SDL_FPoint a = apply({r.x, r.y}), b = apply({r.x + r.w, r.y + r.h});
        const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x)));
        const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
        const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
        const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

/// One pass of drawing into an SDL renderer: maps the space, clips and batches meshes.
class Pass final : public DrawContext {
public:
    Pass(SDL_Renderer* sdl, FrameStats& stats, std::uint64_t frame)
        : mSdl(sdl), mStats(stats), mFrame(frame) {
        SDL_RendererInfo info{};
        mSoftware = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }
    ~Pass() override { flush(); }

    void begin(const Mapping& mapping, const SDL_Rect& clip, float pixelScale, Rect visible) {
        flush();
        mMapping = mapping;
        mClips.assign(1, clip);
        mPixelScale = pixelScale;
        mVisible = visible;
    }

    void mesh(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
              int indexCount) override {
        if (vertexCount <= 0 || indexCount <= 0) return;
        ++mStats.meshes;
        mStats.triangles += indexCount / 3;
        const SDL_Rect& clip = mClips.back();
        if (clip.w <= 0 || clip.h <= 0) return;
        // Everything is blended by its alpha, so a mesh clear at every corner shows nothing: it is left out,
        // and its page need not be in yet (a picture that fades in from clear is uploaded once it shows).
        // The page counts as drawn all the same, so that it is kept as long as before.
        if (std::all_of(vertices, vertices + vertexCount,
                        [](const Vertex& v) { return toByte(v.color.a) == 0; })) {
            if (const auto* page = dynamic_cast<const SdlTexture*>(texture)) page->markDrawn(mFrame);
            return;
        }
        if (!mIndices.empty() && (texture != mTexture || !sameRect(clip, mBatchClip))) flush();
        mTexture = texture;
        mBatchClip = clip;
        // The software rasteriser works in fixed point and falls over on coordinates out of its range, or
        // not numbers at all (a zero-sized element scaled by 1/0): such a mesh is left out.
        for (int i = 0; i < vertexCount; ++i) {
            const SDL_FPoint p = mMapping.apply(vertices[i].position);
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > kFarPixels ||
                std::fabs(p.y) > kFarPixels)
                return;
        }
        if (mSoftware && texture && vertexCount == 4 && indexCount == 6 && copyQuad(texture, vertices))
            return;
        const int base = static_cast<int>(mVertices.size());
        for (int i = 0; i < vertexCount; ++i) {
            const Vertex& v = vertices[i];
            mVertices.push_back({mMapping.apply(v.position),
                                 {toByte(v.color.r), toByte(v.color.g), toByte(v.color.b), toByte(v.color.a)},
                                 {v.uv.x, v.uv.y}});
        }
        for (int i = 0; i + 2 < indexCount; i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= vertexCount) continue;  // draws what it can
            mIndices.insert(mIndices.end(), {base + a, base + b, base + c});
        }
    }

    static constexpr float kFarPixels = 16384;
    static constexpr float kLargeQuad = 400;  // pixels

    /// The software renderer's triangle filler fails on large textured triangles (SDL 2.26), so a large
    /// upright textured rectangle of one colour is copied as a rectangle there instead, and so is one turned
    /// a quarter, whatever its size; small upright ones still batch.
    bool copyQuad(const Texture* texture, const Vertex* v) {
        SDL_FPoint p[4];
        for (int i = 0; i < 4; ++i) p[i] = mMapping.apply(v[i].position);
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        float u0 = v[0].uv.x, u1 = v[0].uv.x, v0 = v[0].uv.y, v1 = v[0].uv.y;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x), y0 = std::min(y0, p[i].y),
            y1 = std::max(y1, p[i].y);
            u0 = std::min(u0, v[i].uv.x), u1 = std::max(u1, v[i].uv.x);
            v0 = std::min(v0, v[i].uv.y), v1 = std::max(v1, v[i].uv.y);
        }
        auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
        // Where the picture's top left, top right and bottom left corners land on the screen: a quarter turn
        // keeps the rectangle upright but swaps the picture's axes, so the copy turns with it.
        SDL_FPoint corner[3] = {};
        int found = 0;
        for (int i = 0; i < 4; ++i) {
            const bool onEdgeX = near(p[i].x, x0) || near(p[i].x, x1);
            const bool onEdgeY = near(p[i].y, y0) || near(p[i].y, y1);
            if (!onEdgeX || !onEdgeY || !(v[i].color == v[0].color)) return false;  // turned, or shaded
            const bool left = near(v[i].uv.x, u0), top = near(v[i].uv.y, v0);
            if (left && top) corner[0] = p[i], found |= 1;
            if (!left && top) corner[1] = p[i], found |= 2;
            if (left && !top) corner[2] = p[i], found |= 4;
        }
        if (found != 7 || u1 == u0 || v1 == v0) return false;
        const float ax = corner[1].x - corner[0].x, ay = corner[1].y - corner[0].y;
        const float bx = corner[2].x - corner[0].x, by = corner[2].y - corner[0].y;
        const float across = std::hypot(ax, ay), down = std::hypot(bx, by);
        if (across <= 0 || down <= 0) return false;
        // SDL's own rectangle shortcut for such quads mirrors a picture turned a quarter instead of turning
        // it, so turned ones of any size come here.
        const bool turned = std::fabs(ay) > std::fabs(ax);
        if (!turned && x1 - x0 < kLargeQuad && y1 - y0 < kLargeQuad) return false;
        // SDL mirrors the picture first and then turns it clockwise about the middle of the target.
        const double angle = std::atan2(ay, ax);
        const bool mirrored = ax * by - ay * bx < 0;
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        const SDL_FRect dst{cx - across / 2, cy - down / 2, across, down};
        const int flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        const auto* sdlTexture = dynamic_cast<const SdlTexture*>(texture);
        SDL_Texture* t = sdlTexture ? sdlTexture->on(mSdl) : nullptr;
        if (!t) return false;
        sdlTexture->markDrawn(mFrame);
        flush();
        const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        const SDL_Rect src{static_cast<int>(std::lround(u0 * w)), static_cast<int>(std::lround(v0 * h)),
                           static_cast<int>(std::lround((u1 - u0) * w)),
                           static_cast<int>(std::lround((v1 - v0) * h))};
        const Color c = v[0].color;
        SDL_SetTextureColorMod(t, toByte(c.r), toByte(c.g), toByte(c.b));
        SDL_SetTextureAlphaMod(t, toByte(c.a));
        SDL_RenderSetClipRect(mSdl, &mClips.back());
        SDL_RenderCopyExF(mSdl, t, &src, &dst, angle * 180 / std::numbers::pi, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        ++mStats.drawCalls;
        return true;
    }

    void pushClip(const Rect& rect) override {
        mClips.push_back(intersect(mClips.back(), mMapping.pixels(rect)));
    }
    void popClip() override {
        if (mClips.size() > 1) mClips.pop_back();
    }
    float pixelScale() const override { return mPixelScale; }
    Rect visibleRect() const override { return mVisible; }

    void flush() {
        if (mIndices.empty()) return;
        SDL_RenderSetClipRect(mSdl, &mBatchClip);
        const auto* sdlTexture = dynamic_cast<const SdlTexture*>(mTexture);
        SDL_Texture* texture = sdlTexture ? sdlTexture->on(mSdl) : nullptr;
        if (texture) sdlTexture->markDrawn(mFrame);
        if (mTexture && !texture) {
            mVertices.clear();
            mIndices.clear();
            return;  // it could not be uploaded: that was reported, the rest of the frame goes on
        }
        SDL_RenderGeometry(mSdl, texture, mVertices.data(), static_cast<int>(mVertices.size()),
                           mIndices.data(), static_cast<int>(mIndices.size()));
        ++mStats.drawCalls;
        mVertices.clear();
        mIndices.clear();
    }

private:
    SDL_Renderer* mSdl;
    FrameStats& mStats;
    std::uint64_t mFrame;
    Mapping mMapping;
    std::vector<SDL_Rect> mClips;
    float mPixelScale = 1;
    Rect mVisible;
    const Texture* mTexture = nullptr;
    SDL_Rect mBatchClip{0, 0, 0, 0};
    bool mSoftware = false;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
};

struct WorldItem {
    Drawable* drawable;
    float z;
    int order;
};

/// The scene's world drawables in scene order, and its outermost canvases.
struct SceneContents {
    std::vector<WorldItem> drawables;
    std::vector<Object*> canvases;

    explicit SceneContents(const World& world) {
        for (const auto& root : world.roots()) visit(*root, false);
    }

private:
    void visit(Object& o, bool inCanvas) {
        if (!o.activeInHierarchy()) return;
        bool isCanvas = false;
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (dynamic_cast<CanvasRoot*>(c.get())) isCanvas = true;
            auto* d = dynamic_cast<Drawable*>(c.get());
            if (d && !d->isUi()) drawables.push_back({d, o.transform().position().z, d->sortOrder()});
        }
        if (isCanvas && !inCanvas) canvases.push_back(&o);
        for (const auto& child : o.children()) visit(*child, inCanvas || isCanvas);
    }
};

void drawUiTree(World& world, Object& o, Pass& pass) {
    if (!o.activeInHierarchy()) return;
    std::vector<Drawable*> drawn;
    for (const auto& c : o.components()) {
        auto* d = dynamic_cast<Drawable*>(c.get());
        if (!d || !d->enabled() || !d->isUi()) continue;
        world.guarded(d, "draw", [&] { d->draw(pass); });
        drawn.push_back(d);
    }
    for (const auto& child : o.children()) drawUiTree(world, *child, pass);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        Drawable* d = *it;
        world.guarded(d, "drawAfterChildren", [&] { d->drawAfterChildren(pass); });
    }
}

}  // namespace

Renderer* rendererOf(const Object& object) {
    World* world = object.world();
    return world ? world->service<Renderer>() : nullptr;
}

bool pictureOf(const Object& object, const std::string& path, const SpriteFrame*& frame) {
    frame = nullptr;
    if (path.empty()) return true;
    Renderer* renderer = rendererOf(object);
    frame = renderer ? renderer->textures().sprite(path) : nullptr;
    return frame != nullptr;
}

Color PixelImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::uint32_t p = pixels[static_cast<size_t>(y) * width + x];
    const auto* b = reinterpret_cast<const std::uint8_t*>(&p);
    return {b[0] / 255.f, b[1] / 255.f, b[2] / 255.f, b[3] / 255.f};
}

struct Renderer::Target {
    SDL_Renderer* sdl = nullptr;
    SDL_Surface* surface = nullptr;  // the offscreen target's pixels; the window's renderer is the platform's
    Textures* textures = nullptr;

    ~Target() {
        if (textures && sdl) textures->forget(sdl);
        if (surface) {
            SDL_DestroyRenderer(sdl);
            SDL_FreeSurface(surface);
        }
    }
};

Renderer::Renderer(World& world) : mWorld(world), mTextures(std::make_unique<Textures>()) {}

Renderer::~Renderer() {
    mOffscreen.reset();
    forgetWindow();
    mGlyphs.reset();
}

Renderer& Renderer::install(World& world) {
    if (Renderer* existing = world.service<Renderer>()) return *existing;
    Renderer& renderer = world.provide(std::make_unique<Renderer>(world));
    world.expose<TextureStore>(renderer.textures());  // for skeletons and the UI, which know no renderer
    world.addSystem(Phase::AfterLate, "visibility", [](World& w) {
        if (Renderer* r = w.service<Renderer>()) r->updateVisibility();
    });
    return renderer;
}

void Renderer::setAssetRoot(const std::filesystem::path& root) {
    mTextures->setAssetRoot(root);
    glyphs().setFontFolder(root / "fonts");
}

TextureStore& Renderer::textures() { return *mTextures; }

GlyphCache& Renderer::glyphs() {
    if (!mGlyphs) mGlyphs = std::make_unique<GlyphCache>(*mTextures);
    return *mGlyphs;
}

void Renderer::attachWindow(Platform& platform) {
    forgetWindow();
    if (!platform.sdlRenderer()) return;
    mWindow = &platform;
    mWindowTarget = std::make_unique<Target>();
    mWindowTarget->sdl = platform.sdlRenderer();
    mWindowTarget->textures = mTextures.get();
    mTextures->setReadAhead(true);
    platform.setCloseHook([this] { forgetWindow(); });
}

void Renderer::detachWindow() { forgetWindow(); }

void Renderer::expectWindow() {
    mTextures->setReadAhead(true);
    for (const auto& root : mWorld.roots()) askForPictures(*root);
}

void Renderer::askForPictures(const Object& root, bool includeInactive) {
    if (!mTextures->readsAhead()) return;
    for (const Drawable* d : root.getComponentsInChildren<Drawable>(includeInactive))
        d->askPictures(*mTextures);
}

namespace {

/// Notes the pictures that drawables ask for, and reads nothing.
class PictureNames final : public TextureStore {
public:
    explicit PictureNames(std::vector<std::string>& names) : mNames(names) {}
    Texture* createTexture(int, int, const std::uint32_t*) override { return nullptr; }
    void updateTexture(Texture*, int, int, int, int, const std::uint32_t*) override {}
    const SpriteFrame* sprite(std::string_view path) override {
        mNames.emplace_back(path);
        return nullptr;
    }

private:
    std::vector<std::string>& mNames;
};

}  // namespace

void Renderer::prepareForLater(const Object& root) {
    if (!mTextures->readsAhead()) return;
    PictureNames names(mLaterPictures);
    for (const Drawable* d : root.getComponentsInChildren<Drawable>(true)) d->askPictures(names);
}

void Renderer::prepareForLater(const std::vector<std::string>& pictures) {
    if (mTextures->readsAhead())
        mLaterPictures.insert(mLaterPictures.end(), pictures.begin(), pictures.end());
}

void Renderer::prepareStep(std::uint64_t uploadsBefore) {
    // A frame that handed a page over was busy enough; one that did not draws all it needs, and the time
    // is free for pages wanted later.
    if (SdlTexture::pagesUploaded() != uploadsBefore || (mLaterPictures.empty() && mLaterPages.empty()))
        return;
    SDL_Renderer* sdl = mWindowTarget ? mWindowTarget->sdl : nullptr;
    if (!mLaterPictures.empty()) {
        // The pages start being read, all at once on other threads; they count as drawn by this scene, so
        // that they are let go with its pages should they never be shown.
        for (const SdlTexture* page : mTextures->pagesOf(mLaterPictures)) {
            if (page->heldBy(sdl) ||
                std::find(mLaterPages.begin(), mLaterPages.end(), page) != mLaterPages.end())
                continue;
            page->readAhead(true);
            page->markDrawn(mFrame);
            mLaterPages.push_back(page);
        }
        mLaterPictures.clear();
        return;
    }
    if (!sdl) return;  // a window is still to come
    std::erase_if(mLaterPages, [sdl](const SdlTexture* page) { return page->heldBy(sdl); });
    // One page a frame: handing a large page to the renderer takes about as long as drawing a frame.
    const auto ready = std::find_if(mLaterPages.begin(), mLaterPages.end(),
                                    [](const SdlTexture* page) { return page->pixelsReady(); });
    if (ready == mLaterPages.end()) return;
    const SdlTexture* page = *ready;
    mLaterPages.erase(ready);
    if (page->on(sdl)) page->markDrawn(mFrame);
}

void Renderer::forgetWindow() {
    if (mWindow) mWindow->setCloseHook({});
    mTextures->setReadAhead(false);
    mLaterPictures.clear();
    mLaterPages.clear();
    mWindowTarget.reset();
    mWindow = nullptr;
}

void Renderer::drawFrame() {
    if (!mWindowTarget) return;
    const std::uint64_t uploads = SdlTexture::pagesUploaded();
    drawInto(*mWindowTarget);
    SDL_RenderPresent(mWindowTarget->sdl);
    prepareStep(uploads);
}

const PixelImage& Renderer::drawOffscreen() {
    if (!mOffscreen) {
        auto target = std::make_unique<Target>();
        target->surface =
            SDL_CreateRGBSurfaceWithFormat(0, kShotWidth, kShotHeight, 32, SDL_PIXELFORMAT_RGBA32);
        target->sdl = target->surface ? SDL_CreateSoftwareRenderer(target->surface) : nullptr;
        if (!target->sdl) {
            log::error("cannot make the offscreen target: {}", SDL_GetError());
            if (target->surface) SDL_FreeSurface(target->surface);
            target->surface = nullptr;
            mOffscreenImage = {};
            return mOffscreenImage;
        }
        target->textures = mTextures.get();
        mOffscreen = std::move(target);
    }
    const std::uint64_t uploads = SdlTexture::pagesUploaded();
    drawInto(*mOffscreen);
    if (!mWindowTarget) prepareStep(uploads);
    mOffscreenImage.width = kShotWidth;
    mOffscreenImage.height = kShotHeight;
    mOffscreenImage.pixels.resize(static_cast<size_t>(kShotWidth) * kShotHeight);
    SDL_RenderSetClipRect(mOffscreen->sdl, nullptr);
    SDL_RenderReadPixels(mOffscreen->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, mOffscreenImage.pixels.data(),
                         kShotWidth * 4);
    return mOffscreenImage;
}

bool savePng(const PixelImage& image, const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string what) {
        if (error) *error = std::move(what);
        return false;
    };
    if (image.pixels.empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height)
        return fail("no picture to write");
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return fail(SDL_GetError());
    // Written beside and renamed, so a reader never sees half a picture.
    std::filesystem::path temporary = file;
    temporary += ".part";
    const bool saved = IMG_SavePNG(surface, temporary.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    std::error_code ec;
    if (saved) std::filesystem::rename(temporary, file, ec);
    if (!saved || ec) {
        std::filesystem::remove(temporary, ec);
        return fail("cannot write " + file.string() + (saved ? "" : std::string(": ") + IMG_GetError()));
    }
    return true;
}

bool Renderer::shot(const std::filesystem::path& file, std::string* error) {
    return savePng(drawOffscreen(), file, error);
}

void Renderer::drawInto(Target& target) {
    drawScene(target);
    // A new scene draws from pages of its own: once it has settled, the pages that only the scenes before
    // it drew are let go, and read again should one be drawn again. Without a window (nor one coming),
    // shots are far between and keep only the pages they draw.
    // Pages asked for in the scene before and not drawn yet are kept: the scene before may have read
    // them for this one (a loading screen reads a mission's).
    std::size_t bytes = 0;
    mTextures->setAskingFrame(mFrame + 1);
    if (!mWindowTarget && !mTextures->readsAhead()) {
        bytes = mTextures->releaseUndrawnSince(mFrame);
    } else if (mReleasePending && mFrame - mSceneFrame >= kSceneSettleFrames) {
        mReleasePending = false;
        bytes = mTextures->releaseUnused(mSceneFrame, mPreviousSceneFrame);
    }
    if (bytes) log::info("let go of {} MiB of pictures the scene {} does not draw", bytes >> 20, mScene);
}

void Renderer::passingScene() { mPassingScene = mWorld.sceneName(); }

std::size_t Renderer::letGoOfUnusedPictures() {
    // Until the scene's first frame, whatever was drawn was drawn by the scenes before it, and what it
    // asked for as it loaded was asked for the frame to come.
    const std::uint64_t since = mWorld.sceneName() == mScene ? mSceneFrame : mFrame + 1;
    const std::size_t bytes = mTextures->releaseUnused(since, since);
    if (bytes)
        log::info("let go of {} MiB of pictures the scene {} does not use", bytes >> 20, mWorld.sceneName());
    return bytes;
}

void Renderer::drawScene(Target& target) {
    if (mWorld.sceneName() != mScene) {
        const bool passed = !mPassingScene.empty() && mPassingScene == mScene;
        mScene = mWorld.sceneName();
        mPreviousSceneFrame = mSceneFrame;
        mSceneFrame = mFrame + 1;
        mReleasePending = true;
        mLaterPictures.clear();  // they were for the views of the scene before
        mLaterPages.clear();
        if (passed) {
            mPassingScene.clear();
            // What the new scene shows is asked for first, so that a page both scenes draw stays.
            mTextures->setAskingFrame(mSceneFrame);
            for (const auto& root : mWorld.roots()) askForPictures(*root);
            if (std::size_t bytes = mTextures->releaseUnused(mSceneFrame, mPreviousSceneFrame))
                log::info("let go of {} MiB of pictures only the scene before {} drew", bytes >> 20, mScene);
        }
    }
    mStats = {};
    SDL_Renderer* sdl = target.sdl;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl, &width, &height);
    const Letterbox box = Letterbox::fit(static_cast<float>(width), static_cast<float>(height));

    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);

    const SceneContents scene(mWorld);
    std::vector<Camera*> cameras;
    for (Camera* c : mWorld.findComponents<Camera>())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });

    Pass pass(sdl, mStats, ++mFrame);
    mTextures->setAskingFrame(mFrame);
    const Mapping design{box.scale, -box.scale, box.offsetX, box.offsetY + kDesignHeight * box.scale};
    std::vector<WorldItem> items;
    for (Camera* camera : cameras) {
        const Rect screen = camera->screenRect();
        const SDL_Rect viewport = design.pixels(screen);
        if (camera->clears()) {
            pass.flush();
            const Color bg = camera->background();
            SDL_RenderSetClipRect(sdl, nullptr);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl, toByte(bg.r), toByte(bg.g), toByte(bg.b), 255);
            // A camera over the whole picture clears it: a software GL fills a rectangle through a
            // shader of its own, which costs the first frame that draws one its making.
            if (viewport.x <= 0 && viewport.y <= 0 && viewport.x + viewport.w >= width &&
                viewport.y + viewport.h >= height)
                SDL_RenderClear(sdl);
            else
                SDL_RenderFillRect(sdl, &viewport);
        }
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);

        const Rect visible = camera->visibleRect();
        const float ppu = camera->pixelsPerUnit();
        // world -> design: screen centre + (p - view centre) * ppu; design -> pixels through the letterbox.
        const Vec2 viewCenter{visible.x + visible.w * 0.5f, visible.y + visible.h * 0.5f};
        const Vec2 screenCenter{screen.x + screen.w * 0.5f, screen.y + screen.h * 0.5f};
        Mapping world;
        world.sx = ppu * box.scale;
        world.sy = -ppu * box.scale;
        world.tx = box.offsetX + (screenCenter.x - viewCenter.x * ppu) * box.scale;
        world.ty = box.offsetY + (kDesignHeight - screenCenter.y + viewCenter.y * ppu) * box.scale;
        pass.begin(world, viewport, ppu * box.scale, visible);

        const float cameraZ = camera->transform().position().z;
        items.clear();
        for (const WorldItem& item : scene.drawables) {
            if (item.z < cameraZ || !camera->showsLayer(item.drawable->object().layer())) continue;
            Rect bounds;
            if (item.drawable->worldBounds(bounds) && !overlaps(bounds, visible)) continue;
            items.push_back(item);
        }
        // Back to front: higher z first, then draw order, then scene order (the sort is stable).
        std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
            if (a.z != b.z) return a.z > b.z;
            return a.order < b.order;
        });
        for (const WorldItem& item : items) {
            Drawable* d = item.drawable;
            mWorld.guarded(d, "draw", [&] { d->draw(pass); });
        }
        pass.flush();
    }

    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    const Rect full{0, 0, kDesignWidth, kDesignHeight};
    auto rootOf = [](Object* o) -> CanvasRoot* {
        for (const auto& c : o->components())
            if (auto* root = dynamic_cast<CanvasRoot*>(c.get()); root && c->enabled()) return root;
        return nullptr;
    };
    std::vector<Object*> canvases = scene.canvases;
    std::stable_sort(canvases.begin(), canvases.end(), [&](Object* a, Object* b) {
        return rootOf(a)->canvasOrder() < rootOf(b)->canvasOrder();
    });
    for (Object* canvas : canvases) {
        pass.begin(design, design.pixels(full), box.scale, full);
        CanvasRoot* root = rootOf(canvas);
        bool drawn = false;
        mWorld.guarded(dynamic_cast<Component*>(root), "drawCanvas", [&] { drawn = root->drawCanvas(pass); });
        if (!drawn) drawUiTree(mWorld, *canvas, pass);
    }
    pass.flush();
}

void Renderer::updateVisibility() {
    std::vector<Drawable*> seen;
    if (Camera* camera = Camera::main(mWorld)) {
        const Rect view = camera->visibleRect();
        const float cameraZ = camera->transform().position().z;
        for (const WorldItem& item : SceneContents(mWorld).drawables) {
            Rect bounds;
            if (item.z < cameraZ || !camera->showsLayer(item.drawable->object().layer())) continue;
            if (item.drawable->worldBounds(bounds) && overlaps(bounds, view)) seen.push_back(item.drawable);
        }
    }

    std::vector<Ref<Drawable>> appeared, left;
    std::unordered_map<const Drawable*, std::shared_ptr<Life>> now;
    for (Drawable* d : seen) {
        auto it = mVisible.find(d);
        // The same address may hold a new renderer once the old one is gone: its life token tells.
        if (it == mVisible.end() || it->second != d->life()) appeared.emplace_back(d);
        now.emplace(d, d->life());
    }
    for (const auto& [d, life] : mVisible) {
        if (!life->alive) continue;
        auto it = now.find(d);
        if (it == now.end() || it->second != life) left.emplace_back(const_cast<Drawable*>(d));
    }
    mVisible = std::move(now);

    auto notify = [this](const Ref<Drawable>& drawable, bool visible) {
        Drawable* d = drawable.tryGet();
        if (!d) return;
        std::vector<Ref<Component>> receivers;
        for (const auto& c : d->object().components()) receivers.emplace_back(c.get());
        for (const Ref<Component>& r : receivers) {
            Component* c = r.tryGet();
            if (!c) continue;
            mWorld.guarded(c, visible ? "onBecameVisible" : "onBecameInvisible", [c, visible] {
                if (visible)
                    c->onBecameVisible();
                else
                    c->onBecameInvisible();
            });
        }
    };
    for (const auto& d : left) notify(d, false);
    for (const auto& d : appeared) notify(d, true);
}

}  // namespace engine
