#pragma once
// The compiled MIBs of a tree: their objects, read one level at a time as the user opens them.

#include <platform/mibmodel/TextualConvention.h>

class CMibTree;
class MibTreeModel;
class QString;
class QTreeWidgetItem;
class zuStream;

class CompiledMibBranch {
public:
    using Item = QTreeWidgetItem;

    explicit CompiledMibBranch(CMibTree& tree) : m_tree(tree) {}
    CompiledMibBranch(const CompiledMibBranch&) = delete;
    CompiledMibBranch& operator=(const CompiledMibBranch&) = delete;

    /// Reads the children of a file root or a MIB object from its file, unless it has some.
    void ExpandSubtreeByPath(Item* item);

    /// Writes what is loaded below the item. False leaves an earlier file whole. A worker uses WriteCompiledMib().
    [[nodiscard]] static bool SaveMibTreeToFile(const Item* root, const QString& path);

private:
    void ExpandRoot(Item* root, const zuStream& mibTree);
    static void ExpandSubtree(Item* item, const zuStream& storage);

    /// Gives a root its textual conventions, and shows them if the user has asked for that.
    void AddTCs(Item* root, CTextualConventionArray conventions);

    CMibTree& m_tree;
};
