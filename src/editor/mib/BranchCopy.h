#pragma once

#include <platform/mibmodel/LTreeNode.h>

#include <QList>
#include <QStringList>

class QTreeWidgetItem;

/// Branches of a compiled MIB on their way into another file. It is made from tree items on the interface thread and
/// needs no widget afterwards, so a worker can do the copying. A failure leaves the target file as it was.
class BranchCopy {
public:
    /// The items are sibling MIB objects.
    explicit BranchCopy(const QList<QTreeWidgetItem*>& branches);

    /// Writes a compiled MIB of the branches and their ancestors. An existing file is not replaced.
    [[nodiscard]] bool SaveAs(const QString& path);

    /// Adds the branches to a compiled MIB, with those of their ancestors that it lacks.
    [[nodiscard]] bool MergeInto(const QString& path);

    /// Whether the file names storages by dotted OIDs, beside which nothing can be merged.
    static bool IsOldLayout(const QString& path);

    /// Removes the file in which a copy is put together; a crash may have left it behind.
    static void DeleteTemporaryFile();

private:
    struct Branch {
        QString source; ///< As GetStorageByPath() takes it.
        QStringList subIds;
    };

    bool CopySelectedBranch();

    LTreeNode m_skeleton{ItemKind::CompiledMib}; ///< The branches' own objects below their ancestors.
    QList<Branch> m_branches;
};

/// Removes an object with all below it, or a trap, from its compiled MIB's file. The item stays.
[[nodiscard]] bool DeleteBranch(const QTreeWidgetItem* item);
