#pragma once

#include <platform/snmp/SnmpPacket.h>
#include <zusnmp/Export.h>

#include <functional>

class CArchive;

/// One received trap.
class ZUSNMP_EXPORT CTrapEntry {
public:
    CTrapEntry() = default;
    CTrapEntry(quint8 version, SnmpVarBindList bindings) : m_nVersion(version), m_varBinds(std::move(bindings)) {}

    /// Any PDU but an SNMPv1 trap is taken as an SNMPv2 trap.
    static CTrapEntry FromPacket(const SNMP_PACKET& packet);

    /// Stores or loads, as the archive's direction says. An entry that fails to load has no bindings.
    bool Serialize(CArchive& archive);

    using ValueTexts = std::function<QString(const SnmpVarBind& binding)>;

    /// A line "OID=value" for each binding, each ended by CR LF, with the value's text as `valueText` gives it.
    QString GetVarStrings(const ValueTexts& valueText) const;

    /// The trap OID, with the enterprise's name in parentheses when it is known.
    QString FormatOid() const;

    bool operator==(const CTrapEntry&) const = default;

    quint8 m_nVersion = 1; ///< 1 or 2.
    QString m_strEnterprise;
    QString m_strEnterpriseName;
    QString m_strTrapOid; ///< The key of the trap's definition.
    QString m_strName;
    QString m_strDescription;
    QString m_strPrecompiledKey; ///< The key among the pre-loaded MIBs, if it is another. Not stored.
    quint32 m_nGeneric = 0;
    quint32 m_nSpecific = 0;
    SnmpVarBindList m_varBinds;
};

/// The organisation that "enterprise-numbers.dat" in the default SNMP folder names for a number; empty if none.
ZUSNMP_EXPORT QString GetEnterpriseFromFile(quint32 number);

/// The same for the number that follows "1.3.6.1.4.1." in an OID.
ZUSNMP_EXPORT QString GetEnterpriseFromFile(const QString& oid);
