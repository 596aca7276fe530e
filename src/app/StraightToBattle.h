#pragma once
// Straight into a battle on a map, without the menus or a mission: the battle state as the loading
// screen leaves it, the map made and read, and the battle scene on its way. For trying a map out.

#include <string>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace app {

/// Makes the map prefab "Prefabs/" + `map` (kept across scenes, woken by the player's soldier) and asks
/// for the battle scene; the game data is read first if it is not yet. The map, or null when it is
/// missing or the data does not load (`error` says which).
engine::Object* startBattleOnMap(engine::World& world, const std::string& map, std::string& error);

/// Puts the player's soldier on the map's "start" marker, when both are there; true if it moved.
bool placeSoldierAtStart(engine::Object& map);

}  // namespace app
