#pragma once
// Turns the pointer's down, drag and up on one element into three events that carry the element's
// own component, so one handler can serve many slots and tell them apart by `mUserData`.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Signal.h"

namespace engine {
class Image;
}

namespace zefUI {

class UIDragTools : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::DragHandler,
                    public engine::PointerUpHandler {
public:
    static void describe(engine::Type<UIDragTools>& type);

    /// Screen point, the press in the element's rectangle (from its pivot), the reporting component.
    engine::Signal<engine::Vec2, engine::Vec2, UIDragTools*> fCellStartTouch;
    engine::Signal<engine::Vec2, UIDragTools*> fCellDrag;
    engine::Signal<engine::Vec2, UIDragTools*> fCellEndTouch;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

    engine::Ref<engine::Image> m_Image;
    int mUserData = -1;
};

}  // namespace zefUI
