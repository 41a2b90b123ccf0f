#include "model/mibfiles/CompiledMibFile.h"

#include <platform/mibmodel/TrapNode.h>
#include <platform/system/Files.h>
#include <platform/system/TaskThreads.h>

#include <QSet>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>

namespace {

constexpr int TrapNumberDigits = 3;
constexpr qsizetype RecordBytes = 256;

/// Making the records is most of what the writer does itself, so a few threads make most of them ahead of it.
constexpr unsigned RecordThreads = 3;
constexpr size_t NodesPerBatch = 256;
constexpr size_t BatchesAhead = 2 * RecordThreads;

int CountDescendants(const LTreeNode& node)
{
    int count = 0;
    for (const auto& child : node.m_children)
        count += 1 + CountDescendants(*child);
    return count;
}

/// What `write` puts into a record, or nothing when that fails.
template <typename Write>
std::optional<QByteArray> MakeRecord(const Write& write)
{
    // Room for most records, which then do not grow field by field.
    QByteArray bytes;
    bytes.reserve(RecordBytes);
    zuStream2 record(std::move(bytes));
    write(record);
    return record.Good() ? std::optional(record.Detach()) : std::nullopt;
}

/// Adds a stream to a new folder with what `write` puts into it; false when that fails.
template <typename Write>
bool AddRecord(zuStream& folder, const QString& name, const Write& write)
{
    const std::optional<QByteArray> record = MakeRecord(write);
    return record && folder.AddNewStream(name, *record);
}

bool SaveTCs(zuStream& file, const CTextualConventionArray& conventions)
{
    const zuStreamPtr storage = file.AddNewFolder(ConventionsStorageName);
    if (!storage)
        return false;
    int number = 0;
    for (const CTextualConvention& convention : conventions) {
        if (!convention.m_builtIn &&
            !AddRecord(*storage, QString::number(number++), [&](zuStream& stream) { convention.Save(stream); }))
            return false;
    }
    return true;
}

bool SaveMibModules(zuStream& file, const QStringList& names)
{
    return AddRecord(file, ModulesStreamName, [&](zuStream& stream) {
        stream << static_cast<qint32>(names.size());
        for (const QString& name : names)
            stream << name;
    });
}

struct Branch;
/// Branches by name. Each lies in its node of the map, which costs one allocation for each.
using Branches = std::map<QString, Branch>;

/// A storage that is being written. Creating a name twice would drop the first storage with all that it holds, so
/// each remembers its children.
struct Branch {
    /// Its OID, which only a chain needs: the branches of a large tree do not each hold theirs.
    QString Oid() const
    {
        const QString above = parent ? parent->Oid() : QString();
        return above.isEmpty() ? name : above + u'.' + name;
    }

    /// The child of that name, or null.
    const Branch* Find(const QString& child) const
    {
        if (!children)
            return nullptr;
        const auto known = children->find(child);
        return known == children->end() ? nullptr : &known->second;
    }

    zuStreamPtr storage; ///< Null once its subtree is written, until a sibling of the same name adds to it.
    const Branch* parent = nullptr;
    QString name = {};
    std::unique_ptr<Branches> children{}; ///< Made with the first; most branches have none.
    bool holdsObject = false;             ///< Rather than a link of a chain, which objects of its number share.
};

/// The node of a subtree and those below it, in the order in which the writer comes to them.
void CollectNodes(const LTreeNode& node, std::vector<const LTreeNode*>& nodes)
{
    for (const auto& child : node.m_children) {
        if (child->m_kind != ItemKind::ConventionsFolder) {
            nodes.push_back(child.get());
            CollectNodes(*child, nodes);
        }
    }
}

/// Writes the record of a trap, or of an object that is just its place in the tree; false for the others, whose
/// records depend on where they go.
bool WriteRecord(const LTreeNode& node, zuStream& stream)
{
    if (const auto* trap = node.Data<CTrapNode>()) {
        trap->Save(stream);
        return true;
    }
    if (const auto* object = node.Data<CMibNode>(); object && object->m_oid.isEmpty()) {
        object->Save(stream);
        return true;
    }
    return false;
}

/// Makes the records of a tree's nodes on a few threads, a batch of nodes at a time and a few batches ahead of the
/// writer, which takes them in the order of the nodes.
class RecordsAhead {
public:
    RecordsAhead(const LTreeNode& root, int nodes)
    {
        m_nodes.reserve(nodes);
        CollectNodes(root, m_nodes);
        for (unsigned thread = 0; thread < RecordThreads; ++thread)
            m_threads.Add([this] { Work(); });
    }

    ~RecordsAhead()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_ending = true;
        }
        m_changed.notify_all();
    }

    RecordsAhead(const RecordsAhead&) = delete;
    RecordsAhead& operator=(const RecordsAhead&) = delete;

    /// The record of the next node, or nothing when the writer is to make it itself. It lasts until the record of a
    /// node of another batch is taken.
    std::optional<QByteArrayView> Take()
    {
        const size_t batch = m_taken / NodesPerBatch;
        if (m_taken % NodesPerBatch == 0) {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_made.contains(batch); });
            m_current = std::move(m_made.extract(batch).mapped());
            m_firstWaiting = batch + 1;
            lock.unlock();
            m_changed.notify_all();
        }
        const size_t index = m_taken++ % NodesPerBatch;
        return m_current.RecordOf(index);
    }

private:
    /// The records of a batch of nodes, one after the other: a few allocations for many records, and none for the
    /// writer to free.
    struct Batch {
        /// Where a record lies among the bytes.
        struct Place {
            qsizetype start = 0;
            qsizetype size = 0;
        };

        std::optional<QByteArrayView> RecordOf(size_t index) const
        {
            if (index >= records.size() || !records[index])
                return std::nullopt;
            return QByteArrayView(bytes).sliced(records[index]->start, records[index]->size);
        }

        QByteArray bytes;
        std::vector<std::optional<Place>> records; ///< Of each node; nothing for a node that has none.
    };

    void Work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock,
                           [&] { return m_ending || m_next < std::min(BatchCount(), m_firstWaiting + BatchesAhead); });
            if (m_ending || m_next >= BatchCount())
                return;
            const size_t batch = m_next++;
            lock.unlock();
            Batch records;
            // Then the writer makes them itself, and meets what failed.
            try {
                records = MakeBatch(batch);
            } catch (const std::exception&) {
                records = {};
            }
            lock.lock();
            m_made.emplace(batch, std::move(records));
            m_changed.notify_all();
        }
    }

    size_t BatchCount() const { return (m_nodes.size() + NodesPerBatch - 1) / NodesPerBatch; }

    Batch MakeBatch(size_t batch) const
    {
        const size_t first = batch * NodesPerBatch;
        const size_t end = std::min(first + NodesPerBatch, m_nodes.size());
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(end - first) * RecordBytes);
        zuStream2 stream(std::move(bytes));
        Batch made;
        made.records.reserve(end - first);
        for (size_t index = first; index < end; ++index) {
            const qsizetype start = stream.Position();
            const bool written = WriteRecord(*m_nodes[index], stream);
            // A record that fails is made again in its turn, which then fails the save; so are those after it.
            if (!stream.Good())
                break;
            made.records.push_back(written ? std::optional<Batch::Place>({start, stream.Position() - start})
                                           : std::nullopt);
        }
        made.bytes = stream.Detach();
        return made;
    }

    std::vector<const LTreeNode*> m_nodes;
    size_t m_taken = 0; ///< By the writer.
    Batch m_current;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    size_t m_next = 0;         ///< The next batch to make.
    size_t m_firstWaiting = 0; ///< The first batch that the writer has not yet taken.
    std::map<size_t, Batch> m_made;
    bool m_ending = false;
    TaskThreads m_threads{RecordThreads}; ///< Last, so that they end before the rest goes.
};

class TreeWriter {
public:
    /// A writer that owns the tree lets each subtree go once it is written.
    enum class Written { Kept, LetGo };

    TreeWriter(const LTreeNode& root, const SaveControl& control, Written written)
        : m_control(control), m_total(CountDescendants(root)), m_records(root, m_total), m_written(written)
    {}

    bool SaveTree(const LTreeNode& root, Branch& tree)
    {
        m_revisitingAbove = MayRevisit(root) ? 1 : 0;
        return SaveChildren(root, tree);
    }

private:
    using WriteRecord = std::function<void(zuStream&)>;

    bool SaveChildren(const LTreeNode& node, Branch& branch)
    {
        for (const auto& child : node.m_children) {
            if (m_control.cancel && *m_control.cancel)
                return false;
            if (child->m_kind != ItemKind::ConventionsFolder && !SaveSubtree(*child, branch))
                return false;
        }
        return true;
    }

    bool SaveSubtree(const LTreeNode& node, Branch& parent)
    {
        CountItem();
        m_madeRecord = m_records.Take();
        Branch* branch = nullptr;
        const Below below = node.m_children.empty() ? Below::Nothing : Below::Children;
        if (const auto* trap = node.Data<CTrapNode>())
            branch = AddTrap(parent, *trap, below);
        else if (const auto* object = node.Data<CMibNode>())
            branch = AddObjectOrChain(parent, *object, below);
        else
            branch = Add(
                parent, node.m_name, MibRecordStreamName, [&](zuStream& stream) { stream << node.m_name; }, below);
        if (!branch)
            return false;
        const bool revisits = MayRevisit(node);
        m_revisitingAbove += revisits ? 1 : 0;
        const bool saved = SaveChildren(node, *branch);
        m_revisitingAbove -= revisits ? 1 : 0;
        if (!saved)
            return false;
        branch->storage.reset();
        if (m_written == Written::LetGo)
            const_cast<LTreeNode&>(node).m_children.clear(); // NOLINT: the tree is the writer's own
        // Only a chain or a second node of one name comes back into a written branch, and only below a node whose
        // children bring one; elsewhere nothing asks for the names below it again.
        if (m_revisitingAbove == 0)
            branch->children.reset();
        return true;
    }

    /// Whether writing the children of a node may come back into a branch that one of them has written: a chain
    /// passes through the branches of its siblings, and nodes that take one name share a branch.
    static bool MayRevisit(const LTreeNode& node)
    {
        QStringList plainNames;
        for (const auto& child : node.m_children) {
            if (const auto* object = child->Data<CMibNode>(); object && !object->m_oid.isEmpty())
                return true;
            if (!child->Data<CMibNode>() && !child->Data<CTrapNode>())
                plainNames << child->m_name;
        }
        if (plainNames.isEmpty())
            return false;
        if (plainNames.removeDuplicates() > 0)
            return true;
        QSet<QString> numbers;
        for (const auto& child : node.m_children) {
            if (const auto* object = child->Data<CMibNode>())
                numbers.insert(QString::number(object->m_subId));
        }
        return std::ranges::any_of(plainNames, [&](const QString& name) { return numbers.contains(name); });
    }

    /// What the writer puts below the storage of a node: its storage is opened only for children.
    enum class Below { Children, Nothing };

    /// A storage that holds the record, which was made ahead for most nodes.
    Branch* Add(Branch& parent, const QString& name, const QString& recordName, const WriteRecord& write,
                Below below = Below::Children)
    {
        std::optional<QByteArrayView> record = std::exchange(m_madeRecord, std::nullopt);
        if (!parent.children)
            parent.children = std::make_unique<Branches>();
        const auto [known, isNew] = parent.children->try_emplace(name);
        Branch& branch = known->second;
        if (!isNew) {
            if (!branch.storage)
                branch.storage = parent.storage->OpenStream(name);
            return branch.storage ? &branch : nullptr;
        }

        std::optional<QByteArray> made;
        if (!record && (made = MakeRecord(write)))
            record = *made;
        // Only a named folder could take the name of its parent's record; numbers are new to the parent.
        const bool isRecordName = name == MibRecordStreamName || name == TrapRecordStreamName;
        if (record && !isRecordName && below == Below::Nothing) {
            // Most nodes: nothing looks into the storage again unless a chain comes back into it, which opens it.
            if (!parent.storage->AddNewFolderWith(name, recordName, *record)) {
                parent.children->erase(known);
                return nullptr;
            }
            branch = {nullptr, &parent, name};
            return &branch;
        }
        zuStreamPtr storage = !record        ? nullptr
                              : isRecordName ? parent.storage->CreateFolder(name)
                                             : parent.storage->AddNewFolder(name);
        if (!storage || !storage->AddNewStream(recordName, *record)) {
            parent.children->erase(known);
            return nullptr;
        }
        branch = {std::move(storage), &parent, name};
        return &branch;
    }

    static QString ChildOid(const Branch& parent, const QString& name)
    {
        const QString above = parent.Oid();
        return above.isEmpty() ? name : above + u'.' + name;
    }

    Branch* AddTrap(Branch& parent, const CTrapNode& trap, Below below)
    {
        QString number = QString::number(trap.m_specific).rightJustified(TrapNumberDigits, u'0');
        // Readers take the number from the record, so one more zero keeps a second trap of that number.
        while (parent.Find(TrapRecordStreamName + number))
            number.prepend(u'0');
        return Add(
            parent, TrapRecordStreamName + number, TrapRecordStreamName, [&](zuStream& stream) { trap.Save(stream); },
            below);
    }

    Branch* AddLink(Branch& parent, const CMibNode& link)
    {
        return Add(parent, NameOf(link.m_subId), MibRecordStreamName, [&](zuStream& stream) { link.Save(stream); });
    }

    Branch* AddObject(Branch& parent, const CMibNode& object, Below below)
    {
        QString name = NameOf(object.m_subId);
        // A further name of one OID: as with traps, readers take the number from the record.
        for (const Branch* known = parent.Find(name); known && known->holdsObject; known = parent.Find(name))
            name.prepend(u'0');
        Branch* branch = Add(
            parent, name, MibRecordStreamName, [&](zuStream& stream) { object.Save(stream); }, below);
        if (branch)
            branch->holdsObject = true;
        return branch;
    }

    Branch* AddObjectOrChain(Branch& parent, const CMibNode& object, Below below)
    {
        if (object.m_oid.isEmpty())
            return AddObject(parent, object, below);

        const QString subId = NameOf(object.m_subId);
        if (object.m_oid == subId || object.m_oid == ChildOid(parent, subId)) {
            CMibNode placed = object;
            placed.m_oid.clear();
            return AddObject(parent, placed, below);
        }

        Branch* branch = &parent;
        for (const CMibNode& link : SplitChain(object)) {
            if (branch = AddLink(*branch, link); !branch)
                break;
        }
        return branch;
    }

    /// Nearly every storage is named by a small number, whose text is made once.
    QString NameOf(quint32 number)
    {
        constexpr quint32 NamedNumbers = 4096;
        if (number >= NamedNumbers)
            return QString::number(number);
        if (number >= m_numberNames.size())
            m_numberNames.resize(number + 1);
        QString& name = m_numberNames[number];
        if (name.isNull())
            name = QString::number(number);
        return name;
    }

    void CountItem()
    {
        const int percent = static_cast<int>(++m_counted * 100 / m_total);
        if (std::exchange(m_percent, percent) != percent && m_control.progress)
            m_control.progress(percent);
    }

    const SaveControl& m_control;
    const int m_total;
    qint64 m_counted = 0;
    int m_percent = 0;
    RecordsAhead m_records;
    std::optional<QByteArrayView> m_madeRecord; ///< That of the node being added, if made ahead.
    std::vector<QString> m_numberNames;         ///< By their number.
    int m_revisitingAbove = 0;                  ///< Nodes being written whose children may come back into a branch.
    const Written m_written;
};

bool SaveRoot(const LTreeNode& root, zuStream& file, const SaveControl& control, TreeWriter::Written written)
{
    Branch tree{file.AddNewFolder(MibTreeStorageName), {}};
    if (!tree.storage ||
        !AddRecord(*tree.storage, MibRecordStreamName, [&](zuStream& stream) { stream << root.m_name; }))
        return false;

    const auto* data = root.Data<CRootNode>();
    if (data && !(SaveTCs(file, data->m_conventions) && SaveMibModules(file, data->m_modules)))
        return false;
    return TreeWriter(root, control, written).SaveTree(root, tree);
}

bool WriteTree(const LTreeNode& root, const QString& path, const SaveControl& control, TreeWriter::Written written)
{
    const zuStoragePtr file = zuStorage::Create(Files::Resolve(path));
    if (!file || !SaveRoot(root, *file, control, written))
        return false;
    return (!control.written || control.written()) && file->Commit();
}

} // namespace

bool WriteCompiledMib(const LTreeNode& root, const QString& path, const SaveControl& control)
{
    return WriteTree(root, path, control, TreeWriter::Written::Kept);
}

bool WriteCompiledMib(std::unique_ptr<LTreeNode> root, const QString& path, const SaveControl& control)
{
    return WriteTree(*root, path, control, TreeWriter::Written::LetGo);
}
