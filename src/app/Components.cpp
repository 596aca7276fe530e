#include "app/Components.h"

#include "core/services/ServiceTypes.h"
#include "engine/EngineTypes.h"
#include "net/views/NetTypes.h"
#include "ui/UiTypes.h"

namespace app {

void registerAllTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::registerEngineTypes();
    net::registerNetTypes();
    zefCommon::registerServiceTypes();
    zefUI::registerUiTypes();
}

}  // namespace app
