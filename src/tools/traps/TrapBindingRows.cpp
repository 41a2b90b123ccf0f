/*
 * Pairs a received trap's bindings with the variables of its definition and gives one text row per
 * pair. For SNMPv2 the two standard leading bindings are split off first; the rest is matched
 * purely by position, so a missing or extra variable shows up as a marked row.
 */
#include "tools/traps/TrapBindingRows.h"

#include "mibcompiler/preload/ReceivedValues.h"

#include <platform/mibmodel/TrapNode.h>
#include <platform/snmp/Snmp.h>
#include <zusnmp/TrapEntry.h>

#include <array>
#include <span>

namespace {

struct LeadingBinding {
    const char* oid;
    const char* label;
};

/// What every SNMPv2 trap carries in front of its own variables.
constexpr std::array LeadingBindings{LeadingBinding{"1.3.6.1.2.1.1.3.0", "sysUpTime"},
                                     LeadingBinding{"1.3.6.1.6.3.1.1.4.1.0", "snmpTrapOID"}};

QStringList Row(const SnmpVarBind& binding, const QString& variable)
{
    return {CSnmp::OidToString(binding.name), variable, ReceivedValueText(binding)};
}

} // namespace

QList<QStringList> TrapBindingRows(const CTrapEntry& trap, const CTrapNode* definition)
{
    QList<QStringList> rows;
    std::span<const SnmpVarBind> bindings = trap.m_varBinds;
    if (trap.m_nVersion == 2 && bindings.size() >= LeadingBindings.size()) {
        for (const auto& [oid, label] : LeadingBindings) {
            // Checked by position: a binding with another OID gets the placeholder but is still
            // consumed, so it does not shift the definition's variables.
            rows << Row(bindings.front(), CSnmp::OidToString(bindings.front().name) == oid ? label : "<------------->");
            bindings = bindings.subspan(1);
        }
    }

    const std::span<const CMibEnum> variables = definition ? definition->m_variables : std::span<const CMibEnum>();
    const QString surplus = definition ? "<unexpected variable!>" : "<n/a>";
    // The longer side sets the row count: three bindings against two variables give a third row
    // with the surplus text, one binding against two a second row without an OID.
    for (size_t index = 0; index < std::max(bindings.size(), variables.size()); ++index) {
        const QString& variable = index < variables.size() ? variables[index].m_label : surplus;
        rows << (index < bindings.size() ? Row(bindings[index], variable) : QStringList{"", variable, "<no  value!>"});
    }
    return rows;
}
