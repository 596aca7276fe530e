/*
 * Keeps a process-wide table of named entries, sorted by name, that add fills and find and names
 * read.
 */
#include "engine/scene/Statics.h"

#include <map>

namespace engine::statics {
namespace {
std::map<std::string, Entry, std::less<>>& table() {
    static std::map<std::string, Entry, std::less<>> t;
    return t;
}
}  // namespace

void add(Entry entry) {
    // Copied first because the entry is moved from; adding a name again replaces its entry.
    std::string key = entry.name;
    table()[key] = std::move(entry);
}

const Entry* find(std::string_view name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& [k, v] : table()) out.push_back(k);
    return out;
}

}  // namespace engine::statics
