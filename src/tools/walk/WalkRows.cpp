/*
 * Packs a walked object into a string of bytes and unpacks it on demand. Encode writes a record,
 * while Split and DecodeValue take it apart, so the three must agree on the layout. WalkRows keeps
 * the records in m_records and goes through these helpers, so a whole binding or its texts are
 * made anew at each request.
 */
#include "tools/walk/WalkRows.h"

#include "mibcompiler/preload/ReceivedValues.h"

#include <platform/snmp/Snmp.h>

namespace {

// A row is its value's type and the kind of its content, the length and the bytes of its OID, and then its value:
// a number in 7-bit groups, the bytes of a string, the bytes of an OID, or nothing.

enum class Content : char { None, Number, Bytes, Oid };

constexpr size_t TypeAt = 0;
constexpr size_t ContentAt = 1;
// The last fixed position: the length takes a varying number of bytes, so Split works out where
// the OID and the value begin.
constexpr size_t OidLengthAt = 2;

// Numbers are sorted out first, and whatever is neither an OID nor without content is kept as
// bytes.
Content ContentOf(const AsnAny& value)
{
    if (value.IsNumber())
        return Content::Number;
    if (value.Type() == AsnType::ObjectIdentifier)
        return Content::Oid;
    if (value.Type() == AsnType::Null || value.IsException())
        return Content::None;
    return Content::Bytes;
}

std::string Encode(const SnmpVarBind& binding)
{
    const Content content = ContentOf(binding.value);
    std::string record{char(binding.value.Type()), char(content)};
    const std::string oid = OidBytes::Of(binding.name);
    VarUInt::Append(record, oid.size());
    record += oid;
    switch (content) {
    case Content::Number:
        // Small numbers stay short: 100 fits in one 7-bit group, while 300 = 2 * 128 + 44 needs
        // two.
        VarUInt::Append(record, binding.value.ToUInt64());
        break;
    case Content::Bytes: {
        const QByteArray bytes = binding.value.Bytes();
        record.append(bytes.constData(), size_t(bytes.size()));
        break;
    }
    case Content::Oid:
        OidBytes::Append(record, binding.value.Oid());
        break;
    case Content::None:
        break;
    }
    return record;
}

/// The bytes of the OID of a row, and after them the bytes of its value.
std::pair<std::string_view, std::string_view> Split(std::string_view record)
{
    // VarUInt::Read moves this view past the length it reads. With a length of 9, the next 9 bytes
    // are the OID and the remainder is the value. Both results point into the record and last no
    // longer than its bytes.
    std::string_view rest = record.substr(OidLengthAt);
    const size_t length = VarUInt::Read(rest);
    return {rest.substr(0, length), rest.substr(length)};
}

AsnAny DecodeValue(std::string_view record)
{
    // Through quint8, as a type above 127 would turn negative where char is signed.
    const auto type = AsnType(quint8(record[TypeAt]));
    std::string_view bytes = Split(record).second;
    switch (Content(record[ContentAt])) {
    case Content::Number:
        return AsnAny::Unsigned(type, VarUInt::Read(bytes));
    case Content::Bytes:
        return AsnAny::Octets(type, QByteArray(bytes.data(), qsizetype(bytes.size())));
    case Content::Oid:
        return AsnAny::ObjectIdentifier(OidBytes::Read(bytes));
    case Content::None:
        break;
    }
    // The type is kept even without content, so Null and the exceptions stay distinct.
    return AsnAny::Empty(type);
}

} // namespace

void WalkRows::Append(const SnmpVarBind& binding)
{
    m_records.Add(Encode(binding));
}

void WalkRows::Append(const WalkRows& rows)
{
    // Records are copied as they are, with no decoding.
    for (size_t row = 0; row < rows.Size(); ++row)
        m_records.Add(rows.m_records.At(row));
}

SnmpVarBind WalkRows::Binding(size_t row) const
{
    const std::string_view record = m_records.At(row);
    return {OidBytes::Read(Split(record).first), DecodeValue(record)};
}

AsnType WalkRows::Type(size_t row) const
{
    // Reads one byte and leaves the rest of the record packed.
    return AsnType(quint8(m_records.At(row)[TypeAt]));
}

WalkRow WalkRows::Texts(size_t row) const
{
    const SnmpVarBind binding = Binding(row);
    return {CSnmp::OidToString(binding.name), binding.value.Type(), ReceivedValueText(binding)};
}

std::optional<size_t> WalkRows::Find(const AsnObjectIdentifier& oid) const
{
    // The OID is encoded once and compared as bytes, so no row is decoded; the search still passes
    // over the rows one by one from the start.
    const std::string wanted = OidBytes::Of(oid);
    for (size_t row = 0; row < Size(); ++row) {
        if (Split(m_records.At(row)).first == wanted)
            return row;
    }
    return std::nullopt;
}

void WalkRows::SetValue(size_t row, const AsnAny& value)
{
    // The record is built anew with its old OID, since another value may differ in type and
    // length. Encode finishes before Replace is called, so the view into the old record is no
    // longer needed by then.
    m_records.Replace(row, Encode({OidBytes::Read(Split(m_records.At(row)).first), value}));
}
