#pragma once
// Named layers of scene objects, shared by prefabs, physics queries and cameras. A layer is a number
// from 0 to 31; a mask has bit n set for layer n.

#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine::layers {

inline constexpr int kDefault = 0;
inline constexpr int kUi = 5;
inline constexpr int kMap = 10;      // walls: sight lines and light cones stop here
inline constexpr int kMonster = 11;  // enemies, for the soldier's target pick

/// The layer of a name ("maplayer") or of a number written as text ("10"); nullopt when neither.
std::optional<int> fromName(std::string_view name);
/// The name of a layer, or "" when it has none.
std::string_view name(int layer);
/// The mask of the named layers; unknown names add nothing.
unsigned mask(std::initializer_list<std::string_view> names);

}  // namespace engine::layers
