// How many v2c traps a second the console keeps, and how long its event loop waits meanwhile: a sender on
// loopback sends a steady stream to the real console, which has the sender's device open in a window. With
// "selected", the user has selected a row of the SNMP Log and scrolled it up once the log is full.

#include "BenchCase.h"
#include "console/Console.h"
#include "console/DeviceTree.h"

#include <platform/app/Settings.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/AgentItems.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/DeviceTree.h>
#include <zusnmp/EventLogView.h>
#include <zusnmp/SnmpDevice.h>

#include <QApplication>
#include <QScrollBar>
#include <QUdpSocket>

#include <atomic>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr quint32 Loopback = 0x7F000001;
constexpr auto SendTick = 1ms;
constexpr auto StallProbe = 10ms;
constexpr auto Quiet = 2s; ///< After the last datagram, for those that the system lost.
constexpr int Ports = 48;  ///< Of the switch whose links go down.
constexpr int FullLog = 401;
constexpr int SelectedRow = 200; ///< Of the full SNMP Log.
constexpr int PagesUp = 3;

const AsnObjectIdentifier LinkDown{1, 3, 6, 1, 6, 3, 1, 1, 5, 3};
const AsnObjectIdentifier IfIndex{1, 3, 6, 1, 2, 1, 2, 2, 1, 1};

quint16 FreePort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

/// Sends `count` traps at `rate` a second, in a burst each tick.
void SendStorm(quint16 destination, int count, int rate, std::atomic<int>& sent)
{
    CSnmp engine;
    if (!engine.Open())
        return;
    const auto start = std::chrono::steady_clock::now();
    for (int tick = 1; sent < count; ++tick) {
        const auto due = int(std::min<qint64>(count, qint64(rate) * tick * SendTick.count() / 1000));
        for (; sent < due; ++sent) {
            const int port = sent % Ports + 1;
            AsnObjectIdentifier index = IfIndex;
            index.push_back(quint32(port));
            engine.Sendv2TrapPacket({Loopback, destination}, "public", {{index, AsnAny::Integer(port)}}, LinkDown,
                                    quint32(sent.load()));
        }
        std::this_thread::sleep_until(start + tick * SendTick);
    }
}

void OpenSendersDevice(DeviceTree& tree)
{
    const QTreeWidgetItem* item = OnTreeAgent_AddDiscoveredAgent(
        tree, {.Address = Loopback, .SysName = "Storm", .Credential = {.SnmpVer = SnmpVersion::V2c}});
    CAgentNode* device = GetAgentOfItem(item);
    device->m_deviceType = "RFC1213";
    emit tree.itemActivated(const_cast<QTreeWidgetItem*>(item), 0);
}

/// What a user does who reads an older trap while the storm goes on: clicks a row, then pages up. False until the
/// log is full.
bool SelectAndScrollUp(ReportList& log)
{
    if (log.topLevelItemCount() < FullLog)
        return false;
    log.setCurrentItem(log.topLevelItem(SelectedRow));
    for (int page = 0; page < PagesUp; ++page)
        log.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    return true;
}

int RunTraps(const QStringList& arguments)
{
    const int rate = arguments.value(0).toInt();
    const int seconds = arguments.value(1).toInt();
    const bool selecting = arguments.value(2) == "selected";
    if (arguments.size() != (selecting ? 3 : 2) || rate <= 0 || seconds <= 0)
        return BenchCase::BadUsage;
    const int count = rate * seconds;

    Settings::TrapPort.Set(FreePort());
    Console console;
    OpenSendersDevice(console.Window().Devices());
    QApplication::processEvents();

    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    QTimer probe;
    probe.callOnTimeout([&] { longestStall = std::max(longestStall, sinceTick.restart()); });

    std::atomic<int> sent = 0;
    QElapsedTimer timer;
    timer.start();
    sinceTick.start();
    probe.start(StallProbe);
    std::jthread sender(SendStorm, console.Traps().Port(), count, rate, std::ref(sent));

    QElapsedTimer sinceChange;
    sinceChange.start();
    double keptAt = 0;
    TrapReceiver::Tally tally;
    ReportList& log = console.Window().SnmpLog().GetListCtrl();
    bool selected = !selecting;
    while (sent < count || std::chrono::milliseconds(sinceChange.elapsed()) < Quiet) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        selected = selected || SelectAndScrollUp(log);
        const TrapReceiver::Tally now = console.Traps().Count();
        if (now.handed != tally.handed || now.dropped != tally.dropped) {
            tally = now;
            keptAt = Milliseconds(timer);
            sinceChange.restart();
        }
        if (sent == count && tally.handed + tally.dropped == quint64(count))
            break;
    }
    PrintTiming(QString("%1 traps sent, the last handled").arg(sent.load()), timer);
    PrintFigure("traps_sent", sent);
    PrintFigure("traps_kept", double(tally.handed));
    PrintFigure("traps_dropped", double(tally.dropped));
    PrintFigure("traps_lost_before_the_console", double(quint64(count) - tally.handed - tally.dropped));
    PrintFigure("kept_per_second", double(tally.handed) * 1000 / keptAt);
    PrintFigure("longest_event_loop_wait_ms", double(longestStall));
    if (selecting)
        PrintFigure("log_still_scrolled_up", log.verticalScrollBar()->value() < log.verticalScrollBar()->maximum());
    return EXIT_SUCCESS;
}

const BenchCase traps("traps", "RATE SECONDS [selected]", RunTraps);

} // namespace
