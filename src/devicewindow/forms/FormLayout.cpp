#include "devicewindow/forms/FormLayout.h"

#include "mib/tree/CompiledMibBranch.h"
#include "model/forms/FormNode.h"

#include <zusnmp/MibTree.h>

#include <QFontMetrics>

namespace {

constexpr int Left = 10;
constexpr int ColumnGap = 10;
constexpr int GroupLeft = 5;
constexpr int LabelCharacters = 19;

QList<QTreeWidgetItem*> LoadedChildren(CMibTree& tree, QTreeWidgetItem* item)
{
    if (item->childCount() == 0 && !CMibTree::GetItemPath(item).isEmpty())
        tree.CompiledMibs().ExpandSubtreeByPath(item);
    return tree.Children(item);
}

bool IsOfType(const QTreeWidgetItem* item, MibType type)
{
    const auto* node = CMibTree::Data<CMibNode>(item);
    return node && node->m_type == type;
}

} // namespace

bool HasDisplayableValue(MibType type)
{
    static constexpr quint8 Codes[] = {2, 4, 6, 64, 65, 66, 67, 70, 96, 97, 98, 99, 100, 104, 105, 106, 107};
    return std::ranges::binary_search(Codes, static_cast<quint8>(type));
}

std::optional<CMibNode> DetachedMibNode(const QTreeWidgetItem* item)
{
    const auto* original = CMibTree::Data<CMibNode>(item);
    if (!original)
        return std::nullopt;
    CMibNode node = *original;
    if (node.m_oid.isEmpty())
        node.m_oid = CMibTree::GetMibPath(item);
    if (node.m_type != MibType::TableEntry && CMibTree::IsTableColumn(item))
        node.m_tableColumn = true;
    return node;
}

FormLayout::FormLayout(CCtrlRectTrackerList& controls, int labelWidth, int rowHeight)
    : m_controls(controls), m_labelWidth(labelWidth), m_rowHeight(rowHeight), m_y(controls.GetExtent().height())
{}

FormLayout::FormLayout(CCtrlRectTrackerList& controls, const QFontMetrics& font)
    : FormLayout(controls, LabelCharacters * font.averageCharWidth(), font.height())
{}

int AddControlsForMibNodes(CFormNode& form, const QWidget& view, CMibTree& tree, const QList<QTreeWidgetItem*>& items)
{
    FormLayout layout(form.m_controls, view.fontMetrics());
    layout.AddItems(tree, items);
    form.AddPendingNodes(layout.Nodes());
    return layout.Count();
}

void FormLayout::AddItems(CMibTree& tree, const QList<QTreeWidgetItem*>& items)
{
    CMibNodeList values;
    for (const QTreeWidgetItem* item : items) {
        if (const std::optional<CMibNode> node = DetachedMibNode(item); node && HasDisplayableValue(node->m_type))
            values.push_back(*node);
    }
    AddValues(values);
    for (QTreeWidgetItem* item : items)
        AddTableItem(tree, item);
}

void FormLayout::AddTableItem(CMibTree& tree, QTreeWidgetItem* item)
{
    QTreeWidgetItem* entry = IsOfType(item, MibType::Table) ? LoadedChildren(tree, item).value(0) : item;
    if (!IsOfType(entry, MibType::TableEntry))
        return;
    CMibNodeList columns;
    for (const QTreeWidgetItem* child : LoadedChildren(tree, entry)) {
        const std::optional<CMibNode> column = DetachedMibNode(child);
        if (!column || column->m_type == MibType::ObjectGroup || column->m_type == MibType::Null)
            break;
        columns.push_back(*column);
    }
    if (!columns.empty())
        AddTable(*DetachedMibNode(entry), columns);
}

void FormLayout::AddValues(const CMibNodeList& nodes)
{
    for (const CMibNode& node : nodes) {
        m_y += 4;
        AddLabel(node);
        AddValue(ControlKind::Edit, ValueLeft(), node);
        m_y += m_rowHeight + 4;
    }
    const bool hasButton = std::ranges::any_of(m_controls, [](const auto& control) {
        return control->m_kind == ControlKind::Button && control->m_valueName.isEmpty();
    });
    if (!nodes.empty() && !hasButton) {
        m_controls.Add({ControlKind::Button, QRect(ValueLeft(), m_y + 4, m_labelWidth, m_rowHeight + 4), "Set List",
                        ButtonOption::SnmpSet});
        m_y += m_rowHeight + 8;
    }
}

void FormLayout::AddTable(const CMibNode& entry, const CMibNodeList& columns)
{
    const int groupTop = m_y + 4;
    m_y += m_rowHeight + 8;
    const QRect label = AddLabel(entry);
    m_y += m_rowHeight;
    QRect last = AddValue(ControlKind::Combo, Left, entry).m_rect;
    const QRect button(ValueLeft(), label.top(), m_labelWidth, last.bottom() + 1 - label.top());
    AddBound(ControlKind::Button, button, entry, ButtonOption::SnmpSet).m_caption = "Set " + entry.m_label;
    m_y += m_rowHeight + 12;

    for (const CMibNode& column : columns) {
        AddLabel(column);
        CCtrlRectTracker& value =
            AddValue(column.m_enums.empty() ? ControlKind::Edit : ControlKind::Combo, ValueLeft(), column);
        value.m_tableColumn = 0;
        last = value.m_rect;
        m_y += m_rowHeight + 8;
    }
    m_controls.Add({ControlKind::Group, QRect(QPoint(GroupLeft, groupTop), last.bottomRight() + QPoint(ColumnGap, 4)),
                    entry.m_label + " Table"});
}

QRect FormLayout::AddLabel(const CMibNode& node)
{
    const QRect rect(Left, m_y + 2, m_labelWidth, m_rowHeight);
    m_controls.Add({ControlKind::Text, rect, node.m_label + " :", TextOption::Transparent});
    ++m_count;
    return rect;
}

CCtrlRectTracker& FormLayout::AddBound(ControlKind kind, const QRect& rect, const CMibNode& node, quint16 options)
{
    CCtrlRectTracker& control = m_controls.Add({kind, rect, node.GetFullLabel(), options});
    control.SetMibNode(node);
    ++m_count;
    return control;
}

CCtrlRectTracker& FormLayout::AddValue(ControlKind kind, int left, const CMibNode& node)
{
    m_nodes.push_back(node);
    return AddBound(kind, {left, m_y, m_labelWidth, m_rowHeight + 4}, node,
                    kind == ControlKind::Combo ? ListOption::DropDownList : 0);
}

int FormLayout::ValueLeft() const
{
    return Left + m_labelWidth + ColumnGap;
}
