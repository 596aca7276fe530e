#pragma once
// How a field's value is read from a prefab, printed, copied into a clone and set by the driver.
// Specialise FieldCodec<M> for a new field type; the ones below cover scalars, texts, vectors,
// colours and lists. References (Ref<T>) are covered in Object.h.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

class Object;
class Component;
class XmlElement;

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

/// What prefab loading offers a field while it reads one prefab.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// The object at `path` below the prefab's root ("" is the root itself), or nullptr.
    virtual Object* findByPath(std::string_view path) = 0;
    /// Runs once the whole prefab is built (references may point forward); false fails the load.
    virtual void later(std::function<bool(std::string& error)> fixup) = 0;
};

/// Maps objects and components of a cloned tree to their copies; anything outside maps to itself.
class Remap {
public:
    virtual ~Remap() = default;
    virtual Object* map(Object* original) const = 0;
    virtual Component* map(Component* original) const = 0;
};

std::vector<std::string_view> splitList(std::string_view text, char separator);

template <class M, class = void>
struct FieldCodec;

/// Scalars and texts share this shape: parse, print, plain copy.
template <class M>
struct PlainCodec {
    static void copy(const M& from, M& to, const Remap&) { to = from; }
    static bool assign(M& field, const Value& v) {
        if (auto c = v.to<M>()) {
            field = *c;
            return true;
        }
        return false;
    }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {
    static bool fromText(bool& f, std::string_view t, LoadContext&, std::string& err);
    static std::string toText(bool f) { return f ? "true" : "false"; }
};
template <>
struct FieldCodec<int> : PlainCodec<int> {
    static bool fromText(int& f, std::string_view t, LoadContext&, std::string& err);
    static std::string toText(int f) { return std::to_string(f); }
};
template <>
struct FieldCodec<long long> : PlainCodec<long long> {
    static bool fromText(long long& f, std::string_view t, LoadContext&, std::string& err);
    static std::string toText(long long f) { return std::to_string(f); }
};
template <>
struct FieldCodec<float> : PlainCodec<float> {
    static bool fromText(float& f, std::string_view t, LoadContext&, std::string& err);
    static std::string toText(float f) { return formatFloat(f); }
};
template <>
struct FieldCodec<double> : PlainCodec<double> {
    static bool fromText(double& f, std::string_view t, LoadContext&, std::string& err);
    static std::string toText(double f) { return formatDouble(f); }
};
template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
    static bool fromText(std::string& f, std::string_view t, LoadContext&, std::string&) {
        f = std::string(t);
        return true;
    }
    static std::string toText(const std::string& f) { return f; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool fromText(E& f, std::string_view t, LoadContext& c, std::string& err) {
        int v = 0;
        if (!FieldCodec<int>::fromText(v, t, c, err)) return false;
        f = static_cast<E>(v);
        return true;
    }
    static std::string toText(E f) { return std::to_string(static_cast<int>(f)); }
    static void copy(const E& from, E& to, const Remap&) { to = from; }
    static bool assign(E& f, const Value& v) {
        if (auto c = v.to<int>()) {
            f = static_cast<E>(*c);
            return true;
        }
        return false;
    }
};

/// "x y" (a missing z is 0).
template <>
struct FieldCodec<Vec2> : PlainCodec<Vec2> {
    static bool fromText(Vec2& f, std::string_view t, LoadContext&, std::string& err);
    static std::string toText(Vec2 f);
    static bool assign(Vec2&, const Value&) { return false; }
};
template <>
struct FieldCodec<Vec3> : PlainCodec<Vec3> {
    static bool fromText(Vec3& f, std::string_view t, LoadContext&, std::string& err);
    static std::string toText(Vec3 f);
    static bool assign(Vec3&, const Value&) { return false; }
};
/// "#rrggbb", "#rrggbbaa" or "r g b [a]" in 0..1.
template <>
struct FieldCodec<Color> : PlainCodec<Color> {
    static bool fromText(Color& f, std::string_view t, LoadContext&, std::string& err);
    static std::string toText(Color f);
    static bool assign(Color&, const Value&) { return false; }
};

/// Lists of scalars, texts or references are written "a;b;c" in an attribute.
template <class M>
struct FieldCodec<std::vector<M>> {
    static bool fromText(std::vector<M>& f, std::string_view t, LoadContext& c, std::string& err) {
        f.clear();
        if (t.empty()) return true;
        const auto parts = splitList(t, ';');
        f.reserve(parts.size());  // references resolve later through pointers into the list
        for (std::string_view part : parts) {
            f.emplace_back();
            if (!FieldCodec<M>::fromText(f.back(), part, c, err)) return false;
        }
        return true;
    }
    static std::string toText(const std::vector<M>& f) {
        std::string out;
        for (size_t i = 0; i < f.size(); ++i) {
            if (i) out += ';';
            out += FieldCodec<M>::toText(f[i]);
        }
        return out;
    }
    static void copy(const std::vector<M>& from, std::vector<M>& to, const Remap& r) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) FieldCodec<M>::copy(from[i], to[i], r);
    }
    static bool assign(std::vector<M>&, const Value&) { return false; }
};

}  // namespace engine
