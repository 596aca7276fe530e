/*
 * Turns "key = value" text into one sorted map of strings and answers lookups from it. load()
 * passes the file's text to parse(), which stores each pair under its full name, section included.
 * Both add to what the map already holds, so a later line, file or set() replaces an earlier value
 * for the same key, and clear() empties it.
 */
#include "engine/storage/Config.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {
std::string_view trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
    return t;
}
}  // namespace

Config& Config::current() {
    static Config c;
    return c;
}

bool Config::load(const std::filesystem::path& path) {
    // Kept even when the read fails, so path() still names the file that was asked for.
    mPath = path;
    auto text = files::readAll(path);
    if (!text) return false;
    parse(*text, path.string());
    return true;
}

void Config::parse(std::string_view text, std::string_view where) {
    int lineNo = 0;
    size_t pos = 0;
    std::string section;  // "name." below a "[name]" line
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            std::string_view name = trim(line.substr(1, line.size() - 2));
            section = name.empty() ? std::string() : std::string(name) + ".";
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string_view::npos || trim(line.substr(0, eq)).empty()) {
            log::warn("{}:{}: expected key = value", where, lineNo);
            continue;
        }
        // The first "=" splits the line, so "q = a=b" gives key "q" and value "a=b". A "#" after
        // the value stays part of it.
        mValues[section + std::string(trim(line.substr(0, eq)))] = std::string(trim(line.substr(eq + 1)));
    }
}

std::string Config::get(std::string_view key, std::string_view fallback) const {
    auto it = mValues.find(key);
    return it == mValues.end() ? std::string(fallback) : it->second;
}

bool Config::has(std::string_view key) const { return mValues.find(key) != mValues.end(); }

bool Config::flag(std::string_view key, bool fallback) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return fallback;
    // A key that is present with another spelling, "True" for one, reads as false, not as the
    // fallback.
    return it->second == "1" || it->second == "true" || it->second == "yes" || it->second == "on";
}

std::vector<std::pair<std::string, std::string>> Config::section(std::string_view name) const {
    std::vector<std::pair<std::string, std::string>> out;
    // The dot keeps "net" from matching "network.port". Keys with the same prefix lie next to each
    // other in the map, so the loop can stop at the first that differs.
    const std::string prefix = std::string(name) + ".";
    for (auto it = mValues.lower_bound(prefix); it != mValues.end() && it->first.starts_with(prefix); ++it)
        out.emplace_back(it->first.substr(prefix.size()), it->second);
    return out;
}

void Config::set(std::string_view key, std::string_view value) {
    mValues[std::string(key)] = std::string(value);
}

}  // namespace engine
