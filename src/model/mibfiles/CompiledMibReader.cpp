/*
 * Reads compiled-MIB files, either whole into a tree of nodes or one storage at a time.
 * ReadCompiledMib() holds a read lock while it loads the root's data and then descends through
 * ReadBranches(), where ReadMibEntry() decides from the record what each storage stands for.
 * ReadLeadingChain() and GetStorageByPath() open just the storages along one path. A missing or
 * unreadable part mostly gives null, nothing or a shorter list rather than an exception of its
 * own.
 */
#include "model/mibfiles/CompiledMibFile.h"

#include "core/Paths.h"
#include "model/forms/FormNode.h"

#include <platform/mibmodel/PrefNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <zusnmp/Documents.h>
#include <zusnmp/MibFiles.h>

#include <algorithm>

namespace {

constexpr QChar FormRecordPrefix = u'f';

template <typename T>
std::shared_ptr<T> LoadRecord(zuStream& stream)
{
    auto record = std::make_shared<T>();
    return record->Load(stream) ? record : nullptr;
}

void ReadBranches(const std::vector<zuStreamPtr>& elements, LTreeNode& parent)
{
    for (const zuStreamPtr& element : elements) {
        // Streams at this level are the parent's own record, not children.
        if (!element->IsFolder())
            continue;
        const std::vector<zuStreamPtr> children = element->Children();
        // The list of children serves both the entry and the descent, so it is fetched once. A
        // storage without a readable record is left out with its whole subtree.
        if (const auto entry = ReadMibEntry(*element, children))
            ReadBranches(children, parent.AddChild(std::make_unique<LTreeNode>(entry->kind, entry->text, entry->data)));
    }
}

zuStreamPtr OnlyStorageOf(const zuStream& storage)
{
    std::vector<zuStreamPtr> storages = storage.Children();
    std::erase_if(storages, [](const zuStreamPtr& element) { return !element->IsFolder(); });
    // None and several both give null, which ends the chain in ReadLeadingChain().
    return storages.size() == 1 ? std::move(storages.front()) : nullptr;
}

bool IsPlaceholder(const CMibNode& object)
{
    // Judged by type and access alone; the label plays no part.
    return object.m_type == MibType::ObjectIdentifier && object.m_access == MibAccess::NotAccessible;
}

/// A dotted name is that of one storage in older files, and of a chain of storages otherwise.
zuStreamPtr OpenPathElement(const zuStream& parent, const QString& name)
{
    // The whole name goes first, so that a storage with a dotted name is found before the name is
    // taken apart.
    if (zuStreamPtr storage = parent.OpenStream(name); storage && storage->IsFolder())
        return storage;
    // Tries the shortest prefix first and looks up the rest below it: "1.3.6" opens "1", then "3",
    // then "6". A name without a dot, or with one at its start, ends the search.
    for (qsizetype dot = name.indexOf(u'.'); dot > 0; dot = name.indexOf(u'.', dot + 1)) {
        if (const zuStreamPtr link = parent.OpenStream(name.left(dot)); link && link->IsFolder())
            return OpenPathElement(*link, name.mid(dot + 1));
    }
    return nullptr;
}

} // namespace

bool IsFurtherObjectName(const QString& storageName)
{
    // The length test keeps "0" itself, an ordinary sub-identifier, from counting; "00" is a
    // further object of it.
    return storageName.size() > 1 && storageName.startsWith(u'0') &&
           std::ranges::all_of(storageName, [](QChar c) { return c.isDigit(); });
}

std::optional<MibEntry> ReadMibEntry(const zuStream& storage, const std::vector<zuStreamPtr>& elements)
{
    // The first stream among the elements is the record, wherever the folders lie.
    const auto first = std::ranges::find_if_not(elements, &zuStream::IsFolder);
    if (first == elements.end())
        return std::nullopt;
    zuStream& record = **first;

    if (record.Name().startsWith(TrapRecordStreamName)) {
        const auto trap = LoadRecord<CTrapNode>(record);
        return trap ? std::optional(MibEntry{ItemKind::Trap, trap->Format(), trap}) : std::nullopt;
    }
    if (record.Name().startsWith(FormRecordPrefix)) {
        const auto form = LoadRecord<CFormNode>(record);
        return form ? std::optional(MibEntry{ItemKind::Form, form->m_title, form}) : std::nullopt;
    }
    // Objects and named folders share a record name, so only loading tells them apart. The object
    // is tried first, and the folder is what remains.
    if (const auto object = LoadRecord<CMibNode>(record)) {
        const bool hasChildren = std::ranges::any_of(elements, &zuStream::IsFolder);
        return MibEntry{hasChildren ? ItemKind::Folder : ItemKind::MibObject, object->Format(), object};
    }

    // The record of a named folder is its name. The stream is opened anew because its failure sticks.
    const zuStreamPtr name = storage.OpenStream(record.Name());
    // Comparing with the storage's name keeps a damaged object record from passing as a folder.
    if (name && name->Read<QString>() == storage.Name())
        return MibEntry{ItemKind::Folder, storage.Name(), nullptr};
    return std::nullopt;
}

std::optional<MibEntry> ReadMibEntry(const zuStream& storage)
{
    return ReadMibEntry(storage, storage.Children());
}

std::unique_ptr<LTreeNode> ReadCompiledMib(const QString& path)
{
    const zuStoragePtr file = OpenMic(path);
    if (!file)
        return nullptr;
    // Held until the return, over all the reads below.
    const auto lock = file->LockForReading();
    const zuStreamPtr tree = FindStorageByName(*file, MibTreeStorageName);
    const zuStreamPtr title = tree ? tree->OpenStream(MibRecordStreamName) : nullptr;
    if (!title)
        return nullptr;

    const std::shared_ptr<CRootNode> data = ReadRootNode(*file, path);
    data->m_conventions = LoadTCs(*file);
    data->m_modules = LoadMibModules(*file);
    auto root = std::make_unique<LTreeNode>(ItemKind::CompiledMib, title->Read<QString>(), data);
    ReadBranches(tree->Children(), *root);
    // Asked last, after everything has been read. Damage gives up the whole tree, whereas a single
    // unreadable record costs only its branch.
    return file->IsDamaged() ? nullptr : std::move(root);
}

std::vector<CMibNode> SplitChain(const CMibNode& chain)
{
    const QStringList subIds = chain.m_oid.split(u'.', Qt::SkipEmptyParts);
    std::vector<CMibNode> links;
    for (qsizetype i = 0; i < subIds.size(); ++i) {
        const bool last = i + 1 == subIds.size();
        // The last link takes all labels that are left: "1.3.6" with "iso.org.dod.internet" gives
        // iso (1), org (3) and dod.internet (6). Links beyond the labels get an empty one.
        links.emplace_back(chain.m_label.section(u'.', i, last ? -1 : i), subIds[i].toUInt());
    }
    return links;
}

std::optional<CMibNode> ReadLeadingChain(const zuStream& mibTree)
{
    QStringList subIds;
    QStringList labels;
    for (zuStreamPtr link = OnlyStorageOf(mibTree); link; link = OnlyStorageOf(*link)) {
        const auto entry = ReadMibEntry(*link);
        // A named folder has no data and so ends the chain, as a trap or form does.
        const auto* object = entry ? dynamic_cast<const CMibNode*>(entry->data.get()) : nullptr;
        if (!object || !IsPlaceholder(*object))
            break;
        // The storage's name is used rather than the record's number, since a single storage may
        // be named by a whole dotted OID.
        subIds << link->Name();
        labels << object->m_label;
    }
    if (subIds.isEmpty())
        return std::nullopt;

    // A single link is shown by its sub-identifier like any object; a chain by its OID text.
    CMibNode chain;
    // One link "1" sets the sub-identifier 1; links "1" and "3", or a single storage "1.3", set
    // the OID text "1.3".
    if (subIds.size() == 1 && !subIds.front().contains(u'.'))
        chain.m_subId = subIds.front().toUInt();
    else
        chain.m_oid = subIds.join(u'.');
    // Joining empty labels would leave bare dots. When only some are empty the dots stay, which
    // keeps each label at its link's position for SplitChain().
    if (!labels.join(QString()).isEmpty())
        chain.m_label = labels.join(u'.');
    return chain;
}

std::shared_ptr<CRootNode> ReadRootNode(const zuStream& file, const QString& path)
{
    // Without settings the root keeps its defaults but still gets the subtypes. Conventions and
    // modules are not filled in here; ReadCompiledMib() adds them.
    auto [settings, subtypes] = GetSettingsAndSubtypes(file);
    auto root = std::make_shared<CRootNode>(path);
    if (settings) {
        root->m_locked = settings->m_locked;
        root->m_author = settings->m_author;
        root->m_description = settings->m_description;
    }
    root->m_subtypes = std::move(subtypes);
    return root;
}

CTextualConventionArray LoadTCs(const zuStream& file)
{
    CTextualConventionArray conventions;
    if (const zuStreamPtr storage = file.OpenStream(ConventionsStorageName)) {
        for (const zuStreamPtr& stream : storage->Children()) {
            // A convention that does not load is skipped, and the others are kept.
            if (CTextualConvention convention; convention.Load(*stream))
                conventions.push_back(std::move(convention));
        }
    }
    return conventions;
}

QStringList LoadMibModules(const zuStream& file)
{
    QStringList names;
    if (const zuStreamPtr stream = file.OpenStream(ModulesStreamName)) {
        // The stored count is only an upper limit: if it says 5 and the stream fails at the third
        // name, two names are returned. Zero or less gives none.
        for (auto count = stream->Read<qint32>(); count > 0; --count) {
            const auto name = stream->Read<QString>();
            if (!stream->Good())
                break;
            names << name;
        }
    }
    return names;
}

StoragePlace GetStorageByPath(const QString& path, StorageMode mode)
{
    const auto [filePath, place] = SplitFileAndPlace(path);
    StoragePlace result{OpenMic(filePath, mode), nullptr};
    if (result.file)
        result.storage = FindStorageByName(*result.file, MibTreeStorageName);
    for (const QString& name : place.split(u'/', Qt::SkipEmptyParts)) {
        // Once an element is not found, the storage stays null for the rest of the path. The
        // caller can tell this from a file that did not open, as `file` is then still set.
        if (result.storage)
            result.storage = OpenPathElement(*result.storage, name);
    }
    return result;
}
