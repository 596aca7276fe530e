#pragma once
// The menu tutorial panel: fits the highlight mask's hole onto one control with a closing animation,
// moves the arrow there and shows the step's text.
//
// A screen creates "Prefabs/teachPanel" under its canvas, calls setTargetObject with the control,
// then setTextPanelPos and setDescrib; after its own entry animation has moved the control it calls
// updateClip; it destroys the panel when the step is done.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace zefUI {

class GuideHighlightMask;

class GuidView : public engine::Component {
public:
    static void describe(engine::Type<GuidView>& type);

    static constexpr float kCloseTime = 0.5f;
    static constexpr float kStartScale = 5;

    /// Points the panel at `obj`; a control that is still moving (or `hastweener`) gets its hole only
    /// at updateClip.
    void setTargetObject(engine::Object* obj, engine::Object* mCanvas, bool hastweener);
    /// A screen's lesson overlay: "Prefabs/teachPanel" under `canvas`, its hole on `target`, with `text`
    /// in its panel at `textPos` after `delay` (no text hides the panel). The overlay, or none.
    static engine::Object* open(engine::Object* canvas, engine::Object* target, const std::string& text,
                                float delay, engine::Vec2 textPos);
    /// Fits the hole onto the stored target again, after the screen has moved it.
    void updateClip();
    void setTextPanelPos(engine::Vec2 pos);
    void setDescrib(const std::string& msg, float delay);

    bool animating() const { return mUpdateclip; }
    engine::Object* clip() const { return mClip.tryGet(); }
    engine::Object* arrow() const { return mArrow.tryGet(); }
    engine::Object* textPanel() const { return mTxtPanel.tryGet(); }
    engine::Object* target() const { return mTarget.tryGet(); }

protected:
    void update() override;

private:
    void fitHole(bool setHole);

    engine::Ref<engine::Object> mArrow;
    engine::Ref<engine::Text> mDescrib;
    engine::Ref<engine::Object> mTxtPanel;
    engine::Ref<engine::Object> mClip;
    engine::Ref<GuideHighlightMask> mMaskPanel;
    engine::Ref<engine::Object> mTarget;
    engine::Ref<engine::Object> m_Canvas;
    bool mUpdateclip = false;
};

}  // namespace zefUI
