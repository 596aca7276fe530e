#pragma once
// The aim-mode chooser: automatic or manual aiming for the soldiers of both modes. The mode in force
// is marked and its button does not react; the choice lasts until the app ends.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace zefUI {

class ContralSelectedDialog : public engine::Component {
public:
    static void describe(engine::Type<ContralSelectedDialog>& type);

    static constexpr const char* kMarked = "UITexture/pvp_ready/ready_control_2";
    static constexpr const char* kUnmarked = "UITexture/pvp_ready/ready_control_3";
    static constexpr engine::Vec2 kAutoMark{-160, 26.8f};
    static constexpr engine::Vec2 kManualMark{146.3f, 26.8f};

    void keySetAutoAim(bool automatic);
    void keyExit();
    void refresh();

protected:
    void start() override;

private:
    engine::Ref<engine::Button> mAutoAimBtn;
    engine::Ref<engine::Button> mCustomAimBtn;
    engine::Ref<engine::Object> mBg;
    engine::Ref<engine::Object> mSelected;
    bool mClosing = false;
};

}  // namespace zefUI
