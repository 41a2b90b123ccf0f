#pragma once

#include "devicewindow/requests/RowsPane.h"

#include <platform/snmp/AsnAny.h>

class LTreeNode;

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
