#pragma once
// Builds prefabs and scenes from their XML (see docs/content-formats.md) into trees of objects outside
// any world. Game code uses Resources; this is the part that tools and tests drive directly.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class PrefabLoader {
public:
    /// Reads the file behind a resource path ("Prefabs/x.xml"); nullopt when there is none.
    using FileReader = std::function<std::optional<std::string>(std::string_view resourceFile)>;
    /// Receives each problem once, as "file:line: what was expected".
    using Reporter = std::function<void(const std::string& problem)>;

    PrefabLoader(FileReader read, Reporter report);
    ~PrefabLoader();
    PrefabLoader(const PrefabLoader&) = delete;
    PrefabLoader& operator=(const PrefabLoader&) = delete;

    /// The template of a prefab ("Prefabs/kit/Dialog"), built once; nullptr when it failed to load.
    const Object* prefab(std::string_view path);
    /// Builds a prefab from text; nullptr (and the problems reported) when it is not valid.
    std::unique_ptr<Object> build(std::string_view text, const std::string& fileName);
    /// Builds the root objects of a scene file ("<scene>" holding "<object>"s), in order; false on
    /// any problem, with `roots` left empty.
    bool buildScene(std::string_view text, const std::string& fileName,
                    std::vector<std::unique_ptr<Object>>& roots);

    /// Component types that loaded content has used so far.
    const std::set<const TypeInfo*>& usedTypes() const { return mUsed; }
    void clear();
    /// Drops the templates for which `unused(path, prefab)` holds; the next ask reads them again.
    void forget(const std::function<bool(std::string_view path, const Object& prefab)>& unused);

private:
    friend struct PrefabBuild;
    FileReader mRead;
    Reporter mReport;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> mTemplates;  // nullptr: failed
    std::vector<std::string> mLoading;  // the chain of prefabs being built, to catch cycles in "from"
    std::set<const TypeInfo*> mUsed;
};

}  // namespace engine
