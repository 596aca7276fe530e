#pragma once
// Whole-number cuts used by the masked fractions, prices and stats: towards zero, like a cast, but
// defined for every input (NaN gives 0, out-of-range values stop at the ends of the 32-bit range).

#include <cmath>
#include <cstdint>
#include <limits>

namespace zefCommon {

inline std::int32_t truncateToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

inline std::int32_t truncateToInt(float v) { return truncateToInt(static_cast<double>(v)); }

}  // namespace zefCommon
