#pragma once
// Base of the game's screens and dialogs: short notices drawn on the screen's own canvas. A toast
// rises from near the bottom and fades; a top message slides down from above the top edge and fades.
// Notices do not queue: two started together overlap. Each is gone 2.1 s after it was started.

#include <string>

#include "engine/scene/Component.h"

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
    /// A toast of text alone.
    void ShowToast(engine::Object& canvas, const std::string& text, engine::Color color, int fontSize);
    /// A message that slides in at the top edge.
    void ShowTopMsg(engine::Object& canvas, const std::string& text, engine::Color color,
                    const std::string& bgPath, int fontSize);
    /// The last step of every notice: its objects go.
    void exitToast(engine::Object* object);

    /// What the screens pass: white text of size 20 on "UITexture/img_toastbg".
    static constexpr int kToastFontSize = 20;
    static constexpr const char* kToastBackground = "UITexture/img_toastbg";
};

}  // namespace zefUI
