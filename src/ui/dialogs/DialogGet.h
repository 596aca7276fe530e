#pragma once
// The reward pop-up: "x " and a number, with an optional reward icon, shown after a rewarded video, a
// social reward or a redemption code. Its opener sets `num` and `mRewardicom` in the frame it opens it.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace zefUI {

class DialogGet : public engine::Component {
public:
    static void describe(engine::Type<DialogGet>& type);

    static constexpr float kOpenTime = 0.5f;
    /// "Prefabs/" + language folder + "UI_watchad".
    static std::string prefabPath();
    /// A reward pop-up at the scene's root showing `count`, with `icon` when not empty.
    static DialogGet* open(engine::World& world, int count, const std::string& icon = {});

    /// The button: folds the pop-up away and destroys it after 0.5 s.
    void keyExit();
    /// Shows the panel's second reward line "Text2" (hidden in the view object) with `text`.
    void showSecondLine(const std::string& text);

    int num = 2;
    std::string mRewardicom;

protected:
    void start() override;

private:
    engine::Ref<engine::Object> bg;
    engine::Ref<engine::Text> txtNum;
    bool mClosing = false;
};

}  // namespace zefUI
