/*
 * Streams an array as its count, then the label, value and m_oid of each entry.
 */
#include <platform/mibmodel/MibEnum.h>

#include <platform/storage/zuStream.h>

zuStream& operator<<(zuStream& stream, const CMibEnumArray& enums)
{
    stream << static_cast<quint32>(enums.size());
    for (const CMibEnum& entry : enums)
        stream << entry.m_label << entry.m_value << entry.m_oid;
    return stream;
}

zuStream& operator>>(zuStream& stream, CMibEnumArray& enums)
{
    enums.clear();
    // Stops once the stream fails, so a damaged count cannot go on adding entries.
    for (auto count = stream.Read<quint32>(); count > 0 && stream.Good(); --count) {
        CMibEnum& entry = enums.emplace_back();
        stream >> entry.m_label >> entry.m_value >> entry.m_oid;
    }
    return stream;
}
