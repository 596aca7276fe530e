/*
 * Turns pointer travel into camera movement: a press stores the pointer's position, and each drag
 * event shifts the main camera by the travel since the last one, then clamps it to the bounds in
 * Global.
 */
#include "battle/world/ScreenDrag.h"

#include "core/config/Global.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace zefCommon {
namespace {
// The low bound first, then the high one (so crossed bounds give the high one).
float clampTo(float v, float low, float high) {
    if (v < low) v = low;
    if (v > high) v = high;
    return v;
}
}  // namespace

void ScreenDrag::describe(engine::Type<ScreenDrag>&) {}

void ScreenDrag::onPointerDown(const engine::PointerEvent& event) { mVecStartPoint = event.position; }

void ScreenDrag::onDrag(const engine::PointerEvent& event) {
    Global::mDragingScreen = true;
    engine::Camera* cam = engine::Camera::main();
    const engine::Vec2 moved = (event.position - mVecStartPoint) / kPixelsPerUnit;
    // Moved on before the camera check, so travel made while there is no camera is not applied
    // later in one jump.
    mVecStartPoint = event.position;
    if (!cam) return;
    engine::Transform& t = cam->transform();
    engine::Vec3 p = t.position();
    // A drag of 50 pixels to the right moves the camera 0.5 units left.
    p.x -= moved.x;
    p.y -= moved.y;
    p.x = clampTo(p.x, Global::mMapMinX, Global::mMapMaxX);
    p.y = clampTo(p.y, Global::mMapMinY, Global::mMapMaxY);
    t.setPosition(p);
}

void ScreenDrag::onPointerUp(const engine::PointerEvent&) {}

}  // namespace zefCommon
