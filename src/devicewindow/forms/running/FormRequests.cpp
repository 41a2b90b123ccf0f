/*
 * Sorts the objects of a form request into lists, fetched by value, and tables, fetched by row,
 * and binds the controls to what feeds them. The constructor copies what it needs from the
 * request, so the lists can be built again with a smaller limit. Replies come in through
 * TakeValues() and TakeSetValues(), which pass them on to the controls; tables appear through
 * their row selectors. m_lists and m_listData, like m_tables and m_tableData, run parallel and are
 * addressed by the same index.
 */
#include "devicewindow/forms/running/FormRequests.h"

#include "devicewindow/forms/LiveValues.h"
#include "devicewindow/requests/RequestContent.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/snmp/Snmp.h>
#include <zusnmp/EventRecord.h>

#include <QSet>

namespace {

void PostError(const QString& text)
{
    PostSnmpEvent(SnmpEventSeverity, EventCode::Error, NoAgentId, text);
}

bool IsTableEntry(const CMibNode& object)
{
    return object.m_type == MibType::TableEntry;
}

void Evaluate(CCtrlRectTracker& control, const CSnmpListData& data)
{
    try {
        control.SetNumericValue(EvaluatePostfix(control.m_expressionText, data.List().LabelMap(), data.Values()));
        control.m_evaluated = true;
    } catch (const ExpressionError& error) {
        // The exchange reports an error once, at the first failure after a success. An expression
        // that has not succeeded yet fails without a message.
        if (std::exchange(control.m_evaluated, false))
            PostError(QString("Error in expression=(%1): \"%2\"").arg(control.m_expressionText, error.Key()));
    }
}

} // namespace

FormRequests::FormRequests(CCtrlRectTrackerList& controls, const LTreeNode& request) : m_controls(controls)
{
    // The controls of an old record bring their own objects.
    CMibNodeList objects = GetRequestObjects(request);
    std::ranges::move(controls.TakeEmbeddedNodes(), std::back_inserter(objects));

    CMibNodeList tableObjects;
    for (const CMibNode& object : objects)
        (IsTableEntry(object) || object.IsVarIndex() ? tableObjects : m_listObjects).push_back(object);
    // Expressions come first, as BuildListRequests() looks them up in m_expressions.
    CopyExpressions(request);
    BuildListRequests();
    BuildTableRequests(std::move(tableObjects));
}

void FormRequests::CopyExpressions(const LTreeNode& request)
{
    QSet<QString> seen;
    for (const auto& control : m_controls) {
        const QString& name = control->m_valueName;
        // Several controls may name one expression; the name is looked up, and reported if
        // undefined, just once.
        if (!control->m_isExpression || name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        if (const std::optional<CExprRequestObj> expression = GetRequestExpression(request, name))
            m_expressions.insert(name, *expression);
        else
            PostError(QString("Undefined expression \"%1\" in request \"%2\"").arg(name, request.m_name));
    }
}

void FormRequests::BuildListRequests()
{
    m_lists.clear();
    for (const CMibNode& object : m_listObjects)
        AddObjectToList(object);
    for (const auto& control : m_controls) {
        if (control->m_isExpression && m_expressions.contains(control->m_valueName))
            AddExpressionToList(*control, m_expressions[control->m_valueName]);
    }
    // Empty lists must go before the data is built, or the indexes of the two would drift apart.
    std::erase_if(m_lists, [](const auto& list) { return list->GetCount() == 0; });
    m_listData.Build(m_lists);
}

void FormRequests::AddObjectToList(const CMibNode& object)
{
    CSnmpList& list = ListWithRoom(m_lists, RequestKind::Form, m_maxObjects);
    if (!list.AddNode(object))
        return;
    // More than one control can show the same object. TakeValues() later finds the value in the
    // reply by the node stored here.
    for (const auto& control : m_controls) {
        if (!control->m_isExpression && control->m_valueName == object.GetFullLabel()) {
            control->m_mibNode = object;
            list.AddControl(control.get());
        }
    }
}

void FormRequests::AddExpressionToList(CCtrlRectTracker& control, CExprRequestObj expression)
{
    // An expression is evaluated over one reply, so its objects stay together.
    const int room = static_cast<int>(expression.m_mibNodes.size()) + 1;
    CSnmpList& list = ListWithRoom(m_lists, RequestKind::Form, m_maxObjects, room);
    // The parameter is a copy, so index values taken from this control stay out of m_expressions,
    // which serves other controls and later rebuilds.
    AssignIndexValues(expression, control.m_strings);
    control.m_expressionText = expression.m_expression.m_postfix;
    for (CMibNode& object : expression.m_mibNodes)
        list.AddNode(std::move(object));
    list.AddControl(&control);
}

void FormRequests::BuildTableRequests(CMibNodeList objects)
{
    CMibNodeList entries;
    std::ranges::copy_if(objects, std::back_inserter(entries), IsTableEntry);
    std::erase_if(objects, IsTableEntry);
    for (const CMibNode& entry : entries) {
        auto table = std::make_unique<CSnmpTable>(entry);
        const bool isRepeated =
            std::ranges::any_of(m_tables, [&](const auto& built) { return built->Entry().m_oid == entry.m_oid; });
        const bool hasColumns = table->AddColumns(objects);
        // The order matters: a repeated entry is dropped before AttachControls() could bind
        // controls to a table that is thrown away. A table without a row selector or without
        // columns is not kept either.
        if (!isRepeated && AttachControls(*table) && hasColumns)
            m_tables.push_back(std::move(table));
    }
    m_tableData.Build(m_tables);
}

bool FormRequests::AttachControls(CSnmpTable& table)
{
    bool hasRowSelector = false;
    for (const auto& control : m_controls) {
        if (control->m_isExpression)
            continue;
        // A column's label binds the control to that column, the label of the entry to the entry
        // itself; other controls are left as they are.
        if (const std::optional<int> column = table.FindColumn(control->m_valueName))
            control->m_mibNode = table.Columns()[*column];
        else if (control->m_valueName == table.Entry().GetFullLabel())
            control->m_mibNode = table.Entry();
        else
            continue;
        table.AddControl(control.get());
        hasRowSelector |= control->IsRowSelector();
    }
    return hasRowSelector;
}

bool FormRequests::HalveLists()
{
    if (!HalveMaxObjects(m_maxObjects))
        return false;
    // The tables are built without this limit and stay as they are.
    BuildListRequests();
    return true;
}

void FormRequests::ResetAll()
{
    m_listData.ResetAll();
    m_tableData.ResetAll();
}

void FormRequests::TakeValues(size_t list, const SnmpVarBindList& bindings, int frequency)
{
    CSnmpListData& data = m_listData.at(list);
    const bool hasNewValues = data.TakeValues(bindings, frequency);
    for (CCtrlRectTracker* control : data.List().Controls()) {
        if (control->m_isExpression) {
            // Plain values are shown from every reply, but expressions wait until the data reports
            // new ones.
            if (hasNewValues)
                Evaluate(*control, data);
            continue;
        }
        const auto name = CSnmp::StringToOid(control->m_mibNode.GetFullOid());
        // Matched by name, not by place in the reply. A control whose object is missing from it
        // keeps what it shows.
        const auto binding = std::ranges::find(bindings, name.value_or(AsnObjectIdentifier()), &SnmpVarBind::name);
        if (binding != bindings.end())
            control->SetValue(binding->value);
    }
}

void FormRequests::InitTableDisplay(size_t table)
{
    for (CCtrlRectTracker* control : m_tables.at(table)->Controls()) {
        if (control->IsRowSelector())
            SetTableData(*control, m_tableData.at(table));
    }
}

void FormRequests::TakeSetValues(const SnmpVarBindList& bindings)
{
    for (CSnmpTableData& data : m_tableData) {
        if (!data.UpdateCells(bindings))
            continue;
        // ShowTableRow() returns at once for a control without table data, so the selectors need
        // not be picked out.
        for (const CCtrlRectTracker* control : data.Table().Controls())
            ShowTableRow(*control);
    }
}
