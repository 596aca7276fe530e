/*
 * Slides a row of page objects sideways with the finger and settles it on one page. A pointer
 * press, or else the start of a drag, goes to press(); drags then shift the live pages by the
 * finger's step, and the first end event goes to release(), which picks the page and tweens the
 * row. mCurPageIdx is what ties these together: setCurrentPage and the tweens place the row
 * relative to it, so it is set before them.
 */
#include "ui/widgets/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace zefUI {

void PageView::describe(engine::Type<PageView>& type) {
    type.field("pagesPosY", &PageView::pagesPosY)
        .field("mBlackCover", &PageView::mBlackCover)
        .field("mPages", &PageView::mPages)
        .field("mCurPageIdx", &PageView::mCurPageIdx)
        .method("toPage", &PageView::toPage)
        .method("setCurrentPage", &PageView::setCurrentPage);
}
namespace {

void setX(engine::Object& page, float x, float y) {
    const engine::Vec3 p = page.transform().localPosition();
    page.transform().setLocalPosition({x, y, p.z});
}

}  // namespace

void PageView::awake() {
    object().transform().makeRect();
    mPageSize = transform().rect().sizeDelta;
    // Set before the call below, which would otherwise store the index and place nothing.
    isInit = true;
    setCurrentPage(mCurPageIdx);
}

engine::Object* PageView::PageAtIndex(int idx) const {
    if (idx < 0 || idx >= pageCount()) return nullptr;
    return mPages[idx].tryGet();
}

int PageView::getPageIndex(const engine::Object* page) const {
    for (int i = 0; i < pageCount(); ++i)
        if (mPages[i].tryGet() == page) return i;
    return -1;
}

// Puts page 0 at `offset` and each later page one width further right. With width 600 and an
// offset of -1200, pages 0, 1 and 2 stand at -1200, -600 and 0.
void PageView::placeRow(float offset) {
    for (int i = 0; i < pageCount(); ++i)
        if (engine::Object* p = mPages[i].tryGet()) setX(*p, mPageSize.x * i + offset, pagesPosY);
    maxPos = (pageCount() - 1) * mPageSize.x;
}

// Before awake the page width is unknown, so only the index is kept and awake repeats the call.
// The caller keeps idx within the pages.
void PageView::setCurrentPage(int idx) {
    mCurPageIdx = idx;
    if (isInit) placeRow(-mPageSize.x * idx);
}

// Targets are counted from mCurPageIdx, so callers change it first: step 600 with page 1 current
// sends pages 0, 1 and 2 to -600, 0 and 600.
void PageView::tweenRow(float step, float time) {
    for (int i = 0; i < pageCount(); ++i) {
        engine::Object* p = mPages[i].tryGet();
        if (!p) continue;
        auto t = engine::Tween::localMoveX(*p, step * (i - mCurPageIdx), time);
        // One tween speaks for the row, so a move reports its end once and not once per page.
        if (i == 0) t.linkTo(*this).onComplete([this] { actionCallback(); });
    }
}

void PageView::toPage(int page) {
    if (page < 0 || page >= pageCount()) return;
    mCurPageIdx = page;
    tweenRow(kPageStep, kBackTime);
}

void PageView::addPage(engine::Object* page) {
    if (!page) return;
    mPages.emplace_back(page);
    page->setParent(&object(), false);
    setX(*page, mPageSize.x * (pageCount() - 1), pagesPosY);
    maxPos = (pageCount() - 1) * mPageSize.x;
}

void PageView::insertPageAtIndex(engine::Object* page, int idx) {
    if (!page) return;
    engine::Object* first = PageAtIndex(0);
    // Read before the insert, so the row keeps its scroll position while the pages from idx on
    // move one width right.
    const float offset = first ? first->transform().localPosition().x : 0;
    idx = std::clamp(idx, 0, pageCount());
    mPages.insert(mPages.begin() + idx, engine::Ref<engine::Object>(page));
    page->setParent(&object(), false);
    placeRow(offset);
}

void PageView::actionCallback() { ScrollCompleteCallBack(); }

void PageView::press(engine::Vec2 position) {
    istouching = true;
    mTouchStartPos = mTouchChangedPos = position;
    mTouchDownPos.clear();
    for (int i = 0; i < pageCount(); ++i) {
        engine::Object* p = mPages[i].tryGet();
        if (!p) {
            mTouchDownPos.push_back({0, 0});
            continue;
        }
        // A row still sliding would fight the finger; stopping it lets a press catch the pages
        // where they stand.
        engine::Tween::killAll(*p);
        const engine::Vec3 at = p->transform().localPosition();
        mTouchDownPos.push_back({at.x, at.y});
        if (mBlackCover && i != mCurPageIdx) {
            if (auto* img = p->getComponent<engine::Image>()) img->setColor({0, 0, 0, 0});
            for (const auto& child : p->children()) child->setActive(false);
        }
    }
    StartTouchCallBack(position);
}

void PageView::release(engine::Vec2 position) {
    if (mBlackCover) {
        for (int i = 0; i < pageCount(); ++i) {
            engine::Object* p = mPages[i].tryGet();
            auto* img = p && i != mCurPageIdx ? p->getComponent<engine::Image>() : nullptr;
            if (!img) continue;
            img->setColor({1, 1, 1, 0});
            engine::Tween::fade(*img, 1, 0.1f);
        }
    }
    // Listeners hear this before the index changes, so getCurrentPage() still gives the page being
    // left.
    dragCalcel();
    const float d = position.x - mTouchStartPos.x;
    const float W = mPageSize.x;
    // At 600 wide, a drag of -200 goes to the next page and one of -199 slides back. On the first
    // and last page the clamp holds the index, and the row returns to where it was.
    if (std::abs(d) >= W / 3) {
        if (d < 0)
            mCurPageIdx = std::min(mCurPageIdx + 1, pageCount() - 1);
        else
            mCurPageIdx = std::max(mCurPageIdx - 1, 0);
        tweenRow(W, kTurnTime);
    } else {
        tweenRow(W, kBackTime);
    }
    // Of onEndDrag and onPointerUp, the later one finds no touch here and so cannot turn a second
    // page.
    istouching = false;
    mTouchDownPos.clear();
}

void PageView::onPointerDown(const engine::PointerEvent& event) { press(event.position); }

// A press that landed on a control inside a page (a button) reaches the pager only as a drag: the
// drag then stands for the press and its end for the release.
void PageView::onBeginDrag(const engine::PointerEvent& event) {
    // Starting from the press point counts the movement made before the drag was recognised
    // towards the page turn.
    if (!istouching) press(event.pressPosition);
}

void PageView::onDrag(const engine::PointerEvent& event) {
    if (!istouching) return;
    const float dx = event.position.x - mTouchChangedPos.x;
    mTouchChangedPos = event.position;
    for (const auto& ref : mPages) {
        engine::Object* p = ref.tryGet();
        if (!p) continue;
        const engine::Vec3 at = p->transform().localPosition();
        p->transform().setLocalPosition({at.x + dx, at.y, at.z});
    }
    DragCallBack(event.position);
}

void PageView::onEndDrag(const engine::PointerEvent& event) {
    if (istouching) release(event.position);
}

void PageView::onPointerUp(const engine::PointerEvent& event) {
    if (istouching) release(event.position);
}

}  // namespace zefUI
