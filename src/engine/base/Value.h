/*
 * Holds one value in a variant and converts it only when a receiver asks. The constructors choose
 * the alternative; to<T>() selects a branch from T at compile time, then tests which alternative
 * is held at run time. A pairing without a conversion gives nullopt rather than a default, so the
 * caller can tell a missing value from a zero. Texts go through the parse functions below, and
 * scalars become text through describe().
 */
#pragma once
// The argument of a message sent by name, a delayed call or a button binding.

#include <any>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/Ref.h"

namespace engine {

class Object;

/// None, a scalar, a text, an object, or any other value carried as-is.
class Value {
public:
    using Storage =
        std::variant<std::monostate, bool, int, float, double, std::string, Ref<Object>, std::any>;

    Value() = default;
    Value(bool v) : mData(v) {}
    Value(int v) : mData(v) {}
    Value(float v) : mData(v) {}
    Value(double v) : mData(v) {}
    // Without this overload a string literal would become a bool, since pointer to bool is a
    // built-in conversion and wins over one to std::string.
    Value(const char* v) : mData(std::string(v)) {}
    Value(std::string v) : mData(std::move(v)) {}
    Value(Ref<Object> v) : mData(std::move(v)) {}
    // Needed for the same reason as the const char* overload: a bare pointer would otherwise be
    // stored as true. It is only declared here because building a Ref from a pointer calls life()
    // on the target, which needs the full Object type.
    Value(Object* v);
    template <class T, class = std::enable_if_t<!std::is_convertible_v<T, Storage>>>
    static Value any(T v) {
        Value out;
        out.mData = std::any(std::move(v));
        return out;
    }

    bool isNone() const { return std::holds_alternative<std::monostate>(mData); }
    const Storage& storage() const { return mData; }

    /// Converts for a receiver expecting T; numbers convert into one another, texts parse without the locale.
    template <class T>
    std::optional<T> to() const;

    std::string describe() const;

private:
    Storage mData;
};

/// Parsing and printing of scalars as the game's texts and tables expect them: no locale, floats with at
/// most 7 significant digits.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
std::optional<int> parseInt(std::string_view text);
std::optional<long long> parseInt64(std::string_view text);
std::string formatFloat(float value);
std::string formatDouble(double value);

template <class T>
std::optional<T> Value::to() const {
    if constexpr (std::is_same_v<T, Value>) {
        return *this;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (auto* b = std::get_if<bool>(&mData)) return *b;
        // Any non-zero int is true, but float and double have no case here and end in nullopt, as
        // does a text other than the four spellings below.
        if (auto* i = std::get_if<int>(&mData)) return *i != 0;
        if (auto* s = std::get_if<std::string>(&mData)) {
            if (*s == "true" || *s == "True") return true;
            if (*s == "false" || *s == "False") return false;
        }
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, long long> || std::is_enum_v<T>) {
        if (auto* i = std::get_if<int>(&mData)) return static_cast<T>(*i);
        // The cast drops the fraction towards zero, so 2.9f becomes 2 and -2.9f becomes -2.
        if (auto* f = std::get_if<float>(&mData)) return static_cast<T>(*f);
        if (auto* d = std::get_if<double>(&mData)) return static_cast<T>(*d);
        if (auto* b = std::get_if<bool>(&mData)) return static_cast<T>(*b ? 1 : 0);
        if (auto* s = std::get_if<std::string>(&mData)) {
            // The text must be a whole number: "7" converts, while "7.5" gives nullopt although
            // the float 7.5 would convert.
            if (auto v = parseInt64(*s)) return static_cast<T>(*v);
        }
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (auto* f = std::get_if<float>(&mData)) return static_cast<T>(*f);
        if (auto* d = std::get_if<double>(&mData)) return static_cast<T>(*d);
        if (auto* i = std::get_if<int>(&mData)) return static_cast<T>(*i);
        if (auto* s = std::get_if<std::string>(&mData)) {
            if (auto v = parseDouble(*s)) return static_cast<T>(*v);
        }
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto* s = std::get_if<std::string>(&mData)) return *s;
        // None is not an empty text here, although describe() prints it as one.
        if (isNone()) return std::nullopt;
        if (std::holds_alternative<std::any>(mData) || std::holds_alternative<Ref<Object>>(mData))
            return std::nullopt;
        return describe();
    } else if constexpr (std::is_same_v<T, Ref<Object>>) {
        // The optional is filled even when the object is gone, so the receiver still has to test
        // the Ref itself.
        if (auto* r = std::get_if<Ref<Object>>(&mData)) return *r;
        return std::nullopt;
    } else {
        if (auto* a = std::get_if<std::any>(&mData)) {
            // any_cast matches the exact stored type and converts nothing: a stored short is not
            // found when T is long.
            if (auto* v = std::any_cast<T>(a)) return *v;
        }
        return std::nullopt;
    }
}

}  // namespace engine
