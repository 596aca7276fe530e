#include "app/Components.h"

#include "battle/actors/map/MapTypes.h"
#include "battle/actors/weapons/WeaponTypes.h"
#include "engine/EngineTypes.h"
#include "net/views/NetTypes.h"

namespace app {

void registerAllTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::registerEngineTypes();
    net::registerNetTypes();
    zefCommon::registerMapTypes();
    zefCommon::registerWeaponTypes();
}

}  // namespace app
