/*
 * Writes the current view's name, as the UI manager reports it, into the title; going back makes
 * the manager load the queued view, or the main view when none is queued. Without a manager the
 * title keeps its text and keyBack does nothing.
 */
#include "frontend/ViewStandIn.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {
namespace {

/// The names players know the views by.
const char* viewName(zefCommon::ui_view view) {
    switch (view) {
        case zefCommon::ui_view_equip:
            return "EQUIPMENT";
        case zefCommon::ui_view_upgrade:
            return "UPGRADE";
        case zefCommon::ui_view_skill:
            return "SKILLS";
        case zefCommon::ui_view_shop:
            return "SHOP";
        case zefCommon::ui_view_arsenal:
            return "ARSENAL";
        case zefCommon::ui_view_mulity:
            return "MULTIPLAYER";
        case zefCommon::ui_view_mutiEquip:
            return "MULTIPLAYER LOADOUT";
        default:
            return "THIS SCREEN";
    }
}

}  // namespace

void ViewStandIn::describe(engine::Type<ViewStandIn>& type) { type.method("keyBack", &ViewStandIn::keyBack); }

void ViewStandIn::start() {
    if (UIManager* s = UIManager::find(world()))
        parts::setText(object().findChild("Canvas/title"), viewName(s->currentView()));
}

void ViewStandIn::keyBack() {
    if (mLeaving) return;
    UIManager* s = UIManager::find(world());
    if (!s) return;
    // Set only once a manager is found, so a press without one does not lock the button; from here
    // on further presses are ignored and loadView runs once.
    mLeaving = true;
    playClickSound(world());
    if (s->NextView() == zefCommon::ui_view_none) s->setNextView(zefCommon::ui_view_main);
    s->loadView();
}

}  // namespace zefUI
