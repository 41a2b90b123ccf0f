#include "model/mibfiles/CompiledMibFile.h"

#include <platform/mibmodel/TrapNode.h>
#include <platform/system/Files.h>

#include <map>

namespace {

constexpr int TrapNumberDigits = 3;

int CountDescendants(const LTreeNode& node)
{
    int count = 0;
    for (const auto& child : node.m_children)
        count += 1 + CountDescendants(*child);
    return count;
}

bool SaveTCs(zuStream& file, const CTextualConventionArray& conventions)
{
    const zuStreamPtr storage = file.CreateFolder(ConventionsStorageName);
    if (!storage)
        return false;
    int number = 0;
    for (const CTextualConvention& convention : conventions) {
        if (convention.m_builtIn)
            continue;
        const zuStreamPtr stream = storage->CreateStream(QString::number(number++));
        if (!stream)
            return false;
        convention.Save(*stream);
    }
    return true;
}

bool SaveMibModules(zuStream& file, const QStringList& names)
{
    const zuStreamPtr stream = file.CreateStream(ModulesStreamName);
    if (!stream)
        return false;
    *stream << static_cast<qint32>(names.size());
    for (const QString& name : names)
        *stream << name;
    return true;
}

/// A storage that is being written. Creating a name twice would drop the first storage with all that it holds, so
/// each remembers its children.
struct Branch {
    /// Its OID, which only a chain needs: the branches of a large tree do not each hold theirs.
    QString Oid() const
    {
        const QString above = parent ? parent->Oid() : QString();
        return above.isEmpty() ? name : above + u'.' + name;
    }

    zuStreamPtr storage; ///< Null once its subtree is written, until a sibling of the same name adds to it.
    const Branch* parent = nullptr;
    QString name = {};
    std::map<QString, std::unique_ptr<Branch>> children{};
    bool holdsObject = false; ///< Rather than a link of a chain, which objects of its number share.
};

class TreeWriter {
public:
    TreeWriter(const SaveControl& control, int total) : m_control(control), m_total(total) {}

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

private:
    using WriteRecord = std::function<void(zuStream&)>;

    bool SaveSubtree(const LTreeNode& node, Branch& parent)
    {
        CountItem();
        Branch* branch = nullptr;
        if (const auto* trap = node.Data<CTrapNode>())
            branch = AddTrap(parent, *trap);
        else if (const auto* object = node.Data<CMibNode>())
            branch = AddObjectOrChain(parent, *object);
        else
            branch = Add(parent, node.m_name, MibRecordStreamName, [&](zuStream& stream) { stream << node.m_name; });
        if (!branch || !SaveChildren(node, *branch))
            return false;
        branch->storage.reset();
        return true;
    }

    static Branch* Add(Branch& parent, const QString& name, const QString& recordName, const WriteRecord& write)
    {
        std::unique_ptr<Branch>& branch = parent.children[name];
        if (branch && !branch->storage)
            branch->storage = parent.storage->OpenStream(name);
        if (branch)
            return branch->storage ? branch.get() : nullptr;

        zuStream2 record;
        write(record);
        if (!record.Good())
            return nullptr;
        // Only a named folder could take the name of its parent's record; numbers are new to the parent.
        const bool isRecordName = name == MibRecordStreamName || name == TrapRecordStreamName;
        zuStreamPtr storage = isRecordName ? parent.storage->CreateFolder(name) : parent.storage->AddNewFolder(name);
        if (!storage || !storage->AddNewStream(recordName, record.Detach()))
            return nullptr;
        branch = std::make_unique<Branch>(Branch{std::move(storage), &parent, name});
        return branch.get();
    }

    static QString ChildOid(const Branch& parent, const QString& name)
    {
        const QString above = parent.Oid();
        return above.isEmpty() ? name : above + u'.' + name;
    }

    static Branch* AddTrap(Branch& parent, const CTrapNode& trap)
    {
        QString number = QString::number(trap.m_specific).rightJustified(TrapNumberDigits, u'0');
        // Readers take the number from the record, so one more zero keeps a second trap of that number.
        while (parent.children.contains(TrapRecordStreamName + number))
            number.prepend(u'0');
        return Add(parent, TrapRecordStreamName + number, TrapRecordStreamName,
                   [&](zuStream& stream) { trap.Save(stream); });
    }

    static Branch* AddLink(Branch& parent, const CMibNode& link)
    {
        return Add(parent, QString::number(link.m_subId), MibRecordStreamName,
                   [&](zuStream& stream) { link.Save(stream); });
    }

    static Branch* AddObject(Branch& parent, const CMibNode& object)
    {
        QString name = QString::number(object.m_subId);
        // A further name of one OID: as with traps, readers take the number from the record.
        for (auto known = parent.children.find(name); known != parent.children.end() && known->second->holdsObject;
             known = parent.children.find(name))
            name.prepend(u'0');
        Branch* branch = Add(parent, name, MibRecordStreamName, [&](zuStream& stream) { object.Save(stream); });
        if (branch)
            branch->holdsObject = true;
        return branch;
    }

    static Branch* AddObjectOrChain(Branch& parent, const CMibNode& object)
    {
        if (object.m_oid.isEmpty())
            return AddObject(parent, object);

        const QString subId = QString::number(object.m_subId);
        if (object.m_oid == subId || object.m_oid == ChildOid(parent, subId)) {
            CMibNode placed = object;
            placed.m_oid.clear();
            return AddObject(parent, placed);
        }

        Branch* branch = &parent;
        for (const CMibNode& link : SplitChain(object)) {
            if (branch = AddLink(*branch, link); !branch)
                break;
        }
        return branch;
    }

    void CountItem()
    {
        const int percent = static_cast<int>(++m_written * 100 / m_total);
        if (std::exchange(m_percent, percent) != percent && m_control.progress)
            m_control.progress(percent);
    }

    const SaveControl& m_control;
    const int m_total;
    qint64 m_written = 0;
    int m_percent = 0;
};

bool SaveRoot(const LTreeNode& root, zuStream& file, const SaveControl& control)
{
    Branch tree{file.CreateFolder(MibTreeStorageName), {}};
    const zuStreamPtr title = tree.storage ? tree.storage->CreateStream(MibRecordStreamName) : nullptr;
    if (!title)
        return false;
    *title << root.m_name;

    const auto* data = root.Data<CRootNode>();
    if (data && !(SaveTCs(file, data->m_conventions) && SaveMibModules(file, data->m_modules)))
        return false;
    return TreeWriter(control, CountDescendants(root)).SaveChildren(root, tree);
}

} // namespace

bool WriteCompiledMib(const LTreeNode& root, const QString& path, const SaveControl& control)
{
    const zuStoragePtr file = zuStorage::Create(Files::Resolve(path));
    if (!file || !SaveRoot(root, *file, control))
        return false;
    return (!control.written || control.written()) && file->Commit();
}
