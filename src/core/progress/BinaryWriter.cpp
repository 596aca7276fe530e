/*
 * Appends numbers lowest byte first whatever the host's byte order, so 300 as four bytes becomes
 * 2C 01 00 00; floats keep their exact bits.
 */
#include "core/progress/BinaryWriter.h"

#include <bit>

namespace zefCommon {

void BinaryWriter::writeLittle(std::uint64_t v, int count) {
    for (int i = 0; i < count; ++i) mBytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void BinaryWriter::writeFloat(float v) { writeLittle(std::bit_cast<std::uint32_t>(v), 4); }

void BinaryWriter::writeDouble(double v) { writeLittle(std::bit_cast<std::uint64_t>(v), 8); }

}  // namespace zefCommon
