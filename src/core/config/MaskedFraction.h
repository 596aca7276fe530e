#pragma once
// A fractional value kept as whole hundredths XOR a key (see MaskedInt). The hundredths are cut towards
// zero in 32-bit floats: 0.53 x 100 is 52.999996 and reads back as 0.52.

#include <cstdint>

#include "core/config/MaskedInt.h"
#include "core/config/Numbers.h"

namespace zefCommon {

class MaskedFraction {
public:
    MaskedFraction() = default;
    explicit MaskedFraction(float v) { set(v); }

    float get() const { return static_cast<float>(mValue ^ mKey) / 100.0f; }
    void set(float v) {
        mKey = MaskedInt::drawKey();
        const float hundredths = v * 100.0f;
        mValue = mKey ^ truncateToInt(hundredths);
    }

    std::int32_t stored() const { return mValue; }
    std::int32_t key() const { return mKey; }

private:
    std::int32_t mValue = 0;
    std::int32_t mKey = 0;
};

}  // namespace zefCommon
