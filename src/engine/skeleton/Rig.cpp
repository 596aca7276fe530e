/*
 * Reads rigs from XML and keeps the parsed ones in one library for the process. parseRig() walks
 * the root's children in document order and gives each to a read function that resolves names to
 * indices at once, so a bone, slot or event must be declared before it is used. A rig with `from`
 * starts as a copy of its base, and elements with a known name then change that entry in place.
 * The read functions report through one Reader, which keeps the first error, and a failure ends
 * the parse. RigLibrary's functions hold one mutex, and bases are loaded recursively under it.
 */
#include "engine/skeleton/Rig.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include <mutex>

#include "engine/base/Value.h"
#include "engine/storage/Xml.h"

namespace engine {

// ------------------------------------------------------------------ lookups

const RegionAttachment* Skin::find(int slot, std::string_view name) const {
    // The key is slot and name together, so the same attachment name can stand for different
    // regions in different slots.
    auto it = attachments.find({slot, std::string(name)});
    return it == attachments.end() ? nullptr : &it->second;
}
RegionAttachment* Skin::find(int slot, std::string_view name) {
    auto it = attachments.find({slot, std::string(name)});
    return it == attachments.end() ? nullptr : &it->second;
}

namespace {
template <class List>
int indexByName(const List& list, std::string_view name) {
    // A linear search that returns the first match. The read functions look a name up before they
    // append, which keeps names unique within each list.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

int Rig::findBone(std::string_view name) const { return indexByName(bones, name); }
int Rig::findSlot(std::string_view name) const { return indexByName(slots, name); }
const Skin* Rig::findSkin(std::string_view name) const {
    int i = indexByName(skins, name);
    return i < 0 ? nullptr : &skins[static_cast<size_t>(i)];
}
// The pointer leads into the rig's own vector, so it is good only while the rig lives and that
// vector is unchanged.
const Animation* Rig::findAnimation(std::string_view name) const {
    int i = indexByName(animations, name);
    return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

float Curve::at(float t) const {
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            // Progress stays at 0 until the next key is reached, so the earlier key's value holds
            // and then jumps.
            return t >= 1 ? 1.0f : 0.0f;
        case Kind::Bezier:
            break;
    }
    // Solve x(s) = t for the curve parameter by bisection; x is monotonic for control x in 0..1.
    auto bez = [](float a, float b, float s) {
        float u = 1 - s;
        return 3 * u * u * s * a + 3 * u * s * s * b + s * s * s;
    };
    float lo = 0, hi = 1, s = t;
    // Each round halves the interval, and 24 rounds leave about 6e-8, near the precision of a
    // float. For controls (0.42, 0) and (0.58, 1), t = 0.5 gives s = 0.5 and a result of 0.5.
    for (int i = 0; i < 24; ++i) {
        s = (lo + hi) / 2;
        if (bez(x1, x2, s) < t)
            lo = s;
        else
            hi = s;
    }
    // The y controls are not limited to 0..1, so the result may overshoot and carry a value past
    // its keys.
    return bez(y1, y2, s);
}

// ------------------------------------------------------------------ reading

namespace {

// Typed access to attributes. An absent optional attribute succeeds and leaves the output alone;
// the read functions rely on this to keep defaults and inherited values, by filling the output
// first and reading over it.
class Reader {
public:
    explicit Reader(std::string& error) : mError(error) {}

    bool fail(const XmlElement& e, const std::string& what) {
        // Only the first message is kept, as it is nearest to the cause. Returning false lets
        // callers report and leave in one statement.
        if (mError.empty()) mError = e.where() + ": " + what;
        return false;
    }

    bool text(const XmlElement& e, std::string_view name, std::string& out, bool required = false) {
        auto a = e.attribute(name);
        // Only absence is an error here: a required attribute that is present but empty is
        // accepted.
        if (!a) return !required || fail(e, fmt::format("<{}> needs the attribute {}", e.name(), name));
        out = std::string(*a);
        return true;
    }

    bool number(const XmlElement& e, std::string_view name, float& out) {
        auto a = e.attribute(name);
        if (!a) return true;
        auto v = parseFloat(*a);
        // Infinity and NaN are refused along with text that is no number, so they cannot spread
        // into poses and durations.
        if (!v || !std::isfinite(*v))
            return fail(
                e, fmt::format("attribute {} of <{}>: expected a number, not \"{}\"", name, e.name(), *a));
        out = *v;
        return true;
    }

    bool pair(const XmlElement& e, std::string_view name, float& a, float& b) {
        auto t = e.attribute(name);
        if (!t) return true;
        auto parts = splitList(*t, ' ');
        // Repeated spaces give empty parts, which are dropped before counting.
        std::erase_if(parts, [](std::string_view p) { return p.empty(); });
        std::optional<float> x = parts.empty() ? std::nullopt : parseFloat(parts[0]);
        // A single number serves for both values, so "2" means 2 and 2. Three or more parts leave
        // y unset and fail below. The outputs are written only after both have parsed.
        std::optional<float> y = parts.size() == 1   ? x
                                 : parts.size() == 2 ? parseFloat(parts[1])
                                                     : std::nullopt;
        if (!x || !y)
            return fail(
                e, fmt::format("attribute {} of <{}>: expected \"x y\", not \"{}\"", name, e.name(), *t));
        a = *x;
        b = *y;
        return true;
    }

    bool color(const XmlElement& e, std::string_view name, Color& out) {
        auto t = e.attribute(name);
        if (!t) return true;
        // The codec's interface asks for a context that can look up objects. A color refers to
        // none, so this one finds nothing and ignores deferred work.
        struct NoContext : LoadContext {
            Object* findByPath(std::string_view) override { return nullptr; }
            void later(std::function<bool(std::string&)>) override {}
        } ctx;
        std::string err;
        if (!FieldCodec<Color>::fromText(out, *t, ctx, err))
            return fail(e, fmt::format("attribute {} of <{}>: {}", name, e.name(), err));
        return true;
    }

    bool curve(const XmlElement& e, Curve& out) {
        auto t = e.attribute("curve");
        if (!t || *t == "linear") return true;
        if (*t == "stepped") {
            out.kind = Curve::Kind::Stepped;
            return true;
        }
        auto parts = splitList(*t, ' ');
        std::erase_if(parts, [](std::string_view p) { return p.empty(); });
        float v[4];
        bool ok = parts.size() == 4;
        for (size_t i = 0; ok && i < 4; ++i) {
            auto f = parseFloat(parts[i]);
            ok = f.has_value();
            if (ok) v[i] = *f;
        }
        // `ok` is tested first because v is only partly filled when parsing stopped early. The
        // limit on x keeps the curve monotonic in x, which the bisection in Curve::at() depends
        // on; y is free.
        if (!ok || v[0] < 0 || v[0] > 1 || v[2] < 0 || v[2] > 1)
            return fail(e, "curve: expected linear, stepped or \"x1 y1 x2 y2\" with x in 0..1");
        out = {Curve::Kind::Bezier, v[0], v[1], v[2], v[3]};
        return true;
    }

private:
    std::string& mError;
};

bool readBone(Reader& r, const XmlElement& e, Rig& rig) {
    std::string name;
    if (!r.text(e, "name", name, true)) return false;
    int index = rig.findBone(name);
    bool added = index < 0;
    // For a known bone this starts from the present values, so a derived rig needs to name only
    // the attributes it changes.
    BoneData bone = added ? BoneData{name} : rig.bones[static_cast<size_t>(index)];
    if (auto parent = e.attribute("parent")) {
        bone.parent = rig.findBone(*parent);
        // Parents stay at lower indices than their children. A new bone goes to the end, so any
        // bone found is before it; a known bone keeps its place and needs the check. With root 0,
        // arm 1 and hand 2, giving arm the parent hand fails, as 2 >= 1.
        if (bone.parent < 0 || (!added && bone.parent >= index))
            return r.fail(
                e, fmt::format("bone {}: the parent {} must be a bone declared before it", name, *parent));
    }
    if (!r.number(e, "x", bone.x) || !r.number(e, "y", bone.y) || !r.number(e, "rotation", bone.rotation) ||
        !r.pair(e, "scale", bone.scaleX, bone.scaleY) || !r.number(e, "length", bone.length))
        return false;
    if (added)
        rig.bones.push_back(bone);
    else
        rig.bones[static_cast<size_t>(index)] = bone;
    return true;
}

bool readSlot(Reader& r, const XmlElement& e, Rig& rig) {
    std::string name;
    if (!r.text(e, "name", name, true)) return false;
    int index = rig.findSlot(name);
    // A known slot keeps its index and so its place in the drawing order; `under` is read only for
    // new slots.
    SlotData slot = index < 0 ? SlotData{name} : rig.slots[static_cast<size_t>(index)];
    if (auto bone = e.attribute("bone")) {
        slot.bone = rig.findBone(*bone);
        if (slot.bone < 0) return r.fail(e, fmt::format("slot {}: no bone {}", name, *bone));
    } else if (index < 0) {
        return r.fail(e, "<slot> needs the attribute bone");
    }
    if (!r.text(e, "attachment", slot.attachment) || !r.color(e, "color", slot.color)) return false;
    if (index >= 0) {
        rig.slots[static_cast<size_t>(index)] = slot;
        return true;
    }
    // A new slot draws in front of the others unless it is put under one of them.
    if (auto under = e.attribute("under")) {
        int at = rig.findSlot(*under);
        if (at < 0) return r.fail(e, fmt::format("slot {}: no slot {} to draw under", name, *under));
        // The new slot takes the index of the one it goes under, and that slot and all later ones
        // move up by one. Put under index 1, it becomes 1 and the old 1 becomes 2.
        rig.slots.insert(rig.slots.begin() + at, slot);
        // Slot indices moved: skins refer to slots by index, so shift the later ones.
        for (Skin& skin : rig.skins) {
            // Keys of a std::map cannot be changed in place, so the map is built anew. Shifting
            // keeps distinct keys distinct.
            std::map<std::pair<int, std::string>, RegionAttachment> moved;
            for (auto& [key, region] : skin.attachments)
                moved[{key.first >= at ? key.first + 1 : key.first, key.second}] = region;
            skin.attachments = std::move(moved);
        }
        // Animations inherited or read earlier hold slot indices too. Only attachment and color
        // lines are shifted, because the index of the other kinds is a bone's.
        for (Animation& a : rig.animations)
            for (Timeline& t : a.timelines)
                if ((t.kind == Timeline::Kind::Attachment || t.kind == Timeline::Kind::Color) &&
                    t.index >= at)
                    ++t.index;
    } else {
        rig.slots.push_back(slot);
    }
    return true;
}

bool readSkin(Reader& r, const XmlElement& e, Rig& rig) {
    std::string name;
    if (!r.text(e, "name", name, true)) return false;
    // A skin that exists is added to, so a derived rig can replace single regions and keep the
    // others.
    int index = indexByName(rig.skins, name);
    if (index < 0) {
        rig.skins.push_back(Skin{name, {}});
        index = static_cast<int>(rig.skins.size()) - 1;
    }
    // Taken after the possible push_back, which could have moved the skins and left an earlier
    // reference dangling.
    Skin& skin = rig.skins[static_cast<size_t>(index)];
    for (const XmlElement& a : e.children()) {
        if (a.name() != "region")
            return r.fail(a, fmt::format("a skin holds <region> elements, not <{}>", a.name()));
        std::string slotName;
        RegionAttachment region;
        if (!r.text(a, "slot", slotName, true) || !r.text(a, "name", region.name, true)) return false;
        int slot = rig.findSlot(slotName);
        if (slot < 0) return r.fail(a, fmt::format("region {}: no slot {}", region.name, slotName));
        // Starting from the old region keeps each attribute that this element leaves out.
        if (const RegionAttachment* old = skin.find(slot, region.name)) region = *old;
        // The name serves as the path unless a path was inherited or is given below.
        region.path = region.path.empty() ? region.name : region.path;
        if (!r.text(a, "path", region.path) || !r.number(a, "x", region.x) || !r.number(a, "y", region.y) ||
            !r.number(a, "rotation", region.rotation) || !r.pair(a, "scale", region.scaleX, region.scaleY) ||
            !r.pair(a, "size", region.size.x, region.size.y) || !r.color(a, "color", region.color))
            return false;
        // Checked after all sources of the path are settled, so it also covers a name used as the
        // path and an explicitly empty attribute.
        if (region.path.empty() || region.path.find("..") != std::string::npos || region.path.front() == '/')
            return r.fail(a, fmt::format("region {}: path must be a resource path", region.name));
        skin.attachments[{slot, region.name}] = region;
    }
    return true;
}

bool readEvent(Reader& r, const XmlElement& e, Rig& rig) {
    EventData ev;
    if (!r.text(e, "name", ev.name, true)) return false;
    int index = indexByName(rig.events, ev.name);
    // The name read above only finds the entry; the stored text and number then serve as defaults
    // for what this element omits.
    if (index >= 0) ev = rig.events[static_cast<size_t>(index)];
    if (!r.text(e, "text", ev.text) || !r.number(e, "number", ev.number)) return false;
    if (index >= 0)
        rig.events[static_cast<size_t>(index)] = ev;
    else
        rig.events.push_back(ev);
    return true;
}

// Collects the children called keyName into one timeline. Children of other names are passed over,
// which lets readAnimation() call this several times on the same element, once for each kind.
bool readKeys(Reader& r, const XmlElement& group, Timeline::Kind kind, int index, std::string_view keyName,
              Animation& anim) {
    Timeline line{kind, index, {}};
    for (const XmlElement& k : group.children(keyName)) {
        Key key;
        // number() accepts a missing attribute, so the time's presence is checked separately.
        if (!k.attribute("time")) return r.fail(k, fmt::format("<{}> needs the attribute time", keyName));
        if (!r.number(k, "time", key.time) || !r.curve(k, key.curve)) return false;
        if (key.time < 0) return r.fail(k, "time must not be negative");
        bool ok = true;
        switch (kind) {
            case Timeline::Kind::Translate:
                ok = r.number(k, "x", key.values[0]) && r.number(k, "y", key.values[1]);
                break;
            case Timeline::Kind::Rotate:
                ok = r.number(k, "angle", key.values[0]);
                break;
            case Timeline::Kind::Scale:
                // Scale keys are factors on the setup scale, so an axis left out must be 1 to have
                // no effect.
                key.values[0] = key.values[1] = 1;
                ok = r.number(k, "x", key.values[0]) && r.number(k, "y", key.values[1]);
                break;
            case Timeline::Kind::Attachment:
                ok = r.text(k, "name", key.name);
                break;
            case Timeline::Kind::Color: {
                Color c;
                ok = r.color(k, "color", c);
                key.values[0] = c.r, key.values[1] = c.g, key.values[2] = c.b, key.values[3] = c.a;
                break;
            }
        }
        if (!ok) return false;
        // sample() searches by time and needs this order. Equal times are allowed: between other
        // keys they make a jump, because the later one is used from that time on.
        if (!line.keys.empty() && key.time < line.keys.back().time)
            return r.fail(k, "keys must come in time order");
        anim.duration = std::max(anim.duration, key.time);
        line.keys.push_back(std::move(key));
    }
    // An empty line must not get in, since sample() reads the first and last key without checking.
    if (!line.keys.empty()) anim.timelines.push_back(std::move(line));
    return true;
}

bool readAnimation(Reader& r, const XmlElement& e, Rig& rig) {
    Animation anim;
    if (!r.text(e, "name", anim.name, true)) return false;
    // A negative value marks the duration as not given; it is then the latest time of any key or
    // event.
    float given = -1;
    if (!r.number(e, "duration", given)) return false;
    for (const XmlElement& c : e.children()) {
        std::string name;
        if (c.name() == "bone") {
            if (!r.text(c, "name", name, true)) return false;
            int bone = rig.findBone(name);
            if (bone < 0) return r.fail(c, fmt::format("animation {}: no bone {}", anim.name, name));
            // readKeys() skips names it is not asked for, so a misspelt element would vanish
            // silently without this check.
            for (const XmlElement& k : c.children())
                if (k.name() != "translate" && k.name() != "rotate" && k.name() != "scale")
                    return r.fail(
                        k, fmt::format("a bone is keyed by translate, rotate or scale, not <{}>", k.name()));
            if (!readKeys(r, c, Timeline::Kind::Translate, bone, "translate", anim) ||
                !readKeys(r, c, Timeline::Kind::Rotate, bone, "rotate", anim) ||
                !readKeys(r, c, Timeline::Kind::Scale, bone, "scale", anim))
                return false;
        } else if (c.name() == "slot") {
            if (!r.text(c, "name", name, true)) return false;
            int slot = rig.findSlot(name);
            if (slot < 0) return r.fail(c, fmt::format("animation {}: no slot {}", anim.name, name));
            for (const XmlElement& k : c.children())
                if (k.name() != "attachment" && k.name() != "color")
                    return r.fail(k,
                                  fmt::format("a slot is keyed by attachment or color, not <{}>", k.name()));
            if (!readKeys(r, c, Timeline::Kind::Attachment, slot, "attachment", anim) ||
                !readKeys(r, c, Timeline::Kind::Color, slot, "color", anim))
                return false;
        } else if (c.name() == "event") {
            AnimationEvent ev;
            if (!r.text(c, "name", name, true) || !r.number(c, "time", ev.time)) return false;
            int index = indexByName(rig.events, name);
            if (index < 0)
                return r.fail(c, fmt::format("animation {}: no event {} declared", anim.name, name));
            // The declaration is copied, and the attributes here override its text and number for
            // this one occurrence. Declaring the event again later in the file does not change
            // animations already read.
            ev.event = rig.events[static_cast<size_t>(index)];
            if (!r.text(c, "text", ev.event.text) || !r.number(c, "number", ev.event.number)) return false;
            anim.duration = std::max(anim.duration, ev.time);
            anim.events.push_back(std::move(ev));
        } else {
            return r.fail(c,
                          fmt::format("an animation holds <bone>, <slot> and <event>, not <{}>", c.name()));
        }
    }
    // Playback reports events in list order, so they must be sorted by time. The stable sort keeps
    // the file's order for events at the same time.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // A given duration wins over the computed one. A longer one holds the last keys until the end;
    // a shorter one cuts off the keys and events after it.
    if (given >= 0) anim.duration = given;
    // Unlike bones and slots, an animation of a known name is replaced whole, with nothing kept
    // from the old one. Its index stays the same.
    int index = indexByName(rig.animations, anim.name);
    if (index >= 0)
        rig.animations[static_cast<size_t>(index)] = std::move(anim);
    else
        rig.animations.push_back(std::move(anim));
    return true;
}

}  // namespace

std::shared_ptr<const Rig> parseRig(
    std::string_view xml, const std::string& path, std::string& error,
    const std::function<std::shared_ptr<const Rig>(std::string_view, std::string&)>& resolve) {
    XmlDocument doc;
    if (!doc.parse(xml, path + ".xml")) {
        error = doc.error();
        return nullptr;
    }
    XmlElement root = doc.root();
    Reader r(error);
    if (root.name() != "rig") {
        r.fail(root, "a rig file has the root <rig>");
        return nullptr;
    }
    auto rig = std::make_shared<Rig>();
    // The base is copied because it is shared and const; changes made here must not reach other
    // users of it. The copy brings the base's path along, so the path is set afterwards.
    if (auto from = root.attribute("from")) {
        auto base = resolve(*from, error);
        if (!base) {
            // A message from loading the base says more than this one, so it is kept if there is
            // one.
            if (error.empty()) error = root.where() + ": no rig " + std::string(*from);
            return nullptr;
        }
        *rig = *base;
    }
    rig->path = path;
    for (const XmlElement& e : root.children()) {
        std::string_view n = e.name();
        bool ok = n == "bone"    ? readBone(r, e, *rig)
                  : n == "slot"  ? readSlot(r, e, *rig)
                  : n == "skin"  ? readSkin(r, e, *rig)
                  : n == "event" ? readEvent(r, e, *rig)
                  : n == "animation"
                      ? readAnimation(r, e, *rig)
                      : r.fail(e, fmt::format("a rig holds bone, slot, skin, event and animation "
                                              "elements, not <{}>",
                                              n));
        if (!ok) return nullptr;
    }
    // Tested after the elements are read, so inherited bones count as well.
    if (rig->bones.empty()) {
        r.fail(root, "a rig needs at least one bone");
        return nullptr;
    }
    // Ensures that a lookup of "default" succeeds on each rig returned from here.
    if (!rig->findSkin("default")) rig->skins.insert(rig->skins.begin(), Skin{"default", {}});
    return rig;
}

// ------------------------------------------------------------------ the library

namespace {

// `texts` holds XML added by hand and `rigs` the parsed results, which can be dropped and built
// again. The transparent comparator allows lookups by string_view without making a string.
struct Library {
    std::mutex lock;
    RigLibrary::Source source;
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::shared_ptr<const Rig>, std::less<>> rigs;
};

Library& library() {
    // Built on first use, which C++ makes thread-safe, so it does not depend on the order in which
    // other globals are initialized.
    static Library lib;
    return lib;
}

// The caller must hold lib.lock. Bases come back through this function and not through
// RigLibrary::load(), because a std::mutex cannot be locked again by the thread that holds it.
std::shared_ptr<const Rig> loadLocked(Library& lib, std::string_view path, std::string& error, int depth) {
    if (auto it = lib.rigs.find(path); it != lib.rigs.end()) return it->second;
    // A rig is cached only once it is complete, so two rigs that extend each other would never
    // find one another in the cache; the depth ends that recursion. The requested rig is depth 0,
    // so up to nine uncached rigs can form a chain.
    if (depth > 8) {
        error = fmt::format("rig {}: extends too deeply (a cycle of from=)", path);
        return nullptr;
    }
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) {
        error = fmt::format("rig {}: not a resource path", path);
        return nullptr;
    }
    std::optional<std::string> text;
    // Added texts take precedence over the source. The source is called with the lock held, so it
    // must not call RigLibrary itself.
    if (auto it = lib.texts.find(path); it != lib.texts.end())
        text = it->second;
    else if (lib.source)
        text = lib.source(path);
    if (!text) {
        error = fmt::format("no rig {}", path);
        return nullptr;
    }
    auto rig = parseRig(*text, std::string(path), error, [&](std::string_view from, std::string& err) {
        return loadLocked(lib, from, err, depth + 1);
    });
    // Failures are not cached, so a later load tries again.
    if (rig) lib.rigs.emplace(std::string(path), rig);
    return rig;
}

}  // namespace

void RigLibrary::setSource(Source source) {
    Library& lib = library();
    std::lock_guard guard(lib.lock);
    lib.source = std::move(source);
    // Parsed rigs may stem from the old source. Added texts stay, and rigs already handed out live
    // on with their holders.
    lib.rigs.clear();
}

void RigLibrary::add(std::string path, std::string xml) {
    Library& lib = library();
    std::lock_guard guard(lib.lock);
    lib.rigs.clear();  // rigs that extend this one must be read again
    lib.texts[std::move(path)] = std::move(xml);
}

void RigLibrary::clear() {
    Library& lib = library();
    std::lock_guard guard(lib.lock);
    lib.texts.clear();
    lib.rigs.clear();
}

std::shared_ptr<const Rig> RigLibrary::load(std::string_view path, std::string* error) {
    Library& lib = library();
    std::lock_guard guard(lib.lock);
    std::string err;
    auto rig = loadLocked(lib, path, err, 0);
    // Written on success too, where it is empty, so a message from an earlier call does not
    // linger.
    if (error) *error = err;
    return rig;
}

}  // namespace engine
