#pragma once
// A horizontal pager: a row of pages, one page wide each, that the finger drags sideways and that
// snaps to the next or previous page on release. It moves the pages itself and reports to its owner.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Signal.h"

namespace engine {
class Object;
}

namespace zefUI {

class PageView : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler,
                 public engine::PointerUpHandler {
public:
    static void describe(engine::Type<PageView>& type);

    /// The step of toPage: the pages are drawn 600 wide.
    static constexpr float kPageStep = 600;
    static constexpr float kTurnTime = 0.3f;
    static constexpr float kBackTime = 0.2f;

    void setCurrentPage(int idx);
    /// Tweens the row so that `page` stands at x = 0; ignored outside the pages.
    void toPage(int page);
    engine::Object* getCurrentPage() const { return PageAtIndex(mCurPageIdx); }
    int getCuuentPageIdx() const { return mCurPageIdx; }
    engine::Object* PageAtIndex(int idx) const;
    int getPageIndex(const engine::Object* page) const;
    void addPage(engine::Object* page);
    void insertPageAtIndex(engine::Object* page, int idx);
    /// Every page tween of the pager ends here.
    void actionCallback();
    int pageCount() const { return static_cast<int>(mPages.size()); }
    float pageWidth() const { return mPageSize.x; }
    bool isTouching() const { return istouching; }

    engine::Signal<engine::Vec2> StartTouchCallBack;
    engine::Signal<engine::Vec2> DragCallBack;
    engine::Signal<> ScrollCompleteCallBack;
    engine::Signal<> dragCalcel;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

    float pagesPosY = 0;
    bool mBlackCover = false;
    std::vector<engine::Ref<engine::Object>> mPages;

protected:
    void awake() override;

private:
    void press(engine::Vec2 position);
    void release(engine::Vec2 position);
    void placeRow(float offset);
    void tweenRow(float step, float time);

    engine::Vec2 mPageSize{0, 0};
    std::vector<engine::Vec2> mTouchDownPos;
    engine::Vec2 mTouchChangedPos{0, 0};
    engine::Vec2 mTouchStartPos{0, 0};
    float maxPos = 0;
    int mCurPageIdx = 0;
    bool isInit = false;
    bool istouching = false;
};

}  // namespace zefUI
