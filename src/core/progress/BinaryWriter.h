#pragma once
// Little-endian writer of the save files' values: 4-byte ints and floats, 8-byte doubles, 1-byte bools
// and bytes.

#include <cstdint>
#include <string>

namespace zefCommon {

class BinaryWriter {
public:
    void writeInt(std::int32_t v) { writeLittle(static_cast<std::uint32_t>(v), 4); }
    void writeFloat(float v);
    void writeDouble(double v);
    void writeBool(bool v) { mBytes.push_back(v ? '\1' : '\0'); }
    void writeByte(std::uint8_t v) { mBytes.push_back(static_cast<char>(v)); }

    const std::string& bytes() const { return mBytes; }

private:
    void writeLittle(std::uint64_t v, int count);
    std::string mBytes;
};

}  // namespace zefCommon
