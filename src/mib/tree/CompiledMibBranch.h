#pragma once
// The compiled MIBs of a tree: their objects, read one level at a time as the user opens them, and the trees of
// walk results, which take the definitions of a compiled MIB.

#include <platform/mibmodel/TextualConvention.h>

#include <QStringView>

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

    // Walk results. They need no tree: a worker builds them on items of their own.

    /// In the description of a walked object, the value follows this.
    static constexpr QStringView WalkValueMark = u"Walk value=";

    /// The item of an OID below `item`, which becomes a leaf. Missing items are added with placeholder objects;
    /// siblings are, and stay, in the order of their sub-identifiers.
    static Item* InsertWalkItem(Item* item, const QString& oid);

    /// Gives the items below `item` the definitions that a storage of a compiled MIB has for their sub-identifiers.
    static void MergeMibObjects(const zuStream& storage, Item* item);

private:
    void ExpandRoot(Item* root, const zuStream& mibTree);
    static void ExpandSubtree(Item* item, const zuStream& storage);

    /// Gives a root its textual conventions, and shows them if the user has asked for that.
    void AddTCs(Item* root, CTextualConventionArray conventions);

    CMibTree& m_tree;
};
