#include "ui/flow/BattleWarmUp.h"

#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Rig.h"
#include "engine/ui/Image.h"

namespace zefUI {
namespace {

// Folders of prefabs that battles copy; the maps, the arena's and the host's own are not among them.
constexpr const char* kPrefabFolders[] = {"Prefabs",         "Prefabs/bullet",  "Prefabs/explosives",
                                          "Prefabs/pickup",  "Prefabs/hazards", "Prefabs/doors",
                                          "Prefabs/enemies", "Prefabs/props",   "Prefabs/level"};
constexpr const char* kRigFolders[] = {"rigs", "rigs/enemies"};

std::string_view stem(std::string_view file) { return file.substr(0, file.rfind('.')); }

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

}  // namespace

std::vector<std::string> battleWarmUpList(const std::string& music) {
    std::vector<std::string> paths;
    for (const char* folder : kPrefabFolders)
        for (const std::string& file : engine::Resources::list(folder))
            if (endsWith(file, ".xml")) paths.push_back(std::string(folder) + "/" + std::string(stem(file)));
    for (const char* folder : kRigFolders)
        for (const std::string& file : engine::Resources::list(folder))
            if (endsWith(file, ".xml")) paths.push_back(std::string(folder) + "/" + std::string(stem(file)));
    for (const std::string& file : engine::Resources::list("audios")) {
        const std::string_view name = stem(file);
        if (name.starts_with("music") && name != music) continue;
        paths.push_back("audios/" + std::string(name));
    }
    return paths;
}

void warmPictures(engine::World& world, const engine::Object& root) {
    auto* renderer = world.service<engine::Renderer>();
    if (!renderer) return;
    for (const engine::Sprite* s : root.getComponentsInChildren<engine::Sprite>(true))
        if (!s->sprite().empty()) renderer->textures().sprite(s->sprite());
    for (const engine::Image* i : root.getComponentsInChildren<engine::Image>(true))
        if (!i->sprite().empty()) renderer->textures().sprite(i->sprite());
}

void warmUp(engine::World& world, const std::string& path) {
    if (path.starts_with("Prefabs/")) {
        // Only the templates: the atlas pages of every prefab's pictures would hold far more memory
        // than one mission draws.
        engine::Resources::loadPrefab(path);
    } else if (path.starts_with("rigs/")) {
        engine::RigLibrary::load(path);
    } else if (path.starts_with("audios/")) {
        if (engine::Audio* audio = world.service<engine::Audio>()) audio->clip(path);
    }
}

}  // namespace zefUI
