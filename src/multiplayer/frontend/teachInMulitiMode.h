#pragma once
// The launcher's tutorial overlay: it darkens the screen but for one rectangle, shows a text and an
// arrow, and moves one step on with each touch. Four steps introduce the mode, the profile, the
// loadout button and the practice button; the next overlay of the same run closes the tutorial and may
// ask for a rating.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace zefUI {

class GuideHighlightMask;

class teachInMulitiMode : public engine::Component {
public:
    static void describe(engine::Type<teachInMulitiMode>& type);

    static constexpr int kClosingStep = 9;
    static constexpr int kEndStep = 10;
    static constexpr const char* kRatePrefab = "UI_appraise";

    void Touched();
    void showStep();

    int idx = 0;
    bool mUpdateclip = false;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void place(engine::Vec2 size, engine::Vec2 position, bool shrink);

    engine::Ref<engine::Object> m_Clip;
    engine::Ref<GuideHighlightMask> m_mask;
    engine::Ref<engine::Object> m_text;
    engine::Ref<engine::Object> m_textBg;
    engine::Ref<engine::Object> m_Arrow;
};

}  // namespace zefUI
