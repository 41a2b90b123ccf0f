/*
 * Walks a device's objects by building each GETNEXT from the reply to the one before, and hands
 * the rows over in batches. Start() creates a Run, and the engine's callbacks work on the Run they
 * captured: Judge() either ends it or lets ProcessWalkReply() append the row and ask on. m_run
 * itself is touched by the owner's calls alone; the two threads meet in the mutex-guarded progress
 * and the atomic stop flag.
 */
#include "tools/walk/MibWalk.h"

#include "model/requests/ReplyTexts.h"
#include "model/requests/TableWalk.h"
#include "tools/walk/WalkedOids.h"

#include <platform/app/Settings.h>
#include <zusnmp/EventRecord.h>

#include <atomic>
#include <mutex>

namespace {

using Kind = MibWalk::End::Kind;

const AsnObjectIdentifier Rmon{1, 3, 6, 1, 2, 1, 16};

} // namespace

SNMP_PACKET WalkTarget::Request(PduType type, quint16 port, SnmpVarBind binding) const
{
    return {.pduType = type,
            .version = version,
            .community = community,
            .peer = {address, port},
            .requestId = ++CSnmp::m_iNewRequestID,
            .bindings = {std::move(binding)}};
}

/// One walk. The request that is out keeps it alive, so a reply to a stopped walk never reaches the next one.
struct MibWalk::Run {
    Run(const WalkTarget& target, int rmonLimit, int maxRows) : target(target), rmonLeft(rmonLimit), rowsLeft(maxRows)
    {
        // With the starting OID already in the set, a device that answers with that very OID is
        // caught as repeating itself.
        seen.Insert(target.initialOid);
    }

    /// Why the reply to the GETNEXT after `asked` ends the walk; nothing when its first binding is the next row.
    std::optional<End> Judge(const AsnObjectIdentifier& asked, const SNMP_PACKET& reply);

    const WalkTarget target;
    const quint16 port = quint16(Settings::AgentPort.Get());
    const int timeout = Settings::SnmpTimeout.Get();
    const int retries = Settings::SnmpRetries.Get();

    // Of the engine's thread.
    WalkedOids seen;
    int rmonLeft;
    int rowsLeft;

    std::atomic<bool> stopped = false;
    std::mutex mutex;
    Progress progress;
};

std::optional<MibWalk::End> MibWalk::Run::Judge(const AsnObjectIdentifier& asked, const SNMP_PACKET& reply)
{
    // Comes before the error test, because an SNMPv1 device reports the end of its MIB as an
    // error.
    if (TableWalk::IsEndOfMib(reply))
        return End{};
    if (reply.errorStatus != SnmpError::NoError)
        return End{Kind::Failed, "The device answered " + DescribeErrorReply(reply) + '.'};
    if (reply.bindings.empty())
        return End{Kind::Failed, "The device answered without an object."};
    if (const QString mismatch = DescribeMismatch(PduType::GetNext, {{asked}}, reply.bindings); !mismatch.isEmpty())
        return End{Kind::Failed, mismatch};

    const auto& [oid, value] = reply.bindings.front();
    // Leaving the subtree is a normal end: in a walk of 1.3.6.1.2.1.1, the answer
    // 1.3.6.1.2.1.2.1.0 finishes it without adding a row.
    if (value.IsException() || !OidStartsWith(oid, target.initialOid))
        return End{};

    // Some agents list their rows out of order and still come to an end; only a repetition proves a loop.
    if (!seen.Insert(oid))
        return End{Kind::Failed, "The device repeated the OID " + CSnmp::OidToString(oid) + '.'};
    // With a limit of 2 the first two RMON rows take the count to 1 and 0, and the third ends the
    // walk without being kept. The row limit below counts the same way.
    if (OidStartsWith(oid, Rmon) && --rmonLeft < 0)
        return End{Kind::RmonLimit};
    if (--rowsLeft < 0)
        return End{Kind::RowLimit};
    return std::nullopt;
}

MibWalk::MibWalk(std::function<void()> onEnd) : m_onEnd(std::move(onEnd))
{
    m_engine.Open();
}

MibWalk::~MibWalk()
{
    // The callbacks hold a raw `this`, so requests that are still out are cancelled before the
    // object goes.
    m_engine.Cancel(this);
}

void MibWalk::Start(const WalkTarget& target, int rmonLimit, int maxRows)
{
    Stop();
    m_run = std::make_shared<Run>(target, rmonLimit, maxRows);
    // If the request cannot be sent, the end is reported from within this call, so m_run has to be
    // set by then.
    SendWalkRequest(m_run, target.initialOid);
}

MibWalk::Progress MibWalk::TakeProgress()
{
    // This copy keeps the Run, and with it the mutex locked below, alive when m_run is reset.
    const std::shared_ptr<Run> run = m_run;
    if (!run)
        return {};
    const std::scoped_lock lock(run->mutex);
    if (run->progress.end)
        m_run.reset();
    return std::exchange(run->progress, {});
}

WalkRows MibWalk::Stop()
{
    if (m_run)
        m_run->stopped = true;
    Progress last = TakeProgress();
    m_run.reset();
    return std::move(last.rows);
}

void MibWalk::SendWalkRequest(const std::shared_ptr<Run>& run, const AsnObjectIdentifier& after)
{
    const auto onOutcome = [this, run, after](CSnmp::Outcome outcome) {
        if (const auto* failure = std::get_if<SnmpFailure>(&outcome))
            OnSnmpTimeout(*run, *failure);
        else if (!run->stopped)
            ProcessWalkReply(run, after, std::get<SNMP_PACKET>(std::move(outcome)));
    };
    const SNMP_PACKET request = run->target.Request(PduType::GetNext, run->port, {after});
    if (!m_engine.Send(request, run->timeout, run->retries, run->target.v3, this, onOutcome))
        OnSnmpTimeout(*run, {request.requestId, SnmpFailure::Reason::NotSent});
}

void MibWalk::ProcessWalkReply(const std::shared_ptr<Run>& run, const AsnObjectIdentifier& asked, SNMP_PACKET reply)
{
    if (std::optional<End> end = run->Judge(asked, reply))
        return Finish(*run, std::move(*end));
    {
        // The lock has to be released before the next request: if that cannot be sent, Finish()
        // locks the same mutex on this thread.
        const std::scoped_lock lock(run->mutex);
        run->progress.rows.Append(reply.bindings.front());
    }
    SendWalkRequest(run, reply.bindings.front().name);
}

void MibWalk::OnSnmpTimeout(Run& run, const SnmpFailure& failure)
{
    PostSnmpEvent(SnmpEventSeverity, EventCode::TimedOut, NoAgentId,
                  failure.Explain(QString("SNMP WALK: Request to \"%1\" timed out.").arg(run.target.addressText)));
    Finish(run, {Kind::TimedOut, failure.Explanation()});
}

void MibWalk::Finish(Run& run, End end)
{
    {
        const std::scoped_lock lock(run.mutex);
        run.progress.end = std::move(end);
    }
    // Called without the lock, because TakeProgress() needs it and the owner may call that from
    // the callback.
    m_onEnd();
}
