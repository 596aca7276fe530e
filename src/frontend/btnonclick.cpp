/*
 * Stores the picture change in ss and has the button on its own object call it; the listener reads
 * ss at each click, so a later replacement takes effect.
 */
#include "frontend/btnonclick.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace zefUI {

void btnonclick::describe(engine::Type<btnonclick>& type) { type.field("img", &btnonclick::img); }

void btnonclick::start() {
    ss = [this] {
        if (engine::Image* image = img.tryGet()) {
            image->setSprite(kAvatar);
            image->setNativeSize();
        }
    };
    if (engine::Button* button = getComponent<engine::Button>()) button->onClick.add(*this, [this] { ss(); });
}

}  // namespace zefUI
