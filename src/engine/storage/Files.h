#pragma once
// Files in the player's data folder. Writes go to a temporary file that is synced and then renamed over
// the old one, so a write that fails half-way leaves the old file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

/// The folder where saves and stored settings live (set once by the app).
void setDataFolder(std::filesystem::path folder);
const std::filesystem::path& dataFolder();

std::optional<std::string> readAll(const std::filesystem::path& path);
/// False (and `error` set) when the new contents could not be made durable; the old file stays.
bool writeAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
/// Renames a file aside as "<name>.damaged-N", never over an earlier one; returns the new path.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path, std::string_view label);

}  // namespace engine::files
