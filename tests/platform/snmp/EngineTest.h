#pragma once

#include "support/SnmpPeers.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"

#include <platform/snmp/Snmp.h>

#include <gmock/gmock.h>

#include <future>

inline const QString SysDescr = "1.3.6.1.2.1.1.1.0";
inline const QString SysContact = "1.3.6.1.2.1.1.4.0";

class EngineTest : public testing::Test {
protected:
    using Reason = SnmpFailure::Reason;

    EngineTest() { engine.Open(); }

    static SNMP_PACKET Request(SnmpEndpoint peer, SnmpProtocolVersion version, const QString& oid = SysDescr)
    {
        return {.version = version, .community = "public", .peer = peer, .requestId = 77, .bindings = {{Oid(oid)}}};
    }

    CSnmp::Outcome Ask(const SNMP_PACKET& request, const SNMPv3_PARAMS& v3 = {}, int timeout = 2, int retries = 5)
    {
        const auto ended = std::make_shared<std::promise<CSnmp::Outcome>>();
        auto outcome = ended->get_future();
        if (!engine.Send(request, timeout, retries, v3, this, [ended](auto result) { ended->set_value(result); }))
            return SnmpFailure{request.requestId, Reason::NotSent};
        return outcome.get();
    }

    /// The text of the first value, or what went wrong.
    static QString TextOf(const CSnmp::Outcome& outcome)
    {
        if (const auto* failure = std::get_if<SnmpFailure>(&outcome))
            return failure->Explain("No reply.");
        const auto& reply = std::get<SNMP_PACKET>(outcome);
        return reply.errorStatus == SnmpError::NoError ? CSnmp::AsnAnyToString(reply.bindings.at(0).value)
                                                       : CSnmp::ErrorStatusToString(reply.errorStatus);
    }

    static QString TextOf(Reason reason) { return TextOf(SnmpFailure{0, reason}); }

    CSnmp engine;
};
