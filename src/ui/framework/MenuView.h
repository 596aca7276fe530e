#pragma once
// Base of the menu views that the view switcher shows. A view leaves by `leaveTo`: it queues the next
// view, switches off the scene's input object "EventSystem", slides and fades its exit parts out
// within 0.5 s and, when that ends, asks the switcher to load, once.

#include <vector>

#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UiView.h"

namespace zefUI {

class UIManager;

class MenuView : public BaseUI {
public:
    static void describe(engine::Type<MenuView>& type);

    static constexpr float kExitTime = 0.5f;

    /// Queues `next` and plays the exit; the switcher loads `next` when it has played. A second call
    /// while leaving is ignored.
    void leaveTo(zefCommon::ui_view next);
    void leaveToId(int next) { leaveTo(static_cast<zefCommon::ui_view>(next)); }
    bool isLeaving() const { return mLeaving; }

    /// The view's canvas, the place of its toasts.
    engine::Object* canvas() const { return mCanvas.tryGet(); }
    /// A toast as the screens show them: white, size 20, on the toast background.
    void toast(const std::string& text);
    /// A message box with the message title and `text`.
    void openMessage(const std::string& text);
    /// The reward pop-up showing `count`.
    void openReward(int count);

protected:
    /// Runs once, when the exit has played, before the switcher loads.
    virtual void exitDone();

    engine::Ref<engine::Object> mCanvas;
    std::vector<engine::Ref<engine::Object>> mExitParts;
    engine::Vec2 mExitSlide{0, -80};  // how far each part slides as it fades

private:
    bool mLeaving = false;
    bool mLoaded = false;
};

}  // namespace zefUI
