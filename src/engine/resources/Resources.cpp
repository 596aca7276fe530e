/*
 * Finds files under one assets folder and turns them into text, prefabs or scenes placed in a
 * world. Paths are checked as text first and again after links are followed, so lookups by
 * resource path stay inside the folder. The root, the set of reported problems and the prefab
 * loader are shared by the whole process and created on first use. Changing the root empties the
 * other two, since both belong to the old folder.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/resources/PrefabLoader.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct State {
    fs::path root;
    fs::path canonicalRoot;
    bool rootSet = false;
    // Keys carry a prefix such as "path:", "text:" or "scene:", so one name can be reported once
    // for each kind of problem.
    std::set<std::string, std::less<>> reported;
    std::unique_ptr<PrefabLoader> loader;
};

State& state() {
    static State s;
    return s;
}

void reportOnce(const std::string& key, const std::string& message) {
    if (state().reported.insert(key).second) log::error("{}", message);
}

void useRoot(const fs::path& root) {
    State& s = state();
    s.root = root;
    std::error_code ec;
    // The weak form also accepts a folder that does not exist yet. On an error the root is kept as
    // given.
    s.canonicalRoot = fs::weakly_canonical(root, ec);
    if (ec) s.canonicalRoot = root;
    s.rootSet = true;
}

/// A resource path is relative and has no ".." step; anything else would leave the assets folder.
bool allowedPath(std::string_view path, std::string& why) {
    if (!path.empty() && path.front() == '/') {
        why = "it is absolute";
        return false;
    }
    // System calls end a path at the first NUL, so the file opened would differ from the path that
    // was checked.
    if (path.find('\0') != std::string_view::npos) {
        why = "it holds a NUL";
        return false;
    }
    // Only a whole step counts: "a/../b" is refused, while "a..b/c" passes.
    for (std::string_view step : splitList(path, '/'))
        if (step == "..") {
            why = "it steps out with ..";
            return false;
        }
    return true;
}

/// True when `file` (which exists) lies inside the assets folder once links are followed.
bool insideRoot(const fs::path& file) {
    std::error_code ec;
    fs::path real = fs::canonical(file, ec);
    if (ec) return false;
    const fs::path& root = state().canonicalRoot;
    auto [r, f] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return r == root.end();
}

std::optional<fs::path> checkedPath(std::string_view path) {
    std::string why;
    if (!allowedPath(path, why)) {
        reportOnce("path:" + std::string(path),
                   "resource path '" + std::string(path) + "' is refused: " + why);
        return std::nullopt;
    }
    // Only the form of the path has been checked; the file may not exist, and links are not
    // followed until insideRoot.
    return Resources::root() / fs::path(std::string(path));
}

PrefabLoader::FileReader fileReader() {
    return [](std::string_view file) -> std::optional<std::string> {
        auto found = Resources::locate(file);
        if (!found) return std::nullopt;
        return files::readAll(*found);
    };
}

/// With a window, the pages of what a new copy shows are read at once, side by side, for its first draw.
void askForPictures(World& world, const Object& made) {
    if (Renderer* renderer = world.service<Renderer>()) renderer->askForPictures(made);
}

// Kept when the root changes and merely emptied. Its reader asks for the root at each read, so it
// follows the new one.
PrefabLoader& loader() {
    State& s = state();
    if (!s.loader)
        s.loader =
            std::make_unique<PrefabLoader>(fileReader(), [](const std::string& p) { log::error("{}", p); });
    return *s.loader;
}

}  // namespace

// Looks beside the program's own folder, so the result does not depend on the working directory
// unless the link cannot be read. If no candidate exists, the first one is still returned.
fs::path Resources::findDefaultRoot() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    fs::path dir = exe.parent_path();
    for (fs::path candidate : {dir / ".." / "assets", dir / ".." / "share" / "kestrova" / "assets"})
        if (fs::is_directory(candidate, ec)) return candidate.lexically_normal();
    return (dir / ".." / "assets").lexically_normal();
}

// Cached templates came from the old folder and are destroyed here, so earlier loadPrefab pointers
// must not outlive this call.
void Resources::setRoot(const fs::path& root) {
    useRoot(root);
    state().reported.clear();
    if (state().loader) state().loader->clear();
}

const fs::path& Resources::root() {
    if (!state().rootSet) useRoot(findDefaultRoot());
    return state().root;
}

std::optional<fs::path> Resources::locate(std::string_view path,
                                          std::initializer_list<std::string_view> extensions) {
    auto base = checkedPath(path);
    if (!base) return std::nullopt;
    // The exact path comes first, then each extension in the order given: "a/b" with .xml and .txt
    // tries a/b, a/b.xml, a/b.txt.
    std::vector<fs::path> candidates{*base};
    for (std::string_view ext : extensions) candidates.push_back(base->string() + std::string(ext));
    std::error_code ec;
    for (const fs::path& c : candidates) {
        if (!fs::is_regular_file(c, ec)) continue;
        // A match that leads outside ends the search; later extensions are not tried.
        if (!insideRoot(c)) {
            reportOnce("path:" + std::string(path), "resource path '" + std::string(path) +
                                                        "' is refused: it leads out of the assets folder");
            return std::nullopt;
        }
        return c;
    }
    return std::nullopt;
}

bool Resources::exists(std::string_view path, std::initializer_list<std::string_view> extensions) {
    return locate(path, extensions).has_value();
}

std::optional<std::string> Resources::loadText(std::string_view path) {
    auto found = locate(path, {".xml", ".txt"});
    std::optional<std::string> text;
    if (found) text = files::readAll(*found);
    // Covers both a file that was not found and one that could not be read.
    if (!text) reportOnce("text:" + std::string(path), "missing resource " + std::string(path));
    return text;
}

std::vector<std::string> Resources::list(std::string_view folder) {
    std::vector<std::string> names;
    auto dir = checkedPath(folder);
    std::error_code ec;
    // A refused, missing or outside folder gives an empty list, the same as an empty one.
    if (!dir || !fs::is_directory(*dir, ec) || !insideRoot(*dir)) return names;
    for (const auto& entry : fs::directory_iterator(*dir, ec))
        if (entry.is_regular_file(ec) && insideRoot(entry.path()))
            names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so sorting keeps the result the same between runs.
    std::sort(names.begin(), names.end());
    return names;
}

const Object* Resources::loadPrefab(std::string_view path) {
    root();
    return loader().prefab(path);
}

// Returns null when the prefab failed to load; the cause was already logged by the loader or the
// path check. The world gets its own copy, and the cached template is left for the next call.
Object* Resources::instantiate(World& world, std::string_view path, Object* parent) {
    const Object* original = loadPrefab(path);
    Object* copy = original ? world.instantiate(*original, parent) : nullptr;
    if (copy) askForPictures(world, *copy);
    return copy;
}

void Resources::clearCache() {
    if (state().loader) state().loader->clear();
}

void Resources::unload(const std::function<bool(std::string_view path, const Object& prefab)>& unused) {
    if (state().loader) state().loader->forget(unused);
}

void Resources::installSceneLoader(World& world) {
    world.setSceneLoader([](World& w, std::string_view scene) { return loadScene(w, scene); });
}

bool Resources::loadScene(World& world, std::string_view name) {
    const std::string file = "Scenes/" + std::string(name) + ".xml";
    auto path = locate(file);
    auto text = path ? files::readAll(*path) : std::nullopt;
    if (!text) {
        reportOnce("scene:" + file, "missing scene " + std::string(name) + " (expected " + file + ")");
        return false;
    }
    std::vector<std::unique_ptr<Object>> roots;
    // The loader has logged each problem by now, and the world has not been touched.
    if (!loader().buildScene(*text, file, roots)) return false;
    // Taken before ownership moves to the world, since `roots` cannot be used afterwards. They are
    // checked again below because an object may be gone once adoptAll returns.
    std::vector<Ref<Object>> placed;
    for (const auto& r : roots) placed.emplace_back(r.get());
    world.adoptAll(std::move(roots));
    for (const Ref<Object>& r : placed)
        if (const Object* o = r.tryGet()) askForPictures(world, *o);
    return true;
}

ContentReport Resources::checkContent() {
    ContentReport report;
    // A separate loader starts with no templates and no used types, so everything is read afresh,
    // the shared cache is left alone and problems go to the report.
    PrefabLoader check(fileReader(), [&report](const std::string& p) { report.problems.push_back(p); });
    std::error_code ec;
    auto xmlFiles = [&](const char* folder) {
        std::vector<std::string> out;
        fs::path dir = root() / folder;
        if (!fs::is_directory(dir, ec)) return out;
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec) || it->path().extension() != ".xml") continue;
            fs::path rel = it->path().lexically_relative(root());
            // Gives the key form that "from" also produces: Prefabs/kit/Dialog.xml becomes
            // "Prefabs/kit/Dialog". A prefab already loaded as another's base is thus taken from
            // the cache and its problems are not listed twice.
            out.push_back(rel.replace_extension().generic_string());
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    for (const std::string& prefab : xmlFiles("Prefabs")) {
        check.prefab(prefab);
        // Counts files looked at, including those that failed.
        ++report.prefabs;
    }
    for (const std::string& scene : xmlFiles("Scenes")) {
        const std::string file = scene + ".xml";
        auto text = files::readAll(root() / file);
        std::vector<std::unique_ptr<Object>> roots;
        if (text) check.buildScene(*text, file, roots);
        ++report.scenes;
    }
    // Must follow both loops, since used types are gathered while files are built. Types that
    // cannot be created from a file are left out.
    for (const TypeInfo* t : registeredTypes())
        if (t->create && !check.usedTypes().count(t)) report.unusedComponents.push_back(t->name);
    return report;
}

}  // namespace engine
