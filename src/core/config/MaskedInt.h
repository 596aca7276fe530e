#pragma once
// A counter kept as value XOR a key, the key beside it, so that memory editors don't find the plain
// number. Every write draws a new key from 0 to 65534, also when the value doesn't change. It is a guard
// against casual memory editing, not a secret: the key sits in the clear next to the value.

#include <cstdint>

#include "engine/base/Random.h"

namespace zefCommon {

class MaskedInt {
public:
    MaskedInt() = default;
    explicit MaskedInt(std::int32_t v) { set(v); }

    std::int32_t get() const { return mValue ^ mKey; }
    void set(std::int32_t v) {
        mKey = drawKey();
        mValue = v ^ mKey;
    }

    std::int32_t stored() const { return mValue; }
    std::int32_t key() const { return mKey; }

    /// 65535 itself is never drawn.
    static std::int32_t drawKey() { return engine::Random::range(0, 65535); }

private:
    std::int32_t mValue = 0;
    std::int32_t mKey = 0;  // a zero key holds the value plainly, as the defaults do
};

}  // namespace zefCommon
