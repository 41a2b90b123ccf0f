/*
 * Completes a received trap from the definitions of its device's type, posts it as an event and
 * runs the alarm actions of its definition. Load fills the definitions, and Receive looks them up
 * by trap OID. The pre-loaded MIBs are a fallback for name and description only and bring no
 * actions. Run counts are kept per trap OID and start again whenever new definitions are loaded.
 */
#include "devicewindow/DeviceTraps.h"

#include "mibcompiler/preload/ReceivedValues.h"
#include "model/charts/AlarmActions.h"
#include "model/mibfiles/RequestFiles.h"

#include <platform/app/Settings.h>
#include <platform/snmp/Snmp.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/Documents.h>
#include <zusnmp/EventRecord.h>
#include <zusnmp/MibFiles.h>
#include <zusnmp/TrapEntry.h>

void CompleteTrap(CTrapEntry& trap, const CTrapNode& definition)
{
    // Until now, the name of an SNMPv2 trap is only its OID.
    if (trap.m_strName.isEmpty() || CSnmp::StringToOid(trap.m_strName))
        trap.m_strName = definition.m_name;
    if (trap.m_strDescription.isEmpty())
        trap.m_strDescription = definition.m_description.ToString();
}

void CompleteFromPreloadedMibs(CTrapEntry& trap)
{
    if (const std::unique_ptr<CTrapNode> definition = GetPrecompiledTrap(trap.m_strTrapOid))
        CompleteTrap(trap, *definition);
}

QString DescribeTrap(const CTrapEntry& trap, const CTrapNode* definition)
{
    // The definition's name goes before the trap's own.
    const QString& name = definition ? definition->m_name : trap.m_strName;
    // Passing both values to one arg() call fills them in a single pass, so a "%2" inside a name
    // stays as it is.
    return QString("Trap %1 name=%2").arg(trap.FormatOid(), name.isEmpty() ? "<no description>" : name);
}

void DeviceTraps::Load(const QString& deviceType)
{
    const zuStoragePtr file = deviceType.isEmpty() ? nullptr : OpenMir(GetFullRequestFilePath(deviceType));
    const zuStreamPtr top = file ? FindStorageByName(*file) : nullptr;
    if (!top)
        return;

    // Everything that can make the load give up lies above, so a failed load keeps the old
    // definitions and counts. A file without a "Traps" folder still empties them.
    m_definitions.clear();
    ResetAlarmCounters();
    if (const zuStreamPtr folder = FindStorageByName(*top, "Traps"))
        LoadTraps(m_definitions, *folder);
}

CTrapNode* DeviceTraps::Find(const QString& key)
{
    const auto found = m_definitions.find(key);
    // Points into m_definitions, so it must not be kept across the next Load.
    return found == m_definitions.end() ? nullptr : &found->second;
}

CTrapNode* DeviceTraps::Receive(CTrapEntry& trap, const CAgentNode& device, const QString& source)
{
    CTrapNode* definition = Find(trap.m_strTrapOid);
    if (definition)
        CompleteTrap(trap, *definition);
    else
        CompleteFromPreloadedMibs(trap);

    const QString text =
        QString("%1 received from \"%2\" (%3)").arg(DescribeTrap(trap, definition), device.m_name, source);
    // Copied after completion, so that the posted event carries the name and description found
    // above.
    auto copy = std::make_unique<CTrapEntry>(trap);
    PostSnmpEvent(SnmpEventSeverity, EventCode::TrapReceived, device.m_id, copy, text);
    if (!definition)
        return nullptr;

    // operator[] starts a new OID at 0. The count rises only when the actions run, so once the
    // limit is reached it stands still, and the actions stay off until ResetAlarmCounters. The
    // event above is posted regardless.
    if (qint64& count = m_alarmCounts[trap.m_strTrapOid]; Settings::IsBelowLimit(count, Settings::TrapLimit)) {
        ++count;
        const CAlarmResponse& response = definition->m_alarmResponse;
        RunAlarmActions(response, device, text,
                        response.m_strEmailText + "\r\n" + trap.GetVarStrings(ReceivedValueText));
    }
    return definition;
}
