/*
 * Registers the component types of the engine, the network layer, the test fixtures, the host and
 * the game under their names, so that content can ask for them by name. Most groups bring their
 * own register function, and a few single types are registered here directly. It has to run before
 * the first prefab or scene is built, which is why the game's start calls it first. Repeated calls
 * return at once.
 */
#include "app/Components.h"

#include "app/fixture/EngineFixture.h"
#include "battle/actors/enemies/EnemyTypes.h"
#include "battle/actors/map/MapTypes.h"
#include "battle/actors/pickups/PickupTypes.h"
#include "battle/actors/soldier/PlayerAtkBox.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponTypes.h"
#include "battle/world/WorldTypes.h"
#include "core/services/AdsScript.h"
#include "core/services/ServiceTypes.h"
#include "engine/EngineTypes.h"
#include "frontend/FrontendTypes.h"
#include "host/HostSheets.h"
#include "loadout/LoadoutTypes.h"
#include "multiplayer/frontend/MultiplayerTypes.h"
#include "multiplayer/match/MatchTypes.h"
#include "net/views/NetTypes.h"
#include "ui/UiTypes.h"
#include "ui/flow/FlowTypes.h"
#include "ui/hud/BattleUi.h"
#include "ui/hud/GameMaskPanel.h"
#include "ui/hud/HPProgress.h"

namespace app {

void registerAllTypes() {
    // The flag is set before the work begins, so a call made during registration returns too. It
    // is a plain bool without a lock, so calls must not overlap on several threads.
    static bool done = false;
    if (done) return;
    done = true;
    engine::registerEngineTypes();
    net::registerNetTypes();
    fixture::registerFixtureTypes();
    // The name is a string apart from the C++ type, so renaming the class does not change it.
    engine::registerType<zefCommon::AdsAction>("AdsAction");
    host::registerHostTypes();
    zefCommon::registerMapTypes();
    engine::registerType<zefCommon::playerContral>("playerContral");
    engine::registerType<zefCommon::PlayerAtkBox>("PlayerAtkBox");
    engine::registerType<zefCommon::BattleUi>("BattleUi");
    engine::registerType<zefCommon::GameMaskPanel>("GameMaskPanel");
    engine::registerType<zefCommon::HPProgress>("HPProgress");
    zefCommon::registerWeaponTypes();
    zefCommon::registerEnemyTypes();
    zefCommon::registerPickupTypes();
    zefCommon::registerWorldTypes();
    zefCommon::registerServiceTypes();
    zefUI::registerUiTypes();
    zefUI::registerFrontendTypes();
    zefUI::registerLoadoutTypes();
    zefUI::registerFlowTypes();
    zefUI::registerMultiplayerTypes();
    match::registerMatchTypes();
}

}  // namespace app
