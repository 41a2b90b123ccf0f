/*
 * Fills a form's tree item with the MIB objects that the form hands over, through one shared
 * insertion that skips labels already attached to the item.
 */
#include "mib/tree/FormNodeTree.h"

#include "mib/tree/MibTreePaths.h"
#include "model/forms/FormNode.h"

#include <zusnmp/MibTree.h>

int InsertMissingMibNodes(CMibTree& tree, QTreeWidgetItem* formItem, const CMibNodeList& nodes)
{
    int inserted = 0;
    for (const CMibNode& node : nodes) {
        if (!MibTreePaths::FindAttachedMibNode(formItem, node.GetFullLabel())) {
            // The item shares ownership of its node, so it gets a copy and not a reference into
            // the list.
            tree.Insert(ItemKind::MibObject, formItem, std::make_shared<CMibNode>(node));
            ++inserted;
        }
    }
    return inserted;
}

void AddTrackerNodesToTree(CFormNode& form, CMibTree& tree, QTreeWidgetItem* formItem)
{
    if (InsertMissingMibNodes(tree, formItem, form.m_controls.TakeEmbeddedNodes()) > 0)
        CMibTree::ItemHasChildren(formItem);
}

int InsertPendingNodes(CFormNode& form, CMibTree& tree, QTreeWidgetItem* formItem)
{
    return InsertMissingMibNodes(tree, formItem, form.TakePendingNodes());
}
