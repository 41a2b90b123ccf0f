/*
 * Connects the rows read from a table with the controls of a form. SetTableData() hands the rows
 * to the selector's window, lists their instances and selects the first; ShowTableRow() and
 * SelectedInstance() then go by the line selected there. Without a list or combo window the calls
 * have no effect or return an empty string.
 */
#include "devicewindow/forms/LiveValues.h"

#include "devicewindow/forms/LiveChoice.h"
#include "devicewindow/requests/SnmpTableData.h"
#include "model/forms/CtrlRectTracker.h"

namespace {

LiveChoice* Choice(const CCtrlRectTracker& selector)
{
    return dynamic_cast<LiveChoice*>(selector.m_live);
}

void FillIndexList(LiveChoice& choice, const QStringList& instances)
{
    QStringList lines;
    for (const QString& instance : instances)
        lines << QString("%1 (%2)").arg(instance).arg(lines.size() + 1);
    choice.SetLines(lines);
    choice.Select(0);
}

} // namespace

void SetTableData(const CCtrlRectTracker& selector, const CSnmpTableData& data)
{
    LiveChoice* choice = Choice(selector);
    if (!choice)
        return;
    // Select(0) in FillIndexList() may report a change of line, so the data has to be in place by
    // then.
    choice->SetTableData(data);
    FillIndexList(*choice, data.Instances());
    ShowTableRow(selector);
}

void ShowTableRow(const CCtrlRectTracker& selector)
{
    const LiveChoice* choice = Choice(selector);
    const CSnmpTableData* data = choice ? choice->TableData() : nullptr;
    if (!data)
        return;
    // Position -1 yields an empty row, and its columns then yield empty strings.
    const QStringList row = data->Rows().value(choice->SelectedPosition());
    for (CCtrlRectTracker* control : data->Table().Controls()) {
        const std::optional<int> column = data->Table().FindColumn(control->m_valueName);
        if (column && control->m_tableColumn < 1 && control->m_kind != ControlKind::Button)
            control->SetValue(row.value(*column));
    }
}

QString SelectedInstance(const CCtrlRectTracker& selector)
{
    const LiveChoice* choice = Choice(selector);
    const CSnmpTableData* data = choice ? choice->TableData() : nullptr;
    if (!data)
        return {};
    // A combo that can be typed into may name any row, also one that is still to be created.
    if (selector.m_kind == ControlKind::Combo && !selector.Has(ListOption::DropDownList))
        return choice->Input().value_or(QString()).section('(', 0, 0).trimmed();
    return data->Instances().value(choice->SelectedPosition());
}
