/*
 * Passes an element's press, drag and release on to its signals, adding itself as the sender so
 * that one listener can serve many elements. It keeps no drag state and moves nothing.
 */
#include "ui/widgets/UIDragTools.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtil.h"

namespace zefUI {

void UIDragTools::describe(engine::Type<UIDragTools>& type) {
    type.field("m_Image", &UIDragTools::m_Image).field("mUserData", &UIDragTools::mUserData);
}

void UIDragTools::onPointerDown(const engine::PointerEvent& event) {
    // Without listeners the point conversion is skipped.
    if (fCellStartTouch.empty()) return;
    engine::Vec2 local{0, 0};
    engine::screenPointToLocal(transform(), event.pressPosition, local);  // passed inside or not
    fCellStartTouch(event.position, local, this);
}

void UIDragTools::onDrag(const engine::PointerEvent& event) { fCellDrag(event.position, this); }

void UIDragTools::onPointerUp(const engine::PointerEvent& event) { fCellEndTouch(event.position, this); }

}  // namespace zefUI
