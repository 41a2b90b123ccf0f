/*
 * Checks how lists of SNMP objects become requests and how the replies become numbers, together
 * with the memory of expected packet IDs and the texts that describe replies. The list tests build
 * a prepared list and give it to a CSnmpListData, which takes replies one after another and keeps
 * an earlier reading to compute rates from. Forms are driven through TakeValues, charts through
 * Store followed by ComputeValues. Times are TimeTicks, hundredths of a second, so 200 ticks
 * divide a counter's growth by 2.
 */
#include "devicewindow/requests/ExpectedPacketIds.h"
#include "devicewindow/requests/SnmpListData.h"
#include "model/requests/ReplyTexts.h"
#include "support/RequestObjects.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// These OIDs carry no instance; the request adds the .0, so load is asked for as 1.3.9.2.0.
const CMibNode Uptime = ScalarObject("sysUpTime", "1.3.6.1.2.1.1.3", MibType::TimeTicks);
const CMibNode Octets = AsRate(ScalarObject("octets", "1.3.9.1", MibType::Counter));
const CMibNode Load = ScalarObject("load", "1.3.9.2");

// The objects go in first and Prepare runs once after the last of them, so the list is complete
// before a test counts or reads its bindings.
CSnmpList PreparedList(RequestKind kind, const CMibNodeArray& objects)
{
    CSnmpList list(kind);
    for (const CMibNode& object : objects)
        list.AddNode(object);
    list.Prepare();
    return list;
}

// The bindings have empty names, so values are matched to objects by position alone. They must
// stand in the order in which the list asks for them.
SnmpVarBindList Reply(const std::vector<AsnAny>& values)
{
    SnmpVarBindList bindings;
    for (const AsnAny& value : values)
        bindings.push_back({{}, value});
    return bindings;
}

TEST(SnmpList, AsksForTheUptimeOnceAndOnlyWhenItIsNeeded)
{
    // An object listed twice is asked for once, and a chart gets the uptime appended after its own
    // objects.
    EXPECT_EQ(PreparedList(RequestKind::Chart, {Load, Load}).BuildBindings(),
              (SnmpVarBindList{Binding("1.3.9.2.0"), Binding("1.3.6.1.2.1.1.3.0")}));
    // The uptime is already among the objects, so no second one is added.
    EXPECT_EQ(PreparedList(RequestKind::Chart, {Uptime, Load}).GetCount(), 2);
    // A list request does without the uptime even for a rate, while a form adds it as soon as one
    // of its objects is a rate: load, octets and uptime make 3.
    EXPECT_EQ(PreparedList(RequestKind::List, {Octets}).GetCount(), 1);
    EXPECT_EQ(PreparedList(RequestKind::Form, {Load}).GetCount(), 1);
    EXPECT_EQ(PreparedList(RequestKind::Form, {Load, Octets}).GetCount(), 3);
}

TEST(SnmpListData, AFormWithRatesNeedsTwoReadingsFarEnoughApart)
{
    // The uptime was added by hand, so it is not the last binding.
    const CSnmpList list = PreparedList(RequestKind::Form, {Uptime, Octets, Load});
    CSnmpListData data(list);
    const auto take = [&](quint32 ticks, quint32 octets) {
        return data.TakeValues(Reply({AsnAny::TimeTicks(ticks), AsnAny::Counter32(octets), AsnAny::Integer(-4)}), 2);
    };

    // The first reading only gives the rate something to start from, so there are no values yet.
    EXPECT_FALSE(take(100000, 1000));
    // 179 ticks are 1.79 seconds, short of the 2 asked for. This reading must not replace the
    // first one as the starting point, or the counter would seem to fall from 5000 to 1600 in the
    // next step.
    EXPECT_FALSE(take(100179, 5000));
    // Measured from the first reading: 200 ticks are 2 seconds, and (1600 - 1000) / 2 = 300. The
    // uptime and the load are absolute and come through as they are, the negative number included.
    ASSERT_TRUE(take(100200, 1600));
    EXPECT_EQ(data.Values(), (std::vector<double>{100200, 300, -4}));

    // A counter that falls from 1600 to 1599 yields no rate, but as the uptime still grew this
    // does not count as a restart.
    EXPECT_FALSE(take(100400, 1599)) << "the counter went backwards";
    EXPECT_FALSE(data.DeviceRestarted());
    // Here the uptime itself falls, from 100400 to 50, which does mean a restart. The reading
    // becomes the new starting point: 200 ticks later the rate is (110 - 10) / 2 = 50.
    EXPECT_FALSE(take(50, 10));
    EXPECT_TRUE(data.DeviceRestarted());
    ASSERT_TRUE(take(250, 110));
    EXPECT_EQ(data.Values()[1], 50);
}

TEST(SnmpListData, AbsoluteValuesComeFromTheFirstReplyWhateverItHolds)
{
    const CSnmpList list =
        PreparedList(RequestKind::Form, {Load, ScalarObject("b", "1.3.9.3"), ScalarObject("c", "1.3.9.4")});
    CSnmpListData data(list);

    // No object is a rate, so the interval of 5 holds nothing back. A text gives its leading
    // number, a Counter64 with its top bit set stays positive, and the third object, for which the
    // reply has no value, becomes 0.
    ASSERT_TRUE(data.TakeValues(Reply({AsnAny::OctetString("42 C"), AsnAny::Counter64(1ULL << 63)}), 5));
    EXPECT_EQ(data.Values(), (std::vector<double>{42, 0x1p63, 0}));
}

TEST(SnmpListData, NeitherANewCounterNorAnUptimeThatRunsOverMisleads)
{
    const CSnmpList list = PreparedList(RequestKind::Chart, {Octets});
    CSnmpListData data(list);
    // The counter does not exist in the first reading, so its 9000000 in the second is no growth
    // and the rate must be 0. The uptime runs over its 32 bits: 16 ticks up to the overflow and 84
    // after it make 100, one second, and not a restart.
    data.Store(Reply({AsnAny::Empty(AsnType::NoSuchInstance), AsnAny::TimeTicks(0xFFFFFFF0)}));
    data.Store(Reply({AsnAny::Counter32(9000000), AsnAny::TimeTicks(84)}));

    ASSERT_TRUE(data.ComputeValues());
    EXPECT_EQ(data.Values()[0], 0);
    EXPECT_FALSE(data.DeviceRestarted());
}

TEST(SnmpListData, AChartsFirstReadingMeasuresOnlyTheAbsoluteObjects)
{
    const CSnmpList list = PreparedList(RequestKind::Chart, {Octets, Load});
    CSnmpListData data(list);
    const auto take = [&](quint32 octets, quint32 ticks) {
        // The uptime comes last because the chart appended it behind its own two objects.
        data.Store(Reply({AsnAny::Counter32(octets), AsnAny::Integer(7), AsnAny::TimeTicks(ticks)}));
        return data.ComputeValues();
    };

    // Unlike a form, a chart computes values from its first reading. IsMeasured tells which of
    // them count, so a caller must ask it before using a rate.
    ASSERT_TRUE(take(5000, 100));
    EXPECT_FALSE(data.IsMeasured(0));
    EXPECT_TRUE(data.IsMeasured(1));
    EXPECT_EQ(data.Values()[1], 7);

    ASSERT_TRUE(take(5600, 300));
    EXPECT_TRUE(data.IsMeasured(0));
    // (5600 - 5000) over 200 ticks, or 2 seconds, is 300.
    EXPECT_EQ(data.Values()[0], 300);

    // Reset forgets the earlier readings, so 9000 has nothing to be compared with and the rate is
    // unmeasured again.
    data.Reset();
    ASSERT_TRUE(take(9000, 400));
    EXPECT_FALSE(data.IsMeasured(0));
}

TEST(ExpectedPacketIds, TheSixtyFourthDropsTheOldest)
{
    ExpectedPacketIds ids;
    // 63 IDs are remembered at once: adding 64 pushes out ID 1 and leaves 2 to 64.
    for (quint32 id = 1; id <= 64; ++id)
        ids.AddToExpectedPacketIDs(id);

    EXPECT_FALSE(ids.IsExpectedPacketID(1));
    EXPECT_TRUE(ids.IsExpectedPacketID(2));
    EXPECT_TRUE(ids.IsExpectedPacketID(64));
}

TEST(ReplyTexts, AValueOfAnObjectWhoseSyntaxShowsItsBytesInHexadecimalIsHexadecimalWhateverItHolds)
{
    const AsnAny bytes = AsnAny::OctetString("ABCDEF");
    CMibNode mac("ifPhysAddress", 6, MibType::OctetString, MibAccess::ReadOnly);
    // Either the textual convention or the type of the object can call for hexadecimal. The bytes
    // are printable letters on purpose, so their content alone would have given text, as it does
    // for sysName and where no object is known.
    mac.m_convention = "MacAddress";
    const CMibNode physical("atPhysAddress", 2, MibType::PhysAddress, MibAccess::ReadOnly);
    const CMibNode text("sysName", 5, MibType::OctetString, MibAccess::ReadOnly);
    EXPECT_EQ(FormatValue(bytes, &mac), "0x41 42 43 44 45 46");
    EXPECT_EQ(FormatValue(bytes, &physical), "0x41 42 43 44 45 46");
    EXPECT_EQ(FormatValue(bytes, &text), "ABCDEF");
    EXPECT_EQ(FormatValue(bytes, nullptr), "ABCDEF");
}

TEST(ReplyTexts, AnErrorNamesItsBindingOnlyWhenThereIsOne)
{
    const QString status = CSnmp::ErrorStatusToString(SnmpError::GenErr);
    // The error index counts from 1 and the reply holds one binding, so only 1 names an object.
    // Zero, negative numbers and those past the end must be reported without reaching into the
    // bindings.
    const std::map<int, QString> expected{{-1, " at index -1 (unknown)"},
                                          {0, " at index 0 (unknown)"},
                                          {1, " at index 1 (1.3.9.2.0, load)"},
                                          {2, " at index 2 (unknown)"}};
    for (const auto& [index, text] : expected) {
        const SNMP_PACKET reply{
            .errorStatus = SnmpError::GenErr, .errorIndex = index, .bindings = {Binding("1.3.9.2.0")}};
        // The lookup returns load for any name, so an unknown object can only result from the
        // index.
        EXPECT_EQ(DescribeErrorReply(reply, [](const QString&) { return &Load; }), status + text);
    }
}

TEST(ReplyTexts, AReplyAnswersTheNamesAskedOrSaysHowItDoesNot)
{
    // A GET or SET must be answered with the same names in the same order. A GETNEXT may be
    // answered with any names, but with as many values as were asked, and noSuchObject or
    // noSuchInstance is no proper answer to it, whereas endOfMibView is.
    const SnmpVarBindList asked{Binding("1.3.9.1.0"), Binding("1.3.9.2.0")};
    const SnmpVarBindList swapped{asked[1], asked[0]};
    SnmpVarBindList noSuchObject = asked;
    // The exceptions sit at different positions, so the message has to quote the name asked at
    // that very position: the second name here, the first for noSuchInstance.
    noSuchObject[1].value = AsnAny::Empty(AsnType::NoSuchObject);
    SnmpVarBindList noSuchInstance = asked;
    noSuchInstance[0].value = AsnAny::Empty(AsnType::NoSuchInstance);
    SnmpVarBindList endOfMib = asked;
    endOfMib[1].value = AsnAny::Empty(AsnType::EndOfMibView);
    const struct {
        const char* name;
        PduType type;
        SnmpVarBindList answered;
        QString mismatch;
    } cases[] = {
        {"a get answered", PduType::Get, asked, ""},
        {"a set answered", PduType::Set, asked, ""},
        {"a get answered noSuchObject", PduType::Get, noSuchObject, ""},
        {"a get answered out of order", PduType::Get, swapped, "The reply names 1.3.9.2.0 where 1.3.9.1.0 was asked."},
        {"a set answered with another name",
         PduType::Set,
         {asked[0], Binding("1.3.9.3.0")},
         "The reply names 1.3.9.3.0 where 1.3.9.2.0 was asked."},
        {"a get answered with too few values", PduType::Get, {asked[0]}, "The reply holds 1 value where 2 were asked."},
        {"a get answered with too many values",
         PduType::Get,
         {asked[0], asked[1], asked[1]},
         "The reply holds 3 values where 2 were asked."},
        {"a getnext answered with any names", PduType::GetNext, swapped, ""},
        {"a getnext answered endOfMibView", PduType::GetNext, endOfMib, ""},
        {"a getnext answered without values", PduType::GetNext, {}, "The reply holds 0 values where 2 were asked."},
        {"a getnext answered noSuchObject", PduType::GetNext, noSuchObject,
         "The device answered the GETNEXT after 1.3.9.2.0 with noSuchObject."},
        {"a getnext answered noSuchInstance", PduType::GetNext, noSuchInstance,
         "The device answered the GETNEXT after 1.3.9.1.0 with noSuchInstance."},
    };
    for (const auto& [name, type, answered, mismatch] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(DescribeMismatch(type, asked, answered), mismatch) << int(type) << " " << answered.size();
    }
}

} // namespace
