/*
 * Builds traps from packets and checks how they are identified, archived and given the name of an
 * enterprise. The packet helpers supply the two trap versions, and WriteEnterprises supplies the
 * file in which the names are looked up. That file has to be written before an entry's OID is
 * formatted, since the expected texts contain the name.
 */
#include "support/RequestObjects.h"
#include "support/TestEnvironment.h"

#include <platform/archive/Archive.h>
#include <platform/system/DataFolder.h>
#include <zusnmp/TrapEntry.h>

#include <gtest/gtest.h>

namespace {

// Record n starts at byte 100 * n: seven bytes that the lookup skips, then the name, then zeros.
// The single number 9 therefore makes a file of 1000 bytes. The map must not be empty, since its
// last key sets the size.
void WriteEnterprises(const std::map<int, QByteArray>& names)
{
    QByteArray records(100 * (names.rbegin()->first + 1), '\0');
    for (const auto& [number, name] : names)
        records.replace(100 * number, 7 + name.size(), "ignored" + name);
    WriteFile(DataFolder::SnmpPath() + "/enterprise-numbers.dat", records);
}

SNMP_PACKET V1Trap(quint32 generic, quint32 specific)
{
    return {.pduType = PduType::TrapV1,
            .trap = {.enterprise = {1, 3, 6, 1, 4, 1, 9}, .generic = generic, .specific = specific}};
}

// The identity is the value of the second binding, after the uptime. The text must be a valid OID,
// because the parsed result is dereferenced unchecked.
SNMP_PACKET V2Trap(const QString& oid)
{
    return {.pduType = PduType::TrapV2,
            .bindings = {Binding("1.3.6.1.2.1.1.3.0", AsnAny::TimeTicks(7)),
                         Binding("1.3.6.1.6.3.1.1.4.1.0", AsnAny::ObjectIdentifier(*CSnmp::StringToOid(oid)))}};
}

TEST(TrapEntry, IsIdentifiedByItsPacket)
{
    WriteEnterprises({{9, "Example Networks"}});
    const struct {
        const char* name;
        SNMP_PACKET packet;
        QString expected;
    } cases[]{
        {"a version 1 enterprise trap", V1Trap(6, 5), "v1 1.3.6.1.4.1.9.5(Example Networks) of 1.3.6.1.4.1.9, 6/5, "},
        {"a version 1 generic trap", V1Trap(2, 0), "v1 1.3.6.1.2.1.11.2(Example Networks) of 1.3.6.1.4.1.9, 2/0, "},
        {"a version 2 generic trap", V2Trap("1.3.6.1.6.3.1.1.5.3"),
         "v2 1.3.6.1.6.3.1.1.5.3 of 1.3.6.1.6.3.1.1.5, 0/3, 1.3.6.1.6.3.1.1.5.3"},
        {"a version 2 enterprise trap", V2Trap("1.3.6.1.4.1.9.0.4.0"),
         "v2 1.3.6.1.4.1.9.0.4(Example Networks) of 1.3.6.1.4.1.9.0, 0/4, 1.3.6.1.4.1.9.0.4.0"},
        {"a version 2 trap without its identity",
         {.pduType = PduType::TrapV2, .bindings = {Binding("1.3")}},
         "v2  of , 0/0, "}};
    for (const auto& [name, packet, expected] : cases) {
        SCOPED_TRACE(name);
        const CTrapEntry entry = CTrapEntry::FromPacket(packet);
        EXPECT_EQ(QString("v%1 %2 of %3, %4/%5, %6")
                      .arg(entry.m_nVersion)
                      .arg(entry.FormatOid(), entry.m_strEnterprise)
                      .arg(entry.m_nGeneric)
                      .arg(entry.m_nSpecific)
                      .arg(entry.m_strName),
                  expected);
        EXPECT_EQ(entry.m_varBinds, packet.bindings);
    }
}

TEST(TrapEntry, IsReadBackWholeOrWithoutBindings)
{
    SNMP_PACKET packet = V2Trap("1.3.6.1.6.3.1.1.5.3");
    // These values tempt a reader to interpret them: octets that are no text, text that looks like
    // hexadecimal, a missing value, and a counter of five octets or an address of one. Each must
    // come back exactly as it was.
    for (const AsnAny& value :
         {AsnAny::OctetString({"\x00\x1B\xFF", 3}), AsnAny::OctetString("0x41"), AsnAny::Integer(-1),
          AsnAny::IpAddress(0x7F000001), AsnAny(), AsnAny::Empty(AsnType::NoSuchObject), AsnAny::OctetString("up\r\n"),
          AsnAny::Octets(AsnType::Counter32, "\xFF\xFF\xFF\xFF\xFF"), AsnAny::Octets(AsnType::IpAddress, "\x7F")})
        packet.bindings.push_back(Binding("1.3.9", value));
    CTrapEntry entry = CTrapEntry::FromPacket(packet);
    entry.m_strDescription = "Der Anschluß ist aus";
    QByteArray bytes;
    CArchive out(bytes, CArchive::Store);
    ASSERT_TRUE(entry.Serialize(out));

    CTrapEntry loaded;
    CArchive whole(bytes, CArchive::Load);
    EXPECT_TRUE(loaded.Serialize(whole));
    EXPECT_EQ(loaded, entry);
    EXPECT_TRUE(loaded.GetVarStrings([](const SnmpVarBind& binding) { return CSnmp::AsnAnyToString(binding.value); })
                    .startsWith("1.3.6.1.2.1.1.3.0=7\r\n1.3.6.1.6.3.1.1.4.1.0=1.3.6.1.6.3.1.1.5.3\r\n"));

    // One missing byte is enough to fail. The entry still holds the bindings of the whole load, so
    // finding none shows that a failed load clears them.
    QByteArray cutBytes = bytes.chopped(1);
    CArchive cut(cutBytes, CArchive::Load);
    EXPECT_FALSE(loaded.Serialize(cut));
    EXPECT_TRUE(loaded.m_varBinds.empty());
}

TEST(Enterprises, AreNamedFromTheirRecords)
{
    EXPECT_EQ(GetEnterpriseFromFile(0), "") << "there is no file";
    WriteEnterprises({{0, "Reserved"}, {2, "Name\\contact"}, {3, QByteArray(93, 'x')}});

    EXPECT_EQ(GetEnterpriseFromFile(0), "Reserved");
    // The number after 1.3.6.1.4.1 picks the record, here 2, and later numbers are ignored. The
    // name ends at the backslash.
    EXPECT_EQ(GetEnterpriseFromFile("1.3.6.1.4.1.2.6.1"), "Name");
    // The 93 letters fill the record to its last byte with no zero behind them, and 91 are
    // returned.
    EXPECT_EQ(GetEnterpriseFromFile(3), QString(91, 'x'));
    EXPECT_EQ(GetEnterpriseFromFile(0xFFFFFFFF), "");
    EXPECT_EQ(GetEnterpriseFromFile("1.3.6.1.4.2.2"), "");
}

} // namespace
