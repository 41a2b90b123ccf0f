#pragma once

#include "model/forms/CtrlRectTrackerList.h"

class CFormNode;
class CMibTree;
class QFontMetrics;
class QTreeWidgetItem;
class QWidget;

/// Whether objects of the type get a label and a value control.
bool HasDisplayableValue(MibType type);

/// A copy of a tree item's MIB object that stands on its own: it has its OID, and knows whether it is a column.
std::optional<CMibNode> DetachedMibNode(const QTreeWidgetItem* item);

/// Lays out controls for the MIB objects and tables among `items`, below those that the form has, in the font of
/// `view`. Returns their number, without group boxes and the "Set List" button. InsertPendingNodes() must follow.
int AddControlsForMibNodes(CFormNode& form, const QWidget& view, CMibTree& tree, const QList<QTreeWidgetItem*>& items);

/// Adds controls for MIB objects to a form, below those that it has.
class FormLayout {
public:
    FormLayout(CCtrlRectTrackerList& controls, int labelWidth, int rowHeight);
    FormLayout(CCtrlRectTrackerList& controls, const QFontMetrics& font);

    /// The values among the items, and then the tables and table entries, whose columns are loaded as needed.
    void AddItems(CMibTree& tree, const QList<QTreeWidgetItem*>& items);

    /// A label and an edit for each, and a "Set List" button unless the form has one.
    void AddValues(const CMibNodeList& nodes);

    /// A group with a row selector, a SET button, and a label and a value control for each column.
    void AddTable(const CMibNode& entry, const CMibNodeList& columns);

    /// The objects that the new controls show. They belong below the form request.
    const CMibNodeList& Nodes() const { return m_nodes; }

    /// The number of new controls, without group boxes and the "Set List" button.
    int Count() const { return m_count; }

private:
    void AddTableItem(CMibTree& tree, QTreeWidgetItem* item);
    QRect AddLabel(const CMibNode& node);
    CCtrlRectTracker& AddBound(ControlKind kind, const QRect& rect, const CMibNode& node, quint16 options);
    CCtrlRectTracker& AddValue(ControlKind kind, int left, const CMibNode& node);
    int ValueLeft() const;

    CCtrlRectTrackerList& m_controls;
    int m_labelWidth;
    int m_rowHeight;
    int m_y;
    int m_count = 0;
    CMibNodeList m_nodes;
};
