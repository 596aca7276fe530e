/*
 * Translates between layer numbers and names through one table shared by the whole program, built
 * on first use with four names set and the rest empty. An empty entry means unnamed, and such a
 * layer is written as its number, which fromName reads back.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <charconv>

namespace engine::Layers {
namespace {

std::array<std::string, kLayerCount>& table() {
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n;
        n[kDefault] = "Default";
        n[kUi] = "UI";
        n[kMap] = "maplayer";
        n[kMonster] = "monsterlayer";
        return n;
    }();
    return names;
}

}  // namespace

int fromName(std::string_view name) {
    const auto& names = table();
    // Names are tried before numbers, and the lowest layer wins when two share a name.
    for (int i = 0; i < kLayerCount; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    int number = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole text must be a number in 0..31: "12a" stops at the "a" and gives -1.
    if (ec != std::errc() || end != name.data() + name.size() || number < 0 || number >= kLayerCount)
        return -1;
    return number;
}

std::string name(int layer) {
    if (layer < 0 || layer >= kLayerCount) return std::to_string(layer);
    const std::string& n = table()[static_cast<size_t>(layer)];
    return n.empty() ? std::to_string(layer) : n;
}

void setName(int layer, std::string_view name) {
    if (layer >= 0 && layer < kLayerCount) table()[static_cast<size_t>(layer)] = std::string(name);
}

LayerMask mask(std::initializer_list<std::string_view> names) {
    LayerMask m = 0;
    // An unknown name gives -1, for which bit() is 0. "UI" and "maplayer" give 32 | 1024 = 1056.
    for (std::string_view n : names) m |= bit(fromName(n));
    return m;
}

}  // namespace engine::Layers
