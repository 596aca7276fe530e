#include "engine/scene/Layers.h"

#include <array>
#include <utility>

#include "engine/base/Value.h"

namespace engine::layers {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 4> kNames{{
    {"Default", kDefault},
    {"UI", kUi},
    {"maplayer", kMap},
    {"monsterlayer", kMonster},
}};

}  // namespace

std::optional<int> fromName(std::string_view text) {
    for (const auto& [n, layer] : kNames)
        if (n == text) return layer;
    if (auto number = parseInt(text); number && *number >= 0 && *number < 32) return *number;
    return std::nullopt;
}

std::string_view name(int layer) {
    for (const auto& [n, l] : kNames)
        if (l == layer) return n;
    return {};
}

unsigned mask(std::initializer_list<std::string_view> names) {
    unsigned m = 0;
    for (std::string_view n : names)
        if (auto layer = fromName(n)) m |= 1u << *layer;
    return m;
}

}  // namespace engine::layers
