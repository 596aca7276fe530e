#include "app/Components.h"

#include "app/fixture/EngineFixture.h"
#include "battle/actors/enemies/EnemyTypes.h"
#include "battle/actors/map/MapTypes.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponTypes.h"
#include "battle/world/WorldTypes.h"
#include "core/services/AdsScript.h"
#include "core/services/ServiceTypes.h"
#include "engine/EngineTypes.h"
#include "host/HostSheets.h"
#include "net/views/NetTypes.h"
#include "ui/UiTypes.h"
#include "ui/dialogs/RelifeDialog.h"
#include "ui/hud/BattleUi.h"

namespace app {

void registerAllTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::registerEngineTypes();
    net::registerNetTypes();
    fixture::registerFixtureTypes();
    zefCommon::registerMapTypes();
    engine::registerType<zefCommon::playerContral>("playerContral");
    engine::registerType<zefCommon::BattleUi>("BattleUi");
    engine::registerType<zefCommon::RelifeDialog>("RelifeDialog");
    zefCommon::registerWeaponTypes();
    zefCommon::registerEnemyTypes();
    zefCommon::registerWorldTypes();
    engine::registerType<zefCommon::AdsAction>("AdsAction");
    host::registerHostTypes();
    zefCommon::registerServiceTypes();
    zefUI::registerUiTypes();
}

}  // namespace app
