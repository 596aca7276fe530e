#pragma once
// A rig: the bones, slots, skins, events and animations of a skeleton, as read from assets/rigs/.
// Rigs are shared and never changed once read; a skeleton keeps what it changes (skin, colours,
// pose) for itself.
//
// Units are design pixels and degrees counter-clockwise; a skeleton in the world scales them to units.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown at rest; empty for none
    Color color;
};

/// A picture fixed to a slot's bone. `size` 0 takes the picture's own size.
struct RegionAttachment {
    std::string name;
    std::string path;  // resource path of the picture
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Vec2 size{0, 0};
    Color color;  // alpha 0 hides it
};

/// A named set of attachments, keyed by slot index and attachment name.
struct Skin {
    std::string name;
    std::map<std::pair<int, std::string>, RegionAttachment> attachments;

    const RegionAttachment* find(int slot, std::string_view name) const;
    RegionAttachment* find(int slot, std::string_view name);
};

struct EventData {
    std::string name;
    std::string text;
    float number = 0;
};

/// How the value goes from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier } kind = Kind::Linear;
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;  // control points of a bezier from (0,0) to (1,1)
    float at(float t) const;
};

struct Key {
    float time = 0;
    float values[4] = {0, 0, 0, 0};  // x y, angle, sx sy, or r g b a
    std::string name;                // attachment keys
    Curve curve;
};

struct Timeline {
    enum class Kind { Translate, Rotate, Scale, Attachment, Color } kind = Kind::Translate;
    int index = 0;          // bone or slot
    std::vector<Key> keys;  // by time
};

struct AnimationEvent {
    float time = 0;
    EventData event;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<AnimationEvent> events;  // by time
};

struct Rig {
    std::string path;
    std::vector<BoneData> bones;  // parents first
    std::vector<SlotData> slots;  // in draw order, back to front
    std::vector<Skin> skins;      // "default" first
    std::vector<EventData> events;
    std::vector<Animation> animations;

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
};

/// Reads rigs by resource path ("rigs/person") through a text source, and keeps them.
class RigLibrary {
public:
    /// Gives the XML text of a resource path, or nothing when there is none.
    using Source = std::function<std::optional<std::string>(std::string_view path)>;
    static void setSource(Source source);
    /// Makes a rig known from text, for rigs made in code and for tests.
    static void add(std::string path, std::string xml);
    static void clear();
    /// The rig, or nullptr with `error` as "file:line: what was expected".
    static std::shared_ptr<const Rig> load(std::string_view path, std::string* error = nullptr);
};

/// Parses one rig document; `resolve` reads the rigs it extends. Exposed for the loader's tests.
std::shared_ptr<const Rig> parseRig(
    std::string_view xml, const std::string& path, std::string& error,
    const std::function<std::shared_ptr<const Rig>(std::string_view, std::string&)>& resolve);

}  // namespace engine
