/*
 * Shows one of two pictures and destroys its own object on either button; the store button first
 * logs an event and requests the package's store page.
 */
#include "frontend/hutui_inster.h"

#include <string>

#include "core/services/androidMethd.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "ui/framework/Screens.h"

namespace zefUI {

void hutui_inster::describe(engine::Type<hutui_inster>& type) {
    type.field("m_hutui", &hutui_inster::m_hutui)
        .method("keyExit", &hutui_inster::keyExit)
        .method("keyAds", &hutui_inster::keyAds);
}

void hutui_inster::start() {
    if (engine::Image* image = m_hutui.tryGet()) image->setSprite(kPictures[m_imageidx]);
    // The index is static and so outlives this object: a showing that used 0 leaves 1 for the
    // next, and the other way round.
    m_imageidx = m_imageidx == 0 ? 1 : 0;
}

void hutui_inster::keyExit() {
    playClickSound(world());
    world().destroy(&object());
}

void hutui_inster::keyAds() {
    playClickSound(world());
    zefCommon::androidMethd::onEvent("cp_hutui_click", std::string("param,") + kPackage);
    zefCommon::androidMethd::toGooglePlay(kPackage);
    world().destroy(&object());
}

}  // namespace zefUI
