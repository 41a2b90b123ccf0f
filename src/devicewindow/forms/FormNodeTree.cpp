#include "model/forms/FormNode.h"

#include "charts/pages/ExpressionIndexes.h"
#include "devicewindow/forms/FormLayout.h"
#include "devicewindow/forms/FormPropDlg.h"

#include <zusnmp/MibTree.h>

int InsertMissingMibNodes(CMibTree& tree, QTreeWidgetItem* formItem, const CMibNodeList& nodes)
{
    int inserted = 0;
    for (const CMibNode& node : nodes) {
        if (!CMibTree::FindAttachedMibNode(formItem, node.GetFullLabel())) {
            tree.Insert(ItemKind::MibObject, formItem, std::make_shared<CMibNode>(node));
            ++inserted;
        }
    }
    return inserted;
}

void CFormNode::AddTrackerNodesToTree(CMibTree& tree, QTreeWidgetItem* formItem)
{
    if (InsertMissingMibNodes(tree, formItem, m_controls.TakeEmbeddedNodes()) > 0)
        CMibTree::ItemHasChildren(formItem);
}

int CFormNode::AddControlsForMibNodes(const QWidget& view, CMibTree& tree, const QList<QTreeWidgetItem*>& items)
{
    FormLayout layout(m_controls, view.fontMetrics());
    layout.AddItems(tree, items);
    m_pendingNodes.insert(m_pendingNodes.end(), layout.Nodes().begin(), layout.Nodes().end());
    return layout.Count();
}

int CFormNode::InsertPendingNodes(CMibTree& tree, QTreeWidgetItem* formItem)
{
    return InsertMissingMibNodes(tree, formItem, std::exchange(m_pendingNodes, {}));
}

void CFormNode::CopyExpressions(CExprRequestObjList& expressions, CMibTree& tree, QTreeWidgetItem* formItem) const
{
    if (!CMibTree::GetParentRootItem(formItem))
        throw std::runtime_error("(htExprRoot==NULL) in CFormNode::CopyExpressions()");
    for (const auto& control : m_controls) {
        if (control->m_isExpression && !control->m_valueName.isEmpty())
            CopyExpression(expressions, tree, formItem, control->m_valueName);
    }
}

bool CFormNode::DoPropertiesDlg(QWidget* parent, bool locked, bool titleEditable)
{
    CFormPropDlg dialog(m_title, m_polling, parent);
    dialog.SetAccess(locked, titleEditable);
    if (dialog.exec() != QDialog::Accepted || (dialog.Title() == m_title && dialog.Polling() == m_polling))
        return false;
    m_title = dialog.Title();
    m_polling = dialog.Polling();
    return true;
}

bool CFormNode::EditProperties(CMibTree* tree, QTreeWidgetItem* item, bool titleEditable)
{
    if (!tree || !item)
        return DoPropertiesDlg(nullptr, false, false);
    // Renaming the item does not reach the stored title.
    m_title = item->text(0);
    if (!DoPropertiesDlg(tree, CMibTree::IsLocked(item), titleEditable))
        return false;
    item->setText(0, m_title);
    return true;
}
