#pragma once
// The recycling list of the menus. It sits beside a ScrollRect, which drags, coasts and clamps the
// content; the list keeps only the cells that can be seen. Cells come from a data source (delegates a
// screen subscribes), stand one after another along one axis, and are recycled: a cell that leaves the
// view is parked far away and handed back to the data source for another index. Presses, drags,
// releases and taps on cells are reported, so screens can drag items out of a list.
//
// A screen fills it so: subscribe fCellNumber and fcellAtIndex (and fCellSize, unless a ScrollList
// gives it), then reloadData. The cell function takes dequeueCell() when it gives one and fills it.

#include <deque>
#include <map>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Signal.h"
#include "ui/framework/Delegate.h"

namespace engine {
class Object;
class ScrollRect;
}  // namespace engine

namespace zefUI {

class TabviewView : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::DragHandler,
                    public engine::PointerUpHandler {
public:
    enum Arrangement { Horizontal = 0, Vertical = 1, Vertical_Circle = 2, Horizontal_Circle = 3 };

    static void describe(engine::Type<TabviewView>& type);

    /// A parked cell stands here, still a child of the content and still active.
    static constexpr float kParked = 100000;

    // The data source.
    Delegate<engine::Vec2(int)> fCellSize;
    Delegate<int()> fCellNumber;
    Delegate<engine::Object*(TabviewView&, int)> fcellAtIndex;
    // Touch reports; world points are the pointer's screen positions.
    engine::Signal<engine::Object*, int> fcellTouched;
    engine::Signal<engine::Vec2, engine::Vec2, engine::Object*, int> fCellStartTouch;
    engine::Signal<engine::Vec2> fCellDrag;
    engine::Signal<engine::Vec2, engine::Vec2, engine::Object*> fCellEndTouch;

    /// Rebuilds the cells from the data source; the content stays where it is.
    void reloadData();
    /// The oldest parked cell, taken out of the queue; nullptr when none is parked.
    engine::Object* dequeueCell();
    /// The live cell of idx, or nullptr.
    engine::Object* getCellAtIdx(int idx) const;
    /// Moves the content to `offset` along the list's axis and lays the cells out.
    void setOffSet(float offset);
    void disAbleScroll();
    void activeScroll();
    bool isScrollEnable() const;

    int cellCount() const { return mCellNum; }
    int liveCellCount() const { return static_cast<int>(mCellList.size()); }
    int parkedCellCount() const { return static_cast<int>(unUseItem.size()); }
    bool horizontal() const { return arrangement == Horizontal || arrangement == Horizontal_Circle; }
    /// The scroll view's content, parent of the cells.
    engine::Object* content() const;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

    Arrangement arrangement = Vertical;
    bool mShowClickEft = true;

protected:
    void awake() override;
    void start() override;

private:
    engine::Vec2 sizeOf(int idx) const;
    float along(engine::Vec2 size) const { return horizontal() ? size.x : size.y; }
    float slot(int idx) const;              // S(i)
    float contentPos() const;               // p
    float viewLength() const;               // L
    float leading(int idx, float p) const;  // a(i)

    void SetUpdateContentSize();
    void createDefaultList();
    void updateCellMove();
    void forwardPass(float p, float L);
    void backwardPass(float p, float L);
    void park(int idx);
    void createCell(int idx);
    /// The live cell under a screen point: its index, local point and object; -1 when none.
    int cellAt(engine::Vec2 screenPoint, engine::Vec2& local, engine::Object*& cell) const;

    engine::Ref<engine::ScrollRect> mScrollRect;
    engine::Ref<engine::Object> mTouchedRect;
    engine::Vec3 mScrcScale{1, 1, 1};
    float mTabViewWidth = 0, mTabViewHeight = 0;
    int mCellNum = 0;
    std::map<int, engine::Ref<engine::Object>> mCellList;
    std::deque<engine::Ref<engine::Object>> unUseItem;
    float mContentOffset = 0;
    int mPointDownIdx = -1;
};

/// The list that view objects carry: a cell template, one cell size and a cell count, served by a
/// data source of its own until a screen replaces the cell and count functions.
class ScrollList : public TabviewView {
public:
    static void describe(engine::Type<ScrollList>& type);

    int cellNumber() const { return mCellItemNum; }
    engine::Vec2 cellSize(int) const { return mCellItemSize; }
    /// A parked cell or a new copy of the template, unfilled.
    engine::Object* tabCellAtIndex(TabviewView& list, int idx);
    /// Unsubscribes the list's own cell and count functions; its size function stays.
    void removeDefaultSource();
    /// A new copy of the cell template, active, for a screen's own cell function.
    engine::Object* newCell();

    engine::Ref<engine::Object> mCellItem;
    engine::Vec2 mCellItemSize{100, 100};
    int mCellItemNum = 0;

protected:
    void awake() override;

private:
    int mCellId = 0, mNumberId = 0, mSizeId = 0;
};

}  // namespace zefUI
