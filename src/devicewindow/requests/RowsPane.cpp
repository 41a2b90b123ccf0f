/*
 * Shows the progress and the messages of one request as rows of the view's list, and passes
 * starts, stops and node lookups on to the poller it owns. The poller reports back through
 * signals: Started empties the list, Failed and NotSent append a message, TimedOut appends a
 * status with its explanation, and BusyChanged is passed on as the view's CommandStatesChanged.
 * Derived classes add the rows of values, decide whether a row can be set, and fill the form for
 * the SET.
 */
#include "devicewindow/requests/RowsPane.h"

#include "devicewindow/requests/RequestPoller.h"
#include "devicewindow/requests/SnmpSetDlg.h"

#include <platform/system/Clock.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Printing.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/ListRequestView.h>

RowsPane::RowsPane(CListRequestView& view, QString name, std::unique_ptr<RequestPoller> poller)
    : m_view(view), m_list(view.GetListCtrl()), m_poller(std::move(poller)), m_name(std::move(name))
{
    connect(m_poller.get(), &RequestPoller::Started, this, &RowsPane::ShowStartMessage);
    connect(m_poller.get(), &RequestPoller::Failed, this, &RowsPane::ShowError);
    connect(m_poller.get(), &RequestPoller::TimedOut, this, &RowsPane::OnMsgTimeout);
    connect(m_poller.get(), &RequestPoller::NotSent, this, &RowsPane::ShowError);
    connect(m_poller.get(), &RequestPoller::BusyChanged, &view, &ZuRFormView::CommandStatesChanged);
    // Whether SnmpSet is enabled depends on the selected row, so a new selection has to announce a
    // change as well.
    connect(&m_list, &ReportList::itemSelectionChanged, this, [this] { emit m_view.CommandStatesChanged(); });
    connect(&m_list, &ReportList::itemActivated, this, &RowsPane::OnDblclkList);
}

// Defined here, where RequestPoller is a complete type: the header only declares it, and the
// unique_ptr could not delete it there.
RowsPane::~RowsPane() = default;

bool RowsPane::IsRunning() const
{
    return m_poller->IsBusy();
}

void RowsPane::Start()
{
    m_poller->SendSnmpRequest();
}

void RowsPane::Stop()
{
    m_poller->Cancel();
}

void RowsPane::Restart()
{
    // A row of any kind counts, also a status or an error, so a pane that already shows something
    // is left as it is.
    if (m_list.topLevelItemCount() == 0)
        Start();
}

const CMibNode* RowsPane::FindNodeByOid(const QString& oid) const
{
    return m_poller->FindNodeByOid(oid);
}

CommandState RowsPane::GetCommandState(ViewCommand command) const
{
    switch (command) {
    case ViewCommand::Refresh:
        return {.enabled = !IsRunning()};
    case ViewCommand::SnmpSet:
        // The null test has to stay in front of the dereference. The derived class then judges the
        // row.
        return {.enabled = m_list.SelectedRow() && AllowSnmpSet(*m_list.SelectedRow())};
    case ViewCommand::Print:
        return {.enabled = true};
    default:
        return {};
    }
}

void RowsPane::RunCommand(ViewCommand command)
{
    if (command == ViewCommand::Refresh)
        Start();
    else if (command == ViewCommand::SnmpSet)
        OnSnmpSet();
    else if (command == ViewCommand::Print)
        CListCtrlPrint(&m_view, m_list).DoPrint(m_view.GetCaption());
}

void RowsPane::FillMenu(QMenu& menu)
{
    if (IsRunning())
        return;
    const bool table = Kind() == RequestKind::Table;
    m_view.AddCommand(menu, "Perform SNMP SET on Selected Row...", ViewCommand::SnmpSet);
    m_view.AddCommand(menu, table ? "Refresh Table" : "Refresh List", ViewCommand::Refresh);
    m_view.AddCommand(menu, table ? "Print Table..." : "Print List...", ViewCommand::Print);
}

void RowsPane::ShowStatus(const QString& text)
{
    m_list.AppendRow({text, Clock::Now().toString("HH:mm:ss")});
}

void RowsPane::ShowStartMessage()
{
    // A cycle that starts over with smaller packets comes through here too, so the rows of its
    // first attempt are dropped and do not appear twice.
    m_list.ClearRows();
    ShowStatus("Request submitted");
}

void RowsPane::ShowError(const QString& text)
{
    QTreeWidgetItem* row = m_list.AppendRow(QStringList{text});
    // Lets the message run across all columns instead of being cut off at the width of the first.
    row->setFirstColumnSpanned(true);
    m_list.scrollToItem(row);
}

void RowsPane::OnMsgTimeout(const SnmpFailure& failure)
{
    ShowStatus("Request timed out");
    if (const QString explanation = failure.Explanation(); !explanation.isEmpty())
        ShowError(explanation);
    // Needed when there is no explanation: ShowError() scrolls to its row, ShowStatus() does not.
    m_list.scrollToBottom();
    ReportTimeout(*m_view.GetDocument(), Kind() == RequestKind::Table ? "Table" : "List", m_name, failure);
}

void RowsPane::OnDblclkList()
{
    if (m_view.AllowSnmpSet())
        OnSnmpSet();
    else
        Prompts::Beep();
}

void RowsPane::OnSnmpSet()
{
    // The callback runs in the dialog's constructor, before exec(), so it reads the row that is
    // selected now. There must be one, since the pointer is dereferenced without a test.
    CSnmpSetDlg(m_view, [this](CEditFormView& form) { CreateSETControls(form, *m_list.SelectedRow()); }).exec();
}
