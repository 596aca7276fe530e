/*
 * Keeps a scrolled list filled with just enough cells, reusing those that scroll out. A scroll
 * change, setOffSet or reloadData leads to updateCellMove, which compares the content's position
 * with the last one and runs a forward or backward pass; a pass parks cells behind the movement,
 * then asks the data source for new ones ahead. mCellList holds the live cells by index and
 * unUseItem the parked ones, oldest first. Pointer events are matched against live cells only, and
 * any scrolling in between cancels the tap. ScrollList plugs in a data source that copies a
 * template.
 */
#include "ui/widgets/TabviewView.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/ScrollRect.h"

namespace zefUI {

void TabviewView::describe(engine::Type<TabviewView>& type) {
    type.field("arrangement", &TabviewView::arrangement)
        .field("mShowClickEft", &TabviewView::mShowClickEft)
        .method("reloadData", &TabviewView::reloadData)
        .method("setOffSet", &TabviewView::setOffSet);
}

void ScrollList::describe(engine::Type<ScrollList>& type) {
    type.base<TabviewView>()
        .field("mCellItem", &ScrollList::mCellItem)
        .field("mCellItemSize", &ScrollList::mCellItemSize)
        .field("mCellItemNum", &ScrollList::mCellItemNum);
}

void TabviewView::awake() {
    object().transform().makeRect();
    mScrollRect = engine::Ref<engine::ScrollRect>(getComponent<engine::ScrollRect>());
    if (auto* scroll = mScrollRect.tryGet()) {
        // Drops every handler already on the scroll view, so code that wants its own must
        // subscribe after this awake.
        scroll->onValueChanged.clear();
        scroll->onValueChanged.add(*this, [this](engine::Vec2) {
            updateCellMove();
            mPointDownIdx = -1;  // any movement of the content cancels a pending tap
        });
    }
    const engine::Vec2 size = transform().rectSize();
    mTabViewWidth = size.x;
    mTabViewHeight = size.y;
    // With the pivot at the content's start edge, cell positions count away from that edge:
    // rightwards in a horizontal list, downwards (negative y) in a vertical one.
    if (engine::Object* c = content())
        c->transform().rect().pivot = horizontal() ? engine::Vec2{0, 0.5f} : engine::Vec2{0, 1};
    mContentOffset = 0;
}

// Only the count is read here; no cell is made until reloadData or the first movement. Without an
// answer from the data source the old count stays.
void TabviewView::start() {
    if (auto n = fCellNumber()) mCellNum = *n;
}

engine::Object* TabviewView::content() const {
    auto* scroll = mScrollRect.tryGet();
    return scroll ? scroll->content() : nullptr;
}

engine::Vec2 TabviewView::sizeOf(int idx) const {
    auto s = fCellSize(idx);
    return s ? *s : engine::Vec2{0, 0};
}

// Where cell idx begins, counted from the content's start. It asks for the size of every earlier
// cell on each call, and the passes call it per cell, so the size function should be cheap.
float TabviewView::slot(int idx) const {
    float s = 0;
    for (int i = 0; i < idx; ++i) s += along(sizeOf(i));
    return s;
}

float TabviewView::contentPos() const {
    engine::Object* c = content();
    if (!c) return 0;
    const engine::Vec2 p = c->transform().rect().anchoredPosition;
    return horizontal() ? p.x : p.y;
}

float TabviewView::viewLength() const {
    const engine::Vec2 size = transform().rectSize();
    return horizontal() ? size.x : size.y;
}

// Distance from the view's start edge to the cell's start; negative once the cell has begun to
// leave. In a vertical list of 100-high cells at p = 250, cell 2 gives 200 - 250 = -50, so its
// last 50 are in view. A horizontal list advances with negative p, hence the other sign.
float TabviewView::leading(int idx, float p) const { return horizontal() ? p + slot(idx) : slot(idx) - p; }

void TabviewView::reloadData() {
    mContentOffset = 0;
    if (auto n = fCellNumber()) mCellNum = *n;
    SetUpdateContentSize();
    createDefaultList();
}

void TabviewView::SetUpdateContentSize() {
    engine::Object* c = content();
    if (!c || mCellNum < 1) return;
    float total = 0;
    for (int i = 0; i < mCellNum; ++i) total += along(sizeOf(i));
    engine::Vec2& size = c->transform().rect().sizeDelta;
    // A horizontal length is stored as the excess over the view: five cells 100 wide in a 300 view
    // give 200. A vertical list stores the full total.
    if (horizontal())
        size = {total - mTabViewWidth, size.y};
    else
        size = {size.x, total};
}

void TabviewView::createDefaultList() {
    for (auto& [idx, cell] : mCellList)
        if (engine::Object* o = cell.tryGet()) world().destroyImmediate(o);
    // Parked cells are still children of the content and go here, along with anything else placed
    // under it. The loop ends only because destruction is immediate and lowers childCount.
    if (engine::Object* c = content())
        while (c->childCount() > 0) world().destroyImmediate(c->child(c->childCount() - 1));
    unUseItem.clear();
    mCellList.clear();
    // With both containers empty this takes the forward pass from index 0.
    updateCellMove();
}

void TabviewView::updateCellMove() {
    if (mCellNum < 1 || !content()) return;
    const float p = contentPos();
    const float L = viewLength();
    const float moved = p - mContentOffset;
    // Forward means towards higher indices: p falling in a horizontal list, rising in a vertical
    // one. No movement counts as forward too.
    const bool forward = mCellList.empty() || (horizontal() ? moved <= 0 : moved >= 0);
    mContentOffset = p;
    if (forward)
        forwardPass(p, L);
    else
        backwardPass(p, L);
}

void TabviewView::forwardPass(float p, float L) {
    // Read before parking, which may empty the list and lose the place to continue from.
    const int k = mCellList.empty() ? 0 : mCellList.rbegin()->first;
    for (int i = 0; i < mCellNum; ++i) {
        if (!mCellList.count(i)) continue;
        const float b = leading(i, p) + along(sizeOf(i));
        if (horizontal() ? b <= 0 : b < 0) park(i);
    }
    // Parking came first, so the data source can dequeue those cells at once. From an empty list
    // at p = 0 with a view of 300 and cells of 100, cells 0 to 3 are made, the last just touching
    // the far edge.
    for (int i = k; i < mCellNum; ++i)
        if (!mCellList.count(i) && leading(i, p) <= L) createCell(i);
}

// Mirror of forwardPass: parks from the far end, then fills from the first live cell down to index
// 0.
void TabviewView::backwardPass(float p, float L) {
    const int f = mCellList.empty() ? 0 : mCellList.begin()->first;
    for (int i = mCellNum - 1; i >= 0; --i) {
        if (!mCellList.count(i)) continue;
        const float a = leading(i, p);
        if (horizontal() ? a > L : a >= L) park(i);
    }
    for (int i = f; i >= 0; --i)
        if (!mCellList.count(i) && leading(i, p) + along(sizeOf(i)) >= 0) createCell(i);
}

void TabviewView::park(int idx) {
    auto it = mCellList.find(idx);
    if (it == mCellList.end()) return;
    if (engine::Object* o = it->second.tryGet()) {
        o->transform().setLocalPosition({kParked, kParked, 0});
        unUseItem.push_back(it->second);
    }
    // The index must leave the map even if its object is gone, or the passes would take it as
    // filled and never make it again.
    mCellList.erase(it);
}

void TabviewView::createCell(int idx) {
    auto made = fcellAtIndex(*this, idx);
    engine::Object* cell = made ? *made : nullptr;
    if (!cell) return;  // a data source must give a cell; nothing to place without one
    // Kept across the change of parent, so the cell shows at the scale the data source gave it.
    const engine::Vec3 scale = cell->transform().localScale();
    cell->setParent(content(), false);
    cell->transform().setLocalScale(scale);
    const engine::Vec2 size = sizeOf(idx);
    const float s = slot(idx);
    // The position is the cell's middle, which cellAt also relies on. In a vertical list of 100 by
    // 100 cells, cell 2 starts at 200 and stands at (50, -250).
    if (horizontal())
        cell->transform().setLocalPosition({s + size.x / 2, -mTabViewHeight / 2, 0});
    else
        cell->transform().setLocalPosition({size.x / 2, -(s + size.y / 2), 0});
    mCellList[idx] = engine::Ref<engine::Object>(cell);
}

engine::Object* TabviewView::dequeueCell() {
    // Cells destroyed while parked are skipped and dropped from the queue.
    while (!unUseItem.empty()) {
        engine::Ref<engine::Object> cell = unUseItem.front();
        unUseItem.pop_front();
        if (cell) return cell.get();
    }
    return nullptr;
}

engine::Object* TabviewView::getCellAtIdx(int idx) const {
    auto it = mCellList.find(idx);
    return it == mCellList.end() ? nullptr : it->second.tryGet();
}

// The sign follows the axis: positive offsets advance a vertical list, negative ones a horizontal
// list.
void TabviewView::setOffSet(float offset) {
    if (engine::Object* c = content()) {
        engine::Vec2& p = c->transform().rect().anchoredPosition;
        (horizontal() ? p.x : p.y) = offset;
    }
    updateCellMove();
}

void TabviewView::disAbleScroll() {
    if (auto* s = mScrollRect.tryGet()) s->setEnabled(false);
}

void TabviewView::activeScroll() {
    if (auto* s = mScrollRect.tryGet()) s->setEnabled(true);
}

bool TabviewView::isScrollEnable() const {
    auto* s = mScrollRect.tryGet();
    return s && s->enabled();
}

int TabviewView::cellAt(engine::Vec2 screenPoint, engine::Vec2& local, engine::Object*& cell) const {
    for (const auto& [idx, ref] : mCellList) {
        engine::Object* o = ref.tryGet();
        if (!o) continue;
        engine::Vec2 p;
        if (!engine::screenPointToLocal(o->transform(), screenPoint, p)) continue;
        const engine::Vec2 size = o->transform().rectSize();
        // The local point is measured from the cell's middle, hence half sizes. If cells overlap,
        // the lowest index wins, as the map is walked in order.
        if (std::abs(p.x) <= size.x / 2 && std::abs(p.y) <= size.y / 2) {
            local = p;
            cell = o;
            return idx;
        }
    }
    local = {0, 0};
    cell = nullptr;
    return -1;
}

void TabviewView::onPointerDown(const engine::PointerEvent& event) {
    mPointDownIdx = -1;
    engine::Vec2 local;
    engine::Object* cell = nullptr;
    const int idx = cellAt(event.position, local, cell);
    if (idx < 0) return;
    mPointDownIdx = idx;
    mTouchedRect = engine::Ref<engine::Object>(cell);
    // Saved before the shrink so that onPointerUp can restore it.
    mScrcScale = cell->transform().localScale();
    if (mShowClickEft) cell->transform().setLocalScale(mScrcScale * 0.9f);
    fCellStartTouch(event.position, local, cell, idx);
}

void TabviewView::onDrag(const engine::PointerEvent& event) { fCellDrag(event.position); }

void TabviewView::onPointerUp(const engine::PointerEvent& event) {
    // Scrolling comes back on at every release, whoever turned it off, and before the reports
    // below go out.
    if (!isScrollEnable()) activeScroll();
    // The scale is restored before the hit test. On a cell 100 wide, a press 48 from the middle
    // would read as about 53 at scale 0.9 and miss.
    if (mShowClickEft && mTouchedRect) {
        mTouchedRect->transform().setLocalScale(mScrcScale);
        mTouchedRect.reset();
    }
    engine::Vec2 local;
    engine::Object* cell = nullptr;
    const int idx = cellAt(event.pressPosition, local, cell);  // where the press began
    fCellEndTouch(event.position, local, cell);
    // The cell is looked up again because a listener of the report above may have rebuilt the
    // list.
    if (mPointDownIdx != -1 && mPointDownIdx == idx) fcellTouched(getCellAtIdx(idx), idx);
}

void ScrollList::awake() {
    TabviewView::awake();
    mNumberId = fCellNumber.add([this] { return cellNumber(); });
    mSizeId = fCellSize.add([this](int idx) { return cellSize(idx); });
    mCellId = fcellAtIndex.add([this](TabviewView& list, int idx) { return tabCellAtIndex(list, idx); });
}

// Uses the ids stored by awake, so it has to be called after it.
void ScrollList::removeDefaultSource() {
    fcellAtIndex.remove(mCellId);
    fCellNumber.remove(mNumberId);
}

engine::Object* ScrollList::newCell() {
    engine::Object* templ = mCellItem.tryGet();
    if (!templ) return nullptr;
    engine::Object* copy = world().instantiate(*templ, content());
    // The template may be kept inactive, and its copy would be too.
    copy->setActive(true);
    return copy;
}

engine::Object* ScrollList::tabCellAtIndex(TabviewView& list, int) {
    if (engine::Object* parked = list.dequeueCell()) return parked;
    return newCell();
}

}  // namespace zefUI
