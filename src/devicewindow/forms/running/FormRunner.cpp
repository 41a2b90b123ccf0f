/*
 * Runs a form's requests one at a time. Start() sends a GET for each list in turn, then walks the
 * tables row by row with GETNEXT; each reply leads to the next request until the phase is idle
 * again. While the pacer runs, it starts the lists anew for a poll. m_phase tells what the request
 * that is out was for, and so how its reply, refusal or timeout is handled. A SET uses the same
 * session and phase.
 */
#include "devicewindow/forms/running/FormRunner.h"

#include "model/requests/ReplyTexts.h"

#include <platform/system/Clock.h>
#include <platform/system/Prompts.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/PadDoc.h>

FormRunner::FormRunner(const CPadDoc& document, const QString& name, std::unique_ptr<FormRequests> requests)
    : m_document(document), m_name(name), m_requests(std::move(requests)), m_session(document)
{
    connect(&m_session, &DeviceSession::Replied, this, &FormRunner::ShowResults);
    connect(&m_session, &DeviceSession::Refused, this, &FormRunner::OnErrorReply);
    connect(&m_session, &DeviceSession::Misanswered, this, &FormRunner::Fail);
    connect(&m_session, &DeviceSession::TimedOut, this, &FormRunner::OnMsgTimeout);
    connect(&m_pacer, &CRequestPacingThread::NextRequest, this, &FormRunner::OnNextRequest);

    // A request that is out ends by itself. With none out, this is the time to repeat one that failed at once.
    connect(&m_pacer, &CRequestPacingThread::TimedOut, this, [this] {
        if (m_phase == Phase::Idle)
            SubmitFormRequest();
    });
}

void FormRunner::SetPollingSettings(const PollingSettings& settings)
{
    m_settings = settings;
    m_pacer.SetInterval(settings.frequency);
    m_pacer.SetPollsLeft(settings.PollsToRun());
}

void FormRunner::Start()
{
    if (IsRunning() || !m_requests)
        return;
    m_timedOut = false;
    if (m_requests->Lists().empty() && m_requests->Tables().empty()) {
        m_document.PostEvent(EventCode::Error,
                             QString("No SNMP objects to request for \"%1\"").arg(m_name.section('/', -1)));
        return;
    }
    // Polling is for lists. A form with tables alone is read once per start.
    if (!m_requests->Lists().empty())
        m_pacer.Start(m_settings.frequency, &DeviceSession::ReplyTimeout, m_settings.PollsToRun());
    SubmitFormRequest();
}

void FormRunner::Stop()
{
    // The phase is left as it is: a reply still on its way is shown and the round goes on to its
    // end, but a timeout no longer repeats it.
    m_timedOut = false;
    m_retryOnTimeout = false;
    m_pacer.Stop();
    emit Changed();
}

void FormRunner::DoSnmpSet(SnmpVarBindList bindings)
{
    m_retryOnTimeout = false;
    const DeviceSession::SendResult result = Send(Phase::Set, PduType::Set, std::move(bindings));
    if (result == DeviceSession::SendResult::InvalidAddress)
        Fail("The SET was not sent: Invalid IP address: " + m_document.GetAddress());
    else if (const QString& failure = m_document.GetAddressFailure();
             result == DeviceSession::SendResult::NoAddress && !failure.isEmpty())
        Fail("The SET was not sent: " + failure);
    else if (result == DeviceSession::SendResult::NoAddress)
        Fail("The SET was not sent: the address of the device is not known.");
}

void FormRunner::SubmitFormRequest()
{
    // A full read from scratch, tables included, which also serves as the retry after a timeout.
    m_requests->ResetAll();
    m_table = 0;
    m_retryOnTimeout = true;
    RequestList(0);
}

void FormRunner::OnNextRequest()
{
    // A turn that comes while a request is out, or while the device does not allow polling, sends
    // nothing. Readings are not reset here, and m_table stays past the last table once all are
    // read, so a poll fetches the lists alone.
    const CAgentNode* device = m_document.GetAgent();
    if (!device)
        Stop();
    else if (m_phase != Phase::Idle || !device->AllowPolling(Clock::Now()))
        m_pacer.ContinuePolling();
    else
        RequestList(0);
}

void FormRunner::RequestList(size_t list)
{
    m_list = list;
    if (list < m_requests->Lists().size()) {
        Send(Phase::List, PduType::Get, m_requests->Lists()[list]->BuildBindings());
    } else {
        EndListCycle();
        RequestNextTableRow();
    }
}

void FormRunner::EndListCycle()
{
    // The pacer does not run for tables alone or after Stop().
    if (!m_pacer.IsRunning())
        return;
    // A snapshot is done after one round unless a list needs the uptime; then the pacer is kept
    // going.
    if (m_settings.mode == PollingMode::Continuous)
        m_pacer.ContinuePolling();
    else if (m_settings.mode == PollingMode::Snapshot && !AnyListNeedsUptime(m_requests->Lists()))
        m_pacer.Stop();
    else
        m_pacer.ReplyReceived();
}

void FormRunner::RequestNextTableRow()
{
    if (m_table < m_requests->Tables().size()) {
        Send(Phase::Table, PduType::GetNext, m_requests->TableData(m_table).BuildBindings());
    } else {
        m_phase = Phase::Idle;
        emit Changed();
    }
}

DeviceSession::SendResult FormRunner::Send(Phase phase, PduType type, SnmpVarBindList bindings)
{
    // Counted before the bindings are moved away; OnErrorReply() names the number when a packet is
    // too big.
    m_bindingsSent = bindings.size();
    const DeviceSession::SendResult result = m_session.Send(type, std::move(bindings));
    if (result == DeviceSession::SendResult::Sent) {
        m_phase = phase;
        emit Changed();
        return result;
    }
    if (result == DeviceSession::SendResult::InvalidAddress)
        m_document.PostEvent(EventCode::Error, "Invalid IP address: " + m_document.GetAddress());
    m_phase = Phase::Idle;
    Stop();
    return result;
}

void FormRunner::ShowResults(const SNMP_PACKET& reply)
{
    // Reports recovery once, at the first reply after a timeout.
    if (std::exchange(m_timedOut, false))
        m_document.PostEvent(EventCode::Recovered, QString("Form request \"%1\" recovered.").arg(m_name));

    switch (m_phase) {
    case Phase::List:
        m_requests->TakeValues(m_list, reply.bindings, m_settings.frequency);
        return RequestList(m_list + 1);
    case Phase::Table:
        return m_requests->TableData(m_table).AddRow(reply.bindings) ? RequestNextTableRow() : EndTable();
    case Phase::Set:
        if (m_requests)
            m_requests->TakeSetValues(reply.bindings);
        m_phase = Phase::Idle;
        emit Changed();
        Prompts::Beep();
        emit SetSucceeded();
        return;
    case Phase::Idle:
        return;
    }
}

void FormRunner::EndTable()
{
    // A walk that was cut short is reported, but the rows read so far are shown all the same.
    const CSnmpTableData& data = m_requests->TableData(m_table);
    if (const std::optional<WalkBound> bound = data.CutShort()) {
        const QString text =
            QString("The table \"%1\" of form request \"%2\" %3: the device's replies did not come to an end.")
                .arg(data.Table().Entry().m_label, m_name, DescribeWalkBound(*bound, data.Instances().size()));
        m_document.PostEvent(EventCode::Error, text);
        m_document.AddLogLine(LogImage::Warning, text);
    }
    m_requests->InitTableDisplay(m_table);
    if (++m_table == m_requests->Tables().size())
        Prompts::Beep();
    RequestNextTableRow();
}

void FormRunner::OnErrorReply(const SNMP_PACKET& reply)
{
    // Running off the end of the MIB is a regular way for a walk to end, so this comes ahead of
    // the error cases.
    if (m_phase == Phase::Table && TableWalk::IsEndOfMib(reply)) {
        EndTable();
    } else if (reply.errorStatus != SnmpError::TooBig) {
        Fail(DescribeErrorReply(reply));
    } else if (m_phase != Phase::Set && m_requests->HalveLists()) {
        // Start() ignores the call while the runner is busy, so phase and pacer are cleared first.
        // The smaller lists are then read from the beginning.
        m_phase = Phase::Idle;
        m_pacer.Stop();
        Start();
    } else {
        // A SET is not split and may run without m_requests, hence the default.
        const int maximum = m_requests ? m_requests->MaxObjects() : MaxObjectsPerRequest;
        Fail(QString("Packet too big: %1(%2)").arg(m_bindingsSent).arg(maximum));
    }
}

void FormRunner::OnMsgTimeout(const SnmpFailure& failure)
{
    // One event stands for a whole series of timeouts; the next reply, in ShowResults(), ends the
    // series.
    if (!m_timedOut)
        m_document.PostEvent(EventCode::TimedOut,
                             failure.Explain(QString("Form request \"%1\" timed out.").arg(m_name)));
    if (m_phase == Phase::Set) {
        m_phase = Phase::Idle;
        Stop();
        emit SetTimedOut(failure);
        return;
    }

    m_phase = Phase::Idle;
    // Without a retry, the next timeout counts as a new one and is reported again.
    m_timedOut = m_retryOnTimeout;
    // Repeating at once what failed at once, a wrong password for instance, would flood the device.
    if (m_retryOnTimeout && failure.reason == SnmpFailure::Reason::Timeout)
        SubmitFormRequest();
    else
        emit Changed();
}

void FormRunner::Fail(const QString& message)
{
    // The phase comes first, because Stop() emits Changed() and receivers should already find the
    // runner idle.
    m_phase = Phase::Idle;
    Stop();
    emit Failed(message);
}
