#include "loadout/LoadoutTypes.h"

#include "engine/scene/Type.h"
#include "loadout/TeamView.h"

namespace zefUI {

void registerLoadoutTypes() {
    engine::registerType<TeamView>("TeamView");
    TeamView::install();
}

}  // namespace zefUI
