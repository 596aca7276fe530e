// Arbitrary text as a prefab and as a scene, with every component type of the game registered. A
// prefab that builds copies whole; nothing may crash, whatever the loader reports.

#include <memory>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "app/Components.h"
#include "engine/resources/PrefabLoader.h"
#include "engine/scene/World.h"

KESTROVA_FUZZ_TARGET(prefab) {
    fuzz::quietLog();
    static const bool registered = [] {
        ::app::registerAllTypes();
        return true;
    }();
    (void)registered;
    // Other prefabs it names by "from" are small fixed ones, so that chains and cycles are tried.
    engine::PrefabLoader loader(
        [](std::string_view file) -> std::optional<std::string> {
            if (file.find("self") != std::string_view::npos)
                return std::string(R"(<object name="a" from="Prefabs/self"/>)");
            if (file.find("box") != std::string_view::npos)
                return std::string(R"(<object name="box"><Sprite/><object name="child"/></object>)");
            return std::nullopt;
        },
        [](const std::string&) {});
    const std::string_view text = fuzz::text(data, size);
    if (std::unique_ptr<engine::Object> built = loader.build(text, "Prefabs/fuzz.xml"))
        engine::World::copyTree(*built);
    std::vector<std::unique_ptr<engine::Object>> roots;
    loader.buildScene(text, "Scenes/fuzz.xml", roots);
    return 0;
}
