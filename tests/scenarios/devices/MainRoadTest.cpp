// From "New Device" to the cells of a list and a table, against Debian's snmpd and checked with its snmpwalk.

#include "support/ChildProcess.h"
#include "support/RunningConsole.h"
#include "support/SnmpPeers.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/app/Settings.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/ListRequestView.h>

#include <QComboBox>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

enum ListColumn { NameColumn = 1, ValueColumn = 4 };

class MainRoad : public testing::TestWithParam<SnmpVersion> {
protected:
    void SetUp() override
    {
        WriteFile(ScratchPath("snmpd.conf"), "rocommunity reader 127.0.0.1\n"
                                             "createUser operator SHA \"first secret\" AES \"second secret\"\n"
                                             "rouser operator priv\n"
                                             "sysLocation Rack 7\n");
        qputenv("MIBS", "");
        qputenv("SNMP_PERSISTENT_DIR", ScratchPath("agent").toLocal8Bit());
        agent.emplace("/usr/sbin/snmpd",
                      QStringList{"-f", "-C", "-c", ScratchPath("snmpd.conf"), "-I", "-smux", "-Lf", "/dev/null", "-p",
                                  ScratchPath("pid"), Address()},
                      ChildProcess::Options{});
        ASSERT_TRUE(WaitUntil([] { return QFile::exists(ScratchPath("pid")); }));
    }

    void TearDown() override { agent.reset(); }

    QString Address() const { return "127.0.0.1:" + QString::number(port); }

    /// The values below an OID.
    QStringList Walk(const QString& oid) const
    {
        return RunSnmpTool("snmpwalk", {"-v2c", "-c", "reader", "-Oqvn", Address(), oid})
            .remove('"')
            .split('\n', Qt::SkipEmptyParts);
    }

    static void ChooseDeviceType(QWidget& sheet, const QString& type)
    {
        OnNextDialog([&](QWidget& chooser) {
            auto& types = Find<QTreeWidget>(chooser);
            types.setCurrentItem(&ItemAt(types, {type}));
            Screenshot(chooser, "device-type-chooser");
            Click(chooser, "OK");
        });
        Click(sheet, "chooseDeviceType");
    }

    static void EnterCredentials(const QWidget& sheet)
    {
        Find<QComboBox>(sheet, "version").setCurrentIndex(static_cast<int>(GetParam()));
        if (GetParam() != SnmpVersion::V3) {
            Type(sheet, "community", "reader");
            return;
        }
        Type(sheet, "userName", "operator");
        Find<QComboBox>(sheet, "authProtocol").setCurrentText("HMAC - SHA1");
        Type(sheet, "authPassword", "first secret");
        Find<QComboBox>(sheet, "privProtocol").setCurrentText("CFB - AES128");
        Type(sheet, "privPassword", "second secret");
    }

    void NewDevice()
    {
        OnNextDialog([](QWidget& sheet) {
            Type(sheet, "name", "Server");
            Type(sheet, "address", "127.0.0.1");
            ChooseDeviceType(sheet, "Standard (RFC1213)");
            EnterCredentials(sheet);
            Screenshot(sheet, "device-general");
            Click(sheet, "OK");
        });
        Trigger(console.Window(), "New Device...");
    }

    static const QTreeWidget& Finished(const ZuRFormView& view)
    {
        EXPECT_TRUE(WaitUntil([&] { return !view.IsRunning(); }));
        return dynamic_cast<const CListRequestView&>(view).GetListCtrl();
    }

    void CheckSystemList(const ZuRFormView& view) const
    {
        QHash<QString, QString> values;
        for (const QStringList& row : Rows(Finished(view)))
            values[row[NameColumn]] = row[ValueColumn];
        EXPECT_EQ(values["sysLocation"], "Rack 7");
        EXPECT_THAT(Walk("1.3.6.1.2.1.1.1"), ElementsAre(values["sysDescr"]));
        EXPECT_THAT(Walk("1.3.6.1.2.1.1.2"), ElementsAre('.' + values["sysObjectID"]));
        EXPECT_THAT(Walk("1.3.6.1.2.1.1.5"), ElementsAre(values["sysName"]));
        EXPECT_THAT(Walk("1.3.6.1.2.1.2.1"), ElementsAre(values["ifNumber"]));
    }

    void CheckInterfaceTable(const ZuRFormView& view) const
    {
        const QTreeWidget& table = Finished(view);
        QHash<QString, QStringList> columns;
        // The first row tells when the request was sent, and the last is a rule.
        for (const QStringList& row : Rows(table).mid(1, table.topLevelItemCount() - 2)) {
            // An enumerated value is shown as "up (1)".
            for (int column = 0; column < row.size(); ++column)
                columns[table.headerItem()->text(column)] << row[column].section('(', -1).remove(')');
        }
        EXPECT_TRUE(columns["ifDescr"].contains("lo"));
        const std::pair<QString, QString> subIds[] = {{"ifIndex", "1"}, {"ifDescr", "2"}, {"ifType", "3"},
                                                      {"ifMtu", "4"},   {"ifSpeed", "5"}, {"ifOperStatus", "8"}};
        for (const auto& [label, subId] : subIds)
            EXPECT_EQ(columns[label], Walk("1.3.6.1.2.1.2.2.1." + subId)) << qPrintable(label);
    }

    const quint16 port = RunningConsole::FreePort();
    std::optional<ChildProcess> agent;
    RunningConsole console{port};
};

} // namespace

TEST_P(MainRoad, ANewDeviceShowsWhatTheAgentHasAndComesBackAfterARestart)
{
    NewDevice();
    Trigger(console.Window(), "Open Device");
    ASSERT_EQ(GetAgentFrames().size(), 1);
    CheckSystemList(console.RunRequest("Server", "Lists/System"));
    CheckInterfaceTable(console.RunRequest("Server", "Tables/Interfaces"));
    const QRect place(30, 20, 700, 400);
    GetAgentFrames()[0]->showNormal();
    GetAgentFrames()[0]->setGeometry(place);

    console.Restart();
    ASSERT_EQ(GetAgentFrames().size(), 1);
    CAgentFrame& frame = *GetAgentFrames()[0];
    EXPECT_EQ(frame.geometry(), place);
    ASSERT_EQ(frame.GetViews().size(), 2);
    CheckSystemList(*frame.GetViews()[0]);
    CheckInterfaceTable(*frame.GetViews()[1]);

    // A window that its user closed stays closed, but keeps its tabs.
    console.ChooseFromMenuOf(console.Item("Server"), "Close device");
    console.Restart();
    EXPECT_TRUE(GetAgentFrames().isEmpty());
    EXPECT_EQ(console.OpenDevice("Server").GetViews().size(), 2);
}

TEST_P(MainRoad, AWrongSecretGivesAnEventAndCorrectingItNeedsNoNewWindow)
{
    Settings::SnmpTimeout.Set(1);
    Settings::SnmpRetries.Set(0);
    console.AddDevice("Server", "RFC1213",
                      {.SnmpVer = GetParam(),
                       .Community = GetParam() == SnmpVersion::V3 ? "" : "wrong",
                       .V3 = {"operator", AuthProtocol::Sha1, "wrong secret", PrivProtocol::Aes128, "second secret"}});
    ZuRFormView& view = console.RunRequest("Server", "Lists/System");
    ASSERT_TRUE(console.WaitForEvent("request \"System\" timed out"));

    OnNextDialog([](QWidget& sheet) {
        EnterCredentials(sheet);
        Click(sheet, "OK");
    });
    Trigger(console.Window(), "Device Properties...");
    Settings::SnmpRetries.Set(10);
    view.RunCommand(ViewCommand::Refresh);
    CheckSystemList(view);
}

INSTANTIATE_TEST_SUITE_P(Versions, MainRoad, testing::Values(SnmpVersion::V2c, SnmpVersion::V3),
                         [](const auto& test) { return test.param == SnmpVersion::V3 ? "V3AuthPriv" : "V2c"; });
