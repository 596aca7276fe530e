/*
 * Builds each value from little-endian bytes, with readLittle() as the single place that checks
 * bounds and advances.
 */
#include "core/progress/BinaryReader.h"

#include <bit>

namespace zefCommon {

std::uint64_t BinaryReader::readLittle(int count) {
    const auto n = static_cast<std::size_t>(count);
    if (mFailed || remaining() < n) {
        mFailed = true;
        // Jumping to the end leaves nothing remaining, so canHold() also refuses further records
        // of nonzero size.
        mPos = mBytes.size();
        return 0;
    }
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i)
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(mBytes[mPos + i])) << (8 * i);
    mPos += n;
    return v;
}

float BinaryReader::readFloat() { return std::bit_cast<float>(static_cast<std::uint32_t>(readLittle(4))); }

double BinaryReader::readDouble() { return std::bit_cast<double>(readLittle(8)); }

}  // namespace zefCommon
