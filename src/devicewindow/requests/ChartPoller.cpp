/*
 * Runs the polling cycle of a chart request. The pacer asks for a poll, the list poller sends it,
 * each list's reply is stored in m_readings, and the completed poll is turned into one value per
 * item, which Polled hands on. Values are found by position: m_labels numbers the objects of all
 * lists in the same order in which ComputeChartValues strings their values together. A poll that
 * completes, fails or times out, or that the device does not allow, calls ContinuePolling so that
 * the cycle goes on; only a request that cannot be sent stops the pacer.
 */
#include "devicewindow/requests/ChartPoller.h"

#include "devicewindow/requests/RequestContent.h"
#include "mib/tree/RequestTree.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/system/Clock.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/EventLogView.h>
#include <zusnmp/TrendingFolders.h>

#include <algorithm>
#include <utility>

namespace {

/// The alarm log of a device window, empty when it has no event log.
AlarmLog AlarmLogOf(CEventLogView* eventLog)
{
    if (!eventLog)
        return {};
    // The function keeps the bare pointer, so it must not outlive the event log.
    // ComputeChartValues makes a new one for each poll.
    return [eventLog](LogImage image, const QString& text) { eventLog->AddMessage(image, text); };
}

bool MeasureTheSame(const ChartItems& a, const ChartItems& b)
{
    // The order counts: the same items in another order are not equal, and neither are lists of
    // different length.
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return CChItPr::MeasureTheSame(*x, *y); });
}

/// Gives the item its formula, and `groups` the objects in it. False when the item's expression is not defined.
bool AddExpressionMibObjects(CChItPr& item, const LTreeNode& request, std::vector<CMibNodeArray>& groups)
{
    // Cleared first, so that an undefined expression leaves no formula from before.
    // ComputeItemValue gives no value for an empty one.
    item.m_strExpression.clear();
    std::optional<CExprRequestObj> expression = GetRequestExpression(request, item.m_strSource);
    if (!expression)
        return false;
    // Done before the formula and the objects are taken, so that both come from the expression
    // with its index values in place.
    AssignIndexValues(*expression, item.m_IndexValues);
    item.m_strExpression = expression->m_expression.m_postfix;
    groups.push_back(std::move(expression->m_mibNodes));
    return true;
}

} // namespace

ChartPoller::ChartPoller(const CPadDoc& document) : m_document(document), m_poller(document, RequestKind::Chart)
{
    connect(&m_poller, &ListPoller::ListsBuilt, this, &ChartPoller::OnListsBuilt);
    connect(&m_poller, &ListPoller::ListReplied, this, &ChartPoller::StoreChartReply);
    connect(&m_poller, &ListPoller::Completed, this, &ChartPoller::ShowChartResult);
    connect(&m_poller, &ListPoller::Failed, this, &ChartPoller::OnFailed);
    connect(&m_poller, &ListPoller::TimedOut, this, &ChartPoller::OnMsgTimeout);
    connect(&m_poller, &ListPoller::NotSent, this, &ChartPoller::OnNotSent);
    connect(&m_pacer, &CRequestPacingThread::NextRequest, this, &ChartPoller::OnNextRequest);
    connect(&m_pacer, &CRequestPacingThread::TimedOut, this, [this] {
        // A request that is out ends by itself, and many slow replies are no time-out.
        if (!m_poller.IsBusy())
            OnMsgTimeout({});
    });
}

void ChartPoller::SetRequest(const LTreeNode& request, const CChartProperties& model)
{
    // Has to be decided before TakeItems replaces the old items. The first call finds no lists and
    // so always builds them.
    const bool otherObjects = m_poller.Lists().empty() || !MeasureTheSame(m_model.m_Items, model.m_Items);
    // Assigns the settings part alone. The items hold last values and alarms, which a copy of the
    // whole model would overwrite, so TakeItems merges them.
    static_cast<ChartSettings&>(m_model) = model;
    m_model.m_strTitle = request.m_name;
    TakeItems(model.m_Items);
    // UpdateLogFolder builds the folder from this path, so the path is set first.
    m_subPath = GetTreeNodeSubPath(&request);
    UpdateLogFolder();
    m_pacer.SetInterval(m_model.m_nPollInterval);

    if (otherObjects) {
        ConstructListRequests(request);
        m_pacer.ContinuePolling();
    }
}

void ChartPoller::TakeItems(const ChartItems& items)
{
    // The old items move out and are handed back one by one in the new order. With old items A, B
    // and new items B, A, A, the old B and the old A are taken over, and the second A is a fresh
    // copy.
    ChartItems polled = std::exchange(m_model.m_Items, {});
    for (const auto& item : items) {
        // An old item that was already taken over has left a null pointer behind, hence the check.
        // This also keeps one old item from serving two new ones.
        const auto same =
            std::ranges::find_if(polled, [&](const auto& old) { return old && CChItPr::MeasureTheSame(*old, *item); });
        if (same == polled.end()) {
            m_model.m_Items.push_back(std::make_unique<CChItPr>(*item));
            continue;
        }
        (*same)->TakeSettings(*item);
        m_model.m_Items.push_back(std::move(*same));
    }
}

void ChartPoller::UpdateLogFolder()
{
    m_model.m_strLogDir = m_document.GetLogFolder(TrendingFolders::Charts + '/' + m_subPath);
}

void ChartPoller::ConstructListRequests(const LTreeNode& request)
{
    std::vector<CMibNodeArray> groups;
    QStringList undefined;
    for (const auto& item : m_model.m_Items) {
        if (!item->IsExpression() || item->m_strSource.isEmpty())
            continue;
        // The call stands before the check of the name because it must run for each expression
        // item: it sets the formula and adds the objects. Two items with the same undefined
        // expression give one report.
        if (!AddExpressionMibObjects(*item, request, groups) && !undefined.contains(item->m_strSource))
            undefined << item->m_strSource;
    }
    for (const QString& name : undefined) {
        Report(EventCode::RequestError, LogImage::Error,
               QString("Undefined expression \"%1\" in request \"%2\".").arg(name, request.m_name));
    }
    m_poller.ConstructListRequests(GetRequestObjects(request), std::move(groups));
}

void ChartPoller::OnListsBuilt()
{
    // Readings and positions both describe the lists just built, so they are renewed together.
    // With lists of three and two objects, the second list starts at position 3.
    m_readings.Build(m_poller.Lists());
    m_labels.clear();
    int position = 0;
    for (const auto& list : m_poller.Lists()) {
        for (const CMibNode& object : list->Objects()) {
            // The first: the uptime that a later list adds must not stand in for one that the request charts.
            if (const QString label = object.GetFullLabel(); !m_labels.contains(label))
                m_labels.insert(label, position);
            // Counts an object whose label was skipped as well, because it still has its place
            // among the values.
            ++position;
        }
    }
}

const CMibNode* ChartPoller::FindObject(const QString& label) const
{
    for (const auto& list : m_poller.Lists()) {
        // LabelMap counts within its own list, unlike m_labels, which counts across all of them.
        if (list->LabelMap().contains(label))
            return &list->Objects()[list->LabelMap()[label]];
    }
    return nullptr;
}

void ChartPoller::StartChart()
{
    if (m_state != State::Stopped)
        return;
    // Forgets the readings and errors of the last run, so no rate spans the pause and an old error
    // is reported again if it returns.
    m_readings.ResetAll();
    m_lastError.clear();
    ResetAlarmCounters();
    m_pacer.Start(m_model.m_nPollInterval, &DeviceSession::ReplyTimeout);
    // Set before the first request, which may itself end in another state, such as NotSent. Set
    // afterwards, Running would hide that.
    SetState(State::Running);
    OnNextRequest();
}

void ChartPoller::StopChart()
{
    m_pacer.Stop();
    m_poller.Cancel();
    SetState(State::Stopped);
}

void ChartPoller::OnNextRequest()
{
    const CAgentNode* agent = m_document.GetAgent();
    if (agent && agent->AllowPolling(Clock::Now())) {
        m_poller.SendSnmpRequest();
        return;
    }
    // The device may not be polled now, or there is none. The readings are dropped so that no rate
    // spans the gap, and an earlier time-out is no longer shown. The pacer goes on, so the
    // question is asked again at the next interval.
    m_readings.ResetAll();
    ResetAlarmCounters();
    SetState(State::Running);
    m_pacer.ContinuePolling();
}

void ChartPoller::StoreChartReply(int list, const SnmpVarBindList& bindings)
{
    // The first reply of any list ends the time-out, even before the poll is complete. The replies
    // that follow find the state Running and report nothing.
    if (m_state == State::TimedOut) {
        SetState(State::Running);
        Report(EventCode::ChartRecovered, LogImage::Information,
               QString("Chart request \"%1\" recovered.").arg(m_model.m_strTitle));
    }
    m_readings[list].Store(bindings);
}

void ChartPoller::ShowChartResult()
{
    // After a complete poll, the same error counts as new and is reported again.
    m_lastError.clear();
    m_pacer.ContinuePolling();
    // A restart takes the place of the values: none are computed and no thresholds are checked in
    // this cycle.
    if (m_readings.front().DeviceRestarted()) {
        Report(EventCode::Error, LogImage::Warning,
               QString("Chart request \"%1\": the device has restarted.").arg(m_model.m_strTitle));
        emit DeviceRestarted();
    } else if (const auto values = ComputeChartValues()) {
        emit Polled(*values, m_readings.back().Uptime());
    }
}

void ChartPoller::OnFailed(const QString& error)
{
    m_pacer.ContinuePolling();
    // Stores the new error and compares it with the one before. The errors A, A, B give two
    // reports.
    if (std::exchange(m_lastError, error) != error)
        Report(EventCode::Error, LogImage::Information, error);
}

void ChartPoller::OnMsgTimeout(const SnmpFailure& failure)
{
    m_readings.ResetAll();
    m_pacer.ContinuePolling();
    // Only the step from Running to TimedOut is reported. Further time-outs in a row find the
    // state TimedOut and stay silent.
    if (m_state == State::Running) {
        SetState(State::TimedOut);
        ReportTimeout(m_document, "Chart", m_model.m_strTitle, failure);
    }
}

/// No poll could go out while the window is open: a new address closes it.
void ChartPoller::OnNotSent(const QString& reason)
{
    m_pacer.Stop();
    m_readings.ResetAll();
    // Must be stored before SetState, whose signal makes the pane read the reason for its status
    // text.
    m_notSentReason = reason;
    SetState(State::NotSent);
}

std::optional<std::vector<double>> ChartPoller::ComputeChartValues()
{
    std::vector<double> objectValues;
    std::vector<bool> measured;
    for (CSnmpListData& readings : m_readings) {
        // One list without values ends the whole computation, before any threshold is checked.
        if (!readings.ComputeValues())
            return {};
        objectValues.insert(objectValues.end(), readings.Values().begin(), readings.Values().end());
        for (size_t index = 0; index < readings.Values().size(); ++index)
            measured.push_back(readings.IsMeasured(index));
    }

    // A poll is charted once each item has its value. The thresholds of those that have one are checked at once.
    const AlarmLog eventLog = AlarmLogOf(m_document.GetEventLog());
    std::vector<double> values;
    bool complete = true;
    for (const auto& item : m_model.m_Items) {
        // Counts from 1 and is taken before the item's value is added: with two values there, this
        // is item 3.
        const int itemNumber = static_cast<int>(values.size()) + 1;
        // Keeps the values in step with the items. The 0 stays for an object that is not polled or
        // an expression that fails, and such an item does not hold the poll back. One that is not
        // yet measured does.
        values.push_back(0);
        if (!IsMeasured(*item, measured)) {
            complete = false;
            continue;
        }
        if (const std::optional<double> value = ComputeItemValue(*item, objectValues)) {
            item->CheckAlarms(eventLog, *value, *m_document.GetAgent(), m_model.m_strTitle, itemNumber);
            values.back() = *value;
        }
    }
    return complete ? std::optional(values) : std::nullopt;
}

bool ChartPoller::IsMeasured(const CChItPr& item, const std::vector<bool>& measured) const
{
    // A position beyond the polled objects counts as measured, so that it cannot hold back the
    // chart for good.
    const auto isMeasured = [&](int position) { return position >= std::ssize(measured) || measured[position]; };
    // An expression needs all its objects: one that combines a rate with an absolute value waits
    // for the rate's second reading.
    if (item.IsExpression())
        return std::ranges::all_of(PostfixPositions(item.m_strExpression, m_labels), isMeasured);
    // An object that is not polled gives no value at all.
    const auto position = m_labels.find(item.m_strSource);
    return position == m_labels.end() || isMeasured(*position);
}

std::optional<double> ChartPoller::ComputeItemValue(CChItPr& item, const std::vector<double>& objectValues) const
{
    if (!item.IsExpression()) {
        const auto position = m_labels.find(item.m_strSource);
        return position == m_labels.end() ? std::nullopt : std::optional(objectValues[*position]);
    }
    if (item.m_strExpression.isEmpty())
        return {};

    try {
        const double value = EvaluatePostfix(item.m_strExpression, m_labels, objectValues);
        item.m_bValid = true;
        return value;
    } catch (const ExpressionError& error) {
        // Reports only the step from valid to invalid. A formula that fails at each poll gives one
        // report until it has worked again.
        if (std::exchange(item.m_bValid, false)) {
            Report(EventCode::RequestError, LogImage::Error,
                   QString("Error while evaluating chart \"%1\", item \"%2\": \"%3\"")
                       .arg(m_model.m_strTitle, item.m_strLabel, error.Key()));
        }
        return {};
    }
}

void ChartPoller::Report(EventCode code, LogImage image, const QString& text) const
{
    m_document.PostEvent(code, text);
    m_document.AddLogLine(image, text);
}

void ChartPoller::SetState(State state)
{
    // The new state is in place before the signal goes out, so a handler that calls GetState sees
    // it. Setting the same state again is silent.
    if (std::exchange(m_state, state) != state)
        emit StateChanged();
}
