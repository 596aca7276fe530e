#pragma once
// The player's configuration file: addresses and switches that are the player's to set (the room server,
// the date and code server, store and web pages). Plain "key = value" lines; "#" starts a comment;
// below a "[name]" line keys read as "name.key" (a "[]" line ends the section).
// It is read once at start; the command line may override single keys.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Config {
public:
    static Config& current();

    /// Reads `path`; a missing file is an empty configuration. Malformed lines are reported and skipped.
    bool load(const std::filesystem::path& path);
    void parse(std::string_view text, std::string_view where);

    std::string get(std::string_view key, std::string_view fallback = "") const;
    bool has(std::string_view key) const;
    bool flag(std::string_view key, bool fallback = false) const;
    /// The keys of a section, without its prefix, with their values, in key order.
    std::vector<std::pair<std::string, std::string>> section(std::string_view name) const;
    void set(std::string_view key, std::string_view value);
    void clear() { mValues.clear(); }
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
    std::map<std::string, std::string, std::less<>> mValues;
};

}  // namespace engine
