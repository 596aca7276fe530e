#pragma once
// A scrolled view: dragging moves the content inside the viewport, with inertia after the release and
// an elastic pull back past the ends (or a hard clamp). The wheel scrolls it too.

#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/NamedEnum.h"
#include "engine/ui/Signal.h"

namespace engine {

enum class MovementType { Elastic, Clamped, Unrestricted };
template <>
struct EnumNames<MovementType> {
    static constexpr std::array kNames{"elastic", "clamped", "unrestricted"};
};
template <>
struct FieldCodec<MovementType> : NamedEnumCodec<MovementType> {};

class ScrollRect : public Component,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    static void describe(Type<ScrollRect>& type) {
        type.field("content", &ScrollRect::mContent)
            .field("viewport", &ScrollRect::mViewport)
            .field("horizontal", &ScrollRect::mHorizontal)
            .field("vertical", &ScrollRect::mVertical)
            .field("movementType", &ScrollRect::mMovementType)
            .field("elasticity", &ScrollRect::mElasticity)
            .field("inertia", &ScrollRect::mInertia)
            .field("decelerationRate", &ScrollRect::mDecelerationRate)
            .field("scrollSensitivity", &ScrollRect::mScrollSensitivity)
            .method("stopMovement", &ScrollRect::stopMovement);
    }

    Object* content() const { return mContent.tryGet(); }
    void setContent(Object* content);
    /// The viewport (this element when none is set).
    Object* viewport() const;
    bool horizontal() const { return mHorizontal; }
    void setHorizontal(bool on) { mHorizontal = on; }
    bool vertical() const { return mVertical; }
    void setVertical(bool on) { mVertical = on; }
    MovementType movementType() const { return mMovementType; }
    void setMovementType(MovementType type) { mMovementType = type; }
    void setInertia(bool on) { mInertia = on; }

    /// 0 to 1 along each axis: x 0 shows the left end, y 0 the bottom end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    Vec2 velocity() const { return mVelocity; }
    void setVelocity(Vec2 velocity) { mVelocity = velocity; }
    void stopMovement() { mVelocity = {0, 0}; }
    bool dragging() const { return mDragging; }

    /// Raised when the content moved, with the normalised position.
    Signal<Vec2> onValueChanged;

    void onPointerDown(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;

protected:
    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    struct Bounds {
        Vec2 min{0, 0}, max{0, 0};
        Vec2 size() const { return max - min; }
    };
    Bounds viewBounds() const;
    Bounds contentBounds() const;  // in the viewport's space
    /// How far the content must move to be back inside, were it moved by `delta`.
    Vec2 offsetFor(Vec2 delta) const;
    Vec2 contentPosition() const;
    void setContentPosition(Vec2 position);
    void rememberPosition();

    Ref<Object> mContent;
    Ref<Object> mViewport;
    bool mHorizontal = true;
    bool mVertical = true;
    MovementType mMovementType = MovementType::Elastic;
    float mElasticity = 0.1f;
    bool mInertia = true;
    float mDecelerationRate = 0.135f;
    float mScrollSensitivity = 30;

    Vec2 mVelocity{0, 0};
    bool mDragging = false;
    Vec2 mPointerStart{0, 0};
    Vec2 mContentStart{0, 0};
    Vec2 mPrevPosition{0, 0};
    bool mHasPrev = false;
};

}  // namespace engine
