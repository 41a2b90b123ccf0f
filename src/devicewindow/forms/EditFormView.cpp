/*
 * Runs a form in a device window, and also serves as the body of a SET dialog for a list view. In
 * a device window the form is copied from its request node, its controls go to the canvas, and a
 * runner polls the device with requests built from them. Hosted for a list view, the controls are
 * made from the objects to set and the runner gets no form requests. Clicks on the canvas come
 * back as SET or refresh, and the runner's signals update the canvas, the commands and the
 * messages. A document must be set before a runner is made.
 */
#include "devicewindow/forms/EditFormView.h"

#include "devicewindow/RequestSettings.h"
#include "devicewindow/forms/FormCanvas.h"
#include "devicewindow/forms/FormProperties.h"
#include "devicewindow/forms/running/FormRunner.h"
#include "devicewindow/forms/running/SetControls.h"
#include "devicewindow/forms/running/SetRequest.h"
#include "mib/tree/RequestTree.h"
#include "model/mibfiles/RequestFiles.h"
#include "model/requests/ReplyTexts.h"

#include <platform/system/Prompts.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/ListRequestView.h>
#include <zusnmp/PadDoc.h>

#include <QBoxLayout>
#include <QMenu>

namespace {

/// Where a value will be, the designer shows the name of its object or expression. The running form shows nothing
/// there until the first reply, so that a silent device is not taken to have answered with the name.
void ClearValuePlaceholders(CCtrlRectTrackerList& controls)
{
    for (const auto& control : controls) {
        const bool showsText = control->m_kind == ControlKind::Edit || control->m_kind == ControlKind::Combo ||
                               control->m_kind == ControlKind::List;
        // Only controls with a value lose their caption; fixed text stays.
        if (showsText && !control->m_valueName.isEmpty())
            control->m_caption.clear();
    }
}

} // namespace

CEditFormView::CEditFormView(QWidget* parent) : ZuRFormView(parent), m_canvas(new FormCanvas)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(MakeFormScrollArea(m_canvas));
    connect(m_canvas, &FormCanvas::ButtonClicked, this, &CEditFormView::OnEditFormControl);
}

// Defined here, where FormRunner is a complete type.
CEditFormView::~CEditFormView() = default;

bool CEditFormView::InitiateRequest(const LTreeNode& request, bool start)
{
    const auto* form = request.Data<CFormNode>();
    if (!form)
        return false;
    // The view works on its own copy, so a later reload of the request tree does not take the form
    // away from it.
    m_form = *form;
    m_form.m_title = request.m_name;

    // The old runner goes first, because its requests were built from the controls that are
    // cleared next.
    m_runner.reset();
    ClearAllControls();
    m_canvas->Controls() = m_form.m_controls;
    // Comes before the windows are created, so that they start out empty.
    ClearValuePlaceholders(m_canvas->Controls());
    auto requests = std::make_unique<FormRequests>(m_canvas->Controls(), request);
    m_canvas->CreateControls();

    AdoptRunner(std::make_unique<FormRunner>(*GetDocument(), GetTreeNodePath(&request), std::move(requests)));
    // Set before the start, so that the first run already uses the form's polling.
    m_runner->SetPollingSettings(m_form.m_polling);
    if (start)
        m_runner->Start();
    return true;
}

// Replaces and deletes any earlier runner, whose connections end with it. Every runner has to come
// through here to have its changes, failures and timeouts noticed.
void CEditFormView::AdoptRunner(std::unique_ptr<FormRunner> runner)
{
    m_runner = std::move(runner);
    connect(m_runner.get(), &FormRunner::Changed, this, [this] {
        // No SET can be sent from the button while the form is running.
        m_canvas->EnableSetButton(!IsRunning());
        m_canvas->update();
        emit CommandStatesChanged();
    });
    connect(m_runner.get(), &FormRunner::Failed, this,
            [this](const QString& message) { Prompts::Error(this, message, m_form.m_title); });
    connect(m_runner.get(), &FormRunner::SetTimedOut, this, &CEditFormView::ReportSetTimeout);
}

void CEditFormView::ReportSetTimeout(const SnmpFailure& failure)
{
    // A device window has its event log for it; the SET dialog has only its user, who waits for the answer.
    if (m_hosted) {
        Prompts::Error(this, failure.Explain("Request timed out"), m_form.m_title);
        return;
    }
    const QString text = QString("SET of form request \"%1\" timed out").arg(GetRequestPath());
    GetDocument()->AddLogLine(LogImage::Warning, failure.Explain(text));
}

void CEditFormView::SetPollingSettings(const PollingSettings& settings)
{
    // Kept even without a runner; InitiateRequest() or the dialog brings the settings to one.
    m_form.m_polling = settings;
    if (m_runner)
        m_runner->SetPollingSettings(settings);
}

void CEditFormView::SetHostedListView(CListRequestView& listView)
{
    const QString& title = listView.GetRequestPath();
    m_hosted = true;
    // The last part of the list's request path serves as the title of messages.
    m_form.m_title = title.section('/', -1);
    // Has to precede the making of SET controls, which are laid out with the metrics of this font.
    m_canvas->setFont(listView.font());
    // The runner is given this document, so it must be set first.
    SetDocument(listView.GetDocument());
    AdoptRunner(std::make_unique<FormRunner>(*GetDocument(), title));
    // Makes the list read its values again, so that it shows what the SET changed.
    connect(m_runner.get(), &FormRunner::SetSucceeded, &listView, &CListRequestView::Refresh);
}

void CEditFormView::CreateSETControls(const CMibNode& node, const QString& value)
{
    ShowSetControls({node}, {value});
}

void CEditFormView::CreateSETControls(const QString& instance, const CMibNodeArray& columns, const QStringList& values)
{
    // The cells are the columns completed with the row's instance, worked out on a copy to leave
    // the caller's columns as they are.
    CMibNodeArray cells = columns;
    for (CMibNode& cell : cells) {
        cell.m_tableColumn = true;
        // The instance is kept without a leading dot: ".1.2" becomes "1.2".
        cell.m_instance = instance.startsWith('.') ? instance.mid(1) : instance;
    }
    ShowSetControls(cells, values);
}

void CEditFormView::ClearAllControls()
{
    // The windows were created from the controls, so they go before the controls do.
    m_canvas->DestroyControls();
    m_canvas->Controls().clear();
}

void CEditFormView::ShowSetControls(const CMibNodeArray& objects, const QStringList& values)
{
    ClearAllControls();
    AddSetControls(m_canvas->Controls(), objects, values, m_canvas->fontMetrics());
    m_canvas->CreateControls();
}

// Searches from the given position and moves it behind the match, so that repeated calls find
// every control of the same object: a match at index 2 leaves 3. At the end it returns null. The
// suffix is added to the control's OID before comparing, and controls without an OID are passed
// over.
const CCtrlRectTracker* CEditFormView::FindTrackerByOid(const QString& oid, size_t& position,
                                                        const QString& suffix) const
{
    const CCtrlRectTrackerList& controls = m_canvas->Controls();
    while (position < controls.size()) {
        const CCtrlRectTracker& control = *controls[position++];
        if (!control.m_mibNode.m_oid.isEmpty() && control.m_mibNode.GetFullOid() + suffix == oid)
            return &control;
    }
    return nullptr;
}

QSize CEditFormView::GetTrackerBounds() const
{
    return m_canvas->Controls().GetExtent();
}

bool CEditFormView::IsSetInProgress() const
{
    return m_runner && m_runner->IsSetInProgress();
}

bool CEditFormView::IsRunning() const
{
    return m_runner && m_runner->IsRunning();
}

void CEditFormView::StopRequest()
{
    if (m_runner)
        m_runner->Stop();
}

void CEditFormView::RestartRequest()
{
    // A form that is already running carries on undisturbed.
    if (m_runner && !IsRunning()) {
        m_canvas->InitEnumBitmaps();
        m_runner->Start();
    }
}

QString CEditFormView::GetCaption() const
{
    return QString("%1/%2 [%3]").arg(GetDocument()->GetAgentPath(), m_form.m_title, LogTimeText());
}

CommandState CEditFormView::GetRequestCommandState(ViewCommand command) const
{
    // In a SET dialog the form has no request commands, and FillMenu() follows the same rule.
    if (m_hosted)
        return {};
    switch (command) {
    case ViewCommand::Start:
        // The check mark on Start shows that the form is running.
        return {.enabled = !IsRunning(), .checked = IsRunning()};
    case ViewCommand::Stop:
        return {.enabled = IsRunning()};
    case ViewCommand::Refresh:
        return {.enabled = !IsRunning()};
    case ViewCommand::Settings:
    case ViewCommand::Print:
        return {.enabled = true};
    default:
        return {};
    }
}

void CEditFormView::RunRequestCommand(ViewCommand command)
{
    if (command == ViewCommand::Start || command == ViewCommand::Refresh)
        RestartRequest();
    else if (command == ViewCommand::Stop)
        StopRequest();
    else if (command == ViewCommand::Settings)
        OnFormProperties();
    else if (command == ViewCommand::Print)
        RunCommand(ViewCommand::PrintScreen);
}

void CEditFormView::FillMenu(QMenu& menu)
{
    if (m_hosted)
        return;
    if (IsRunning()) {
        AddCommand(menu, "Stop Form", ViewCommand::Stop);
    } else {
        AddCommand(menu, "Refresh Form", ViewCommand::Refresh);
        menu.addSeparator();
    }
    AddCommand(menu, "Form P&roperties...", ViewCommand::Settings);
    AddCommand(menu, "Print Form...", ViewCommand::Print);
}

void CEditFormView::OnEditFormControl(const CCtrlRectTracker& button)
{
    // SET takes precedence: a button with both options does not refresh.
    if (button.Has(ButtonOption::SnmpSet))
        DoSnmpSet(button);
    else if (button.Has(ButtonOption::SnmpGet))
        RunCommand(ViewCommand::Refresh);
}

void CEditFormView::DoSnmpSet(const CCtrlRectTracker& button)
{
    if (!m_runner)
        return;
    // Comes back either with bindings to send or with a refusal to show the user, in which case
    // nothing is sent.
    SetRequest request = BuildSetRequest(m_canvas->Controls(), button);
    if (request.refusal.isEmpty())
        m_runner->DoSnmpSet(std::move(request.bindings));
    else
        Prompts::Warning(this, request.refusal, m_form.m_title);
}

void CEditFormView::OnFormProperties()
{
    // Read-only while the device type is locked. A type that is locked while the dialog is open refuses the change
    // when it is saved, which then offers to make a new type of it.
    const CAgentNode* device = GetDocument()->GetAgent();
    if (!DoFormPropertiesDialog(m_form, this, device && IsRequestFileLocked(device->m_deviceType), false))
        return;
    // The dialog has changed m_form itself; this call is there to bring the polling to the runner.
    SetPollingSettings(m_form.m_polling);
    // Saving comes last because, for a locked type, it can reload all requests of the device. The
    // form passed here is the view's own copy and outlasts that.
    SaveFormSettings(*this, m_form);
}
