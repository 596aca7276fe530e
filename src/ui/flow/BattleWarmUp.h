#pragma once
// What a fight would otherwise read from disk on first use: the prefabs it makes copies of (bullets,
// effects, pick-ups, enemies, dialogs), the rigs that animate them, the sound effects, the mission's
// music, the pictures of what a fight makes on the fly (rounds, hits, pick-ups, enemies) and the map's.
// The mission's loading screen reads them into their caches while it holds the map, and the arena's while
// the match loads, so that the fight's frames wait for no file.

#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace zefUI {

/// Resource paths, cheapest kinds first: "Prefabs/...", "rigs/...", "audios/...". `tunes` are the stems of
/// the tunes the fight plays: the mission's and those its map's triggers start (others are left out, as
/// each is large once decoded); empty entries are ignored.
std::vector<std::string> battleWarmUpList(const std::vector<std::string>& tunes);
/// The mission's tune (empty for none) and those the triggers under `map` start.
std::vector<std::string> tunesOfFight(const std::string& missionTune, const engine::Object* map);
/// A mission's list: battleWarmUpList of its tunes, with the map's next part after the prefabs (read,
/// not placed: its change places it, and unloads the parts behind).
std::vector<std::string> missionWarmUpList(const std::string& missionTune, const engine::Object* map);
/// The same for an arena match: no tune, and the arena's own prefabs.
std::vector<std::string> arenaWarmUpList();

/// Reads one of them into its cache; a path of another kind is ignored. A prefab that fights make on
/// the fly and that draws in the world (not on the UI) has its pictures' pages read too, with a window;
/// a map part has its waypoint file read ahead.
void warmUp(engine::World& world, const std::string& path);
/// Files the warm-up reads a frame, at least.
inline constexpr int kWarmUpPerFrame = 6;
/// Reads a whole list, a few files a frame, or as many as finish it within `frames` frames when that is
/// given; `done`, when given, is set once it has (it must live as long as the routine).
engine::Routine warmUpBattle(engine::World& world, std::vector<std::string> paths, bool* done = nullptr,
                             int frames = 0);
/// Reads the atlas pages of every picture under `root` (a map), inactive objects too, and those of the
/// portraits its story dialogues show.
void warmPictures(engine::World& world, const engine::Object& root);

}  // namespace zefUI
