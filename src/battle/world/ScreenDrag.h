#pragma once
// A pointer area of the battle screen that pans the camera by dragging, within the map's camera
// bounds: dragging right moves the view left. While the player drags, the soldier's camera follow
// pauses until the move stick is touched again.

#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace zefCommon {

class ScreenDrag : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::DragHandler,
                   public engine::PointerUpHandler {
public:
    static void describe(engine::Type<ScreenDrag>& type);

    static constexpr float kPixelsPerUnit = 100;

    engine::Vec2 mVecStartPoint{0, 0};

    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
};

}  // namespace zefCommon
