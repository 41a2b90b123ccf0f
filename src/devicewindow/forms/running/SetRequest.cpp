#include "devicewindow/forms/running/SetRequest.h"

#include "devicewindow/forms/LiveValues.h"
#include "model/forms/CtrlRectTrackerList.h"

#include <platform/snmp/Snmp.h>

namespace {

QString GetRowInstance(const CCtrlRectTrackerList& controls, const QString& entryOid)
{
    const auto selector = std::ranges::find_if(controls, [&](const auto& control) {
        return control->IsRowSelector() && control->m_mibNode.m_oid == entryOid;
    });
    return selector == controls.end() ? QString() : SelectedInstance(**selector);
}

bool IsSetWith(const CMibNode& object, const QString& entryOid)
{
    if (object.m_oid.isEmpty() || object.m_type == MibType::TableEntry || !IsWritable(object.m_access))
        return false;
    return entryOid.isEmpty() ? !object.IsVarIndex() : object.IsVarIndex() && object.m_oid.startsWith(entryOid + '.');
}

/// Nothing while the control still shows its object's name, or the mark of a value that the device lacks.
std::optional<QString> InputOf(const CCtrlRectTracker& control)
{
    const std::optional<QString> input = control.m_live ? control.m_live->Input() : std::nullopt;
    const bool isPlaceholder = input == control.m_valueText ? control.m_valueMissing : input == control.m_valueName;
    return isPlaceholder ? std::nullopt : input;
}

std::optional<AsnAny> ToValue(const QString& text, const CMibNode& object)
{
    const auto type = static_cast<AsnType>(MibTypeToAsnTag(object.m_type));
    const std::optional<qint32> number = object.LabelToValue(text);
    if (type == AsnType::Null || (number && object.m_type == MibType::Bits))
        return std::nullopt;
    return CSnmp::StringToAsnAny(number ? QString::number(*number) : text, type);
}

} // namespace

SetRequest BuildSetRequest(const CCtrlRectTrackerList& controls, const CCtrlRectTracker& button)
{
    const QString entryOid = button.m_mibNode.m_oid;
    const QString instance = GetRowInstance(controls, entryOid);
    if (!entryOid.isEmpty() && instance.isEmpty())
        return {{}, QString("No row of \"%1\" is selected.").arg(button.m_mibNode.m_label)};

    SetRequest request;
    for (const auto& control : controls) {
        const CMibNode& object = control->m_mibNode;
        const std::optional<QString> input = InputOf(*control);
        if (!input || !IsSetWith(object, entryOid))
            continue;
        const QString oid = entryOid.isEmpty() ? object.GetFullOid() : object.m_oid + '.' + instance;
        const std::optional<AsnObjectIdentifier> name = CSnmp::StringToOid(oid);
        if (!name)
            return {{}, QString("\"%1\" is not a valid object identifier.").arg(oid)};
        const std::optional<AsnAny> value = ToValue(*input, object);
        if (!value) {
            return {{},
                    QString("\"%1\" is not a valid value for %2 (%3).")
                        .arg(*input, object.m_label, MibTypeToString(object.m_type))};
        }
        request.bindings.push_back({*name, *value});
    }
    if (request.bindings.empty())
        request.refusal = "No SNMP objects to set!";
    return request;
}
