/*
 * Turns prefab and scene XML into object trees, with one PrefabBuild holding the state of each
 * file. Elements are applied in document order on top of a fresh object or a copy of the template
 * named by "from", which may load further prefabs through the same loader. References wait as
 * fixups until the roots are known, then run together. Problems are collected rather than stopping
 * at the first, and a file with any problem yields no objects. Finished templates, and failures,
 * stay cached by path in the loader.
 */
#include "engine/resources/PrefabLoader.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/storage/Xml.h"

namespace engine {

namespace {

// Splits on runs of spaces and tabs; blank input gives an empty list. The results are views into
// `t`, so they last only as long as its text does.
std::vector<std::string_view> words(std::string_view t) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
        size_t j = i;
        while (j < t.size() && t[j] != ' ' && t[j] != '\t') ++j;
        if (j > i) out.push_back(t.substr(i, j - i));
        i = j;
    }
    return out;
}

// Looks one level down only and returns the first match when siblings share a name.
Object* directChild(const Object& o, std::string_view name) {
    for (const auto& c : o.children())
        if (c->name() == name) return c.get();
    return nullptr;
}

constexpr std::string_view kObjectAttributes =
    "name, from, tag, layer, active, pos, rot, scale, size, anchor or pivot";

}  // namespace

/// One file being built: its objects, the references waiting for the whole tree, and its problems.
struct PrefabBuild : LoadContext {
    PrefabLoader& loader;
    std::vector<Object*> roots;
    bool scene = false;
    struct Fixup {
        std::string where;
        std::function<bool(std::string&)> run;
    };
    // Filled while elements are read and run by resolveReferences once `roots` is complete.
    std::vector<Fixup> fixups;
    std::string where;  // of the element whose fields are being read
    std::vector<std::string> problems;
    // Keyed by component instance as well as field, so the same field can be set on different
    // objects.
    std::set<std::pair<const Component*, const FieldInfo*>> setFields;

    explicit PrefabBuild(PrefabLoader& l) : loader(l) {}

    void problem(const XmlElement& e, const std::string& what) {
        problems.push_back(e.where() + ": " + what);
    }

    // An empty path means the root itself in a prefab. While the tree is still being built `roots`
    // lacks it, so a lookup made too early finds nothing; that is why references go through
    // later().
    Object* findByPath(std::string_view path) override {
        if (roots.empty()) return nullptr;
        if (!scene) return path.empty() ? roots.front() : roots.front()->findChild(path);
        // In a scene a path starts with the name of a root object.
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        // Roots may share a name, so a root without the rest of the path does not end the search.
        // For "Hud/Score", a first "Hud" lacking "Score" is passed over for the next "Hud".
        for (Object* r : roots) {
            if (r->name() != head) continue;
            if (slash == std::string_view::npos) return r;
            if (Object* o = r->findChild(path.substr(slash + 1))) return o;
        }
        return nullptr;
    }

    // Stores the current `where` with the fixup, because by the time it runs `where` has moved on
    // to the last element read.
    void later(std::function<bool(std::string& error)> fixup) override {
        fixups.push_back({where, std::move(fixup)});
    }

    // Runs every fixup even after one fails, so all bad references are reported together. The
    // result also covers problems found earlier in the file. A fixup must not call later(), which
    // would grow the list being walked.
    bool resolveReferences() {
        for (auto& f : fixups) {
            std::string error;
            if (!f.run(error)) problems.push_back(f.where + ": " + error);
        }
        fixups.clear();
        return problems.empty();
    }

    // The template is copied, never changed, and this element's attributes and children are then
    // applied over the copy. `parent` only helps decide whether the object gets a rectangle;
    // attaching is left to the caller.
    std::unique_ptr<Object> buildObject(const XmlElement& e, const Object* parent) {
        std::unique_ptr<Object> o;
        if (auto from = e.attribute("from")) {
            if (const Object* base = startFrom(e, *from)) o = World::copyTree(*base);
        }
        // Also reached when "from" failed. Going on with an empty object lets the rest of the
        // element be checked, and the recorded problem still rejects the file.
        if (!o) o = std::make_unique<Object>("Object");
        applyObject(e, *o, parent);
        return o;
    }

    const Object* startFrom(const XmlElement& e, std::string_view from) {
        std::string path = "Prefabs/" + std::string(from);
        auto& chain = loader.mLoading;
        // Must come before loader.prefab(): a prefab still being built is not in the cache yet, so
        // asking for it again would recurse without end. If A starts from B and B from A, the
        // message reads "Prefabs/A -> Prefabs/B -> Prefabs/A".
        if (std::find(chain.begin(), chain.end(), path) != chain.end()) {
            std::string cycle;
            for (auto it = std::find(chain.begin(), chain.end(), path); it != chain.end(); ++it)
                cycle += *it + " -> ";
            problem(e, "from makes a cycle: " + cycle + path);
            return nullptr;
        }
        const Object* base = loader.prefab(path);
        if (!base) problem(e, "cannot start from " + path + " (expected a prefab that loads)");
        return base;
    }

    void applyObject(const XmlElement& e, Object& o, const Object* parent) {
        applyAttributes(e, o, parent);
        applyChildren(e, o);
    }

    void applyAttributes(const XmlElement& e, Object& o, const Object* parent) {
        Transform& t = o.transform();
        auto attrs = e.attributes();
        // A child of a rectangle is made a rectangle too, even with no UI attribute of its own.
        // This is settled before the attributes are applied, so size, anchor and pivot find a
        // rectangle in whatever order they are written.
        bool ui = parent && parent->transform().hasRect();
        for (const auto& a : attrs)
            if (a.name == "size" || a.name == "anchor" || a.name == "pivot") ui = true;
        if (ui) t.makeRect();

        // Returns how many numbers were read, or 0 after reporting a problem. Callers pass a `min`
        // of at least 1, so 0 cannot be mistaken for a valid count. `out` may be partly written on
        // failure and must then be ignored.
        auto vector = [&](const XmlElement::Attribute& a, size_t min, size_t max, float* out) {
            auto w = words(a.value);
            if (w.size() < min || w.size() > max) {
                problem(e, std::string(a.name) + ": expected " + std::to_string(min) +
                               (min == max ? "" : " to " + std::to_string(max)) + " numbers, got '" +
                               std::string(a.value) + "'");
                return size_t{0};
            }
            for (size_t i = 0; i < w.size(); ++i) {
                auto v = parseFloat(w[i]);
                if (!v) {
                    problem(e, std::string(a.name) + ": expected a number, got '" + std::string(w[i]) + "'");
                    return size_t{0};
                }
                out[i] = *v;
            }
            return w.size();
        };

        const XmlElement::Attribute* pos = nullptr;
        for (const auto& a : attrs) {
            float v[4] = {0, 0, 0, 0};
            if (a.name == "from") continue;
            if (a.name == "name") {
                o.setName(std::string(a.value));
            } else if (a.name == "tag") {
                o.setTag(std::string(a.value));
            } else if (a.name == "layer") {
                if (const int layer = Layers::fromName(a.value); layer >= 0)
                    o.setLayer(layer);
                else
                    problem(e, "layer: expected a layer name or a number from 0 to 31, got '" +
                                   std::string(a.value) + "'");
            } else if (a.name == "active") {
                if (a.value == "true")
                    o.setActive(true);
                else if (a.value == "false")
                    o.setActive(false);
                else
                    problem(e, "active: expected true or false");
            } else if (a.name == "pos") {
                pos = &a;
            } else if (a.name == "rot") {
                if (vector(a, 1, 1, v)) t.setLocalAngle(v[0]);
            } else if (a.name == "scale") {
                // Preset so that two numbers leave z at 1: "2 3" gives a scale of (2, 3, 1).
                v[2] = 1;
                if (vector(a, 2, 3, v)) t.setLocalScale({v[0], v[1], v[2]});
            } else if (a.name == "size") {
                if (vector(a, 2, 2, v)) t.rect().sizeDelta = {v[0], v[1]};
            } else if (a.name == "pivot") {
                if (vector(a, 2, 2, v)) t.rect().pivot = {v[0], v[1]};
            } else if (a.name == "anchor") {
                size_t n = vector(a, 2, 4, v);
                // The range 2 to 4 lets three numbers through, so that count is turned down here.
                if (n == 3) {
                    problem(e, "anchor: expected \"x y\" or \"minX minY maxX maxY\"");
                } else if (n == 2) {
                    // Two numbers pin both corners to one point: "0.5 1" makes anchorMin and
                    // anchorMax (0.5, 1).
                    t.rect().anchorMin = t.rect().anchorMax = {v[0], v[1]};
                } else if (n == 4) {
                    t.rect().anchorMin = {v[0], v[1]};
                    t.rect().anchorMax = {v[2], v[3]};
                }
            } else {
                problem(e, "unknown attribute " + std::string(a.name) + " of <object> (expected " +
                               std::string(kObjectAttributes) + ")");
            }
        }
        // After the rectangle, since a UI element's position is the anchored one.
        if (pos) {
            // Starts from the present z, so a two-number position keeps the depth that came with
            // the template.
            float v[3] = {0, 0, t.localPosition().z};
            if (vector(*pos, 2, 3, v)) {
                if (t.hasRect()) {
                    t.rect().anchoredPosition = {v[0], v[1]};
                    // Read again after anchoredPosition is set, so the write below changes z and
                    // puts back the x and y the transform now reports.
                    Vec3 laid = t.localPosition();
                    t.setLocalPosition({laid.x, laid.y, v[2]});
                } else {
                    t.setLocalPosition({v[0], v[1], v[2]});
                }
            }
        }
    }

    // Applies child elements in order, whether they add objects, change existing ones or set
    // components. A named <object> that matches a direct child changes it, and this includes a
    // child added earlier in the same file, so two siblings written with one name become a single
    // object.
    void applyChildren(const XmlElement& e, Object& o) {
        for (const XmlElement& c : e.children()) {
            if (c.name() == "object") {
                auto name = c.attribute("name");
                Object* existing = name ? directChild(o, *name) : nullptr;
                // A template can only be the start of a new object; it cannot be laid over one
                // that already exists.
                if (existing && c.attribute("from")) {
                    problem(c, "child " + std::string(*name) +
                                   " already exists; expected no from when changing it");
                    continue;
                }
                if (existing)
                    applyObject(c, *existing, &o);
                else
                    o.attachChild(buildObject(c, &o));
            } else if (c.name() == "in") {
                auto path = c.attribute("path");
                // <in> reaches a deeper descendant without restating the objects between. Its
                // contents are then applied to the target as if written directly inside it.
                Object* target = path && !path->empty() ? o.findChild(*path) : nullptr;
                if (!path || path->empty())
                    problem(c, "<in> expected a path attribute");
                else if (!target)
                    problem(c, "<in path=\"" + std::string(*path) + "\">: no child at that path");
                else
                    applyChildren(c, *target);
            } else {
                applyComponent(c, o);
            }
        }
    }

    /// References are filled in by address once the file is built, so one file sets a field once.
    bool firstSetting(const XmlElement& e, const Component* comp, const FieldInfo* f) {
        // Values inherited through "from" do not count, since the template was built with its own
        // set. Overriding such a value once is therefore allowed.
        if (setFields.insert({comp, f}).second) return true;
        problem(e, f->name + " of " + comp->type().name + " is set twice in this file; expected once");
        return false;
    }

    // Joins the names for an error message, leaving out repeats: fields a, b, a give "a, b,
    // enabled". Searching with the space and comma included keeps "size" from matching inside
    // "fontsize".
    static std::string fieldNames(const TypeInfo& type) {
        std::string out;
        for (const FieldInfo& f : type.fields)
            if (out.find(" " + f.name + ",") == std::string::npos) out += " " + f.name + ",";
        out += " enabled";
        return out.substr(1);
    }

    void applyComponent(const XmlElement& c, Object& o) {
        const TypeInfo* type = findType(c.name());
        // A type without a create function cannot be added from a file, so it gets the same
        // message as an unknown name.
        if (!type || !type->create) {
            problem(c, "unknown component <" + std::string(c.name()) +
                           "> (expected <object>, <in> or a registered component)");
            return;
        }
        // Recorded as soon as the type is named, so a file that later fails still counts as using
        // it.
        loader.mUsed.insert(type);
        // A component the object already has is changed instead of doubled, which is how a file
        // overrides its template's components.
        Component* comp = o.getComponent(*type);
        if (!comp) comp = o.addComponent(*type);
        where = c.where();
        for (const auto& a : c.attributes()) {
            // Fields are looked up first, so a type with its own field called "enabled" receives
            // the value in place of the component switch.
            const FieldInfo* f = type->findField(a.name);
            if (!f && a.name == "enabled") {
                if (a.value == "true" || a.value == "false")
                    comp->setEnabled(a.value == "true");
                else
                    problem(c, "enabled: expected true or false");
                continue;
            }
            if (!f) {
                problem(c, "unknown field " + std::string(a.name) + " of " + type->name + " (expected " +
                               fieldNames(*type) + ")");
                continue;
            }
            if (!firstSetting(c, comp, f)) continue;
            std::string error;
            // The build is passed as the load context, through which a field can postpone a
            // reference with later().
            if (!f->fromText(comp, a.value, *this, error))
                problem(c, std::string(a.name) + " of " + type->name + ": " + error + ", got '" +
                               std::string(a.value) + "'");
        }
        for (const XmlElement& fe : c.children()) {
            const FieldInfo* f = type->findField(fe.name());
            where = fe.where();
            if (!f) {
                problem(fe, "unknown field " + std::string(fe.name()) + " of " + type->name + " (expected " +
                                fieldNames(*type) + ")");
            } else if (!f->fromElement) {
                problem(fe, std::string(fe.name()) + " of " + type->name + " is written as an attribute");
            } else if (!firstSetting(fe, comp, f)) {
                continue;
            } else if (std::string error; !f->fromElement(comp, fe, *this, error)) {
                // Cuts the line number off the place: "Prefabs/x.xml:12" leaves "Prefabs/x.xml:".
                // An error starting with that already names a more exact line and is kept as it
                // is.
                const std::string file = fe.where().substr(0, fe.where().rfind(':') + 1);
                if (error.rfind(file, 0) == 0)  // already placed at the item at fault
                    problems.push_back(error);
                else
                    problem(fe, std::string(fe.name()) + " of " + type->name + ": " + error);
            }
        }
    }
};

PrefabLoader::PrefabLoader(FileReader read, Reporter report)
    : mRead(std::move(read)), mReport(std::move(report)) {}
PrefabLoader::~PrefabLoader() = default;

// Destroys the templates, so pointers obtained from prefab() must not be used afterwards.
void PrefabLoader::clear() {
    mTemplates.clear();
    mUsed.clear();
}

// Failed prefabs, stored as null, are not offered to `unused` and stay, so they are not tried
// again until clear(). Pointers to a dropped template become invalid.
void PrefabLoader::forget(const std::function<bool(std::string_view path, const Object& prefab)>& unused) {
    std::erase_if(mTemplates,
                  [&](const auto& entry) { return entry.second && unused(entry.first, *entry.second); });
}

const Object* PrefabLoader::prefab(std::string_view path) {
    // A stored null is returned as well, so a failed prefab is neither read nor reported again.
    if (auto it = mTemplates.find(path); it != mTemplates.end()) return it->second.get();
    std::string key(path);
    std::string file = key + ".xml";
    auto text = mRead(file);
    if (!text) {
        mReport("missing resource " + key);
        mTemplates[key] = nullptr;
        return nullptr;
    }
    // The key has the same "Prefabs/..." form, without extension, that startFrom compares. It
    // stays on the chain exactly while this file builds, including any prefabs loaded from within
    // it.
    mLoading.push_back(key);
    auto made = build(*text, file);
    mLoading.pop_back();
    const Object* raw = made.get();
    mTemplates[key] = std::move(made);
    return raw;
}

std::unique_ptr<Object> PrefabLoader::build(std::string_view text, const std::string& fileName) {
    XmlDocument doc;
    if (!doc.parse(text, fileName)) {
        mReport(doc.error());
        return nullptr;
    }
    PrefabBuild b(*this);
    XmlElement root = doc.root();
    std::unique_ptr<Object> tree;
    if (root.name() != "object") {
        b.problem(root, "expected <object> as the root, got <" + std::string(root.name()) + ">");
    } else {
        tree = b.buildObject(root, nullptr);
        // The root must be registered before references are resolved, or findByPath would find
        // nothing.
        b.roots.push_back(tree.get());
        b.resolveReferences();
    }
    // One problem is enough to drop the whole tree, so callers do not see a half-built prefab.
    if (!b.problems.empty()) {
        for (const auto& p : b.problems) mReport(p);
        return nullptr;
    }
    return tree;
}

bool PrefabLoader::buildScene(std::string_view text, const std::string& fileName,
                              std::vector<std::unique_ptr<Object>>& roots) {
    roots.clear();
    XmlDocument doc;
    if (!doc.parse(text, fileName)) {
        mReport(doc.error());
        return false;
    }
    PrefabBuild b(*this);
    b.scene = true;
    XmlElement root = doc.root();
    if (root.name() != "scene") {
        b.problem(root, "expected <scene> as the root, got <" + std::string(root.name()) + ">");
    } else {
        for (const XmlElement& e : root.children()) {
            if (e.name() != "object") {
                b.problem(e, "expected <object> in a scene, got <" + std::string(e.name()) + ">");
                // Goes on to the next element so that the remaining objects are checked in the
                // same run.
                continue;
            }
            roots.push_back(b.buildObject(e, nullptr));
            // The raw pointer stays good while `roots` grows, because only the owning pointers
            // move, not the objects.
            b.roots.push_back(roots.back().get());
        }
        // Runs after the last root is built, so an object can refer to one written further down
        // the scene.
        b.resolveReferences();
    }
    if (!b.problems.empty()) {
        for (const auto& p : b.problems) mReport(p);
        roots.clear();
        return false;
    }
    return true;
}

}  // namespace engine
