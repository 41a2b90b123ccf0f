/*
 * Turns trap packets into entries, archives those and looks up enterprise names in a file of
 * fixed-size records. Version 1 and version 2 traps have separate builders, because they carry
 * their identity differently; FromPacket picks one and then adds the enterprise name for both.
 * Serialize handles both directions, so the order of its fields is the stored format.
 */
#include <zusnmp/TrapEntry.h>

#include "core/EnterpriseFile.h"
#include "core/Paths.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/archive/Archive.h>
#include <platform/mibmodel/TrapNode.h>
#include <platform/snmp/Snmp.h>
#include <platform/system/Files.h>

#include <QFile>

namespace {

/// The enterprise under which the standard MIBs define the generic traps.
constexpr auto SnmpGroup = "1.3.6.1.2.1.11";

// The SNMPv2 trap format puts sysUpTime in the first binding and snmpTrapOID in the second.
constexpr size_t TrapOidBinding = 1;

CTrapEntry FromV1Trap(const SNMP_PACKET& packet)
{
    CTrapEntry entry(1, packet.bindings);
    entry.m_strEnterprise = CSnmp::OidToString(packet.trap.enterprise);
    entry.m_nGeneric = packet.trap.generic;
    entry.m_nSpecific = packet.trap.specific;
    // An enterprise-specific trap is keyed by its own enterprise and specific number; any other by
    // its generic number under the SNMP group, whatever enterprise the packet names.
    entry.m_strTrapOid = entry.m_nGeneric == SnmpV1Trap::EnterpriseSpecific
                             ? CTrapNode::MakeKey(entry.m_strEnterprise, entry.m_nSpecific)
                             : CTrapNode::MakeKey(SnmpGroup, entry.m_nGeneric);
    return entry;
}

CTrapEntry FromV2Trap(const SNMP_PACKET& packet)
{
    CTrapEntry entry(2, packet.bindings);
    // Without a second binding there is no identity to read, so the entry keeps just its version
    // and bindings.
    if (packet.bindings.size() <= TrapOidBinding)
        return entry;

    const AsnAny& identity = packet.bindings[TrapOidBinding].value;
    AsnObjectIdentifier oid = identity.Oid();
    // A closing 0 is dropped before the split: 1.3.6.1.4.1.9.5.0 becomes trap 5 of enterprise
    // 1.3.6.1.4.1.9.
    if (oid.size() > 1 && oid.back() == 0)
        oid.pop_back();
    entry.m_strTrapOid = CSnmp::OidToString(oid);
    // The name is made from the value as received, with any closing 0 that the trap OID has lost.
    entry.m_strName = CSnmp::AsnAnyToString(identity);
    if (oid.size() > 1) {
        entry.m_nSpecific = oid.back();
        oid.pop_back();
        entry.m_strEnterprise = CSnmp::OidToString(oid);
    }
    return entry;
}

void StoreBinding(CArchive& archive, const SnmpVarBind& binding)
{
    // LoadBinding reads these four values back in the same order, so the two must change together.
    archive << quint8(binding.value.Type()) << CSnmp::AsnAnyToString(binding.value) << quint32(binding.name.size())
            << CSnmp::OidToString(binding.name);
}

SnmpVarBind LoadBinding(CArchive& archive)
{
    const auto type = AsnType(archive.Read<quint8>());
    const std::optional<AsnAny> value = CSnmp::StringToAsnAny(archive.Read<QString>(), type);
    const auto length = archive.Read<quint32>();
    const std::optional<AsnObjectIdentifier> name = CSnmp::StringToOid(archive.Read<QString>());
    // The stored length serves as a check on the parsed name; a mismatch counts as bad data, like
    // a value or name that does not parse.
    if (!value || !name || name->size() != length)
        throw CArchiveException(CArchiveException::Cause::BadData);
    return {*name, *value};
}

} // namespace

CTrapEntry CTrapEntry::FromPacket(const SNMP_PACKET& packet)
{
    // Every type other than TrapV1 is read in the version 2 form.
    CTrapEntry entry = packet.pduType == PduType::TrapV1 ? FromV1Trap(packet) : FromV2Trap(packet);
    entry.m_strEnterpriseName = GetEnterpriseFromFile(entry.m_strEnterprise);
    return entry;
}

bool CTrapEntry::Serialize(CArchive& archive)
{
    try {
        // When storing, this is the number of bindings to write; when loading, the exchange
        // replaces it with the stored number.
        auto count = quint32(m_varBinds.size());
        archive.Exchange(m_nVersion, m_strEnterprise, m_strEnterpriseName, m_strTrapOid, m_strName, m_strDescription,
                         m_nGeneric, m_nSpecific, count);
        if (archive.IsStoring()) {
            for (const SnmpVarBind& binding : m_varBinds)
                StoreBinding(archive, binding);
        } else {
            m_varBinds.clear();
            while (m_varBinds.size() < count)
                m_varBinds.push_back(LoadBinding(archive));
        }
        return true;
    } catch (const CArchiveException&) {
        // A failed load leaves no partial list of bindings, while a failed store leaves the
        // entry's own list as it was.
        if (archive.IsLoading())
            m_varBinds.clear();
        return false;
    }
}

QString CTrapEntry::GetVarStrings(const ValueTexts& valueText) const
{
    QString text;
    for (const SnmpVarBind& binding : m_varBinds)
        text += CSnmp::OidToString(binding.name) + '=' + valueText(binding) + "\r\n";
    return text;
}

QString CTrapEntry::FormatOid() const
{
    return m_strEnterpriseName.isEmpty() ? m_strTrapOid : m_strTrapOid + '(' + m_strEnterpriseName + ')';
}

QString GetEnterpriseFromFile(quint32 number)
{
    using namespace EnterpriseFile;
    QFile file(Files::Resolve(CombinePath(ZuCWinApp::GetDefSnmpPath(), Name)));
    // RecordSize is 64 bits wide, so the product is not cut to 32 bits. Enterprise 9 is read from
    // offset 9 * 100 + 7 = 907.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(number * RecordSize + NameOffset))
        return {};
    // Going through constData() ends the text at the first NUL, and section() then cuts it at the
    // first backslash.
    return QString::fromUtf8(file.read(NameSize).constData()).section('\\', 0, 0);
}

QString GetEnterpriseFromFile(const QString& oid)
{
    const QString enterprises = "1.3.6.1.4.1.";
    if (!oid.startsWith(enterprises))
        return {};
    bool valid = false;
    // Only the number right after the prefix counts, so "1.3.6.1.4.1.9.1.5" looks up enterprise 9.
    const quint32 number = oid.mid(enterprises.size()).section('.', 0, 0).toUInt(&valid);
    return valid ? GetEnterpriseFromFile(number) : QString();
}
