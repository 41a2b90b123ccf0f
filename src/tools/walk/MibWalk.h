#pragma once

#include "core/WalkLimit.h"
#include "tools/walk/WalkRows.h"

#include <platform/snmp/Snmp.h>

#include <functional>
#include <memory>
#include <optional>

/// The device and the OID with which a walk was started. Its results stay tied to them, whatever is chosen later.
struct WalkTarget {
    QString deviceText;
    QString addressText;
    quint32 address = 0;
    SnmpProtocolVersion version = SnmpProtocolVersion::V1;
    QByteArray community;
    SNMPv3_PARAMS v3;
    AsnObjectIdentifier initialOid;

    SNMP_PACKET Request(PduType type, quint16 port, SnmpVarBind binding) const;
};

/// Reads the objects below an OID with a chain of GETNEXT requests. The chain runs on the thread of an engine of its
/// own, so that painting never holds it up; the owner collects the rows at its own pace.
class MibWalk {
public:
    struct End {
        enum class Kind { Finished, RmonLimit, RowLimit, TimedOut, Failed };

        Kind kind = Kind::Finished;
        QString explanation{};
    };

    struct Progress {
        WalkRows rows;
        std::optional<End> end;
    };

    /// `onEnd` is called, on any thread, once TakeProgress() has an end to tell.
    explicit MibWalk(std::function<void()> onEnd);
    ~MibWalk();

    /// With the console's agent port, time-out and retries. The walk ends after `maxRows` rows.
    void Start(const WalkTarget& target, int rmonLimit, int maxRows = MaxWalkRows);

    /// The rows that came since the last call. The walk is over when this gives its end.
    Progress TakeProgress();

    /// Gives the last rows. The reply that is still out will be dropped.
    WalkRows Stop();

    bool IsRunning() const { return m_run != nullptr; }

private:
    struct Run;

    void SendWalkRequest(const std::shared_ptr<Run>& run, const AsnObjectIdentifier& after);
    void ProcessWalkReply(const std::shared_ptr<Run>& run, const AsnObjectIdentifier& asked, SNMP_PACKET reply);
    void OnSnmpTimeout(Run& run, const SnmpFailure& failure);
    void Finish(Run& run, End end);

    const std::function<void()> m_onEnd;
    std::shared_ptr<Run> m_run;
    CSnmp m_engine;
};
