#pragma once
// The HUD's spotlight: the screen darkens except for a hole that shrinks onto a target, with an
// explanation below it; a tap closes it once the hole has settled.

#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace zefUI {
class GuideHighlightMask;
}

namespace zefCommon {

class BattleUi;

class GameMaskPanel : public engine::Component {
public:
    static void describe(engine::Type<GameMaskPanel>& type);

    /// Shrinks the hole onto `mTarget` in 0.5 s and shows `msg` (none when empty).
    void startAction(const std::string& msg);
    void clipScaleEnd();
    /// The panel's tap: ignored while the hole still shrinks.
    void clearMask();

    /// Seconds the hole takes to shrink from five times the target's size onto it.
    static constexpr float kShrinkSeconds = 0.5f;

    engine::Ref<engine::Object> mClip;
    engine::Ref<zefUI::GuideHighlightMask> mMaskPanel;
    engine::Ref<engine::Object> mTarget;
    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<engine::Text> m_textPanel;
    engine::Ref<engine::Image> m_textBg;
    engine::Ref<BattleUi> m_battleUI;
    bool mUpdateclip = false;

protected:
    void update() override;
};

}  // namespace zefCommon
