#pragma once

#include "charts/pages/ExpressionImport.h"

#include <platform/mibmodel/MibNode.h>

#include <QStringList>

#include <memory>

/// What the "Chart Properties" sheet does to a chart request's surroundings in the tree: to the chart's MIB objects
/// and to the device type's expressions. None of it lasts without Commit().
class ChartRequestEdit {
public:
    ChartRequestEdit(CMibTree& tree, QTreeWidgetItem* chartItem);
    ChartRequestEdit(const ChartRequestEdit&) = delete;
    ChartRequestEdit& operator=(const ChartRequestEdit&) = delete;
    ~ChartRequestEdit() { m_import.Undo(); }

    CMibTree& Tree() const { return m_tree; }
    QTreeWidgetItem* ChartItem() const { return m_hChartItem; }
    ExpressionImport& Import() { return m_import; }

    /// The names in the chart's folder, its own among them.
    QStringList FolderNames() const;

    /// The working copy of one of the chart's objects, or null. It lives as long as this does.
    CMibNode* FindObject(const QString& fullLabel);
    CMibNode* FindObject(const CMibNode* original);

    /// True when one of the objects has changed.
    bool Commit();

private:
    struct Object {
        std::shared_ptr<CMibNode> original;
        CMibNode edited;
    };

    CMibTree& m_tree;
    QTreeWidgetItem* m_hChartItem;
    ExpressionImport m_import;
    std::vector<Object> m_objects;
};
