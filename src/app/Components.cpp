#include "app/Components.h"

#include "app/fixture/EngineFixture.h"
#include "engine/EngineTypes.h"
#include "net/views/NetTypes.h"

namespace app {

void registerAllTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::registerEngineTypes();
    net::registerNetTypes();
    fixture::registerFixtureTypes();
}

}  // namespace app
