#include "devicewindow/requests/RequestPoller.h"

#include "model/requests/ReplyTexts.h"

#include <zusnmp/PadDoc.h>

void ReportTimeout(const CPadDoc& document, const QString& kind, const QString& name, const SnmpFailure& failure)
{
    const QString text = QString("%1 request \"%2\" timed out").arg(kind, name);
    document.PostEvent(EventCode::TimedOut, failure.Explain(text + '.'));
    document.AddLogLine(LogImage::Warning, failure.Explain(text));
}

namespace {

void ReportInvalidAddress(const CPadDoc& document)
{
    document.PostEvent(EventCode::RequestError, "Invalid IP address " + document.GetAddress());
    document.AddLogLine(LogImage::Error, "Invalid IP address: " + document.GetAddress());
}

} // namespace

RequestPoller::RequestPoller(const CPadDoc& document, PduType type)
    : m_document(document), m_type(type), m_session(document)
{
    connect(&m_session, &DeviceSession::Replied, this, [this](const SNMP_PACKET& reply) {
        TakeReply(reply.bindings);
        if (m_busy)
            SendNext();
    });
    connect(&m_session, &DeviceSession::Refused, this, &RequestPoller::OnRefused);
    connect(&m_session, &DeviceSession::Misanswered, this, [this](const QString& reason) {
        SetBusy(false);
        emit Failed(reason);
    });
    connect(&m_session, &DeviceSession::TimedOut, this, [this](const SnmpFailure& failure) {
        SetBusy(false);
        emit TimedOut(failure);
    });
}

void RequestPoller::SendSnmpRequest()
{
    // A request waits while the host name is looked up, and ends when it was not found.
    if (m_document.GetAddress().isEmpty()) {
        if (const QString& failure = m_document.GetAddressFailure(); !failure.isEmpty()) {
            emit Started();
            emit NotSent(failure);
        }
        return;
    }

    m_session.Cancel();
    Rewind();
    SetBusy(true);
    emit Started();
    SendNext();
}

void RequestPoller::Cancel()
{
    m_session.Cancel();
    SetBusy(false);
}

void RequestPoller::SendNext()
{
    SnmpVarBindList bindings = BuildNextRequest();
    if (bindings.empty()) {
        SetBusy(false);
        emit Completed();
        return;
    }

    const DeviceSession::SendResult result = m_session.Send(m_type, std::move(bindings));
    SetBusy(result == DeviceSession::SendResult::Sent);
    if (result == DeviceSession::SendResult::InvalidAddress) {
        ReportInvalidAddress(m_document);
        emit NotSent("Invalid IP address " + m_document.GetAddress());
    }
}

void RequestPoller::OnRefused(const SNMP_PACKET& reply)
{
    if (reply.errorStatus == SnmpError::TooBig && HalveMaxObjects(m_maxObjects)) {
        SendSnmpRequest();
        return;
    }

    SetBusy(false);
    if (EndsCycle(reply))
        emit Completed();
    else
        emit Failed(DescribeErrorReply(reply, [this](const QString& oid) { return FindNodeByOid(oid); }));
}

void RequestPoller::SetBusy(bool busy)
{
    if (std::exchange(m_busy, busy) != busy)
        emit BusyChanged();
}
