#pragma once

#include "mibcompiler/ChunkedList.h"
#include "mibcompiler/OidResolver.h"
#include "mibcompiler/OneOrMany.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/TrapNode.h>

#include <QSet>

#include <functional>
#include <span>
#include <unordered_map>
#include <variant>

class CompileLog;

/// Merges modules into the tree of a compiled MIB: what the selected modules define, with its ancestors.
class TreeBuilder {
public:
    struct Input {
        const MibModule* module;
        bool own; ///< It is one of the selected modules.
        /// Holds the module until the tree has what it needs of it, so that it goes before the tree is complete. Null
        /// for a module that the caller keeps.
        std::shared_ptr<const MibModule> owner = {};
    };

    /// False gives up, which leaves the tree incomplete.
    using Progress = std::function<bool(int done, int total)>;

    /// Of two definitions of one object, that of the earlier module counts. The modules without an owner outlive the
    /// builder.
    TreeBuilder(std::vector<Input> inputs, CompileLog& log);

    void Populate(LTreeNode& root, const Progress& progress = {});

private:
    using Place = OidResolver::Place;

    /// A name of a place: its definition until the module goes, and then the node made of it if the place is wanted.
    struct Name {
        const ObjectDefinition* definition;
        std::shared_ptr<CMibNode> node = {};
    };

    /// The names of a place, the first of which leads to what lies below it. Nearly every place has one at most.
    using Names = OneOrMany<Name>;

    /// What the modules put in one place; there is one for every place. What few places have is held beside them.
    struct Content {
        [[no_unique_address]] Names names;
        bool objectsAreOwn = false;
        bool wanted = false; ///< It is, or leads to, a definition of a selected module.
    };
    static_assert(sizeof(Content) == sizeof(Names), "the flags lie in what the names leave unused");

    void AddObject(const Input& input, const ObjectDefinition& object);
    void AddTrap(const Input& input, const TrapDefinition& trap);
    void NameSteps(const Place& end, const OidValue& oid);
    void NameStep(const Place& place, const QString& label);
    void Want(const Place& place);
    QString LabelOf(const Place& place);
    void ReportUnlinked();
    void TakeObjects(Input& input, std::vector<quint32>::const_iterator& place);
    int CheckAbandonedLabels(const Place& place);
    /// A node of the tree, listed before the tree is made.
    struct Planned {
        int depth = 0;
        bool leads = false; ///< What follows it at a greater depth goes below it.
        ItemKind kind = ItemKind::Folder;
        std::shared_ptr<CItemData> data;
    };
    void ListSubtree(const Place& place, ChunkedList<Planned>& planned);
    static std::vector<quint32> CountChildren(const ChunkedList<Planned>& planned);
    static void MakeTree(ChunkedList<Planned> planned, LTreeNode& root);

    std::vector<Input> m_inputs;
    CompileLog& m_log;
    OidResolver m_resolver;
    Content& ContentOf(const Place& place);

    ChunkedList<Content> m_contents;      ///< By the number of the place.
    QHash<quint32, QString> m_stepLabels; ///< The names of places in OID values that lead through them.
    /// Of the enterprises, by the number of the place.
    std::unordered_map<quint32, std::vector<std::shared_ptr<CTrapNode>>> m_traps;
    QSet<QString> m_trapKeys;
    std::vector<const ObjectDefinition*> m_unlinked;
    /// The numbers of the places of every object of the modules in turn; NoPlace for an unlinked one.
    std::vector<quint32> m_objectPlaces;
    QStringList m_trapProblems;
};
