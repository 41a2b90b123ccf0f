#pragma once

#include "devicewindow/requests/RowsPane.h"

#include <platform/snmp/AsnAny.h>

class LTreeNode;

/// The cells of a binding's row in a list. The name and the access stay empty without the object.
QStringList BindingCells(const SnmpVarBind& binding, const CMibNode* object);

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
