#pragma once
// Draws a frame of the world: every active camera in order of depth (its layers, back to front by z),
// then the UI canvases in scene order. It also tells renderers when they come into and leave the main
// camera's view; that runs in the frame's logic, so it happens with or without a window.
//
//   Renderer& renderer = Renderer::install(world);
//   renderer.setAssetRoot(assets);
//   renderer.attachWindow(platform);   // or nothing, for a run without a window
//   ... world.step(); renderer.drawFrame();
//   renderer.shot("end.png");          // 1280 x 720, from the offscreen software target

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Draw.h"

namespace engine {

class Camera;
class GlyphCache;
class Object;
class Platform;
class SdlTexture;
class Textures;
class World;

struct FrameStats {
    int drawCalls = 0;  // SDL_RenderGeometry calls
    int meshes = 0;     // meshes handed in by drawables
    int triangles = 0;
};

/// Pixels of a drawn frame, RGBA8 (bytes R, G, B, A), rows top to bottom.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    /// The pixel at (x, y) from the top left, as a colour in 0..1.
    Color at(int x, int y) const;
};

/// Writes a picture as PNG (beside, then renamed); false with `error` set when it cannot.
bool savePng(const PixelImage& image, const std::filesystem::path& file, std::string* error = nullptr);

class Renderer {
public:
    static constexpr int kShotWidth = 1280;
    static constexpr int kShotHeight = 720;

    explicit Renderer(World& world);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Makes a renderer the world's service (or returns the one there) and hooks its visibility
    /// notices into the frame's logic.
    static Renderer& install(World& world);

    /// The assets folder: atlas indexes are read from atlas/, fonts may come from fonts/.
    void setAssetRoot(const std::filesystem::path& root);
    TextureStore& textures();
    GlyphCache& glyphs();

    /// A window is about to open: the pictures asked for so far and those the scene shows are read
    /// meanwhile, on other threads.
    void expectWindow();
    /// With a window (or one coming), starts reading the pages of the pictures that the drawables under
    /// `root` would draw, active ones only unless asked, so that a view's pages are read side by side as
    /// it is made rather than one after another as it is first drawn. Without a window it does nothing.
    void askForPictures(const Object& root, bool includeInactive = false);
    /// Pictures to have in before they are shown: those the drawables under `root` would draw, inactive
    /// ones too (a prefab's template will do), such as the views a tap on the one shown leads to. Once a
    /// frame hands no new page to the window, their pages start being read on other threads; then each
    /// frame that hands none over hands one of them to the window, so that a view shown later draws from
    /// pages already there. A new scene drops what has not come in yet; what came in is let go with the
    /// pages of the scene before. Without a window, or one coming, it does nothing.
    void prepareForLater(const Object& root);
    /// The same for pictures by name, such as those that code puts up.
    void prepareForLater(const std::vector<std::string>& pictures);
    /// Draws into the platform's window from now on; the platform must have a window open.
    void attachWindow(Platform& platform);
    void detachWindow();
    bool hasWindow() const { return mWindow != nullptr; }

    /// Draws a frame into the window and shows it; does nothing without a window.
    void drawFrame();
    /// Draws a frame into the offscreen 1280 x 720 target (no window or video driver needed).
    const PixelImage& drawOffscreen();
    /// Saves an offscreen frame as PNG; false (with `error` set) when it cannot be written.
    bool shot(const std::filesystem::path& file, std::string* error = nullptr);
    /// The last frame's counts.
    const FrameStats& stats() const { return mStats; }

    /// Lets go at once of the atlas pages that the current scene has neither drawn nor asked for (nor is
    /// waiting to draw), rather than once it has settled: for a scene that is about to read many pages of
    /// its own, such as a loading screen. Returns the pixels let go, in bytes.
    std::size_t letGoOfUnusedPictures();
    /// The current scene is a passage to the next (a loading screen): as the next scene's first frame is
    /// drawn, the pages that only this one drew go at once, before that frame uploads its own, rather than
    /// once the next scene has settled.
    void passingScene();

    /// Sends onBecameVisible / onBecameInvisible against the main camera; install() runs it every step.
    void updateVisibility();

private:
    struct Target;
    void drawInto(Target& target);
    void drawScene(Target& target);
    void forgetWindow();
    void prepareStep(std::uint64_t uploadsBefore);

    World& mWorld;
    std::unique_ptr<Textures> mTextures;
    std::unique_ptr<GlyphCache> mGlyphs;
    Platform* mWindow = nullptr;
    std::unique_ptr<Target> mWindowTarget;
    std::unique_ptr<Target> mOffscreen;
    PixelImage mOffscreenImage;
    FrameStats mStats;
    std::unordered_map<const Drawable*, std::shared_ptr<Life>> mVisible;
    static constexpr std::uint64_t kSceneSettleFrames = 120;  // two seconds
    std::uint64_t mFrame = 0;                                 // frames drawn, into any target
    std::string mScene;                                       // the scene last drawn
    std::uint64_t mSceneFrame = 0;                            // the first frame of it
    std::uint64_t mPreviousSceneFrame = 0;                    // the first frame of the scene before
    std::string mPassingScene;     // a scene whose pages go as soon as the next is drawn
    bool mReleasePending = false;  // the pages it does not draw are to be let go once it has settled
    std::vector<std::string> mLaterPictures;     // prepareForLater: pictures whose pages are still to be read
    std::vector<const SdlTexture*> mLaterPages;  // pages read for later, still to be handed to the window
};

}  // namespace engine
