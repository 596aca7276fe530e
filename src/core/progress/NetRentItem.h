#pragma once
// A gun or armour piece rented for the multiplayer mode. Rentals never end; the start is kept only.

#include <cstdint>

namespace zefCommon {

class BinaryReader;
class BinaryWriter;

class NetRentItem {
public:
    std::int32_t m_id = 0;
    std::int32_t m_ItemId = 0;  // weapon or armour id
    std::uint8_t m_Type = 0;    // 0 gun, 1 armour
    double m_startTime = 0;     // seconds since 1970-01-01 UTC

    void writeData(BinaryWriter& writer) const;
    void readData(BinaryReader& reader);
};

}  // namespace zefCommon
