#pragma once

#include <QString>

#include <functional>
#include <vector>

class CExprRequestObj;
class CMibTree;
class QTreeWidgetItem;
class QWidget;

/// Copies stock expressions into a device type in such a way that Cancel can take them back.
class ExpressionImport {
public:
    /// `requestItem` is a request of the device type. Nothing else may change its expressions until Keep() or Undo().
    ExpressionImport(CMibTree& tree, QTreeWidgetItem* requestItem);

    /// Puts the expression at the path that is its name, after asking if another formula stands there. False when the
    /// user declines or it cannot be done.
    bool Copy(QWidget* parent, const CExprRequestObj& expression);

    /// Marks the device type as modified if anything was copied.
    void Keep();
    void Undo();

    /// Leaves the decision about what was copied to the import of an enclosing dialog.
    void HandOver(ExpressionImport& outer);

private:
    QTreeWidgetItem* Create(QTreeWidgetItem* folder, const QString& path);
    void Replace(QTreeWidgetItem* item, const CExprRequestObj& expression);

    CMibTree& m_tree;
    QTreeWidgetItem* m_root;
    std::vector<std::function<void()>> m_undoSteps;
};
