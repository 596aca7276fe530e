#pragma once
// Pointer events for the UI. Input flows while any active object named "EventSystem" carries this
// component (each view and dialog brings its own). A press goes to the topmost raycast target under
// it, even one drawn at alpha 0; down, up and click then go to the nearest object at or above it that
// handles them, drags to the nearest that handles drags, wherever the pointer goes, and every handler
// on that object hears them. A press that does not move past the drag threshold is no drag.
//
// Game components take events by deriving from the handler interfaces:
//
//   class Pager : public engine::Component, public engine::PointerDownHandler, public engine::DragHandler {
//       void onPointerDown(const engine::PointerEvent& e) override;
//       void onDrag(const engine::PointerEvent& e) override;
//   };

#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

class Object;

struct PointerEvent {
    int pointerId = 0;          // Input::kMouse for the mouse, fingers from 1
    Vec2 position{0, 0};        // screen point now
    Vec2 delta{0, 0};           // moved since the previous event of this press
    Vec2 pressPosition{0, 0};   // where the press began
    float scroll = 0;           // wheel steps, up positive (scroll events)
    Object* pressed = nullptr;  // the object that took the press
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};
/// Released over the object that took the press, with no drag taken elsewhere in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEvent& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEvent& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEvent& event) = 0;
};
/// The mouse wheel over the object.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEvent& event) = 0;
};
/// The mouse came over or left the object (or one of its children).
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEvent& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEvent& event) = 0;
};

class EventSystem : public Component {
public:
    static void describe(Type<EventSystem>& type) {
        type.field("dragThreshold", &EventSystem::mDragThreshold);
    }

    /// How far (canvas units) a press must move before it becomes a drag.
    float dragThreshold() const { return mDragThreshold; }
    void setDragThreshold(float distance) { mDragThreshold = distance; }

protected:
    void awake() override;
    void onEnable() override;

private:
    float mDragThreshold = 5;
};

}  // namespace engine
