/*
 * Pauses the main camera's audio source, then waits for either the skip button or the end of the
 * skeletal animation. Both lead to startFirstMission, which sets the current level to 0 and
 * requests the loading scene.
 */
#include "frontend/StartCinema.h"

#include "core/progress/PlayerData.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "ui/framework/Screens.h"

namespace zefUI {

void StartCinema::describe(engine::Type<StartCinema>& type) {
    type.field("mSkip", &StartCinema::mSkip)
        .field("mAnima", &StartCinema::mAnima)
        .method("keySkip", &StartCinema::keySkip);
}

void StartCinema::start() {
    if (engine::Object* camera = mainCamera(world()))
        if (auto* music = camera->getComponent<engine::AudioSource>()) music->pause();
    if (engine::Button* skip = mSkip.tryGet()) skip->onClick.add(*this, [this] { keySkip(); });
    if (engine::SkeletonBase* anima = mAnima.tryGet())
        anima->onComplete(*this, [this](auto&&...) { animaCompelte(); });
    auto& settings = engine::Settings::current();
    // A missing entry reads as "0", so the first showing stores "1" and saves it at once; later
    // showings write nothing.
    if (settings.getString("teachCinema", "0") == "0") {
        settings.setString("teachCinema", "1");
        settings.save();
    }
}

void StartCinema::keySkip() { startFirstMission(); }

void StartCinema::animaCompelte() { startFirstMission(); }

void StartCinema::startFirstMission() {
    // A skip press and the animation's end can both arrive before the scene changes; only the
    // first may request the load.
    if (mStarted) return;
    mStarted = true;
    zefCommon::PlayerData::mCurFightLevel = 0;
    world().loadScene("LoadingScene");
}

}  // namespace zefUI
