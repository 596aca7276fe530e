/*
 * Converts enumerations to and from text through a table of names, where a name's position is the
 * enumerator's value. The names must therefore follow the enumerators' order, counting from 0.
 */
#pragma once
// Prefab text for enumerations written by name ("sliced", "middleCenter"); numbers are accepted too.
//
//   template <> struct EnumNames<ImageType> { static constexpr std::array kNames{"simple", "sliced"}; };
//   template <> struct FieldCodec<ImageType> : NamedEnumCodec<ImageType> {};

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/FieldCodec.h"

namespace engine {

// Declared without a body, so using the codec on an enumeration with no names fails to compile.
template <class E>
struct EnumNames;

template <class E>
struct NamedEnumCodec {
    // Names must match exactly, including case, and are tried before numbers. On failure `f` keeps
    // its value.
    static bool parse(E& f, std::string_view t, std::string& err) {
        const auto& names = EnumNames<E>::kNames;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (std::string_view(names[i]) == t) {
                f = static_cast<E>(i);
                return true;
            }
        // With three names "2" gives the third, and "3" is refused.
        if (auto v = parseInt(t); v && *v >= 0 && static_cast<std::size_t>(*v) < names.size()) {
            f = static_cast<E>(*v);
            return true;
        }
        err = "expected one of";
        for (std::string_view n : names) err += " " + std::string(n);
        return false;
    }
    static bool fromText(E& f, std::string_view t, LoadContext&, std::string& err) {
        return parse(f, t, err);
    }
    static std::string toText(E f) {
        const auto& names = EnumNames<E>::kNames;
        auto i = static_cast<std::size_t>(f);
        return i < names.size() ? std::string(names[i]) : std::to_string(i);
    }
    static void copy(const E& from, E& to, const Remap&) { to = from; }
    static bool assign(E& f, const Value& v) {
        // Text that parse refuses falls through to the integer conversion, and its error message
        // is dropped.
        if (auto s = v.to<std::string>()) {
            std::string err;
            if (parse(f, *s, err)) return true;
        }
        if (auto i = v.to<int>()) {
            f = static_cast<E>(*i);
            return true;
        }
        return false;
    }
};

}  // namespace engine
