/*
 * Fades a row of pictures in one after another, while a separate timer loads the next scene.
 */
#include "ui/framework/IntroFade.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace zefUI {

void IntroFade::describe(engine::Type<IntroFade>& type) {
    type.field("mPictures", &IntroFade::mPictures)
        .field("mFadeTime", &IntroFade::mFadeTime)
        .field("mStagger", &IntroFade::mStagger)
        .field("mHoldTime", &IntroFade::mHoldTime)
        .field("mNextScene", &IntroFade::mNextScene);
}

void IntroFade::start() {
    float delay = 0;
    for (const auto& ref : mPictures) {
        engine::Image* picture = ref.tryGet();
        if (!picture) continue;
        // Hidden at once, or the picture would show until its delayed fade begins.
        picture->setAlpha(0);
        engine::Tween::fade(*picture, 1, mFadeTime).setDelay(delay);
        // Unassigned pictures take no slot. By default three pictures start at 0, 0.6 and 1.2 s,
        // the last finishing at 2.7 s, before the 3 s hold ends.
        delay += mStagger;
    }
    engine::Tween::delay(mHoldTime).linkTo(*this).onComplete([this] { world().loadScene(mNextScene); });
}

}  // namespace zefUI
