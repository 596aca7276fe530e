#pragma once
// The 32 layers an object can lie on, by number and by name. Prefabs write either ("maplayer" or "10");
// physics masks are bit sets of layer numbers.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;
constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = ~LayerMask{0};

namespace Layers {
constexpr int kDefault = 0;
constexpr int kUi = 5;
constexpr int kMap = 10;      // walls and ground: what blocks sight and light
constexpr int kMonster = 11;  // enemies

/// The layer of that name, or of that number written as text; -1 when there is none.
int fromName(std::string_view name);
/// The name of a layer, or its number as text when it has none.
std::string name(int layer);
/// Names a layer (for layers the fixed table leaves unnamed).
void setName(int layer, std::string_view name);

constexpr LayerMask bit(int layer) { return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : 0; }
/// The mask of the named layers; unknown names add nothing.
LayerMask mask(std::initializer_list<std::string_view> names);
}  // namespace Layers

}  // namespace engine
