#pragma once
// The settings panel: three switches for sound effects, music and gore, on the game-wide flags that the
// sound service and the pause menu share. The switches last while the app runs. The switches show
// only once the panel has unfolded and hide as it folds away, so they cannot be pressed in between.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

namespace zefUI {

class SetingView : public engine::Component {
public:
    static void describe(engine::Type<SetingView>& type);

    static constexpr float kUnfoldTime = 0.3f;
    static constexpr float kSecondAxisDelay = 0.2f;

    void keySound();
    void keyMusic();
    void keyBloodEft();
    void keyExit();
    void actionInCallback();
    void actionExitCallback();

protected:
    void start() override;

private:
    engine::Object* part(const char* path) const;
    void showSwitches(bool on);
    void showPictures();

    engine::Ref<engine::Object> mCanvas;
    bool mClosing = false;
};

}  // namespace zefUI
