/*
 * Asks an agent for a list of scalar objects and keeps the answers as a row of texts in the order
 * asked. GetList sends the request, OnOutcome takes the reply on the engine's thread, and Finish
 * stores status and row under the mutex and wakes WaitForCompletion. Once cancelled, an object
 * stays so: GetList refuses and Finish changes nothing.
 */
#include <platform/snmp/SnmpRequestWnd.h>

/// All that the engine's thread needs to ask again, so that it never reads the public members.
struct CSnmpRequestWnd::Request {
    SNMP_PACKET packet;
    SNMPv3_PARAMS v3;
    int timeoutSeconds;
    int retries;
    std::vector<qsizetype> positions{}; ///< Of each binding in the list that was asked for.
};

CSnmpRequestWnd::CSnmpRequestWnd(CSnmp& engine) : m_engine(engine) {}

CSnmpRequestWnd::~CSnmpRequestWnd()
{
    m_engine.Cancel(this);
}

bool CSnmpRequestWnd::GetList(const QStringList& oids)
{
    // An older request has to go first, or its outcome could end the new one.
    m_engine.Cancel(this);
    {
        const std::scoped_lock lock(m_mutex);
        if (m_status == Status::Cancelled)
            return false;
        m_status = Status::Waiting;
        m_row.clear();
    }

    Request request{{.version = GetSnmpProtocolVersion(m_version),
                     .community = m_community.toUtf8(),
                     .peer = {m_address, m_engine.AgentPort()}},
                    m_v3,
                    m_timeoutSeconds,
                    std::max(m_attempts, 1) - 1};
    for (const QString& text : oids) {
        // The suffix picks the single instance of a scalar: 1.3.6.1.2.1.1.5 is asked for as
        // 1.3.6.1.2.1.1.5.0. A text that does not parse leaves fewer positions than texts, and
        // then nothing is sent.
        if (const std::optional<AsnObjectIdentifier> oid = CSnmp::StringToOid(text.trimmed() + ".0")) {
            request.positions.push_back(std::ssize(request.positions));
            request.packet.bindings.push_back({*oid});
        }
    }
    if (!oids.isEmpty() && std::ssize(request.positions) == oids.size() && Send(request))
        return true;
    Finish(Status::Failed);
    return false;
}

bool CSnmpRequestWnd::WaitForCompletion()
{
    std::unique_lock lock(m_mutex);
    m_ended.wait(lock, [this] { return m_status != Status::Waiting; });
    // A failure counts as completed and gives true as well; TaskStatus tells the two apart.
    return m_status != Status::Cancelled;
}

void CSnmpRequestWnd::CancelSession()
{
    m_engine.Cancel(this);
    Finish(Status::Cancelled);
}

CSnmpRequestWnd::Status CSnmpRequestWnd::TaskStatus() const
{
    const std::scoped_lock lock(m_mutex);
    return m_status;
}

QStringList CSnmpRequestWnd::ResultRow() const
{
    const std::scoped_lock lock(m_mutex);
    return m_row;
}

bool CSnmpRequestWnd::Send(const Request& request)
{
    // The request is captured by value, since it must outlive the caller's and OnOutcome may send
    // it again with fewer bindings.
    return m_engine.Send(request.packet, request.timeoutSeconds, request.retries, request.v3, this,
                         [this, request](const CSnmp::Outcome& outcome) { OnOutcome(request, outcome); });
}

void CSnmpRequestWnd::OnOutcome(Request request, const CSnmp::Outcome& outcome)
{
    const auto* reply = std::get_if<SNMP_PACKET>(&outcome);
    if (!reply || reply->bindings.size() != request.positions.size())
        return Finish(Status::Failed);

    // SNMPv1 fails the whole request for one missing object, so the others are asked for without it.
    if (reply->errorStatus == SnmpError::NoSuchName && reply->FailedBinding()) {
        // The error index counts from 1, so index 2 of positions 0, 1, 2 leaves 0 and 2. Both
        // lists must shrink together.
        request.positions.erase(request.positions.begin() + reply->errorIndex - 1);
        request.packet.bindings.erase(request.packet.bindings.begin() + reply->errorIndex - 1);
        if (request.positions.empty())
            Finish(Status::Answered);
        else if (!Send(request))
            Finish(Status::Failed);
        return;
    }
    if (reply->errorStatus != SnmpError::NoError)
        return Finish(Status::Failed);

    QStringList row;
    for (size_t i = 0; i < reply->bindings.size(); ++i) {
        if (const AsnAny& value = reply->bindings[i].value; !value.IsException()) {
            // Resizing fills gaps with empty texts: values for positions 0 and 2 give a row of
            // three with an empty middle. Objects missing at the end leave the row shorter.
            row.resize(request.positions[i]);
            row << CSnmp::AsnAnyToString(value);
        }
    }
    Finish(Status::Answered, std::move(row));
}

void CSnmpRequestWnd::Finish(Status status, QStringList row)
{
    const std::scoped_lock lock(m_mutex);
    if (m_status == Status::Cancelled)
        return;
    m_status = status;
    m_row = std::move(row);
    m_ended.notify_all();
}
