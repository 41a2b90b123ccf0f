#pragma once

#include <platform/snmp/AsnAny.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Records of bytes, one after another in large blocks, so that millions of small ones cost little more than their
/// bytes: no heap block and no text of their own. A record is never moved once added.
class PackedRecords {
public:
    size_t Size() const { return m_places.size(); }
    bool Empty() const { return m_places.empty(); }

    /// Its number, counted from 0.
    size_t Add(std::string_view record);
    std::string_view At(size_t number) const;

    /// Makes record `number` another one; its old bytes stay unused until Clear().
    void Replace(size_t number, std::string_view record);
    void Clear();

private:
    struct Place {
        quint32 block;
        quint32 offset;
    };

    Place Store(std::string_view record);

    std::vector<std::string> m_blocks; ///< Each keeps the capacity that it was given, and is never reallocated.
    std::vector<Place> m_places;
};

/// The steps of an OID as bytes whose order is that of the OIDs: a step below 2^7 takes one byte, below 2^14 two,
/// and so on, each length marked by its leading bits. So comparing the bytes compares the OIDs, and the bytes of an
/// OID's prefix begin its own.
namespace OidBytes {

void Append(std::string& bytes, const AsnObjectIdentifier& oid);
std::string Of(const AsnObjectIdentifier& oid);
/// The steps of the whole of `bytes`, which Append() wrote.
AsnObjectIdentifier Read(std::string_view bytes);

} // namespace OidBytes

/// Unsigned numbers in 7-bit groups, the last one marked by a clear top bit.
namespace VarUInt {

void Append(std::string& bytes, quint64 number);
/// Reads the number at the start of `bytes`, which it leaves after it.
quint64 Read(std::string_view& bytes);

} // namespace VarUInt
