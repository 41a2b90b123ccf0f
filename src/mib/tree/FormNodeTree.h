#pragma once

#include <platform/mibmodel/MibNode.h>

class CFormNode;
class CMibTree;
class QTreeWidgetItem;

/// Adds copies of the objects to a form request, except those that it has. Returns the number added.
int InsertMissingMibNodes(CMibTree& tree, QTreeWidgetItem* formItem, const CMibNodeList& nodes);

/// Moves the MIB objects that the controls of an old form record hold to below the form's item.
void AddTrackerNodesToTree(CFormNode& form, CMibTree& tree, QTreeWidgetItem* formItem);

/// Inserts the objects of the form's newly laid out controls that its item lacks, and returns their number.
int InsertPendingNodes(CFormNode& form, CMibTree& tree, QTreeWidgetItem* formItem);
