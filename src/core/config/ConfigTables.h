#pragma once
// The ten configuration tables: read once at start-up from their XML resources into Global's
// dictionaries.

#include <string>

namespace zefCommon {

class ConfigTables {
public:
    /// Empties the ten dictionaries and reads the tables in their fixed order. Stops at the first bad
    /// table (the ones before stay filled), logs the table, row and attribute, and returns false.
    static bool readAll();
    /// The reason of the last failure.
    static const std::string& lastError() { return sLastError; }

private:
    static inline std::string sLastError;
};

}  // namespace zefCommon
