#pragma once
// A list whose cells stand on an arc of a circle, one fixed angle apart, and turn about its centre as
// the finger drags along the list. Only cells inside the visible angles exist; the rest are parked
// and reused. On release the arc coasts to the nearest cell or springs back from its ends; a tap turns
// the tapped cell to the front (angle 0) and reports it.

#include <deque>
#include <functional>
#include <map>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Object;
}

namespace zefUI {

class CircleList : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::DragHandler,
                   public engine::PointerUpHandler {
public:
    enum Circle_Arrangement { Horizontal = 0, Vertical = 1 };
    using objectCellAtIdx = std::function<engine::Object*(CircleList&, int)>;

    static void describe(engine::Type<CircleList>& type);

    void reoadData(bool withAnima);
    engine::Object* dequeueCell();
    engine::Object* getCellAtIdx(int idx) const;
    /// Replaces the cell source by `callback` alone.
    void AddCellAtIndexDelegate(objectCellAtIdx callback) { fcellAtIdx = std::move(callback); }
    /// The default cell source: a parked cell of `listview`, else a new copy of the template.
    engine::Object* cellAtIndex(CircleList& listview, int idx);

    float angle() const { return curAngle; }
    float lowestAngle() const { return maxAngle; }
    float minShowAngle() const { return mMinShowAngle; }
    float maxShowAngle() const { return mMaxShowAngle; }
    bool turning() const { return mRotateBackSpd != 0; }
    int liveCellCount() const { return static_cast<int>(mlistObj.size()); }

    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

    std::function<int()> mGetCellNumber;
    std::function<void(engine::Object*, int)> fcellTouched;
    objectCellAtIdx fcellAtIdx;
    std::function<void(engine::Object*, int, float)> fmoveCallback;

    engine::Ref<engine::Object> mObjectItem;
    float mDeltaAngle = 15;
    float mRadius = 400;
    Circle_Arrangement arrangement = Vertical;
    int num = 10;

protected:
    void awake() override;
    void update() override;

private:
    engine::Vec2 arcPosition(float t) const;
    float along(engine::Vec2 v) const { return arrangement == Vertical ? v.y : v.x; }
    void updatePos();
    void park(int idx);
    void turn(float speed, float time);
    int cellAt(engine::Vec2 screenPoint, engine::Object*& cell) const;

    engine::Vec2 mSize{0, 0};
    float curAngle = 0;
    engine::Vec2 mStartPoint{0, 0};
    engine::Vec2 mCenterPoint{0, 0};
    std::map<int, engine::Ref<engine::Object>> mlistObj;
    float maxAngle = 0;
    float mRotateBackSpd = 0;
    float mrotateTime = 0;
    int mSelectedIdx = -1;
    float mMinShowAngle = 0, mMaxShowAngle = 0;
    std::deque<engine::Ref<engine::Object>> unUseItem;
};

}  // namespace zefUI
