#include "mibcompiler/BuiltIns.h"

using enum TokenCode;

namespace {

struct DefaultConvention {
    const char* name;
    TokenCode type;
};

constexpr DefaultConvention DefaultConventions[] = {
    {"MacAddress", OctetString},
    {"DisplayString", OctetString},
    {"PhysAddress", PhysAddress},
    {"TruthValue", Integer},
    {"TestAndIncr", Integer},
    {"AutonomousType", ObjectIdentifier},
    {"InstancePointer", ObjectIdentifier},
    {"VariablePointer", ObjectIdentifier},
    {"RowPointer", ObjectIdentifier},
    {"RowStatus", Integer},
    {"TimeStamp", TimeTicks},
    {"Unsigned32", Integer},
    {"TimeInterval", Integer},
    {"DateAndTime", OctetString},
    {"StorageType", Integer},
    {"TDomain", ObjectIdentifier},
    {"TAddress", OctetString},
    {"SnmpUDPAddress", OctetString},
    {"SnmpOSIAddress", OctetString},
    {"SnmpNBPAddress", OctetString},
    {"SnmpIPXAddress", OctetString},
    {"Gauge32", Gauge},
};

struct DefaultNode {
    const char* label;
    quint32 subId;
    const char* parent;
};

constexpr DefaultNode DefaultNodes[] = {
    {"null", 0, "ccitt"},
    {"org", 3, "iso"},
    {"dod", 6, "org"},
    {"internet", 1, "dod"},
    {"directory", 1, "internet"},
    {"mgmt", 2, "internet"},
    {"mib-2", 1, "mgmt"},
    {"transmission", 10, "mib-2"},
    {"experimental", 3, "internet"},
    {"private", 4, "internet"},
    {"security", 5, "internet"},
    {"snmpV2", 6, "internet"},
    {"enterprises", 1, "private"},
    {"snmpDomains", 1, "snmpV2"},
    {"snmpProxys", 2, "snmpV2"},
    {"snmpModules", 3, "snmpV2"},
};

MibModule MakeBuiltInModule()
{
    MibModule module;
    for (const auto& [name, type] : DefaultConventions) {
        CTextualConvention& convention = module.conventions.emplace_back();
        convention.m_name = name;
        convention.m_typeToken = static_cast<qint32>(type);
        convention.m_builtIn = true;
    }
    for (const auto& [label, subId, parent] : DefaultNodes)
        module.objects.push_back({.label = label, .oid = {{parent, {}}, {{{}, subId}}}});
    return module;
}

} // namespace

bool IsDefaultModule(const QString& name)
{
    static const QStringList names = {"RFC1065-SMI", "RFC1155-SMI", "RFC-1212", "RFC-1215",
                                      "SNMPv2-CONF", "SNMPv2-SMI",  "SNMPv2-TC"};
    return names.contains(name);
}

const MibModule& BuiltInModule()
{
    static const MibModule module = MakeBuiltInModule();
    return module;
}
