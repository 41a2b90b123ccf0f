/*
 * Lets the user choose a switch, has CWalkSwitch read its tables and lists the stations found by
 * MAC address and interface. Start() launches the walk, a 100 ms timer drives Poll(), and Finish()
 * turns the outcome into rows and a status text. The same timer also serves the pause before a
 * repeated walk, for which m_nextWalk holds the due time. Start(), Cancel() and Finish() update
 * m_nextWalk before they call ShowState(), which reads it to decide whether the timer runs on.
 */
#include "console/SwitchStationsFrame.h"

#include "ui_SwitchStationsView.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/system/Clock.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <zusnmp/HelpTopics.h>

#include <QToolBar>

namespace {

constexpr std::chrono::milliseconds PollInterval(100);
constexpr QSize DefaultSize(600, 440);
constexpr int MacColumn = 0;
constexpr int IndexColumn = 1;

QString TimeText()
{
    return Clock::Now().toString("HH:mm:ss");
}

QString FailureText(int code)
{
    switch (code) {
    case CWalkSwitch::TimedOut:
        return "The switch did not answer.";
    case CWalkSwitch::VlanTableError:
        return "The VLANs of the switch could not be read.";
    case CWalkSwitch::NoInterfaceNames:
        return "The interface names could not be read.";
    case CWalkSwitch::NoForwardingTable:
        return "The forwarding table is empty or could not be read.";
    case CWalkSwitch::NoPortTable:
        return "The table of bridge ports could not be read, so stations may be missing.";
    case CWalkSwitch::TooManyRows:
        return "The tables of the switch do not come to an end.";
    default:
        return "The walk could not start.";
    }
}

} // namespace

void SwitchStationsFrame::Open(QWidget* parent)
{
    std::optional<ChosenSwitch> chosen = GetWalkSwitchProfile(parent);
    if (!chosen)
        return;
    auto* frame = new SwitchStationsFrame(std::move(*chosen));
    ZuCWinApp::Get().AddFrame(frame);
    frame->resize(DefaultSize);
    ZuCWinApp::Get().ShowFrame(frame);
}

SwitchStationsFrame::SwitchStationsFrame(ChosenSwitch chosen)
    : m_switch(std::move(chosen)), m_ui(std::make_unique<Ui::SwitchStationsView>()),
      m_start(ToolBar()->addAction(LoadIcon("start"), "Start", this, &SwitchStationsFrame::Start)),
      m_cancel(ToolBar()->addAction(LoadIcon("stop"), "Cancel", this, &SwitchStationsFrame::Cancel))
{
    setWindowTitle("Switch Stations - " + m_switch.name);
    SetIcon(LoadIcon("switch"));
    Prompts::SetHelpTopic(this, SwitchLocatorHelpTopic);

    auto* view = new QWidget;
    m_ui->setupUi(view);
    SetView(view);
    // The bar has the scale of m_nProgress, so Poll() can pass the number on unchanged.
    m_ui->progress->setMaximum(CWalkSwitch::MaxProgress);
    m_ui->stations->SetColumns({{"MAC address", 170}, {"Interface index", 130}, {"Interface name", 220}});
    m_ui->stations->setSortingEnabled(true);
    m_ui->stations->sortByColumn(MacColumn, Qt::AscendingOrder);

    m_pollTimer.setInterval(PollInterval);
    connect(&m_pollTimer, &QTimer::timeout, this, &SwitchStationsFrame::Poll);
    // Comes last because it ends in ShowState(), which needs the view, both actions and the timer.
    Start();
}

// Defined here, where Ui::SwitchStationsView is a complete type; the unique_ptr could not delete
// it from the header.
SwitchStationsFrame::~SwitchStationsFrame() = default;

void SwitchStationsFrame::OnClose()
{
    // A closed frame is deleted only later, so the walk and the timer are stopped now.
    Cancel();
}

void SwitchStationsFrame::Start()
{
    // Without this, Poll() would find the old due time still past and start another walk at every
    // tick.
    m_nextWalk.reset();
    if (!m_walk.WalkSwitch(m_switch.name))
        return Finish();
    ShowState(true, QString("Reading the tables of %1...").arg(m_walk.m_Profile.m_address));
}

void SwitchStationsFrame::Cancel()
{
    QStringList status{"Cancelled."};
    // The passes that it has done have found stations, which the walk drops.
    if (const QString pass = m_walk.DescribePass(); !pass.isEmpty()) {
        // The pass and the stations are read before m_walk.Cancel(), after which they are gone.
        status << QString("The walk was reading %1.").arg(pass);
        if (!m_walk.GetIfIndexToHWStruct().empty())
            status
                << QString("Stations that the passes before had found by %1: %2.").arg(TimeText()).arg(ShowStations());
    }
    m_walk.Cancel();
    // Cancelling also calls off a planned repetition. If the time stayed set, ShowState() would
    // keep the timer running and the walk would come back.
    m_nextWalk.reset();
    ShowState(false, status.join(' '));
}

void SwitchStationsFrame::Poll()
{
    // While a repetition is pending the last walk is not looked at; otherwise its finished state
    // would lead to Finish() at every tick and push the due time further away.
    if (m_nextWalk) {
        if (Clock::Ticks() >= *m_nextWalk)
            Start();
    } else if (m_walk.FinishedOK()) {
        Finish();
    } else {
        m_ui->progress->setValue(m_walk.m_nProgress);
    }
}

void SwitchStationsFrame::Finish()
{
    // During a walk m_nProgress is the progress, and at its end the result code, which the texts
    // below are chosen by.
    const int code = m_walk.m_nProgress;
    QStringList status;
    // A missing port table still gives a usable, perhaps incomplete, list, so NoPortTable shows
    // both the stations and the failure text. Other failures leave the rows of the earlier walk in
    // place.
    if (code == CWalkSwitch::Completed || code == CWalkSwitch::NoPortTable)
        status << QString("Stations found at %1: %2.").arg(TimeText()).arg(ShowStations());
    if (code != CWalkSwitch::Completed)
        status << FailureText(code) << m_walk.m_strError;
    if (m_switch.period > 0) {
        // The pause counts from the end of a walk, so walks do not overlap. With a period of 5,
        // the next one is due 300,000 ms from now. Failed walks are repeated too.
        m_nextWalk = Clock::Ticks() + std::chrono::minutes(m_switch.period);
        status << QString("The walk is repeated after %1 min.").arg(m_switch.period);
    }
    // An empty m_strError would otherwise leave a stray space in the joined text.
    status.removeAll(QString());
    ShowState(false, status.join(' '));
}

/// Gives how many it shows.
int SwitchStationsFrame::ShowStations()
{
    QHash<quint32, QString> names;
    for (const IfIndexToNameEntry& entry : m_walk.GetIfIndexToNameStruct())
        names[entry.ifIndex] = QString::fromUtf8(entry.ifDescr.data());

    QList<QTreeWidgetItem*> rows;
    for (const IfIndexToHWEntry& station : m_walk.GetIfIndexToHWStruct()) {
        // Stations on the interface given by m_switch.value are left out of the list and of the
        // count. std::cmp_equal compares by value across signedness, so a -1 would not match index
        // 4294967295.
        if (std::cmp_equal(station.ifIndex, m_switch.value))
            continue;
        // A station whose index has no name still gets a row, with an empty name.
        auto* row =
            rows.emplace_back(new QTreeWidgetItem({MacToString(station.mac), {}, names.value(station.ifIndex)}));
        row->setData(IndexColumn, Qt::DisplayRole, station.ifIndex); // As a number, to be sorted as one.
    }
    m_ui->stations->clear();
    m_ui->stations->addTopLevelItems(rows);
    return int(rows.size());
}

void SwitchStationsFrame::ShowState(bool walking, const QString& status)
{
    // Waiting for a repetition counts as active: Cancel stays enabled and the timer runs, while
    // Start is enabled too and begins the walk early.
    const bool active = walking || m_nextWalk;
    m_ui->status->setText(status);
    m_ui->progress->setValue(0);
    m_ui->progress->setVisible(walking);
    m_start->setEnabled(!walking);
    m_cancel->setEnabled(active);
    if (active)
        m_pollTimer.start();
    else
        m_pollTimer.stop();
}
