#pragma once
// The game's content: files under the assets folder, named by resource paths such as "Prefabs/kit/Dialog"
// or "xmlData/levels.xml". The folder is found from the executable (never the working folder), and a
// resource path cannot leave it. Prefabs load once into templates that instantiate copies.
//
//   Object* dialog = Resources::instantiate(world, "Prefabs/UI_relifeDialog", canvas);
//   auto text = Resources::loadText("xmlData/levels.xml");

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class World;

/// What a full check of the content found.
struct ContentReport {
    std::vector<std::string> problems;          // "file:line: what was expected"
    std::vector<std::string> unusedComponents;  // registered components that no prefab or scene uses
    int prefabs = 0;
    int scenes = 0;
};

class Resources {
public:
    /// `<exe dir>/../assets`, or `<exe dir>/../share/kestrova/assets` when installed.
    static std::filesystem::path findDefaultRoot();
    /// Points at another assets folder (tests, tools); forgets the cached prefabs.
    static void setRoot(const std::filesystem::path& root);
    static const std::filesystem::path& root();

    /// The file that a resource path names, trying the given extensions in order when the path has
    /// none of its own; nullopt when there is no such file or the path would leave the assets folder.
    static std::optional<std::filesystem::path> locate(
        std::string_view path, std::initializer_list<std::string_view> extensions = {});
    static bool exists(std::string_view path, std::initializer_list<std::string_view> extensions = {});
    /// A whole text file ("xmlData/levels.xml", or without the extension for .xml and .txt); a missing
    /// one is reported once and gives nullopt.
    static std::optional<std::string> loadText(std::string_view path);
    /// The names of the files directly in a folder, sorted; empty for a missing folder.
    static std::vector<std::string> list(std::string_view folder);

    /// The template of a prefab, loaded once; nullptr (reported once) when missing or not valid.
    /// Templates live outside any world: copy them with World::instantiate.
    static const Object* loadPrefab(std::string_view path);
    /// A copy of the prefab ("<name>(Clone)") under `parent`, woken inside this call; nullptr on failure.
    static Object* instantiate(World& world, std::string_view path, Object* parent = nullptr);
    static void clearCache();
    /// Drops the cached templates for which `unused(path, prefab)` holds. Pointers to them die with them:
    /// only templates that nothing holds may go.
    static void unload(const std::function<bool(std::string_view path, const Object& prefab)>& unused);

    /// Makes `world` load scenes from "Scenes/NAME.xml".
    static void installSceneLoader(World& world);
    /// Builds the scene's root objects in order and places them; every object of the scene wakes
    /// before any starts. False (and nothing placed) when the scene does not load.
    static bool loadScene(World& world, std::string_view name);

    /// Loads every prefab under "Prefabs/" and every scene under "Scenes/" afresh and lists the problems.
    static ContentReport checkContent();
};

}  // namespace engine
