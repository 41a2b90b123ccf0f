#include "BenchCase.h"

#include "support/ScriptedAgent.h"
#include "support/TestEnvironment.h"
#include "tools/walk/WalkStatusDlg.h"

#include <platform/app/Settings.h>
#include <platform/registry/RegistryKey.h>
#include <platform/widgets/ReportView.h>
#include <zusnmp/WalkFrm.h>

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <thread>

namespace {

/// Of the whole process so far, user and system.
double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Runs `command` as a click would, and waits until the window has done what it started. Gives on standard error how
/// long that took and the longest time for which the event loop did not answer.
void MeasureCommand(const QString& what, CWalkStatusDlg& walk, const std::function<void()>& command)
{
    constexpr std::chrono::milliseconds TickInterval(5);
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(TickInterval);
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    int ticks = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.restart());
        ++ticks;
    });
    QElapsedTimer timer;
    bool started = false;
    QTimer::singleShot(0, [&] {
        timer.start();
        sinceTick.start();
        ticker.start();
        started = true;
        command();
    });
    while (!started || !walk.IsIdle())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    PrintTiming(what, timer);
    // The tick after the command shows whether it held up the loop to the end.
    for (const int ticksAtEnd = ticks; ticks == ticksAtEnd;)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::fprintf(stderr, "%s: the event loop answered after %lld ms at most\n", qPrintable(what),
                 static_cast<long long>(longest - TickInterval.count()));
}

/// Saves the walk list to a scratch file as the user would.
void SaveList(CWalkFrm& frame)
{
    const QTemporaryDir scratch;
    ScriptedPrompter prompter;
    Prompts::SetPrompter(&prompter);
    const QString path = scratch.filePath("list.txt");
    prompter.ChooseNext({path});
    CWalkStatusDlg& walk = frame.Dialog();
    MeasureCommand("save of the list", walk, [&walk] { walk.SaveWalkResults(); });
    std::fprintf(stderr, "saved %lld bytes\n", static_cast<long long>(QFileInfo(path).size()));
    Prompts::SetPrompter(nullptr);
}

/// Copies the whole list with Copy All, as the user would.
void CopyList(CWalkFrm& frame)
{
    QAction* copyAll = nullptr;
    for (QAction* action : frame.findChild<QTreeView*>("list")->actions())
        copyAll = action->text() == "Copy &All" ? action : copyAll;
    MeasureCommand("copy of the list", frame.Dialog(), [copyAll] { copyAll->trigger(); });
    std::fprintf(stderr, "copied %lld characters\n",
                 static_cast<long long>(QGuiApplication::clipboard()->text().size()));
    QGuiApplication::clipboard()->clear();
}

using AfterWalk = std::function<void(CWalkFrm& frame)>;

/// Walks from `oid` in the real walk window, and prints its rows. False when the walk did not succeed.
bool WalkInWindow(const QString& address, quint16 port, const QString& community, const AsnObjectIdentifier& oid,
                  const AfterWalk& afterWalk = {})
{
    CWalkProfile profile;
    profile.m_address = address;
    profile.m_community = community;
    profile.m_initialOid = oid.size() == 1 ? "1." : CSnmp::OidToString(oid);
    profile.m_version = SnmpVersion::V2c;
    if (!CWalkProfile::File().SaveProfileToFile(profile, "Bench"))
        return false;
    RegistryKey::Tarvenor("MIB").SetString("WalkProfileProfile", "Bench");
    Settings::AgentPort.Set(port);
    Settings::MaxRmonObjects.Set(Settings::MaxRmonObjects.maximum); // Nobody is there to read its message.

    CWalkFrm frame;
    frame.resize(800, 600);
    frame.show();
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    const double processorBefore = ProcessorSeconds();
    CWalkStatusDlg& walk = frame.Dialog();
    walk.StartWalk();
    while (walk.IsWalking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    PrintTiming(QString("walk of %1 rows").arg(walk.RowCount()), timer);
    // Without the start of the program, which a walk in the running console does not pay.
    std::fprintf(stderr, "processor time of the walk: %.3f s\n", ProcessorSeconds() - processorBefore);

    // Row by row, so that the printing does not add to the walk's peak of memory.
    const QAbstractItemModel& rows = *frame.findChild<QTreeView*>("list")->model();
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QString text = RowToText(rows, row).chopped(1);
        PrintRow(text.section('\t', 0, 0), text.section('\t', 2));
    }
    if (afterWalk)
        afterWalk(frame);
    if (walk.Image() == CWalkStatusDlg::StatusImage::Success)
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(walk.StatusText()));
    return false;
}

int RunWalk(const QStringList& arguments)
{
    const quint16 port = arguments.value(1).toUShort();
    const std::optional<AsnObjectIdentifier> oid = CSnmp::StringToOid(arguments.value(3));
    if (arguments.size() != 4 || !ParseAgentAddress(arguments[0]) || port == 0 || !oid || oid->front() != 1 ||
        !CSnmp::StringToAsnAny(CSnmp::OidToString(*oid), AsnType::ObjectIdentifier))
        return BenchCase::BadUsage;
    return WalkInWindow(arguments[0], port, arguments[2], *oid) ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// A walk of ROWS objects from the scripted agent on loopback, which makes up each after the first. The list is then
/// saved, or copied whole, when asked.
int RunLongWalk(const QStringList& arguments)
{
    bool valid = false;
    const int rows = arguments.value(0).toInt(&valid);
    const std::map<QString, AfterWalk> commands{{"", nullptr}, {"save", SaveList}, {"copy", CopyList}};
    const auto command = commands.find(arguments.value(1));
    if (arguments.size() > 2 || !valid || rows < 1 || command == commands.end())
        return BenchCase::BadUsage;

    ScriptedAgent agent;
    agent.Set("1.3.9.1", AsnAny::Integer(1));
    agent.Misbehave(ScriptedAgent::Fault::Endless, rows);
    return WalkInWindow("127.0.0.1", agent.Port(), "public", {1, 3, 9}, command->second) ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// A table of ROWS objects, as the columns of an interface table are: numbers, names, addresses, counters.
void FillInterfaceTable(ScriptedAgent& agent, int rows)
{
    constexpr int Columns = 6;
    const int interfaces = (rows + Columns - 1) / Columns;
    for (int row = 0; row < rows; ++row) {
        const int column = row / interfaces + 1;
        const int index = row % interfaces + 1;
        const QString oid = QString("1.3.6.1.2.1.2.2.1.%1.%2").arg(column).arg(index);
        switch (column) {
        case 2:
            agent.Set(oid, AsnAny::OctetString(QString("GigabitEthernet0/%1").arg(index).toUtf8()));
            break;
        case 3:
            agent.Set(oid, AsnAny::OctetString(
                               QByteArray::fromHex("0200" + QByteArray::number(index, 16).rightJustified(8, '0'))));
            break;
        case 4:
        case 5:
            agent.Set(oid, AsnAny::Counter32(quint32(quint64(index) * 7919 * quint64(column))));
            break;
        default:
            agent.Set(oid, AsnAny::Integer(index % 7));
        }
    }
}

/// Serves ROWS objects from the scripted agent on a loopback PORT, answering PACE requests a second, for SECONDS,
/// so that the walk window and other walkers can be measured against an agent at a device's pace.
int RunAgent(const QStringList& arguments)
{
    bool valid[4] = {};
    const quint16 port = arguments.value(0).toUShort(&valid[0]);
    const int rows = arguments.value(1).toInt(&valid[1]);
    const int pace = arguments.value(2).toInt(&valid[2]);
    const int seconds = arguments.value(3).toInt(&valid[3]);
    if (arguments.size() != 4 || !std::ranges::all_of(valid, std::identity()) || port == 0 || rows < 1 || pace < 0 ||
        seconds < 1)
        return BenchCase::BadUsage;

    ScriptedAgent agent({Loopback, port});
    FillInterfaceTable(agent, rows);
    agent.SetPace(pace);
    std::fprintf(stderr, "serving %d rows on port %u\n", rows, unsigned(port));
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return EXIT_SUCCESS;
}

const BenchCase walk("walk", "ADDRESS PORT COMMUNITY OID", RunWalk);
const BenchCase longWalk("long-walk", "ROWS [save|copy]", RunLongWalk);
const BenchCase agent("agent", "PORT ROWS PACE SECONDS", RunAgent);

} // namespace
