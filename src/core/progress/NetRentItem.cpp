/*
 * Saves and loads one rental as 17 bytes, two 4-byte ints, one byte and an 8-byte double, in an
 * order both methods must share.
 */
#include "core/progress/NetRentItem.h"

#include "core/progress/BinaryReader.h"
#include "core/progress/BinaryWriter.h"

namespace zefCommon {

void NetRentItem::writeData(BinaryWriter& writer) const {
    writer.writeInt(m_id);
    writer.writeInt(m_ItemId);
    writer.writeByte(m_Type);
    writer.writeDouble(m_startTime);
}

void NetRentItem::readData(BinaryReader& reader) {
    m_id = reader.readInt();
    m_ItemId = reader.readInt();
    m_Type = reader.readByte();
    m_startTime = reader.readDouble();
}

}  // namespace zefCommon
