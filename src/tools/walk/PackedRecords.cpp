#include "tools/walk/PackedRecords.h"

#include <array>
#include <bit>

namespace {

/// Blocks grow from the first size to the largest, which is large enough that the space left at the end of a block is
/// small beside the rest. A record larger than that, which no datagram holds, has a block of its own.
constexpr size_t FirstBlockSize = size_t(1) << 12;
constexpr size_t LargestBlockSize = size_t(1) << 20;

/// The marks of the leading byte of a step, by its length in bytes: 0xxxxxxx, 10xxxxxx, 110xxxxx, 1110xxxx; a step of
/// five bytes is 11110000 followed by its 32 bits.
constexpr std::array<quint8, 5> LengthMarks{0x00, 0x80, 0xC0, 0xE0, 0xF0};

int StepLength(quint32 step)
{
    const int bits = std::bit_width(step);
    return bits <= 7 ? 1 : bits <= 14 ? 2 : bits <= 21 ? 3 : bits <= 28 ? 4 : 5;
}

int StepLengthOfMark(quint8 lead)
{
    return std::countl_one(lead) + 1;
}

} // namespace

size_t PackedRecords::Add(std::string_view record)
{
    m_places.push_back(Store(record));
    return m_places.size() - 1;
}

std::string_view PackedRecords::At(size_t number) const
{
    const auto [block, offset] = m_places[number];
    std::string_view bytes = std::string_view(m_blocks[block]).substr(offset);
    const size_t length = VarUInt::Read(bytes);
    return bytes.substr(0, length);
}

void PackedRecords::Replace(size_t number, std::string_view record)
{
    m_places[number] = Store(record);
}

void PackedRecords::Clear()
{
    m_blocks = {};
    m_places = {};
}

PackedRecords::Place PackedRecords::Store(std::string_view record)
{
    std::string lengthBytes;
    VarUInt::Append(lengthBytes, record.size());
    const size_t needed = lengthBytes.size() + record.size();
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < needed) {
        const size_t size =
            m_blocks.empty() ? FirstBlockSize : std::min(2 * m_blocks.back().capacity(), LargestBlockSize);
        m_blocks.emplace_back().reserve(std::max(size, needed));
    }

    std::string& block = m_blocks.back();
    const Place place{quint32(m_blocks.size() - 1), quint32(block.size())};
    block.append(lengthBytes).append(record);
    return place;
}

void OidBytes::Append(std::string& bytes, const AsnObjectIdentifier& oid)
{
    for (const quint32 step : oid) {
        const int length = StepLength(step);
        const quint64 marked = (quint64(LengthMarks[size_t(length - 1)]) << (8 * (length - 1))) | step;
        for (int byte = length - 1; byte >= 0; --byte)
            bytes += char(marked >> (8 * byte));
    }
}

std::string OidBytes::Of(const AsnObjectIdentifier& oid)
{
    std::string bytes;
    Append(bytes, oid);
    return bytes;
}

AsnObjectIdentifier OidBytes::Read(std::string_view bytes)
{
    AsnObjectIdentifier oid;
    while (!bytes.empty()) {
        const int length = std::min(StepLengthOfMark(quint8(bytes.front())), int(bytes.size()));
        quint64 marked = 0;
        for (int byte = 0; byte < length; ++byte)
            marked = (marked << 8) | quint8(bytes[size_t(byte)]);
        const int valueBits = length == 5 ? 32 : 7 * length;
        oid.push_back(quint32(marked & ((quint64(1) << valueBits) - 1)));
        bytes.remove_prefix(size_t(length));
    }
    return oid;
}

void VarUInt::Append(std::string& bytes, quint64 number)
{
    for (; number >= 0x80; number >>= 7)
        bytes += char(0x80 | (number & 0x7F));
    bytes += char(number);
}

quint64 VarUInt::Read(std::string_view& bytes)
{
    quint64 number = 0;
    for (int shift = 0; !bytes.empty(); shift += 7) {
        const auto byte = quint8(bytes.front());
        bytes.remove_prefix(1);
        number |= quint64(byte & 0x7F) << shift;
        if (byte < 0x80)
            break;
    }
    return number;
}
