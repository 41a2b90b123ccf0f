#pragma once

#include "support/ScriptedAgent.h"

#include <zusnmp/WalkSwitchProfile.h>

inline const QString VlanState = "1.3.6.1.4.1.9.9.46.1.3.1.1.3.";
inline const QString IfDescr = "1.3.6.1.2.1.2.2.1.2.";
inline const QString FdbPort = "1.3.6.1.2.1.17.4.3.1.2.";
inline const QString PortIfIndex = "1.3.6.1.2.1.17.1.4.1.2.";

/// A switch whose bridge port n is the interface 100 + n. A VLAN in which it has learnt nothing does not answer.
class SimulatedSwitch : public ScriptedAgent {
public:
    void AddInterface(int ifIndex, const QByteArray& name, const QByteArray& community = "public")
    {
        Set(IfDescr + QString::number(ifIndex), AsnAny::OctetString(name), community);
    }

    void AddVlan(int id, int state = 1) { Set(VlanState + "1." + QString::number(id), AsnAny::Integer(state)); }

    /// The station is 02:00:00:00:00:<station>.
    void Learn(int station, int port, const QByteArray& community = "public")
    {
        Set(FdbPort + "2.0.0.0.0." + QString::number(station), AsnAny::Integer(port), community);
        Set(PortIfIndex + QString::number(port), AsnAny::Integer(100 + port), community);
    }
};

inline CWalkSwitchProfile LocalSwitch(const QString& name = "Core")
{
    CWalkSwitchProfile profile;
    profile.m_name = name;
    profile.m_address = "127.0.0.1";
    profile.m_community = "public";
    profile.m_version = SnmpVersion::V2c;
    return profile;
}
