// How much memory the walks that keep a table take from an agent whose rows never end, until their bound stops them.

#include "BenchCase.h"

#include "charts/pages/StockExpressions.h"
#include "devicewindow/forms/EditFormView.h"
#include "devicewindow/forms/FormLayout.h"
#include "mib/tree/RequestTree.h"
#include "model/forms/FormNode.h"
#include "model/mibfiles/DeviceTypeFile.h"
#include "model/mibfiles/RequestFiles.h"
#include "support/HeldBytes.h"
#include "support/RequestObjects.h"
#include "support/RunningConsole.h"
#include "support/ScriptedAgent.h"
#include "support/StockData.h"

#include <platform/app/Settings.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/ListRequestView.h>
#include <zusnmp/WalkSwitch.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

using namespace std::chrono_literals;

constexpr auto SamplePeriod = 100ms;
constexpr double Megabyte = 1024.0 * 1024.0;

/// The largest number of bytes held on the heap while it lives, sampled as the event loop runs.
class HeldPeak {
public:
    HeldPeak() : m_start(HeldBytes()), m_peak(m_start)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Sample(); });
        m_timer.start(SamplePeriod);
    }

    void Sample() { m_peak = std::max(m_peak, HeldBytes()); }
    double AboveStart() const { return double(m_peak - m_start); }

private:
    size_t m_start;
    size_t m_peak;
    QTimer m_timer;
};

/// The process's own peak of resident memory, from the kernel.
double PeakResidentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return 0;
}

void RunUntil(const std::function<bool()>& done, HeldPeak& peak)
{
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        peak.Sample();
    }
    QCoreApplication::processEvents();
    peak.Sample();
}

void PrintMemory(const QString& walk, qint64 rows, const HeldPeak& peak)
{
    PrintFigure(walk + "_rows", double(rows));
    PrintFigure(walk + "_held_peak_mb", peak.AboveStart() / Megabyte);
    PrintFigure(walk + "_held_bytes_per_row", rows > 0 ? peak.AboveStart() / double(rows) : 0);
    PrintFigure(walk + "_resident_peak_mb", PeakResidentMegabytes());
}

/// The columns of a narrow table, which the agent makes up without end from its first row on.
const QString FirstColumn = "1.3.9.2.1.1";
const CMibNodeArray TableColumns{ColumnObject("name", FirstColumn, MibType::OctetString),
                                 ColumnObject("status", "1.3.9.2.1.2")};

/// A console with the device "Lab" of the type "Rig", whose requests the walk adds, at the agent, which has the first
/// row of the table.
struct BenchDevice {
    explicit BenchDevice(ScriptedAgent& agent) : console(agent.Port())
    {
        console.AddDevice("Lab", "Rig");
        agent.Set(FirstColumn + ".1", AsnAny::OctetString("eth1"));
    }

    bool Write() const { return WriteDeviceType(type, GetFullRequestFilePath("Rig")); }

    RunningConsole console;
    LTreeNode type{ItemKind::DeviceType, "Rig", std::make_shared<CRootNode>()};
};

int WalkTablePane(ScriptedAgent& agent)
{
    BenchDevice device(agent);
    AddRequest(device.type.AddChild(ItemKind::TablesFolder, "Tables"), ItemKind::Table, "Ports", TableColumns);
    if (!device.Write())
        return EXIT_FAILURE;

    HeldPeak peak;
    auto& view = dynamic_cast<CListRequestView&>(device.console.RunRequest("Lab", "Tables/Ports"));
    RunUntil([&view] { return !view.IsRunning(); }, peak);
    const ReportList& list = view.GetListCtrl();
    // Less the line of the request and the line that ends the table.
    PrintMemory("table", list.topLevelItemCount() - 2, peak);
    std::fprintf(stderr, "%s\n", qPrintable(list.topLevelItem(list.topLevelItemCount() - 1)->text(0)));
    return EXIT_SUCCESS;
}

/// A form's table ends at its first hole, but the agent makes up only the objects after its last one, which are in
/// the last column. So each answer that it makes up becomes a whole row.
void MakeUpWholeRows(ScriptedAgent& agent)
{
    agent.Intercept([row = 0U](SNMP_PACKET& reply) mutable {
        ++row;
        for (size_t column = 0; column < reply.bindings.size() && column < TableColumns.size(); ++column) {
            SnmpVarBind& binding = reply.bindings[column];
            if (binding.value.Type() == AsnType::EndOfMibView)
                continue;
            binding.name = CSnmp::StringToOid(TableColumns[column].m_oid).value();
            binding.name.push_back(row);
            binding.value = AsnAny::Integer(1);
        }
        return true;
    });
}

int WalkFormTable(ScriptedAgent& agent)
{
    BenchDevice device(agent);
    MakeUpWholeRows(agent);
    const auto form = std::make_shared<CFormNode>();
    form->m_polling.frequency = 1;
    FormLayout layout(form->m_controls, 120, 16);
    layout.AddTable(ScalarObject("portEntry", "1.3.9.2.1", MibType::TableEntry, MibAccess::NotAccessible),
                    {TableColumns.begin(), TableColumns.end()});
    AddRequest(device.type.AddChild(ItemKind::FormsFolder, "Forms"), ItemKind::Form, "Panel", layout.Nodes(), form);
    if (!device.Write())
        return EXIT_FAILURE;

    HeldPeak peak;
    auto& view = dynamic_cast<CEditFormView&>(device.console.RunRequest("Lab", "Forms/Panel"));
    RunUntil([&] { return agent.RequestCount() > 0 && !view.IsRunning(); }, peak);
    const auto* rows = view.findChild<QComboBox*>("portEntry");
    PrintMemory("form", rows ? rows->count() : 0, peak);
    const QStringList events = device.console.Events();
    std::fprintf(stderr, "%s\n", qPrintable(events.value(events.size() - 1)));
    return EXIT_SUCCESS;
}

/// Runs a switch walk, in table mode or not, until it ends. False when it did not start.
bool RunSwitchWalk(CWalkSwitch& walk, quint16 port, HeldPeak& peak)
{
    CSnmp engine;
    if (!engine.Open())
        return false;
    engine.SetAgentPort(port);
    CSnmp::m_pSnmpManager = &engine;
    walk.m_Profile.m_name = "Bench";
    walk.m_Profile.m_address = "127.0.0.1";
    walk.m_Profile.m_community = "public";
    walk.m_Profile.m_version = SnmpVersion::V2c;
    if (!walk.UpdateProfile(walk.m_Profile) || !walk.WalkSwitch(walk.m_Profile.m_name))
        return false;
    RunUntil([&walk] { return walk.FinishedOK(); }, peak);
    CSnmp::m_pSnmpManager = nullptr;
    std::fprintf(stderr, "The walk ended with the code %d. %s\n", walk.m_nProgress, qPrintable(walk.m_strError));
    return true;
}

/// The chart wizard's walk of the stock interface table.
int WalkWizardTable(ScriptedAgent& agent)
{
    InstallStockFile("ChartWizard.dat");
    const StockExpressions stock;
    CWalkSwitch walk;
    walk.m_bTableMode = true;
    walk.m_pTableRequest = FindTreeNodeByPath(stock.Requests(), "Tables/ifTable");
    if (!walk.m_pTableRequest)
        return EXIT_FAILURE;
    agent.Set("1.3.6.1.2.1.2.2.1.1.1", AsnAny::Integer(1));

    HeldPeak peak;
    if (!RunSwitchWalk(walk, agent.Port(), peak))
        return EXIT_FAILURE;
    // A walk that came to an end has a last row that only marks it.
    PrintMemory("wizard", walk.m_arrRows.size() - (walk.m_nProgress == CWalkSwitch::Completed ? 1 : 0), peak);
    return EXIT_SUCCESS;
}

/// A switch of one station, whose forwarding table then goes on without end.
int WalkSwitch(ScriptedAgent& agent)
{
    agent.Set("1.3.6.1.2.1.2.2.1.2.101", AsnAny::OctetString("Gi0/1"));
    agent.Set("1.3.6.1.2.1.17.1.4.1.2.1", AsnAny::Integer(101));
    agent.Set("1.3.6.1.2.1.17.4.3.1.2.2.0.0.0.0.1", AsnAny::Integer(1));

    CWalkSwitch walk;
    HeldPeak peak;
    if (!RunSwitchWalk(walk, agent.Port(), peak))
        return EXIT_FAILURE;
    // Nearly every request took a row: all but the first of each pass.
    PrintMemory("switch", agent.RequestCount(), peak);
    return EXIT_SUCCESS;
}

/// WALK [ROWS]: the agent makes up ROWS answers, or answers without end, so that only the walk's bound stops it.
int RunWalkMemory(const QStringList& arguments)
{
    static const std::map<QString, int (*)(ScriptedAgent&)> walks{
        {"table", WalkTablePane}, {"form", WalkFormTable}, {"wizard", WalkWizardTable}, {"switch", WalkSwitch}};
    bool valid = arguments.size() == 1;
    int answers = std::numeric_limits<int>::max();
    if (arguments.size() == 2)
        answers = arguments[1].toInt(&valid);
    const auto walk = walks.find(arguments.value(0));
    if (!valid || answers < 1 || walk == walks.end())
        return BenchCase::BadUsage;

    Settings::SnmpRetries.Set(0);
    ScriptedAgent agent;
    agent.Misbehave(ScriptedAgent::Fault::Endless, answers);
    QElapsedTimer timer;
    timer.start();
    const int status = walk->second(agent);
    PrintTiming(arguments[0] + " walk", timer);
    return status;
}

const BenchCase walkMemory("walk-memory", "table|form|wizard|switch [ANSWERS]", RunWalkMemory);

} // namespace
