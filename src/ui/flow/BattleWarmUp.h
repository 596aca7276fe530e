#pragma once
// What a fight would otherwise read from disk on first use: the prefabs it makes copies of (bullets,
// effects, pick-ups, enemies, dialogs), the rigs that animate them, the sound effects, the mission's
// music and the map's pictures. The loading screen reads them into their caches while it holds the map,
// so that the fight's frames wait for no file but the atlas pages of pictures the map does not show.

#include <string>
#include <vector>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace zefUI {

/// Resource paths, cheapest kinds first: "Prefabs/...", "rigs/...", "audios/...". `music` is the stem of
/// the mission's tune (others are left out, as each is large once decoded); empty for none.
std::vector<std::string> battleWarmUpList(const std::string& music);

/// Reads one of them into its cache; a path of another kind is ignored.
void warmUp(engine::World& world, const std::string& path);
/// Reads the atlas pages of every picture under `root`, inactive objects too.
void warmPictures(engine::World& world, const engine::Object& root);

}  // namespace zefUI
