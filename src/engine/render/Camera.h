#pragma once
// An orthographic camera looking down the z axis. It shows 2 x mOrthographicSize world units of height
// (5.4 at the default 2.7, so 9.6 x 5.4 on the 16:9 screen) and sits at z -10 in the scenes; things
// behind it are not drawn. Cameras draw in order of depth, each into its viewport, a part of the
// 960 x 540 design screen given in 0..1 (a mini-map camera takes a corner and a layer).

#include "engine/render/Draw.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

/// Design pixels per world unit on the full screen at the default size.
constexpr float kPixelsPerUnit = 100;

class Camera : public Component {
public:
    static void describe(Type<Camera>& type);

    /// The active camera on the first object tagged "MainCamera", or nullptr.
    static Camera* main(const World& world);
    static Camera* main();

    /// Design pixels (origin bottom left) of a world point, through this camera's viewport.
    Vec2 worldToScreen(Vec3 world) const;
    /// The world point (z 0) seen at a design pixel.
    Vec3 screenToWorld(Vec2 screen) const;
    /// The world rectangle this camera shows, shake included.
    Rect visibleRect() const;
    /// The viewport in design pixels.
    Rect screenRect() const;
    /// Design pixels per world unit.
    float pixelsPerUnit() const;
    /// Whether this camera draws objects of `layer`.
    bool showsLayer(int layer) const { return layer >= 0 && layer < 32 && (mCullingMask >> layer) & 1; }

    /// Moves the view by `offset` world units (camera shake); {0, 0} puts it back.
    void setShakeOffset(Vec2 offset) { mShakeOffset = offset; }
    Vec2 shakeOffset() const { return mShakeOffset; }

    float orthographicSize() const { return mOrthographicSize; }
    void setOrthographicSize(float size) { mOrthographicSize = size; }
    float depth() const { return mDepth; }
    void setDepth(float depth) { mDepth = depth; }
    int cullingMask() const { return mCullingMask; }
    void setCullingMask(int mask) { mCullingMask = mask; }
    /// The viewport as 0..1 of the screen from the bottom left.
    void setViewport(Rect viewport) {
        mViewportOrigin = {viewport.x, viewport.y};
        mViewportSize = {viewport.w, viewport.h};
    }
    Color background() const { return mBackground; }
    void setBackground(Color color) { mBackground = color; }
    bool clears() const { return mClear; }

private:
    Vec2 center() const;

    float mOrthographicSize = 2.7f;
    float mDepth = 0;
    int mCullingMask = -1;  // bit n shows layer n
    Vec2 mViewportOrigin{0, 0};
    Vec2 mViewportSize{1, 1};
    Color mBackground{0, 0, 0, 1};
    bool mClear = true;  // fill the viewport with the background before drawing
    Vec2 mShakeOffset{0, 0};
};

}  // namespace engine
