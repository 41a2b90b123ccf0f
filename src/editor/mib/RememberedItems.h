#pragma once

#include <QList>

#include <memory>

class CMibTree;
class QMimeData;
class QTreeWidgetItem;

/// The items that were last copied or dragged in either pane of the MIB editor: selected siblings, in tree order,
/// and their tree. The panes paste and drop them, and so does the forms designer. They are forgotten as soon as one
/// of them leaves its tree, so loop over a copy.
class RememberedItems {
public:
    using Item = QTreeWidgetItem;

    void Remember(CMibTree& tree, QList<Item*> items);
    void Forget();

    /// Forgets them when one of them is or lies below `leaving`, which is about to leave its tree.
    void ForgetIfWithin(const Item* leaving);

    /// Null while nothing is remembered.
    CMibTree* Tree() const { return m_tree; }
    const QList<Item*>& Items() const { return m_items; }

    /// A drag carries no items, only the word that it is about this program's remembered items.
    static std::unique_ptr<QMimeData> CreateDragData();
    bool AreCarriedBy(const QMimeData* data) const;

private:
    CMibTree* m_tree = nullptr;
    QList<Item*> m_items;
};
