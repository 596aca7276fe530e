#pragma once
// Game-wide state that the scripted player may read and write by name ("Global.mGameState",
// "PlayerData.Gold"). The game registers its static fields and properties here once.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace engine::statics {

struct Entry {
    std::string name;
    std::function<Value()> get;
    std::function<bool(const Value&)> set;  // empty: read-only
};

void add(Entry entry);
/// Registers a plain static variable under `name`.
template <class T>
void variable(std::string name, T& target) {
    add({std::move(name),
         [&target] {
             if constexpr (std::is_enum_v<T>)
                 return Value(static_cast<int>(target));
             else
                 return Value(target);
         },
         [&target](const Value& v) {
             auto c = v.to<T>();
             if (!c) return false;
             target = *c;
             return true;
         }});
}
const Entry* find(std::string_view name);
std::vector<std::string> names();

}  // namespace engine::statics
