#pragma once

#include <platform/snmp/Snmp.h>

#include <QStringList>

#include <condition_variable>
#include <mutex>

/// Reads scalar objects of one agent for a thread that may block. The members and the requests belong to
/// that thread; only CancelSession() may come from another. The engine must outlive it.
class CSnmpRequestWnd {
public:
    enum class Status { Idle = 0, Waiting = 1, Answered = 2, Failed = 3, Cancelled = 4 };

    explicit CSnmpRequestWnd(CSnmp& engine);
    CSnmpRequestWnd(const CSnmpRequestWnd&) = delete;
    CSnmpRequestWnd& operator=(const CSnmpRequestWnd&) = delete;
    ~CSnmpRequestWnd();

    /// Asks for instance 0 of each object ("1.3.6.1.2.1.1.1"). False when nothing was sent.
    bool GetList(const QStringList& oids);

    /// Blocks until the request has ended, which it always does. False when it was cancelled.
    bool WaitForCompletion();

    /// Ends the wait at once, and refuses all further requests.
    void CancelSession();

    Status TaskStatus() const;

    /// After Answered, the value texts in the order asked. An object that the agent lacks has an empty text,
    /// or no entry when no value follows it.
    QStringList ResultRow() const;

    quint32 m_address = 0; ///< Host order. The port is the engine's.
    SnmpVersion m_version = SnmpVersion::V1;
    QString m_community;
    SNMPv3_PARAMS m_v3;
    int m_timeoutSeconds = 1;
    int m_attempts = 1;

private:
    struct Request;

    bool Send(const Request& request);
    void OnOutcome(Request request, const CSnmp::Outcome& outcome);
    void Finish(Status status, QStringList row = {});

    CSnmp& m_engine;
    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    Status m_status = Status::Idle;
    QStringList m_row;
};
