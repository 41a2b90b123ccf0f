#include "tools/traps/TrapBindingRows.h"
#include "support/SnmpPeers.h"
#include "support/TestEnvironment.h"

#include <platform/mibmodel/TrapNode.h>
#include <zusnmp/TrapEntry.h>

#include <gtest/gtest.h>

TEST(TrapBindingRows, PairBindingsWithTheVariablesOfTheDefinition)
{
    const SnmpVarBind upTime{Oid("1.3.6.1.2.1.1.3.0"), AsnAny::TimeTicks(9)};
    const SnmpVarBind identity{Oid("1.3.6.1.6.3.1.1.4.1.0"), AsnAny::ObjectIdentifier({1, 3})};
    const SnmpVarBind own{{1, 3, 9}, AsnAny::Integer(7)};
    CTrapNode definition;
    definition.m_variables = {CMibEnum("fan"), CMibEnum("speed")};

    const struct {
        const char* name;
        CTrapEntry trap;
        const CTrapNode* definition;
        QString expected;
    } cases[] = {
        {"a version 2 trap without a definition",
         {2, {upTime, identity, own}},
         nullptr,
         "sysUpTime=9 snmpTrapOID=1.3 <n/a>=7"},
        {"a version 2 trap without its uptime and with a value too few",
         {2, {own, identity, own}},
         &definition,
         "<------------->=7 snmpTrapOID=1.3 fan=7 speed=<no  value!>"},
        {"a version 2 trap of one binding", {2, {upTime}}, nullptr, "<n/a>=9"},
        {"a version 1 trap with a value too many",
         {1, {upTime, own, own}},
         &definition,
         "fan=9 speed=7 <unexpected variable!>=7"},
        {"a trap without bindings", {1, {}}, nullptr, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QStringList shown;
        for (const QStringList& row : TrapBindingRows(test.trap, test.definition))
            shown << row[1] + '=' + row[2];
        EXPECT_EQ(shown.join(' '), test.expected);
    }
}
