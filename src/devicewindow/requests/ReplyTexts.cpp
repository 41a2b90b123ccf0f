#include "devicewindow/requests/ReplyTexts.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/snmp/Snmp.h>
#include <platform/system/Clock.h>

QString FormatValue(const AsnAny& value, const CMibNode* object)
{
    const QString text = CSnmp::AsnAnyToString(value);
    const QString label = object ? object->GetValueLabel(text) : QString();
    return label.isEmpty() ? text : label + " (" + text + ")";
}

QString DescribeErrorReply(const SNMP_PACKET& reply, const ObjectFinder& findObject)
{
    QString culprit = "unknown";
    if (const SnmpVarBind* binding = reply.FailedBinding()) {
        culprit = CSnmp::OidToString(binding->name);
        if (const CMibNode* object = findObject ? findObject(culprit) : nullptr)
            culprit += ", " + object->GetFullLabel();
    }
    return QString("%1 at index %2 (%3)")
        .arg(CSnmp::ErrorStatusToString(reply.errorStatus), QString::number(reply.errorIndex), culprit);
}

QString LogTimeText()
{
    return Clock::Now().toString("dd-MMM-yyyy HH:mm:ss");
}
