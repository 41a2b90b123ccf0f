#include "tools/walk/WalkRows.h"
#include "support/SnmpPeers.h"
#include "tools/walk/WalkedOids.h"

#include <platform/snmp/Snmp.h>

#include <gmock/gmock.h>

#include <limits>

namespace {

const std::vector<SnmpVarBind> EveryKind{
    {Oid("1.3.6.1.2.1.1.3.0"), AsnAny::TimeTicks(4'294'967'295)},
    {Oid("1.3.6.1.2.1.2.2.1.8.128"), AsnAny::Integer(std::numeric_limits<qint32>::min())},
    {Oid("1.3.6.1.2.1.2.2.1.8.16384"), AsnAny::Integer(-1)},
    {Oid("1.3.6.1.2.1.2.2.1.8.2097152"), AsnAny::Integer(0)},
    {Oid("1.3.6.1.2.1.31.1.1.1.6.268435456"), AsnAny::Counter64(std::numeric_limits<quint64>::max())},
    {Oid("1.3.6.1.2.1.2.2.1.10.4294967295"), AsnAny::Counter32(7)},
    {Oid("1.3.6.1.2.1.2.2.1.5.1"), AsnAny::Gauge32(1'000'000'000)},
    {Oid("1.3.6.1.2.1.2.2.1.6.1"), AsnAny::OctetString(QByteArray("\x00\x1b\x00\xff\x0d\x0a", 6))},
    {Oid("1.3.6.1.2.1.1.5.0"), AsnAny::OctetString("")},
    {Oid("1.3.6.1.2.1.4.20.1.1.10.0.0.1"), AsnAny::IpAddress(0x0A000001)},
    {Oid("1.3.6.1.2.1.1.2.0"), AsnAny::ObjectIdentifier(Oid("1.3.6.1.4.1.4294967295.1"))},
    {Oid("1.3.6.1.2.1.1.2.1"), AsnAny::ObjectIdentifier({})},
    {Oid("1.3.6.1.4.1.9.9.1"), AsnAny::Octets(AsnType::Opaque, "\x9f\x78\x04")},
    {Oid("1.3.6.1.4.1.9.9.2"), AsnAny::Empty(AsnType::Null)},
    {Oid("1.3.6.1.4.1.9.9.3"), AsnAny::Empty(AsnType::NoSuchInstance)},
    {Oid("0"), AsnAny::Unsigned(AsnType::UInteger32, 42)},
};

TEST(WalkRows, GiveBackEveryKindOfValueWithItsTexts)
{
    WalkRows rows;
    for (const SnmpVarBind& binding : EveryKind)
        rows.Append(binding);
    ASSERT_EQ(rows.Size(), EveryKind.size());
    for (size_t row = 0; row < rows.Size(); ++row) {
        const SnmpVarBind& binding = EveryKind[row];
        SCOPED_TRACE(CSnmp::OidToString(binding.name).toStdString());
        EXPECT_EQ(rows.Binding(row), binding);
        EXPECT_EQ(rows.Type(row), binding.value.Type());
        const WalkRow texts = rows.Texts(row);
        EXPECT_EQ(texts.oid, CSnmp::OidToString(binding.name));
        EXPECT_EQ(texts.type, binding.value.Type());
        EXPECT_EQ(texts.value, CSnmp::AsnAnyToString(binding.value));
    }
}

TEST(WalkRows, FindAndChangeARowAmongOthersAndKeepThemWhenCopied)
{
    WalkRows rows;
    for (int i = 0; i < 100'000; ++i) // Many blocks' worth.
        rows.Append({{1, 3, 6, 1, 2, 1, 2, 2, 1, 2, quint32(i)}, AsnAny::OctetString(QByteArray(i % 300, 'x'))});
    ASSERT_EQ(rows.Find({1, 3, 6, 1, 2, 1, 2, 2, 1, 2, 77'777}), 77'777u);
    EXPECT_EQ(rows.Find({1, 3, 6, 1, 2, 1, 2, 2, 1, 2}), std::nullopt) << "a prefix is not the row";
    EXPECT_EQ(rows.Find({1, 3, 6, 1, 2, 1, 2, 2, 1, 2, 100'000}), std::nullopt);

    rows.SetValue(77'777, AsnAny::Integer(5));
    EXPECT_EQ(rows.Binding(77'777), (SnmpVarBind{{1, 3, 6, 1, 2, 1, 2, 2, 1, 2, 77'777}, AsnAny::Integer(5)}));
    WalkRows copy;
    copy.Append(rows);
    ASSERT_EQ(copy.Size(), rows.Size());
    EXPECT_EQ(copy.Binding(77'777).value, AsnAny::Integer(5));
    EXPECT_EQ(copy.Binding(99'999).value, AsnAny::OctetString(QByteArray(99'999 % 300, 'x')));
    EXPECT_EQ(copy.Texts(12).oid, "1.3.6.1.2.1.2.2.1.2.12");

    rows.Clear();
    EXPECT_TRUE(rows.Empty());
    EXPECT_EQ(copy.Size(), 100'000u);
}

TEST(OidBytes, OrderAsTheirOidsAcrossEveryLengthOfAStep)
{
    const std::vector<AsnObjectIdentifier> ascending{
        {},
        {0},
        {1},
        {1, 0},
        {1, 3, 6, 1},
        {1, 3, 6, 1, 0},
        {1, 3, 6, 127},
        {1, 3, 6, 128},
        {1, 3, 6, 128, 1},
        {1, 3, 6, 16'383},
        {1, 3, 6, 16'384},
        {1, 3, 6, 2'097'151},
        {1, 3, 6, 2'097'152},
        {1, 3, 6, 268'435'455},
        {1, 3, 6, 268'435'456},
        {1, 3, 6, 4'294'967'295},
        {1, 3, 6, 4'294'967'295, 0},
        {2},
    };
    for (size_t i = 0; i < ascending.size(); ++i) {
        EXPECT_EQ(OidBytes::Read(OidBytes::Of(ascending[i])), ascending[i]);
        for (size_t j = 0; j < ascending.size(); ++j)
            EXPECT_EQ(OidBytes::Of(ascending[i]) < OidBytes::Of(ascending[j]), i < j) << i << " and " << j;
    }
}

TEST(WalkedOids, TellARepetitionInOrderOrOutOfIt)
{
    WalkedOids seen;
    for (const char* oid : {"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.3.0", "1.3.6.1.2.1.2.1.0"})
        EXPECT_TRUE(seen.Insert(Oid(oid))) << oid;
    EXPECT_TRUE(seen.Insert(Oid("1.3.6.1.2.1.1.2.0"))) << "out of order, but new";
    EXPECT_TRUE(seen.Insert(Oid("1.3.6.1.2.1.1.1.1"))) << "out of order, but new";
    EXPECT_TRUE(seen.Insert(Oid("1.3.6.1.2.1.2.2.1.1.1"))) << "in order again";

    for (const char* oid :
         {"1.3.6.1.2.1.1.3.0", "1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.2.0", "1.3.6.1.2.1.1.1.1", "1.3.6.1.2.1.2.2.1.1.1"})
        EXPECT_FALSE(seen.Insert(Oid(oid))) << oid;
    EXPECT_TRUE(seen.Insert(Oid("1.3.6.1.2.1.1.1"))) << "a prefix of one that was met";
}

} // namespace
