#pragma once
// What everything that is drawn sees of the renderer. Drawing reads the world and changes nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

/// A GPU (or software) texture owned by the renderer; valid for the renderer's lifetime.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

/// A picture inside an atlas. Sizes are design pixels (the atlas holds them at twice that).
struct SpriteFrame {
    std::string name;  // its resource path, "UITexture/btn_ok"
    const Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 is the top edge
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};                                                  // 0..1 from the bottom left
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;  // nine-slice, design pixels
};

struct Vertex {
    Vec2 position;  // in the space being drawn: world units for the world, canvas units for UI
    Color color;
    Vec2 uv;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y is the bottom left corner
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
};

/// The renderer's face towards drawables, in the space of the current pass.
class DrawContext {
public:
    virtual ~DrawContext() = default;
    /// Triangles of one texture (nullptr: untextured); consecutive meshes of one texture batch together.
    virtual void mesh(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) = 0;
    /// Restricts drawing to a rectangle of the current space, intersected with the enclosing clip.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;
    /// Design pixels per unit of the current space on the real target (for sharp text).
    virtual float pixelScale() const = 0;
    /// The world rectangle the current camera shows (world passes only).
    virtual Rect visibleRect() const = 0;

    void quad(const Texture* texture, const Vertex (&corners)[4]) {
        static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
        mesh(texture, corners, 4, kIndices, 6);
    }
};

class TextureStore;

/// Base of components that draw. World drawables draw back to front by z (lower z in front), then by
/// sortOrder, then in scene order; UI drawables draw in hierarchy order under their canvas. A camera
/// draws a world drawable when the object's layer is in its layer mask.
class Drawable : public Component {
public:
    virtual void draw(DrawContext& context) = 0;
    /// UI drawables are drawn by their canvas, never by a camera.
    virtual bool isUi() const { return false; }
    /// Orders world drawables of equal z: higher draws later, above.
    virtual int sortOrder() const { return 0; }
    /// The world rectangle this covers, for visibility notices; false when it has none (nothing to see).
    virtual bool worldBounds(Rect& bounds) const {
        (void)bounds;
        return false;
    }
    /// UI passes call this after the object's children were drawn (a mask pops its clip here).
    virtual void drawAfterChildren(DrawContext& context) { (void)context; }
    /// Asks `store` for the pictures this would draw as it stands, so that a window can read their
    /// pages before the first draw needs them.
    virtual void askPictures(TextureStore& store) const { (void)store; }
};

/// Marks a UI root (the UI's Canvas implements it). Its subtree's drawables are drawn in hierarchy order,
/// in canvas space: 960 x 540 design pixels, origin at the bottom left. Later roots in scene order draw
/// above earlier ones; a root inside another root's subtree is drawn as part of that one.
class CanvasRoot {
public:
    virtual ~CanvasRoot() = default;
    /// Draws the canvas's subtree in canvas space; the default draws every UI drawable in hierarchy
    /// order (the renderer does that when this returns false).
    virtual bool drawCanvas(DrawContext& context) {
        (void)context;
        return false;
    }
    /// Among root canvases, a higher order draws (and takes presses) above a lower one.
    virtual int canvasOrder() const { return 0; }
};

/// Makes textures from pixels (for fonts, generated pictures) and finds pictures by resource path.
class TextureStore {
public:
    virtual ~TextureStore() = default;
    /// RGBA8 (bytes R, G, B, A in memory), rows top to bottom, straight (not premultiplied) alpha.
    virtual Texture* createTexture(int width, int height, const std::uint32_t* rgba) = 0;
    virtual void updateTexture(Texture* texture, int x, int y, int width, int height,
                               const std::uint32_t* rgba) = 0;
    /// A picture by path ("UITexture/btn_ok"); a missing one is reported once and is then nullptr.
    virtual const SpriteFrame* sprite(std::string_view path) = 0;
};

}  // namespace engine
