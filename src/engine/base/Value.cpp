/*
 * Parses scalars from text and prints them back, for Value and for direct callers. The four parse
 * functions share one template that accepts a text only when the number fills it; describe() picks
 * a printer by the type held and sends floats and doubles through the two format functions.
 */
#include "engine/base/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

std::string_view trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\n' || t.front() == '\r'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r'))
        t.remove_suffix(1);
    return t;
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    text = trim(text);
    // std::from_chars takes neither leading blanks nor a plus sign, so both are removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Stopping early counts as failure: "12px" ends at the "p" and gives nullopt, as does a number
    // too large for T.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

}  // namespace

std::optional<float> parseFloat(std::string_view text) { return parseWhole<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseWhole<double>(text); }
std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }
std::optional<long long> parseInt64(std::string_view text) { return parseWhole<long long>(text); }

std::string formatFloat(float value) {
    // Handled before printf, whose spelling of NaN and infinity differs between platforms.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    // Seven digits hide the noise of widening: 0.1f prints as 0.1, not 0.100000001.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

std::string formatDouble(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

std::string Value::describe() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return formatFloat(f); }
        std::string operator()(double d) const { return formatDouble(d); }
        std::string operator()(const std::string& s) const { return s; }
        // A Ref whose target has been destroyed prints like one that was never set.
        std::string operator()(const Ref<Object>& r) const { return r ? "<object>" : "<none>"; }
        std::string operator()(const std::any&) const { return "<value>"; }
    };
    return std::visit(Visitor{}, mData);
}

}  // namespace engine
