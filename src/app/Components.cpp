#include "app/Components.h"

#include "app/fixture/EngineFixture.h"
#include "core/services/AdsScript.h"
#include "core/services/ServiceTypes.h"
#include "engine/EngineTypes.h"
#include "frontend/FrontendTypes.h"
#include "host/HostSheets.h"
#include "loadout/LoadoutTypes.h"
#include "net/views/NetTypes.h"
#include "ui/UiTypes.h"

namespace app {

void registerAllTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::registerEngineTypes();
    net::registerNetTypes();
    fixture::registerFixtureTypes();
    engine::registerType<zefCommon::AdsAction>("AdsAction");
    host::registerHostTypes();
    zefCommon::registerServiceTypes();
    zefUI::registerUiTypes();
    zefUI::registerFrontendTypes();
    zefUI::registerLoadoutTypes();
}

}  // namespace app
