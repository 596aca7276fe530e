/*
 * Loads what a battle will need ahead of time, a few resources per frame. The list builders
 * collect resource paths without extensions: missionWarmUpList for a mission and its map,
 * arenaWarmUpList for the arena, both based on battleWarmUpList. warmUpBattle then walks such a
 * list across frames and gives each path to warmUp, which picks the loader by the path's first
 * folder. The order of a list is therefore the order of loading. warmPictures stands apart and
 * asks for the pictures under one object that already exists.
 */
#include "ui/flow/BattleWarmUp.h"

#include <algorithm>
#include <string_view>

#include "battle/actors/map/MapScript.h"
#include "battle/world/CinemaView.h"
#include "battle/world/nearToRoleLogic.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Rig.h"

namespace zefUI {
namespace {

// Folders of prefabs that battles copy; the maps, the arena's and the host's own are not among them.
constexpr const char* kPrefabFolders[] = {"Prefabs",
                                          "Prefabs/bullet",
                                          "Prefabs/explosives",
                                          "Prefabs/pickup",
                                          "Prefabs/hazards",
                                          "Prefabs/doors",
                                          "Prefabs/enemies",
                                          "Prefabs/props",
                                          "Prefabs/props/railyard",
                                          "Prefabs/props/river",
                                          "Prefabs/props/lab",
                                          "Prefabs/level"};
// The folder names here must keep the "rigs" prefix, as warmUp recognises a rig by it.
constexpr const char* kRigFolders[] = {"rigs", "rigs/enemies"};
// Of those, the folders of what a fight makes on the fly rather than what its map places (and whose
// pictures the map's warm-up asks for).
constexpr std::string_view kMadeOnTheFly[] = {"Prefabs",        "Prefabs/bullet",  "Prefabs/explosives",
                                              "Prefabs/pickup", "Prefabs/enemies", "Prefabs/arena"};
constexpr const char* kArenaFolder = "Prefabs/arena";

// Cuts at the last dot, and a name without a dot comes back whole. The result is a view into the
// argument, which has to outlive it.
std::string_view stem(std::string_view file) { return file.substr(0, file.rfind('.')); }

bool endsWith(std::string_view s, std::string_view end) {
    // The size test comes first because the subtraction is unsigned and would wrap for a string
    // shorter than the ending.
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

}  // namespace

std::vector<std::string> battleWarmUpList(const std::vector<std::string>& tunes) {
    std::vector<std::string> paths;
    for (const char* folder : kPrefabFolders)
        for (const std::string& file : engine::Resources::list(folder))
            if (endsWith(file, ".xml")) paths.push_back(std::string(folder) + "/" + std::string(stem(file)));
    for (const char* folder : kRigFolders)
        for (const std::string& file : engine::Resources::list(folder))
            if (endsWith(file, ".xml")) paths.push_back(std::string(folder) + "/" + std::string(stem(file)));
    for (const std::string& file : engine::Resources::list("audios")) {
        const std::string_view name = stem(file);
        std::string path = "audios/" + std::string(name);
        // Sound effects are all taken, but a tune only if this fight plays it. `tunes` holds bare
        // names: "boss" lets "audios/boss" through, while "audios/boss" in that list would match
        // nothing.
        if (engine::Audio::isTune(path) && std::find(tunes.begin(), tunes.end(), name) == tunes.end())
            continue;
        paths.push_back(std::move(path));
    }
    return paths;
}

// The mission's own tune comes first, followed by those that music triggers on the map start. Each
// name is listed once, however many triggers share it, and an empty name or a null map adds
// nothing.
std::vector<std::string> tunesOfFight(const std::string& missionTune, const engine::Object* map) {
    std::vector<std::string> tunes;
    if (!missionTune.empty()) tunes.push_back(missionTune);
    if (map)
        for (const zefCommon::nearToRoleLogic* trigger :
             map->getComponentsInChildren<zefCommon::nearToRoleLogic>(true))
            if (trigger->mLogicType == zefCommon::NearToRoleType_playMusic && !trigger->mStrData.empty() &&
                std::find(tunes.begin(), tunes.end(), trigger->mStrData) == tunes.end())
                tunes.push_back(trigger->mStrData);
    return tunes;
}

std::vector<std::string> missionWarmUpList(const std::string& missionTune, const engine::Object* map) {
    std::vector<std::string> paths = battleWarmUpList(tunesOfFight(missionTune, map));
    const auto* root = map ? map->getComponentInChildren<zefCommon::MapScript>(true) : nullptr;
    if (root && !root->mnextMap.empty()) {
        // The next map goes in behind the last leading prefab and ahead of the rigs and sounds:
        // two prefabs and a rig become prefab, prefab, next map, rig. If all paths are prefabs, it
        // lands at the end. Only the directly following map is added.
        const auto firstOther = std::find_if(paths.begin(), paths.end(),
                                             [](const std::string& p) { return !p.starts_with("Prefabs/"); });
        paths.insert(firstOther, root->mnextMap);
    }
    return paths;
}

std::vector<std::string> arenaWarmUpList() {
    // The empty list leaves out every tune; only sound effects remain among the audio.
    std::vector<std::string> paths = battleWarmUpList({});
    for (const std::string& file : engine::Resources::list(kArenaFolder))
        if (endsWith(file, ".xml"))
            paths.insert(paths.begin(), std::string(kArenaFolder) + "/" + std::string(stem(file)));
    // Each arena prefab was put at the very front, so they load before everything else, in the
    // reverse of their listing: a, b becomes b, a.
    return paths;
}

void warmPictures(engine::World& world, const engine::Object& root) {
    auto* renderer = world.service<engine::Renderer>();
    // Without a renderer there is nothing to prepare pictures for.
    if (!renderer) return;
    renderer->askForPictures(root, true);
    // The portraits of its story dialogues are UI pictures, which the fight's own warm-up leaves out.
    for (const std::string& picture : zefCommon::dialoguePictures(zefCommon::dialoguesUnder(root)))
        renderer->textures().sprite(picture);
}

// The prefixes must match those the list builders write; a path with another beginning is passed
// over silently.
void warmUp(engine::World& world, const std::string& path) {
    if (path.starts_with("Prefabs/")) {
        // The pictures of what is placed on maps or shown on the UI stay out: their pages would hold far
        // more memory than one fight draws.
        const engine::Object* made = engine::Resources::loadPrefab(path);
        // The folder is compared whole, so "Prefabs/props/lab/x" gives "Prefabs/props/lab" and
        // does not count as "Prefabs".
        const std::string_view folder = std::string_view(path).substr(0, path.rfind('/'));
        // A map's next part, which the change places: its waypoint file too.
        if (const auto* part = made ? made->getComponentInChildren<zefCommon::MapScript>(true) : nullptr)
            zefCommon::MapScript::readAhead(part->mapfile);
        auto* renderer = world.service<engine::Renderer>();
        // The prefab itself is loaded by now in every case; only the request for its pictures is
        // skipped. The waypoint file is read before this return, so it does not depend on the
        // renderer or the folder.
        if (!made || !renderer ||
            std::find(std::begin(kMadeOnTheFly), std::end(kMadeOnTheFly), folder) == std::end(kMadeOnTheFly))
            return;
        const auto drawables = made->getComponentsInChildren<engine::Drawable>(true);
        // A single UI drawable keeps the pictures of the whole prefab out.
        if (std::none_of(drawables.begin(), drawables.end(),
                         [](const engine::Drawable* d) { return d->isUi(); }))
            renderer->askForPictures(*made, true);
    } else if (path.starts_with("rigs/")) {
        engine::RigLibrary::load(path);
    } else if (path.starts_with("audios/")) {
        // A sound effect is decoded here; a tune is opened, its head read, and streamed as it plays.
        if (engine::Audio* audio = world.service<engine::Audio>()) audio->clip(path);
    }
}

// The routine owns its copy of the paths, but `world` and `done` are only referred to and must
// stay valid until it ends. A null `done` is allowed.
engine::Routine warmUpBattle(engine::World& world, std::vector<std::string> paths, bool* done, int frames) {
    // Rounds up so that the list fits into the wanted frames: 500 paths in 60 frames need (500 +
    // 59) / 60 = 9 per frame. kWarmUpPerFrame is the lower bound, and it alone decides when
    // `frames` is zero or negative.
    const std::size_t perFrame = std::max<std::size_t>(
        kWarmUpPerFrame, frames > 0 ? (paths.size() + frames - 1) / static_cast<std::size_t>(frames) : 0);
    // The wait sits in the loop's step, so it follows each batch, the last one too: `done` is set
    // a frame after the final load. An empty list sets it without waiting.
    for (std::size_t next = 0; next < paths.size(); co_await engine::nextFrame())
        for (std::size_t n = 0; n < perFrame && next < paths.size(); ++n) warmUp(world, paths[next++]);
    if (done) *done = true;
}

}  // namespace zefUI
