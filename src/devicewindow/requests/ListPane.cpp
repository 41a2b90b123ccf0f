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

constexpr int OidColumn = 0;
constexpr int ValueColumn = 4;

} // namespace

QStringList BindingCells(const SnmpVarBind& binding, const CMibNode* object)
{
    return {CSnmp::OidToString(binding.name), object ? object->m_label : QString(),
            CSnmp::ValueTypeToString(binding.value.Type()),
            object ? '[' + MibAccessToString(object->m_access) + ']' : QString(), FormatValue(binding.value, object)};
}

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
        m_list.AppendRow(BindingCells(binding, FindNodeByOid(CSnmp::OidToString(binding.name))));
}

bool ListPane::AllowSnmpSet(const QTreeWidgetItem& row) const
{
    const CMibNode* object = FindNodeByOid(row.text(OidColumn));
    return object && IsWritable(object->m_access);
}

void ListPane::CreateSETControls(CEditFormView& form, const QTreeWidgetItem& row) const
{
    form.CreateSETControls(*FindNodeByOid(row.text(OidColumn)), row.text(ValueColumn));
}
