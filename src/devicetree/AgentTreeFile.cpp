/*
 * Saves a device tree to an OLE compound file and loads it back. Folders become storages, devices
 * become streams with an archived record, and one more stream at the root holds the file's
 * version. Both directions recurse level by level. Loading also keeps the host words distinct
 * through m_ids and collects in m_agentsToOpen the items of devices to open at the start;
 * ClearAgentTree() empties both.
 */
#include <zusnmp/AgentItems.h>
#include <zusnmp/AgentTree.h>

#include "core/AgentFiles.h"

#include <platform/mibmodel/AgentPrefNode.h>
#include <platform/system/Prompts.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/Documents.h>

namespace {

constexpr quint16 FirstTreeId = 1000;
constexpr quint16 LastTreeId = 1999;

// The lowest free word from 1000 to 1999: with 1000 and 1001 taken it is 1002. When the whole
// range is taken, it is NoHostWord.
quint16 GetNewId(const QHash<quint16, QTreeWidgetItem*>& taken)
{
    for (quint16 id = FirstTreeId; id <= LastTreeId; ++id) {
        if (!taken.contains(id))
            return id;
    }
    return CAgentNode::NoHostWord;
}

// False when the stream cannot be created. A std::runtime_error from writing the object passes
// through to SaveAgentsToFile().
bool WriteStream(CompoundElement& storage, const QString& name, const CSerializable& object)
{
    CompoundElement* stream = storage.CreateStream(name);
    if (stream)
        CArchive(stream->Data(), CArchive::Store).WriteObject(&object);
    return stream != nullptr;
}

} // namespace

CAgentTree::CAgentTree(QWidget* parent) : CMibTree(parent)
{
    SetDeviceTree(true);
}

CAgentTree::Item* CAgentTree::Insert(Item* parent, std::shared_ptr<CAgentNode> device, int position)
{
    // The item comes first, as the move below empties the pointer.
    Item* item = InsertLeaf(ImageOfDevice(device->m_iconKind), parent, device->Format(), position);
    SetItemData(item, std::move(device));
    return item;
}

CAgentTree::Item* CAgentTree::InsertLeaf(ItemKind kind, Item* parent, const QString& text, int position)
{
    Item* item = Insert(kind, parent, text, position);
    ItemHasNoChildren(item);
    return item;
}

void CAgentTree::ClearAgentTree()
{
    // Both collections hold plain pointers to items, so they are emptied before the items go. On
    // an empty tree the delete gets null and does nothing.
    m_agentsToOpen.clear();
    m_ids.clear();
    delete topLevelItem(0);
}

quint32 CAgentTree::GetAgentFileVersion(const CompoundElement& storage)
{
    const CompoundElement* stream = OpenTreeRootStream(storage, AgentVersionStream);
    const auto record = stream ? ReadArchivedObject<CAgentPrefNode>(*stream) : nullptr;
    // A missing or unreadable version counts as 0, the oldest possible.
    return record ? record->m_version : 0;
}

void CAgentTree::SetAgentFileVersion(CompoundElement& storage, quint32 version)
{
    WriteStream(storage, AgentVersionStream, CAgentPrefNode(static_cast<qint32>(version)));
}

bool CAgentTree::SaveAgentsToFile(const QString& path) const
{
    const std::unique_ptr<CompoundFile> file = CreateDoc(path);
    try {
        SetAgentFileVersion(*file, CurrentFileVersion);
        // The commit comes last, and only after every level was written, so a failed save leaves
        // the file at that path as it was.
        return SaveLevel(nullptr, *file) && file->Commit();
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool CAgentTree::SaveLevel(const Item* parent, CompoundElement& storage) const
{
    // Devices are numbered anew on each level, and folders do not count: a folder followed by two
    // devices gives the folder's text, "001" and "002".
    int devices = 0;
    return std::ranges::all_of(Children(parent), [&](const Item* item) {
        const CAgentNode* device = Data<CAgentNode>(item);
        const QString name = device ? QString::asprintf("%03d", ++devices) : item->text(0);
        // A name that is already in use, such as a folder "001" after the first device, makes the
        // whole save fail.
        if (storage.OpenStream(name) || storage.OpenStorage(name))
            return false;
        if (device)
            return WriteStream(storage, name, *device);
        CompoundElement* folder = storage.CreateStorage(name);
        return folder && SaveLevel(item, *folder);
    });
}

bool CAgentTree::LoadAgents(Item* parent, const CompoundElement* storage)
{
    if (!storage) {
        Prompts::Message(this, QMessageBox::NoIcon, "could not read an agent tree", QMessageBox::Ok);
        return false;
    }
    const qsizetype before = Children(parent).size();
    LoadLevel(parent, *storage, GetAgentFileVersion(*storage));
    // The parent may have had children before, so success means that this level has grown. A
    // readable file without entries gives false, but no message.
    return Children(parent).size() > before;
}

// The version is read once at the root and handed down to the sub-folders. A null parent stands
// for the tree itself.
void CAgentTree::LoadLevel(Item* parent, const CompoundElement& storage, quint32 fileVersion)
{
    for (const auto& child : storage.Children()) {
        const QString& name = child->Name();
        if (child->IsStorage())
            LoadLevel(InsertLeaf(ItemKind::Folder, parent, name, GetABCPosition(parent, name, true)), *child,
                      fileVersion);
    }
    for (const auto& child : storage.Children()) {
        if (!child->IsStorage() && child->Name() != AgentVersionStream)
            LoadAgent(parent, *child, fileVersion);
    }
    // Folders are inserted as leaves, and this undoes it for those that received something.
    if (parent && parent->childCount() > 0)
        ItemHasChildren(parent);
}

void CAgentTree::LoadAgent(Item* parent, const CompoundElement& stream, quint32 fileVersion)
{
    const std::shared_ptr<CAgentNode> device = ReadArchivedObject<CAgentNode>(stream);
    if (!device)
        return;
    if (fileVersion < CurrentFileVersion)
        device->m_iconKind = GenericIconKind;
    // The first device with a host word keeps it, and a later one with the same word gets a free
    // one.
    if (m_ids.contains(device->m_hostWord))
        device->m_hostWord = GetNewId(m_ids);

    Item* item = Insert(parent, device, GetABCPosition(parent, device->Format(), false));
    m_ids.insert(device->m_hostWord, item);
    // The flag is cleared as it is read, and the item is remembered in its place.
    if (std::exchange(device->m_openAtStart, false))
        m_agentsToOpen << item;
}
