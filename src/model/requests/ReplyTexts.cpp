#include "model/requests/ReplyTexts.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/snmp/Snmp.h>
#include <platform/system/Clock.h>

CSnmp::OctetDisplay OctetDisplayOf(const CMibNode* object)
{
    using enum CSnmp::OctetDisplay;
    return object && object->HasHexadecimalDisplay() ? Hex : TextWhenPrintable;
}

QString ValueText(const AsnAny& value, const CMibNode* object)
{
    return CSnmp::AsnAnyToString(value, OctetDisplayOf(object));
}

QString FormatValue(const AsnAny& value, const CMibNode* object)
{
    const QString text = ValueText(value, object);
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

namespace {

QString CountOf(size_t count, const QString& noun)
{
    return QString("%1 %2%3").arg(count).arg(noun, count == 1 ? "" : "s");
}

} // namespace

QString DescribeMismatch(PduType type, const SnmpVarBindList& asked, const SnmpVarBindList& answered)
{
    if (answered.size() != asked.size()) {
        return QString("The reply holds %1 where %2 asked.")
            .arg(CountOf(answered.size(), "value"), asked.size() == 1 ? "1 was" : QString("%1 were").arg(asked.size()));
    }
    for (size_t index = 0; index < asked.size(); ++index) {
        const AsnObjectIdentifier& name = answered[index].name;
        const AsnType answer = answered[index].value.Type();
        if (type != PduType::GetNext && name != asked[index].name) {
            return QString("The reply names %1 where %2 was asked.")
                .arg(CSnmp::OidToString(name), CSnmp::OidToString(asked[index].name));
        }
        if (type == PduType::GetNext && (answer == AsnType::NoSuchObject || answer == AsnType::NoSuchInstance)) {
            return QString("The device answered the GETNEXT after %1 with %2.")
                .arg(CSnmp::OidToString(asked[index].name), CSnmp::ValueTypeToString(answer));
        }
    }
    return {};
}

QString LogTimeText()
{
    return Clock::Now().toString("dd-MMM-yyyy HH:mm:ss");
}
