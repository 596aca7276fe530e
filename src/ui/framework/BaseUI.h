#pragma once
// Base of the game's screens and dialogs: short notices drawn on the screen's own canvas. A toast
// rises from near the bottom and fades; a top message slides down from above the top edge and fades.
// Notices do not queue: two started together overlap. Each is gone 2.1 s after it was started.
// A menu view leaves by fading its tree out and then asking the view switcher, once, for the queued view.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "ui/framework/UiView.h"

namespace engine {
class Object;
}

namespace zefUI {

class BaseUI : public engine::Component {
public:
    static void describe(engine::Type<BaseUI>& type) { (void)type; }

    /// A toast with a background picture. `canvas` is the screen's canvas (its rectangle).
    void ShowToast(engine::Object& canvas, const std::string& text, engine::Color color,
                   const std::string& bgPath, int fontSize);
    /// The same toast rising from `rise.x` to `rise.y` design pixels above the canvas's bottom edge,
    /// for a screen whose own parts stand where the usual path ends.
    void ShowToast(engine::Object& canvas, const std::string& text, engine::Color color,
                   const std::string& bgPath, int fontSize, engine::Vec2 rise);
    /// A toast of text alone.
    void ShowToast(engine::Object& canvas, const std::string& text, engine::Color color, int fontSize);
    /// A message that slides in at the top edge.
    void ShowTopMsg(engine::Object& canvas, const std::string& text, engine::Color color,
                    const std::string& bgPath, int fontSize);
    /// The last step of every notice: its objects go.
    void exitToast(engine::Object* object);

    /// What a rig (which cannot fade) does while the tree around it fades out.
    enum class Rigs { Stay, GoAtOnce };
    /// Fades out, in `seconds`, every picture below `root` and every text that stands on no picture of
    /// its own. `done` runs once: when the fade of the first picture named `endPart` ends, or after
    /// `seconds` when no picture is named so (or `endPart` is empty).
    void fadeOutTree(engine::Object* root, float seconds, std::string_view endPart,
                     std::function<void()> done, Rigs rigs = Rigs::Stay);
    /// Asks the view switcher to load the view it has queued, once however often it is called; then
    /// queues `back` (where the new view's back button leads), unless that is none.
    void loadQueuedView(zefCommon::ui_view back = zefCommon::ui_view_none);

    /// What the screens pass: white text of size 20 on "UITexture/img_toastbg".
    static constexpr int kToastFontSize = 20;
    static constexpr const char* kToastBackground = "UITexture/img_toastbg";
    /// A toast's usual path, in design pixels above the canvas's bottom edge.
    static constexpr float kToastStart = 200;
    static constexpr float kToastEnd = 400;

private:
    bool mViewLoaded = false;
};

}  // namespace zefUI
