/*
 * Keeps a working copy beside each of the chart's MIB objects, so that edits reach the tree only
 * in Commit(). Imported expressions are different: they stand in the tree at once. Commit() makes
 * them stay, and destruction without it undoes them.
 */
#include "charts/pages/ChartRequestEdit.h"

#include <zusnmp/MibTree.h>

#include <algorithm>

ChartRequestEdit::ChartRequestEdit(CMibTree& tree, QTreeWidgetItem* chartItem)
    : m_tree(tree), m_hChartItem(chartItem), m_import(tree, chartItem)
{
    for (const QTreeWidgetItem* child : tree.Children(chartItem)) {
        if (const auto object = std::dynamic_pointer_cast<CMibNode>(CMibTree::GetItemData(child)))
            m_objects.push_back({object, *object});
    }
}

QStringList ChartRequestEdit::FolderNames() const
{
    QStringList names;
    for (const QTreeWidgetItem* sibling : m_tree.Children(m_hChartItem->parent()))
        names << sibling->text(0);
    return names;
}

// Compares the label of the working copy, not of the original; among equal labels the first wins.
CMibNode* ChartRequestEdit::FindObject(const QString& fullLabel)
{
    const auto found =
        std::ranges::find(m_objects, fullLabel, [](const Object& object) { return object.edited.GetFullLabel(); });
    return found == m_objects.end() ? nullptr : &found->edited;
}

CMibNode* ChartRequestEdit::FindObject(const CMibNode* original)
{
    const auto found =
        std::ranges::find(m_objects, original, [](const Object& object) { return object.original.get(); });
    return found == m_objects.end() ? nullptr : &found->edited;
}

bool ChartRequestEdit::Commit()
{
    // Leaves the destructor nothing to undo. Imports have no influence on the return value.
    m_import.Keep();
    bool changed = false;
    for (QTreeWidgetItem* child : m_tree.Children(m_hChartItem)) {
        auto* object = CMibTree::Data<CMibNode>(child);
        const CMibNode* edited = FindObject(object);
        // Only m_instance and m_absolute decide whether an object is written back, but then the
        // whole copy is assigned.
        if (!edited || (edited->m_instance == object->m_instance && edited->m_absolute == object->m_absolute))
            continue;
        *object = *edited;
        child->setText(0, object->Format());
        changed = true;
    }
    return changed;
}
