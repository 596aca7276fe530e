#pragma once
// Text resources by resource path ("xmlData/weapon"), as the configuration tables are read. By default
// a path names the file "<asset root>/<path>.xml"; the resource loader may install its own reader.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// The text of a resource, or nullopt when there is none.
std::optional<std::string> readTextResource(std::string_view path);

using TextResourceReader = std::function<std::optional<std::string>(std::string_view path)>;
/// Replaces how resources are read; an empty function restores the files below the asset root.
void setTextResourceReader(TextResourceReader reader);

/// The folder of the shipped assets: by default "assets" beside the executable's folder.
const std::filesystem::path& assetRoot();
void setAssetRoot(std::filesystem::path root);

}  // namespace core
