#pragma once
// How MIB objects and traps get into the requests of a device type.

#include <QList>
#include <QString>

#include <memory>

class CMibNode;
class CMibTree;
class CTrapNode;
class QTreeWidgetItem;

/// Edits the requests of one pane's tree. These talk to the user, and mark the device type that they change.
class TreePaste {
public:
    using Item = QTreeWidgetItem;

    explicit TreePaste(CMibTree& tree) : m_tree(tree) {}

    /// Copies the MIB objects among `items` into the request that is or holds `target`; below "Traps", the traps.
    void PasteRememberedItems(const QList<Item*>& items, Item* target);

    /// Inserts in the order of the OIDs; null when the request has that object. AfterPastedItem() must follow.
    Item* InsertMibObject(const std::shared_ptr<CMibNode>& node, Item* request);

    /// Asks for what the new item still lacks, and deletes it if the user declines. False when he wants no further
    /// object pasted. `progress` is " (2 of 3) ", or empty for a single object. Without `ontoRequest` the object was
    /// put on one of the request's children.
    bool AfterPastedItem(Item* item, bool ontoRequest, const QString& progress);

    /// Inserts a copy, unless the folder has that trap.
    void PasteTrap(const CTrapNode& trap, Item* folder, int position);

    /// Has the forms and charts of the item's device type follow an expression, or a folder of them, to its new path.
    void RenameExpressionsInForms(Item* item, const QString& oldName, const QString& newName);

private:
    bool PasteItem(Item* source, Item* request, bool ontoRequest, const QString& progress);
    void RenameExpressions(Item* folder, const QString& oldName, const QString& newName);

    CMibTree& m_tree;
};
