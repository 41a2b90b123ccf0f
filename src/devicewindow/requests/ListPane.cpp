#include "devicewindow/requests/ListPane.h"

#include "devicewindow/forms/EditFormView.h"
#include "devicewindow/requests/ListPoller.h"
#include "devicewindow/requests/RequestContent.h"
#include "model/requests/ReplyTexts.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/ListRequestView.h>
#include <zusnmp/PadDoc.h>

namespace {

enum class Column { Oid, Name, Type, Access, Value };

/// What a row carries besides its texts.
enum RowData { BindingRole = Qt::UserRole, ObjectRole };

} // namespace

ListPane::ListPane(CListRequestView& view, const LTreeNode& request)
    : RowsPane(view, request.m_name, std::make_unique<ListPoller>(*view.GetDocument(), RequestKind::List))
{
    m_list.SetColumns({{"OID", 150}, {"Name", 150}, {"Type", 90}, {"Access", 57}, {"Value", 350}});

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
    auto* row = new QTreeWidgetItem;
    row->setText(int(Column::Oid), CSnmp::OidToString(binding.name));
    row->setText(int(Column::Name), object ? object->m_label : QString());
    row->setText(int(Column::Type), CSnmp::ValueTypeToString(binding.value.Type()));
    row->setText(int(Column::Access), object ? '[' + MibAccessToString(object->m_access) + ']' : QString());
    row->setText(int(Column::Value), FormatValue(binding.value, object));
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
