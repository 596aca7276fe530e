/*
 * Fades in the logo pictures and loads UIScene when the first picture's fade completes, so the
 * second picture is optional while a missing first one skips straight to the load.
 */
#include "frontend/LogoView.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace zefUI {

void LogoView::describe(engine::Type<LogoView>& type) {
    type.field("imgLogo", &LogoView::imgLogo)
        .field("imgLogo2", &LogoView::imgLogo2)
        .method("changeView", &LogoView::changeView);
}

void LogoView::start() {
    engine::Image* first = imgLogo.tryGet();
    if (!first) return changeView();
    // Both pictures take the first one's tint with alpha 0, replacing the second's own colour.
    engine::Color clear = first->color();
    clear.a = 0;
    first->setColor(clear);
    if (engine::Image* second = imgLogo2.tryGet()) {
        second->setColor(clear);
        engine::Tween::fade(*second, 1, kFadeTime);
    }
    engine::Tween::fade(*first, 1, kFadeTime).linkTo(*this).onComplete([this] { changeView(); });
}

void LogoView::changeView() { world().loadScene("UIScene"); }

}  // namespace zefUI
