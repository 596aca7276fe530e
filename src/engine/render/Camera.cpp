/*
 * Maps between world units and design pixels for one camera. screenRect, pixelsPerUnit and center
 * supply the viewport, scale and view centre, and both conversions and visibleRect build on these
 * three, so they agree with each other.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Letterbox.h"
#include "engine/scene/World.h"

namespace engine {

void Camera::describe(Type<Camera>& type) {
    type.field("mOrthographicSize", &Camera::mOrthographicSize)
        .field("mDepth", &Camera::mDepth)
        .field("mCullingMask", &Camera::mCullingMask)
        .field("mViewportOrigin", &Camera::mViewportOrigin)
        .field("mViewportSize", &Camera::mViewportSize)
        .field("mBackground", &Camera::mBackground)
        .field("mClear", &Camera::mClear);
}

Camera* Camera::main(const World& world) {
    // Cameras that are switched off are passed over, so another tagged one can take their place.
    for (Object* o : world.findAllWithTag("MainCamera"))
        for (Camera* c : o->getComponents<Camera>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

Camera* Camera::main() {
    World* world = World::currentOrNull();
    return world ? main(*world) : nullptr;
}

Rect Camera::screenRect() const {
    return {mViewportOrigin.x * kDesignWidth, mViewportOrigin.y * kDesignHeight,
            mViewportSize.x * kDesignWidth, mViewportSize.y * kDesignHeight};
}

// The scale follows the viewport's height: 540 / (2 * 2.7) = 100 by default. The lower bound
// prevents division by zero or a negative size.
float Camera::pixelsPerUnit() const { return screenRect().h / (2 * std::max(mOrthographicSize, 1e-4f)); }

Vec2 Camera::center() const {
    const Vec3 p = transform().position();
    // Shake is added here and not to the transform, so the object itself never moves.
    return Vec2{p.x, p.y} + mShakeOffset;
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    const Rect screen = screenRect();
    const float ppu = pixelsPerUnit();
    const Vec2 c = center();
    return {screen.x + screen.w * 0.5f + (world.x - c.x) * ppu,
            screen.y + screen.h * 0.5f + (world.y - c.y) * ppu};
}

// Undoes worldToScreen: with a default camera at the origin, pixel (580, 270) gives ((580 - 480) /
// 100, 0) = (1, 0).
Vec3 Camera::screenToWorld(Vec2 s) const {
    const Rect screen = screenRect();
    const float ppu = pixelsPerUnit();
    const Vec2 c = center();
    return {c.x + (s.x - screen.x - screen.w * 0.5f) / ppu, c.y + (s.y - screen.y - screen.h * 0.5f) / ppu,
            0};
}

Rect Camera::visibleRect() const {
    const Rect screen = screenRect();
    const float ppu = pixelsPerUnit();
    const Vec2 c = center();
    // The width follows from the viewport's shape: 480 x 540 pixels at 100 a unit show 4.8 x 5.4
    // units.
    const float w = screen.w / ppu, h = screen.h / ppu;
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

}  // namespace engine
