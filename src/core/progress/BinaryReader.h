#pragma once
// Reads the values that BinaryWriter writes. Reading past the end yields zeros and marks the reader as
// failed, so a parser can read a whole block and check once.

#include <cstdint>
#include <string_view>

namespace zefCommon {

class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : mBytes(bytes) {}

    std::int32_t readInt() { return static_cast<std::int32_t>(readLittle(4)); }
    float readFloat();
    double readDouble();
    bool readBool() { return readLittle(1) != 0; }
    std::uint8_t readByte() { return static_cast<std::uint8_t>(readLittle(1)); }

    bool failed() const { return mFailed; }
    std::size_t position() const { return mPos; }
    std::size_t length() const { return mBytes.size(); }
    std::size_t remaining() const { return mBytes.size() - mPos; }
    /// Whether `count` records of `size` bytes can still follow; false for a negative count.
    bool canHold(std::int64_t count, std::size_t size) const {
        return count >= 0 && static_cast<std::uint64_t>(count) * size <= remaining();
    }

private:
    std::uint64_t readLittle(int count);

    std::string_view mBytes;
    std::size_t mPos = 0;
    bool mFailed = false;
};

}  // namespace zefCommon
