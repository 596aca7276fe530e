/*
 * Turns a list of cells by changing one number, curAngle: cell k stands at curAngle + k *
 * mDeltaAngle. Drags change the angle directly, while releases and taps set a timed turn that
 * update plays; updatePos then places, creates or parks cells to match. awake works out the
 * visible window, so reoadData, which sets the range and fills the list, has to come after it. The
 * range runs from 0 at the first cell to maxAngle, normally negative despite its name, at the last
 * ones.
 */
#include "ui/widgets/CircleList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/RectUtil.h"

namespace zefUI {

void CircleList::describe(engine::Type<CircleList>& type) {
    type.field("mObjectItem", &CircleList::mObjectItem)
        .field("mDeltaAngle", &CircleList::mDeltaAngle)
        .field("mRadius", &CircleList::mRadius)
        .field("arrangement", &CircleList::arrangement)
        .field("num", &CircleList::num)
        .method("reoadData", &CircleList::reoadData);
}
namespace {

constexpr float kParked = 100000;
constexpr float kDegToRad = 3.14159265358979f / 180;
constexpr float kPixelsPerDegree = 10;
constexpr float kSpringSpeed = 90;  // degrees a second back from an end
constexpr float kSettleTime = 0.5f;

}  // namespace

void CircleList::awake() {
    object().transform().makeRect();
    mSize = transform().rectSize();
    // Puts angle 0 at the list's own origin, with the circle's centre one radius to the left or
    // below.
    mCenterPoint = arrangement == Vertical ? engine::Vec2{-mRadius, 0} : engine::Vec2{0, -mRadius};
    // A horizontal arc takes its visible range from the list's height too.
    const float half = std::asin(std::min(1.0f, (mSize.y / 2) / mRadius)) / kDegToRad;
    // One extra step on both sides lets a cell pass the edge before it is parked. With height 400,
    // radius 400 and 15 degrees a step, half is 30 and the window is -45 to 45. The min above
    // keeps asin defined for a list taller than the circle.
    mMinShowAngle = -half - mDeltaAngle;
    mMaxShowAngle = half + mDeltaAngle;
    // Overwrites a cell source set earlier, so AddCellAtIndexDelegate has to be called after
    // awake.
    fcellAtIdx = [this](CircleList& list, int idx) { return cellAtIndex(list, idx); };
}

// Larger angles lie further down a vertical list and further left in a horizontal one. At 30
// degrees and radius 400 a vertical cell stands at about (-53.6, -200).
engine::Vec2 CircleList::arcPosition(float t) const {
    const float r = t * kDegToRad;
    if (arrangement == Vertical)
        return {mRadius * std::cos(r) + mCenterPoint.x, -mRadius * std::sin(r) + mCenterPoint.y};
    return {-mRadius * std::sin(r) + mCenterPoint.x, mRadius * std::cos(r) + mCenterPoint.y};
}

void CircleList::reoadData(bool withAnima) {
    mRotateBackSpd = 0;
    mrotateTime = 0;
    if (mGetCellNumber) num = mGetCellNumber();
    for (auto& [idx, cell] : mlistObj)
        if (engine::Object* o = cell.tryGet()) world().destroyImmediate(o);
    while (object().childCount() > 0) world().destroyImmediate(object().child(object().childCount() - 1));
    // Parked cells are children too, so the loop above has destroyed them and these references are
    // dead.
    unUseItem.clear();
    mlistObj.clear();
    curAngle = 0;
    // With 10 cells 15 degrees apart and a window edge of 45 this is -150 + 22.5 = -127.5, where
    // the last cell stands at 7.5.
    maxAngle = -mDeltaAngle * num + mMaxShowAngle / 2;
    updatePos();
    if (withAnima) {
        curAngle = mMaxShowAngle;
        // The speed is twice the distance because kSettleTime is half a second; the factor 2 here
        // and in onPointerUp has to change with it.
        turn(-2 * (mMaxShowAngle - 1.5f * mDeltaAngle), kSettleTime);
    }
}

void CircleList::park(int idx) {
    auto it = mlistObj.find(idx);
    if (it == mlistObj.end()) return;
    if (engine::Object* o = it->second.tryGet()) {
        // Moved far off but left active, so reuse needs just a new position.
        o->transform().setLocalPosition({kParked, kParked, 0});
        unUseItem.push_back(it->second);
    }
    mlistObj.erase(it);
}

void CircleList::updatePos() {
    for (int k = 0; k < num; ++k) {
        const float t = curAngle + mDeltaAngle * k;
        if (t > mMaxShowAngle || t < mMinShowAngle) {
            park(k);
            continue;
        }
        engine::Object* cell = getCellAtIdx(k);
        if (!cell) {
            // Also reached when a placed cell was destroyed elsewhere, since its reference then
            // reads as null. If the source gives nothing, the index stays empty and is tried again
            // on the next pass.
            cell = fcellAtIdx ? fcellAtIdx(*this, k) : nullptr;
            if (!cell) continue;
            cell->setParent(&object(), false);
            mlistObj[k] = engine::Ref<engine::Object>(cell);
        }
        const engine::Vec2 p = arcPosition(t);
        cell->transform().setLocalPosition({p.x, p.y, 0});
        if (fmoveCallback) fmoveCallback(cell, k, t);
    }
}

engine::Object* CircleList::dequeueCell() {
    while (!unUseItem.empty()) {
        engine::Ref<engine::Object> cell = unUseItem.front();
        unUseItem.pop_front();
        if (cell) return cell.get();
    }
    return nullptr;
}

engine::Object* CircleList::getCellAtIdx(int idx) const {
    auto it = mlistObj.find(idx);
    return it == mlistObj.end() ? nullptr : it->second.tryGet();
}

engine::Object* CircleList::cellAtIndex(CircleList& listview, int) {
    // A reused cell still carries the content of its former index, and the index is ignored here,
    // so refilling it is up to fmoveCallback or a custom source.
    if (engine::Object* parked = listview.dequeueCell()) return parked;
    engine::Object* templ = mObjectItem.tryGet();
    if (!templ) return nullptr;
    engine::Object* copy = world().instantiate(*templ, &object());
    copy->setActive(true);
    return copy;
}

void CircleList::turn(float speed, float time) {
    mRotateBackSpd = speed;
    mrotateTime = time;
}

void CircleList::update() {
    if (mRotateBackSpd == 0) return;
    // The last step is cut to the time left, so a turn lands exactly where it was aimed.
    const float dt = std::min(world().clock().deltaTime, mrotateTime);
    curAngle += mRotateBackSpd * dt;
    mrotateTime -= world().clock().deltaTime;
    if (mrotateTime <= 0) mRotateBackSpd = 0;
    // The ends hold against a turn that pushes further out and when a turn ends; a turn back in from
    // beyond an end keeps its speed until it arrives.
    const bool outward = (curAngle > 0 && mRotateBackSpd > 0) || (curAngle < maxAngle && mRotateBackSpd < 0);
    if (outward || mRotateBackSpd == 0) {
        if (curAngle < maxAngle) {
            curAngle = maxAngle;
            mRotateBackSpd = 0;
        } else if (curAngle > 0) {
            curAngle = 0;
            mRotateBackSpd = 0;
        }
    }
    updatePos();
}

// Parked cells have left mlistObj and cannot be hit. Where cells overlap, the lowest index wins.
int CircleList::cellAt(engine::Vec2 screenPoint, engine::Object*& cell) const {
    for (const auto& [idx, ref] : mlistObj) {
        engine::Object* o = ref.tryGet();
        engine::Vec2 p;
        if (!o || !engine::screenPointToLocal(o->transform(), screenPoint, p)) continue;
        const engine::Vec2 size = o->transform().rectSize();
        if (std::abs(p.x) <= size.x / 2 && std::abs(p.y) <= size.y / 2) {
            cell = o;
            return idx;
        }
    }
    cell = nullptr;
    return -1;
}

void CircleList::onPointerDown(const engine::PointerEvent& event) {
    mSelectedIdx = -1;
    mStartPoint = event.position;
    mRotateBackSpd = 0;
    mrotateTime = 0;
    engine::Object* cell = nullptr;
    mSelectedIdx = cellAt(event.position, cell);
}

void CircleList::onDrag(const engine::PointerEvent& event) {
    const float m = along(event.position - mStartPoint);
    // The minus makes cells follow the finger: 50 pixels up is -5 degrees, which raises a vertical
    // list. The ends are not enforced here; the release springs back.
    curAngle += m / -kPixelsPerDegree;
    mStartPoint = event.position;
    // A press that moves is no longer a tap.
    mSelectedIdx = -1;
    updatePos();
}

void CircleList::onPointerUp(const engine::PointerEvent& event) {
    mrotateTime = 0;
    if (curAngle < maxAngle) {
        // Time is the gap over the speed, so the turn stops right at the end: 18 degrees take 0.2
        // s.
        turn(kSpringSpeed, std::abs(maxAngle - curAngle) / kSpringSpeed);
    } else if (curAngle > 0) {
        turn(-kSpringSpeed, std::abs(curAngle) / kSpringSpeed);
    } else {
        // onDrag moves mStartPoint along, so m is just the movement since the last drag event, and
        // half of it serves as momentum. At -20 with m 10 and 15 degrees a step, -25 / 15 rounds
        // to -2, so the list turns to -30.
        const float m = along(event.position - mStartPoint);
        const float k = std::round((curAngle - m * 0.5f) / mDeltaAngle);  // halves away from zero
        turn(2 * (mDeltaAngle * k - curAngle), kSettleTime);
    }
    engine::Object* cell = nullptr;
    if (mSelectedIdx != -1 && cellAt(event.pressPosition, cell) == mSelectedIdx) {
        if (fcellTouched) fcellTouched(cell, mSelectedIdx);
        // Replaces the turn chosen above. With curAngle -15, cell 2 stands at 15, so the speed is
        // -30 and half a second later the cell is at 0.
        turn(-2 * (curAngle + mDeltaAngle * mSelectedIdx), kSettleTime);
    }
}

}  // namespace zefUI
