#pragma once
// Stored settings: small typed key-values kept in the data folder (tutorial flags, daily counters, the
// player's name). Changes are written at the end of the frame in which they happen, and on save().

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Settings {
public:
    /// The store the game uses; loads `folder`/settings.xml (a damaged file is set aside).
    static Settings& current();
    static void open(const std::filesystem::path& folder);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    /// A key stored with another type reads as the default.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// Writes now when anything changed; false when the write failed (the old file stays).
    bool save();
    bool dirty() const { return mDirty; }
    const std::filesystem::path& path() const { return mPath; }

private:
    using Entry = std::variant<int, float, std::string>;
    void load();

    std::filesystem::path mPath;
    std::map<std::string, Entry, std::less<>> mValues;
    bool mDirty = false;
};

}  // namespace engine
