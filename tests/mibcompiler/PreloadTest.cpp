#include "Sources.h"

#include "core/Paths.h"
#include "mibcompiler/MibCompiler.h"
#include "mibcompiler/preload/PreloadedMibs.h"
#include "support/RunningConsole.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <zusnmp/OidLookup.h>
#include <zusnmp/Preload.h>

#include <QListWidget>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// "last label|matched|remainder|type|access|values", or the result's number.
QString Describe(const char* oid)
{
    tagOID_DATA data{};
    if (const OidLookup result = GetOidData(oid, &data); result != OidLookup::Found)
        return QString::number(static_cast<int>(result));
    QStringList fields = {QString(data.labelPath).section('.', -2), data.oid, data.remainder, data.typeText,
                          data.accessText};
    for (int index = 0; index < data.enumCount; ++index) {
        const tagOID_ENUM entry = data.enums[index];
        fields << QString::number(entry.value) + '=' + QString::fromUtf8(+entry.label);
    }
    ClearOidData(&data);
    return fields.join('|');
}

class Preload : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WaitUntil([] { return !IsPreLoadingMicFiles(); }));
    }

    RunningConsole console;
};

} // namespace

TEST_F(Preload, ANewConsoleKnowsMibTwo)
{
    const struct {
        const char* name;
        const char* oid;
        QString expected;
    } cases[] = {
        {"a scalar's instance", "1.3.6.1.2.1.1.5.0", "system.sysName|1.3.6.1.2.1.1.5|0|OctetStr|read-write"},
        {"an enumerated object", "1.3.6.1.2.1.4.1",
         "ip.ipForwarding|1.3.6.1.2.1.4.1||Integer|read-write|1=forwarding|2=not-forwarding"},
        {"the nearest known node", "1.3.6.1.99.x", "dod.internet|1.3.6.1|99.x|ObjectID|not-accessible"},
        {"a number with a leading zero", "1.03", "iso|1|03|ObjectID|not-accessible"},
        {"an unknown root", "2.5", "0"},
        {"no OID", "", "0"},
    };
    for (const auto& [name, oid, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Describe(oid), expected);
    }
}

TEST_F(Preload, ANewConsoleKnowsTheGenericTrapsOfBothVersions)
{
    const struct {
        const char* name;
        const char* key;
        QStringList expected;
    } cases[] = {
        {"version 1 coldStart", "1.3.6.1.2.1.11.0", {"coldStart"}},
        {"version 1 linkDown", "1.3.6.1.2.1.11.2", {"linkDown", "ifIndex"}},
        {"version 1 egpNeighborLoss", "1.3.6.1.2.1.11.5", {"egpNeighborLoss", "egpNeighAddr"}},
        {"version 2 coldStart", "1.3.6.1.6.3.1.1.5.1", {"coldStart"}},
        {"version 2 linkDown", "1.3.6.1.6.3.1.1.5.3", {"linkDown", "ifIndex", "ifAdminStatus", "ifOperStatus"}},
    };
    for (const auto& [name, key, expected] : cases) {
        SCOPED_TRACE(name);
        const auto trap = GetPrecompiledTrap(key);
        ASSERT_TRUE(trap) << key;
        QStringList names = {trap->m_name};
        for (const CMibEnum& variable : trap->m_variables)
            names << variable.m_label;
        EXPECT_EQ(names, expected);
    }
    EXPECT_TRUE(Describe("1.3.6.1.2.1.11.2.0").startsWith("snmp.snmpOutPkts|")) << "an object with a trap's number";
}

TEST_F(Preload, TheUsersChoiceIsMergedAndOutlastsARestart)
{
    CompileObserver unattended;
    const std::atomic<bool> cancel = false;
    const QString source =
        WriteSource("LAB", Object("labLoad", "Gauge", "system 99") + Object("labAlias", "Counter", "system 99") +
                               "hot TRAP-TYPE ENTERPRISE system DESCRIPTION \"Too hot.\" ::= 4");
    CMibCompiler(CompilerSettings::Load(), unattended, cancel)
        .CompileToFile({source}, CombinePath(GetCompiledDir(), "Lab.mic"));
    WriteFile(CombinePath(GetCompiledDir(), "Broken.mic"), "not a compiled MIB");

    OnNextDialog([](QWidget& dialog) {
        auto& list = Find<QListWidget>(dialog);
        for (int row = 0; row < list.count(); ++row)
            list.item(row)->setCheckState(Qt::Checked);
        Screenshot(dialog, "configure-mibs");
        Click(dialog, "OK");
    });
    Trigger(console.Window(), "Configure MIBs...");
    EXPECT_TRUE(Describe("1.3.6.1.2.1.1.99").startsWith("system.labLoad|"));
    EXPECT_TRUE(Describe("1.3.6.1.2.1.1.1").startsWith("system.sysDescr|"));

    console.Restart();
    ASSERT_TRUE(WaitUntil([] { return !IsPreLoadingMicFiles(); }));
    EXPECT_THAT(RegGetPreloadMics(), ElementsAre("rfc1213", "Broken", "Lab"));
    const auto trap = GetPrecompiledTrap("1.3.6.1.2.1.1.4");
    ASSERT_TRUE(trap);
    EXPECT_EQ(trap->m_description.ToString(), "Too hot.");
}

TEST_F(Preload, LookUpsDoNotWaitForALoad)
{
    {
        const auto holdsUpTheLoad = PreloadedMibs::Get().TryToRead();
        InitPreloadMic();
        EXPECT_EQ(Describe("1.3"), "-1");
    }
    ShutdownPreloadMic();
    EXPECT_EQ(Describe("1.3"), "0");
}
