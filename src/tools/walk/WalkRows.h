#pragma once

#include "tools/walk/PackedRecords.h"

#include <platform/snmp/AsnAny.h>

#include <QString>

#include <optional>

/// One walked object, as the list shows it.
struct WalkRow {
    QString oid;
    AsnType type;
    QString value;
};

/// The rows of a walk. A walk may have millions of them, so each is kept as the bytes of its OID and its value, and
/// its texts are made when it is shown.
class WalkRows {
public:
    size_t Size() const { return m_records.Size(); }
    bool Empty() const { return m_records.Empty(); }

    void Append(const SnmpVarBind& binding);
    void Append(const WalkRows& rows);

    SnmpVarBind Binding(size_t row) const;
    AsnType Type(size_t row) const;
    WalkRow Texts(size_t row) const;

    /// The first row with that OID.
    std::optional<size_t> Find(const AsnObjectIdentifier& oid) const;

    void SetValue(size_t row, const AsnAny& value);
    void Clear() { m_records.Clear(); }

private:
    PackedRecords m_records;
};
