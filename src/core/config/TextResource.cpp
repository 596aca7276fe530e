#include "core/config/TextResource.h"

#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"

namespace core {
namespace {

TextResourceReader& customReader() {
    static TextResourceReader reader;
    return reader;
}

std::filesystem::path& root() {
    // The engine's own search, so that an installed game finds its tables where it finds its pictures.
    static std::filesystem::path r = engine::Resources::findDefaultRoot();
    return r;
}

/// A resource path stays below the asset root: no absolute paths, no "..".
bool safeResourcePath(std::string_view path) {
    const std::filesystem::path p(path);
    if (p.empty() || p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::optional<std::string> readTextResource(std::string_view path) {
    if (customReader()) return customReader()(path);
    if (!safeResourcePath(path)) return std::nullopt;
    return engine::files::readAll(root() / (std::string(path) + ".xml"));
}

void setTextResourceReader(TextResourceReader reader) { customReader() = std::move(reader); }

const std::filesystem::path& assetRoot() { return root(); }

void setAssetRoot(std::filesystem::path r) { root() = std::move(r); }

}  // namespace core
