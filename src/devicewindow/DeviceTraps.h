#pragma once

#include <zusnmp/TrapMap.h>

#include <QHash>

class CAgentNode;
class CTrapEntry;

/// Gives a trap the name and the description of its definition, where it has none of its own.
void CompleteTrap(CTrapEntry& trap, const CTrapNode& definition);

/// The same from the pre-loaded MIBs, if they define the trap.
void CompleteFromPreloadedMibs(CTrapEntry& trap);

/// "Trap <OID> name=<name>", with which every line about a trap begins.
QString DescribeTrap(const CTrapEntry& trap, const CTrapNode* definition = nullptr);

/// The trap definitions of one device's type, and how often the actions of each have run.
class DeviceTraps {
public:
    /// Replaces the definitions, unless the type cannot be read.
    void Load(const QString& deviceType);

    CTrapNode* Find(const QString& key);

    /// Completes the trap, posts a copy to the console and runs its definition's actions. Gives the definition, or
    /// null.
    CTrapNode* Receive(CTrapEntry& trap, const CAgentNode& device, const QString& source);

    void ResetAlarmCounters() { m_alarmCounts.clear(); }

private:
    TrapMap m_definitions;
    QHash<QString, qint64> m_alarmCounts;
};
