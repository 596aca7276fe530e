#pragma once
// Reads the attributes of one record element of a configuration table by their syntax. The first
// attribute that is missing or malformed is remembered with the table, row and attribute; later reads
// give zeros, so a row is read whole and checked once.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/Xml.h"

namespace zefCommon {

class TableRow {
public:
    TableRow(const engine::XmlElement& element, std::string_view table, int row);

    std::int32_t integer(std::string_view name);
    std::int16_t shortInt(std::string_view name);
    /// A decimal read as a 64-bit float and narrowed.
    float decimal(std::string_view name);
    /// A decimal read directly as a 32-bit float.
    float single(std::string_view name);
    std::string text(std::string_view name);
    std::vector<std::int32_t> intList(std::string_view name);
    /// The first four numbers of a list of at least four.
    std::array<float, 4> decimal4(std::string_view name);
    std::pair<float, float> floatPair(std::string_view name);
    std::pair<std::int32_t, std::int32_t> intPair(std::string_view name);
    /// The last character of the text, a digit.
    std::int32_t lastDigit(std::string_view name);
    /// A text whose first two pieces split at ",": (whole text, "") when there is no ",".
    std::pair<std::string, std::string> textPair(std::string_view name);

    /// Marks the row bad with a message of a nested element, unless it already is.
    void failWith(const std::string& message) {
        if (mError.empty()) mError = message;
    }

    bool ok() const { return mError.empty(); }
    const std::string& table() const { return mTable; }
    const std::string& error() const { return mError; }

private:
    std::optional<std::string_view> raw(std::string_view name);
    void fail(std::string_view name, std::string_view what);
    static std::vector<std::string_view> split(std::string_view text);

    engine::XmlElement mElement;
    std::string mTable;
    int mRow;
    std::string mError;
};

}  // namespace zefCommon
