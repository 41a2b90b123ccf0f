#pragma once

#include "devicewindow/requests/RowsPane.h"

#include <platform/snmp/AsnAny.h>
#include <platform/widgets/ReportList.h>

#include <array>
#include <optional>

class LTreeNode;

/// What the rows of a list and of an event log carry besides their texts.
enum RowData { BindingRole = Qt::UserRole, ObjectRole, LogLineRole };

/// The columns of a binding's row: in a list request, and below a v2 trap in the global event log.
enum class BindingColumn { Oid, Name, Type, Access, Value };
constexpr int BindingColumnCount = int(BindingColumn::Value) + 1;

/// Those columns, the first with a title of its own.
QList<ReportList::Column> BindingColumns(const QString& firstTitle, const std::array<int, BindingColumnCount>& widths);

/// A binding's row, which carries the binding and the object that it answers. The name and the access stay empty
/// without the object.
QTreeWidgetItem* BindingRow(const SnmpVarBind& binding, const CMibNode* object);

/// None for a row that is not a binding's.
std::optional<SnmpVarBind> BindingOf(const QTreeWidgetItem& row);
/// Null also for a binding that answers none of the request's objects.
const CMibNode* ObjectOf(const QTreeWidgetItem& row);

/// Shows a list request: a row for each object.
class ListPane : public RowsPane {
public:
    ListPane(CListRequestView& view, const LTreeNode& request);

    RequestKind Kind() const override { return RequestKind::List; }

private:
    void ShowListResult(const SnmpVarBindList& bindings);
    bool AllowSnmpSet(const QTreeWidgetItem& row) const override;
    void CreateSETControls(CEditFormView& form, const QTreeWidgetItem& row) const override;
};
