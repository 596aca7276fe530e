#pragma once
// The opening cinematic: a skeletal animation that, when it ends or is skipped, starts the first
// mission through the loading scene. The menu music is paused while it plays.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class SkeletonBase;
}  // namespace engine

namespace zefUI {

class StartCinema : public engine::Component {
public:
    static void describe(engine::Type<StartCinema>& type);

    void keySkip();
    void animaCompelte();

protected:
    void start() override;

private:
    void startFirstMission();

    engine::Ref<engine::Button> mSkip;
    engine::Ref<engine::SkeletonBase> mAnima;
    bool mStarted = false;
};

}  // namespace zefUI
