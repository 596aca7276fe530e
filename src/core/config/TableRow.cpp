/*
 * Turns attribute texts into typed values. Each reader fetches its text through raw(), cuts lists
 * with split() and reports bad syntax through fail(), so mError is the one state they share. Once
 * it is set, raw() hands out nothing and the readers return their zero or empty defaults. Values
 * read from a row therefore count only if ok() still holds after the last read.
 */
#include "core/config/TableRow.h"

#include <limits>

#include "engine/base/Value.h"

namespace zefCommon {

TableRow::TableRow(const engine::XmlElement& element, std::string_view table, int row)
    : mElement(element), mTable(table), mRow(row) {}

// Keeps the first error only, since it names the attribute where the row went bad. A nested
// element's message set through failWith() counts as that first error too.
void TableRow::fail(std::string_view name, std::string_view what) {
    if (!mError.empty()) return;
    mError = "table " + mTable + ", row " + std::to_string(mRow) + " (" + mElement.where() +
             "), attribute \"" + std::string(name) + "\": " + std::string(what);
}

// Looks nothing up once the row has failed, so a missing attribute after the first bad one is not
// reported.
std::optional<std::string_view> TableRow::raw(std::string_view name) {
    if (!ok()) return std::nullopt;
    auto value = mElement.attribute(name);
    if (!value) fail(name, "missing");
    return value;
}

// Cuts at every comma and keeps empty pieces: "4,,7" gives "4", "" and "7", and an empty text
// gives one empty piece. The pieces are views into the given text and must not outlive it.
std::vector<std::string_view> TableRow::split(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        pieces.push_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return pieces;
        start = comma + 1;
    }
}

std::int32_t TableRow::integer(std::string_view name) {
    auto value = raw(name);
    if (!value) return 0;
    auto v = engine::parseInt(*value);
    if (!v) fail(name, "\"" + std::string(*value) + "\" is not a whole number");
    return v.value_or(0);
}

std::int16_t TableRow::shortInt(std::string_view name) {
    // A failed read gives 0 here, which passes the range check and leaves the first error in
    // place.
    const std::int32_t v = integer(name);
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max()) {
        fail(name, "out of the 16-bit range");
        return 0;
    }
    return static_cast<std::int16_t>(v);
}

// Rounds twice, to 64 bits and then to 32, so the last bit can differ from what single() gives for
// the same text.
float TableRow::decimal(std::string_view name) {
    auto value = raw(name);
    if (!value) return 0;
    auto v = engine::parseDouble(*value);
    if (!v) fail(name, "\"" + std::string(*value) + "\" is not a number");
    return static_cast<float>(v.value_or(0));
}

float TableRow::single(std::string_view name) {
    auto value = raw(name);
    if (!value) return 0;
    auto v = engine::parseFloat(*value);
    if (!v) fail(name, "\"" + std::string(*value) + "\" is not a number");
    return v.value_or(0);
}

std::string TableRow::text(std::string_view name) {
    auto value = raw(name);
    return value ? std::string(*value) : std::string();
}

std::vector<std::int32_t> TableRow::intList(std::string_view name) {
    auto value = raw(name);
    if (!value) return {};
    std::vector<std::int32_t> list;
    for (std::string_view piece : split(*value)) {
        auto v = engine::parseInt(piece);
        if (!v) {
            fail(name, "\"" + std::string(piece) + "\" in the list is not a whole number");
            // One bad piece empties the whole list, so a caller never gets a shortened list whose
            // positions have shifted against a parallel one.
            return {};
        }
        list.push_back(*v);
    }
    return list;
}

std::array<float, 4> TableRow::decimal4(std::string_view name) {
    std::array<float, 4> out{};
    auto value = raw(name);
    if (!value) return out;
    const auto pieces = split(*value);
    // Pieces after the fourth are ignored without being parsed; fewer than four fail the row.
    if (pieces.size() < out.size()) {
        fail(name, "needs four numbers");
        return out;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto v = engine::parseFloat(pieces[i]);
        if (!v) {
            fail(name, "\"" + std::string(pieces[i]) + "\" in the list is not a number");
            // Returns fresh zeros rather than out, which may already hold the numbers before the
            // bad piece.
            return {};
        }
        out[i] = *v;
    }
    return out;
}

namespace {
/// The first two pieces of a list, each parsed by `parse`; nullopt unless both are there and parse.
template <class T, class Parse>
std::optional<std::pair<T, T>> firstTwo(const std::vector<std::string_view>& pieces, Parse parse) {
    // Only the first two pieces are looked at, so "3,5,x" gives 3 and 5.
    if (pieces.size() < 2) return std::nullopt;
    auto first = parse(pieces[0]);
    auto second = parse(pieces[1]);
    if (!first || !second) return std::nullopt;
    return std::pair<T, T>{*first, *second};
}
}  // namespace

std::pair<float, float> TableRow::floatPair(std::string_view name) {
    auto value = raw(name);
    if (!value) return {};
    auto pair = firstTwo<float>(split(*value), engine::parseFloat);
    if (!pair) fail(name, "needs two numbers joined by \",\"");
    return pair.value_or(std::pair<float, float>{});
}

std::pair<std::int32_t, std::int32_t> TableRow::intPair(std::string_view name) {
    auto value = raw(name);
    if (!value) return {};
    auto pair = firstTwo<std::int32_t>(split(*value), engine::parseInt);
    if (!pair) fail(name, "needs two whole numbers joined by \",\"");
    return pair.value_or(std::pair<std::int32_t, std::int32_t>{});
}

// Looks at the last character alone: "12" gives 2, and so does "a2". A trailing space fails the
// row.
std::int32_t TableRow::lastDigit(std::string_view name) {
    auto value = raw(name);
    if (!value) return 0;
    if (value->empty() || value->back() < '0' || value->back() > '9') {
        fail(name, "must end in a digit");
        return 0;
    }
    return value->back() - '0';
}

// A missing comma is no error here, unlike in the number pairs. "a,b,c" gives "a" and "b", and the
// rest is dropped.
std::pair<std::string, std::string> TableRow::textPair(std::string_view name) {
    auto value = raw(name);
    if (!value) return {};
    const auto pieces = split(*value);
    if (pieces.size() >= 2) return {std::string(pieces[0]), std::string(pieces[1])};
    return {std::string(*value), std::string()};
}

}  // namespace zefCommon
