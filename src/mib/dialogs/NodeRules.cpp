#include "mib/dialogs/NodeRules.h"

#include <platform/snmp/Snmp.h>
#include <zusnmp/NodeDialogs.h>

#include <QRegularExpression>

#include <algorithm>

bool IsValidTableRowId(const QString& text)
{
    static const QRegularExpression pattern(R"(\A[0-9.]+\z)");
    return pattern.match(text).hasMatch();
}

bool IsValidOidText(const QString& text)
{
    return IsValidTableRowId(text) && std::ranges::all_of(text.split('.'), [](const QString& part) {
               bool fits = false;
               part.toUInt(&fits);
               return fits;
           });
}

bool IsValidNodeName(const QString& text)
{
    static const QRegularExpression pattern(R"(\A[A-Za-z0-9_]+\z)");
    return pattern.match(text).hasMatch();
}

bool IsNumeric(const CMibNode& node)
{
    return CSnmp::IsChartType(static_cast<AsnType>(node.m_type));
}

QString ParentOid(const QString& oid)
{
    return oid.section('.', 0, -2);
}

bool SetEnumValue(CMibEnumArray& values, const CMibEnum& value, std::optional<qint32> replaced)
{
    if (value.m_value != replaced && std::ranges::count(values, value.m_value, &CMibEnum::m_value) > 0)
        return false;
    std::erase_if(values, [&](const CMibEnum& other) { return other.m_value == replaced; });
    values.insert(std::ranges::upper_bound(values, value.m_value, {}, &CMibEnum::m_value), value);
    return true;
}

CMibEnumArray ParseTrapVariables(const QString& text)
{
    CMibEnumArray variables;
    for (const QString& part : text.split(',')) {
        if (const QString name = part.trimmed(); !name.isEmpty())
            variables.emplace_back(name);
    }
    return variables;
}
