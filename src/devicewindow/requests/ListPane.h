#pragma once

#include "devicewindow/requests/RowsPane.h"

#include <platform/snmp/AsnAny.h>
#include <platform/widgets/ReportList.h>

#include <array>

class LTreeNode;

/// What the rows of a list and of an event log carry besides their texts.
enum RowData { BindingRole = Qt::UserRole, ObjectRole, LogLineRole };

/// The columns of a binding's row: in a list request, and below a v2 trap in the global event log.
enum class BindingColumn { Oid, Name, Type, Access, Value };
constexpr int BindingColumnCount = int(BindingColumn::Value) + 1;

/// Those columns, the first with a title of its own.
QList<ReportList::Column> BindingColumns(const QString& firstTitle, const std::array<int, BindingColumnCount>& widths);

/// The row of a binding's texts. The name and the access stay empty without the object.
QTreeWidgetItem* BindingRow(const SnmpVarBind& binding, const CMibNode* object);

/// Shows a list request: a row for each object.
class ListPane : public RowsPane {
public:
    ListPane(CListRequestView& view, const LTreeNode& request);

    RequestKind Kind() const override { return RequestKind::List; }

private:
    /// Its rows carry the binding and the object that it answers.
    static QTreeWidgetItem* ListRow(const SnmpVarBind& binding, const CMibNode* object);
    static const CMibNode* ObjectOf(const QTreeWidgetItem& row);

    void ShowListResult(const SnmpVarBindList& bindings);
    bool AllowSnmpSet(const QTreeWidgetItem& row) const override;
    void CreateSETControls(CEditFormView& form, const QTreeWidgetItem& row) const override;
};
