/*
 * Ties a chart window to the poller that feeds it. The poller owns the model, and each poll's
 * values go from its Polled signal into the chart together with that model. Changed settings go
 * through SetModel, which updates the poller first and the chart from the poller's model
 * afterwards. Whether values are logged is known by the chart alone, while running, timed out or
 * not sent is known by the poller alone. The status text and the command states are put together
 * from both.
 */
#include "devicewindow/requests/ChartPane.h"

#include "charts/pages/ChartPropertiesEditing.h"
#include "charts/window/AboutChartItemDlg.h"
#include "devicewindow/RequestSettings.h"
#include "ui/dialogs/YesNoDlg.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/registry/RegistryKey.h>
#include <zusnmp/ButtonStripeLgnd.h>
#include <zusnmp/ChartPanel.h>
#include <zusnmp/ListRequestView.h>
#include <zusnmp/Requests.h>
#include <zusnmp/SnmpChart.h>

#include <QLayout>
#include <QShortcut>

#include <functional>

namespace {

QColor StatusColor(ChartPoller::State state)
{
    if (state == ChartPoller::State::Running)
        return Qt::darkGreen;
    // Both troubles, TimedOut and NotSent, are red.
    return state == ChartPoller::State::Stopped ? Qt::darkGray : Qt::red;
}

// Receives the pages that the settings dialog applies while it is still open. They come as events,
// which need a QObject to go to, and are passed on to a plain function.
class ApplyReceiver : public QObject {
public:
    explicit ApplyReceiver(std::function<void(const CChart1Page&)> apply) : m_apply(std::move(apply)) {}

protected:
    void customEvent(QEvent* event) override
    {
        if (const auto* apply = ChartApplyEvent::From(event))
            m_apply(*apply->payload);
    }

private:
    std::function<void(const CChart1Page&)> m_apply;
};

} // namespace

ChartPane::ChartPane(CListRequestView& view, const LTreeNode& request, const CChartProperties& model, bool recording)
    : m_view(view), m_name(request.m_name), m_poller(*view.GetDocument())
{
    // Must come first: it sets m_chart, which the connections below take as receiver or use in
    // their handler.
    CreateChartWnd();
    connect(&m_poller, &ChartPoller::StateChanged, this, &ChartPane::UpdateChartStatus);
    connect(&m_poller, &ChartPoller::DeviceRestarted, m_chart, &CSnmpChart::ClearLastSample);
    connect(&m_poller, &ChartPoller::Polled, this, [this](const std::vector<double>& values, quint64 uptime) {
        m_chart->AddValues(Model(), values, uptime);
        // New values can give the log rows to write, which enables FlushLog.
        emit m_view.CommandStatesChanged();
    });

    // SetModel fills in the model's log folder through the poller, so logging may only be switched
    // on after it. The status comes last because it shows whether logging is on.
    SetModel(request, model);
    m_chart->SetLogging(Model(), recording);
    UpdateChartStatus();
}

ChartPane* ChartPane::Of(const ZuRFormView* view)
{
    const auto* requestView = dynamic_cast<const CListRequestView*>(view);
    return requestView ? requestView->GetChartPane() : nullptr;
}

void ChartPane::CreateChartWnd()
{
    m_panel = new ChartPanel(m_view.GetDocument()->GetAgent());
    m_chart = &m_panel->Chart();
    connect(&m_panel->Legend(), &CButtonStripeLgnd::Clicked, this, &ChartPane::OnLegendClicked);
    // The panel was made without a parent. Adding it to the layout makes it a child of the view's
    // widget, which then deletes it.
    m_view.layout()->addWidget(m_panel);
    m_view.setFocusProxy(m_chart);
    // Works while the focus is in the panel or in one of its children, not elsewhere in the
    // window.
    new QShortcut(
        Qt::Key_F2, m_panel, this, [this] { OnChartSettings(); }, Qt::WidgetWithChildrenShortcut);
}

void ChartPane::SetModel(const LTreeNode& request, const CChartProperties& model)
{
    // The rows that wait are values of the old items.
    const bool otherItems = IsRecording() && Model().ItemValuesDifferent(model.m_Items);
    // Model() still returns the old items here, so logging is closed with the model that its rows
    // belong to. After SetRequest the same call returns the new ones, with which logging is opened
    // again.
    if (otherItems)
        m_chart->SetLogging(Model(), false);
    m_poller.SetRequest(request, model);
    m_chart->InitChart(Model());
    if (otherItems)
        m_chart->SetLogging(Model(), true);
    m_panel->UpdateScrollBar();
}

void ChartPane::SetModel(const CChartProperties& model)
{
    // Nothing changes when the request is no longer found or cannot be loaded.
    LTreeNode* request = m_view.GetDocument()->FindRequest(m_view.GetRequestPath());
    if (request && LoadRequest(*request))
        SetModel(*request, model);
}

void ChartPane::SetChartType(ChartType type)
{
    // Only the chart learns of the new type, not the poller's model. That is why OnChartSettings
    // starts from the chart's properties.
    m_chart->SetChartType(type);
    m_panel->UpdateScrollBar();
    emit m_view.CommandStatesChanged();
}

void ChartPane::UpdateLogFolder()
{
    // Read before logging is switched off, which would lose the answer. Logging is closed while
    // the model still names the old folder and goes on in the new one only if it was on.
    const bool recording = IsRecording();
    m_chart->SetLogging(Model(), false);
    m_poller.UpdateLogFolder();
    m_chart->SetLogging(Model(), recording);
}

bool ChartPane::IsRecording() const
{
    return m_chart->IsLogging();
}

void ChartPane::Start()
{
    // A chart that timed out or could not send counts as running too, so Start does nothing for
    // it. It takes a Stop first, as in Restart.
    if (IsRunning())
        return;
    // The new run's uptime need not follow from that of the last sample, just as after a restart
    // of the device.
    m_chart->ClearLastSample();
    m_poller.StartChart();
}

void ChartPane::Stop()
{
    m_chart->FlushLogData(Model());
    m_poller.StopChart();
}

void ChartPane::Restart()
{
    Stop();
    Start();
}

CommandState ChartPane::GetCommandState(ViewCommand command) const
{
    // Start stays enabled while the chart runs and shows the state by its check mark. Stop is also
    // enabled after a time-out or a failed send, since IsRunning covers those states.
    switch (command) {
    case ViewCommand::Start:
        return {.enabled = true, .checked = IsRunning()};
    case ViewCommand::Stop:
        return {.enabled = IsRunning()};
    case ViewCommand::SaveToDisk:
        return {.enabled = true, .checked = IsRecording()};
    case ViewCommand::FlushLog:
        return {.enabled = IsRecording() && m_chart->HasLogData()};
    case ViewCommand::Settings:
    case ViewCommand::Clear:
    case ViewCommand::Export:
    case ViewCommand::Print:
        return {.enabled = true};
    default:
        return {};
    }
}

void ChartPane::RunCommand(ViewCommand command)
{
    switch (command) {
    case ViewCommand::Start:
        Start();
        break;
    case ViewCommand::Stop:
        Stop();
        break;
    case ViewCommand::Clear:
        // Stop also writes out the log rows that wait, before the chart is emptied.
        Stop();
        m_chart->Clear();
        break;
    case ViewCommand::Settings:
        OnChartSettings();
        break;
    case ViewCommand::SaveToDisk:
        SwitchRecording();
        break;
    case ViewCommand::FlushLog:
        m_chart->FlushLogData(Model());
        break;
    case ViewCommand::Export:
        m_chart->OnSaveLogAsComma();
        break;
    case ViewCommand::Print:
        m_view.RunCommand(ViewCommand::PrintScreen);
        break;
    default:
        break;
    }
}

void ChartPane::FillMenu(QMenu& menu)
{
    if (IsRunning())
        m_view.AddCommand(menu, "Stop chart", ViewCommand::Stop);
    else
        m_view.AddCommand(menu, "&Start Chart", ViewCommand::Start);
    m_view.AddCommand(menu, "Chart P&roperties...", ViewCommand::Settings);
    m_view.AddCommand(menu, "Print Chart...", ViewCommand::Print);
}

void ChartPane::OnChartSettings()
{
    // From the window's model, which also knows the type and the page of items that the user has chosen since.
    CChartProperties edited(m_chart->m_Props);
    bool applied = false;
    ApplyReceiver receiver([&](const CChart1Page& page) {
        // The page is merged into `edited`, so a second applied page builds on the first, and
        // SetModel shows the result while the dialog is open.
        ApplyChartPage(edited, page);
        SetModel(edited);
        applied = true;
    });

    // The dialog runs its own event loop, in which the pane may be deleted. The pointer is then
    // null, and no member may be touched any more.
    const QPointer self(this);
    const bool changed = DoRunningChartPropertiesDialog(edited, &m_view, receiver);
    if (!self)
        return;
    if (changed || applied) // OK may have taken back what was applied.
        SetModel(edited);
    if (changed)
        SaveChartSettings(m_view, edited);
}

QString ChartPane::Trouble() const
{
    switch (m_poller.GetState()) {
    case ChartPoller::State::TimedOut:
        return "timed out";
    case ChartPoller::State::NotSent: {
        // It stands inside the status's brackets, before the logging.
        const QString& reason = m_poller.NotSentReason();
        // One full stop is taken off: "No address." would give the status "(No address, not
        // logging)".
        return reason.endsWith('.') ? reason.chopped(1) : reason;
    }
    default:
        return {};
    }
}

void ChartPane::UpdateChartStatus()
{
    const QString trouble = Trouble();
    // Gives "(logging)" or, with a trouble, "(timed out, logging)". Both texts go into one call of
    // arg, so a percent sign in the reason is not taken for a placeholder.
    m_chart->SetStatusText(QString("(%1%2)").arg(trouble.isEmpty() ? QString() : trouble + ", ",
                                                 IsRecording() ? "logging" : "not logging"));
    m_chart->SetStatusColor(StatusColor(m_poller.GetState()));
    emit m_view.CommandStatesChanged();
}

void ChartPane::SwitchRecording()
{
    const bool on = !IsRecording();
    if (!ConfirmRecording(on))
        return;
    // Switching the logging does not change the poller's state, so no StateChanged follows and the
    // status has to be updated here.
    m_chart->SetLogging(Model(), on);
    UpdateChartStatus();
}

bool ChartPane::ConfirmRecording(bool on) const
{
    const RegistryKey profile = RegistryKey::Tarvenor("MIB");
    const QString setting = on ? "AskLogOn" : "AskLogOff";
    // Turning on and turning off have a setting each. A missing one counts as 1 and asks; 0 means
    // yes without a question.
    if (profile.GetInt(setting, 1) == 0)
        return true;

    const QString question =
        on ? "Do you want to turn on recording\r\nof the SNMP trending data for the chart\r\n\"%1\"?"
           : "Do you want to turn off recording\r\nof the SNMP trending data for the chart\r\n \"%1\"?";
    CYesNoDlg dialog("SNMP Trending", question.arg(m_name), &m_view);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only after a yes, so a refusal is never stored as the answer for later.
    if (dialog.DoNotShowAgain())
        profile.SetInt(setting, 0);
    return true;
}

void ChartPane::OnLegendClicked(int index)
{
    // An index without an item opens nothing. An expression has no single object behind it, so the
    // dialog gets null in its place.
    if (const CChItPr* item = Model().GetItemProperties(index))
        CAboutChartItemDlg(*item, item->IsExpression() ? nullptr : m_poller.FindObject(item->m_strSource), &m_view)
            .exec();
}
