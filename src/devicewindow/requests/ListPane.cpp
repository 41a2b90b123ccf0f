#include "devicewindow/requests/ListPane.h"

#include "devicewindow/forms/EditFormView.h"
#include "devicewindow/requests/ListPoller.h"
#include "devicewindow/requests/RequestContent.h"
#include "model/requests/ReplyTexts.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/ListRequestView.h>
#include <zusnmp/PadDoc.h>

QList<ReportList::Column> BindingColumns(const QString& firstTitle, const std::array<int, BindingColumnCount>& widths)
{
    const QStringList titles{firstTitle, "Name", "Type", "Access", "Value"};
    QList<ReportList::Column> columns;
    for (int column = 0; column < BindingColumnCount; ++column)
        columns.append({titles[column], widths[column]});
    return columns;
}

QTreeWidgetItem* BindingRow(const SnmpVarBind& binding, const CMibNode* object)
{
    auto* row = new QTreeWidgetItem;
    row->setText(int(BindingColumn::Oid), CSnmp::OidToString(binding.name));
    row->setText(int(BindingColumn::Name), object ? object->m_label : QString());
    row->setText(int(BindingColumn::Type), CSnmp::ValueTypeToString(binding.value.Type()));
    row->setText(int(BindingColumn::Access), object ? '[' + MibAccessToString(object->m_access) + ']' : QString());
    row->setText(int(BindingColumn::Value), FormatValue(binding.value, object));
    return row;
}

ListPane::ListPane(CListRequestView& view, const LTreeNode& request)
    : RowsPane(view, request.m_name, std::make_unique<ListPoller>(*view.GetDocument(), RequestKind::List))
{
    m_list.SetColumns(BindingColumns("OID", {150, 150, 90, 57, 350}));

    auto& poller = static_cast<ListPoller&>(*m_poller);
    poller.ConstructListRequests(GetRequestObjects(request));
    connect(&poller, &ListPoller::ListReplied, this,
            [this](int, const SnmpVarBindList& bindings) { ShowListResult(bindings); });
    connect(&poller, &ListPoller::Completed, this, [this] { m_list.WidenToContents(); });
}

void ListPane::ShowListResult(const SnmpVarBindList& bindings)
{
    ShowStatus("Response received");
    m_list.AppendRow(QStringList());
    for (const SnmpVarBind& binding : bindings)
        m_list.AppendRow(ListRow(binding, FindNodeByOid(CSnmp::OidToString(binding.name))));
}

QTreeWidgetItem* ListPane::ListRow(const SnmpVarBind& binding, const CMibNode* object)
{
    QTreeWidgetItem* row = BindingRow(binding, object);
    row->setData(0, BindingRole, QVariant::fromValue(binding));
    row->setData(0, ObjectRole, QVariant::fromValue(object));
    return row;
}

const CMibNode* ListPane::ObjectOf(const QTreeWidgetItem& row)
{
    return row.data(0, ObjectRole).value<const CMibNode*>();
}

bool ListPane::AllowSnmpSet(const QTreeWidgetItem& row) const
{
    const CMibNode* object = ObjectOf(row);
    return object && IsWritable(object->m_access);
}

void ListPane::CreateSETControls(CEditFormView& form, const QTreeWidgetItem& row) const
{
    const CMibNode& object = *ObjectOf(row);
    form.CreateSETControls(object, FormatValue(row.data(0, BindingRole).value<SnmpVarBind>().value, &object));
}
