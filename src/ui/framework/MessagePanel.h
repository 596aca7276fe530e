#pragma once
// The message panel of the screens that pay for a rewarded video: when the video fails it opens, its
// box growing from no height to full height in 0.3 s, and its close button hides it again.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace zefUI {

class MessagePanel : public engine::Component {
public:
    static void describe(engine::Type<MessagePanel>& type);

    static constexpr float kOpenTime = 0.3f;

    /// Shows the panel with `text` (the panel's own text when empty).
    void show(const std::string& text);
    /// The close button: hides the panel.
    void keyClose();
    bool isShown() const;

private:
    engine::Ref<engine::Object> mBox;
    engine::Ref<engine::Text> mText;
};

}  // namespace zefUI
