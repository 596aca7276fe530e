/*
 * Starts a battle directly on a named map, in two stages. The first makes the map and requests the
 * battle scene; the second moves the soldier, who does not exist until that scene is running, so
 * the caller repeats it each frame until it returns true.
 */
#include "app/StraightToBattle.h"

#include "battle/actors/map/MapScript.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/GameLoder.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "ui/flow/LoadingScene.h"

namespace app {

using zefCommon::Global;

engine::Object* startBattleOnMap(engine::World& world, const std::string& map, std::string& error) {
    if (Global::mWeapons.empty() && !zefCommon::GameLoder::initData()) {
        error = "the game data did not load";
        return nullptr;
    }
    zefUI::LoadingScene::resetBattleState();
    zefCommon::PlayerData::mCurFightLevel = 0;
    // A missing map is noticed only here, after the battle state has already been reset.
    engine::Object* root = engine::Resources::instantiate(world, "Prefabs/" + map);
    if (!root) {
        error = "no map Prefabs/" + map;
        return nullptr;
    }
    // Without this the scene change requested below would take the map away.
    world.keepAcrossScenes(root);
    Global::mMapObject = engine::Ref<engine::Object>(root);
    if (auto* script = root->getComponent<zefCommon::MapScript>()) script->ReadMapFile();
    root->setActive(false);  // the player's soldier switches it on when it wakes
    world.loadScene("GameScene");
    return root;
}

bool placeSoldierAtStart(engine::Object& map) {
    engine::Object* start = map.findChild("start");
    auto* soldier = Global::mCurControledRole.tryGet();
    if (!start || !soldier) return false;
    const engine::Vec3 p = start->transform().position();
    // Only x and y come from the marker; the depth is fixed at -1.
    soldier->transform().setPosition({p.x, p.y, -1});
    return true;
}

}  // namespace app
