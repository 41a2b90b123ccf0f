/*
 * Writes a device-type tree into a compound file and reads the pieces of such a file back. Writing
 * runs from WriteFile through SaveRequests, which calls itself for each nested folder or request,
 * and nothing counts until the final commit. Reading is done piecemeal: callers parse a storage
 * name or load one stream, and the loaded type follows from the stream's name. Both directions use
 * the same name tables, so a changed entry affects files already written.
 */
#include "model/mibfiles/DeviceTypeFile.h"

#include "core/NameRules.h"
#include "model/forms/FormNode.h"
#include "model/mibfiles/CompiledMibFile.h"
#include "model/mibfiles/RequestFiles.h"

#include <platform/mibmodel/ExprNode.h>
#include <platform/mibmodel/PrefNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <platform/system/Files.h>
#include <zusnmp/ChartProperties.h>
#include <zusnmp/Documents.h>
#include <zusnmp/MibFiles.h>

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <span>

namespace {

// One row of the tables below, which NameOf reads from kind to name and KindOf from name to kind.
// Kinds and names must therefore be unique within a table, as the first hit wins.
struct NamedKind {
    ItemKind kind;
    const char* name;
};

/// In the order in which an empty file gets them.
constexpr NamedKind TopFolders[] = {
    {ItemKind::ListsFolder, "Lists"}, {ItemKind::ChartsFolder, "Charts"}, {ItemKind::ExpressionsFolder, "Expressions"},
    {ItemKind::FormsFolder, "Forms"}, {ItemKind::TablesFolder, "Tables"}, {ItemKind::TrapsFolder, "Traps"},
};

// The first character of a storage name below the top-level folders. It keeps a folder and a list
// with the same text apart, as "DPorts" and "LPorts".
constexpr NamedKind TypeLetters[] = {
    {ItemKind::List, "L"}, {ItemKind::Table, "T"},      {ItemKind::Chart, "C"},  {ItemKind::Form, "F"},
    {ItemKind::Trap, "R"}, {ItemKind::Expression, "E"}, {ItemKind::Folder, "D"},
};

constexpr NamedKind RecordStreams[] = {
    {ItemKind::Chart, "Chart Properties"},
    {ItemKind::Form, "Form Properties"},
    {ItemKind::Trap, "Trap Properties"},
    {ItemKind::Expression, "Expression"},
};

// A minimum width: the first object is "001", while the thousandth becomes "1000", since padding
// never cuts a longer number.
constexpr int ObjectNumberDigits = 3;

// A kind that the table lacks gives an empty string.
QString NameOf(std::span<const NamedKind> table, ItemKind kind)
{
    const auto row = std::ranges::find(table, kind, &NamedKind::kind);
    return row == table.end() ? QString() : row->name;
}

std::optional<ItemKind> KindOf(std::span<const NamedKind> table, const QString& name)
{
    const auto row = std::ranges::find_if(table, [&](const NamedKind& each) { return name == each.name; });
    return row == table.end() ? std::nullopt : std::optional(row->kind);
}

// Kinds that are not requests are stored as folders, under "D". The text is cut before the letter
// is put in front, so the letter does not count towards the limit.
QString LetteredName(ItemKind kind, const QString& text)
{
    return NameOf(TypeLetters, IsRequestKind(kind) ? kind : ItemKind::Folder) + text.left(MaxNameLength);
}

/// A second storage of one name would replace the first. Traps of two enterprises may well have the same text.
QString ClaimName(QSet<QString>& taken, const QString& wanted)
{
    QString name = wanted;
    // The first claim keeps its name, the next ones get " (2)", " (3)" and so on. Each round
    // starts again from `wanted`, so suffixes do not pile up, and shortens it so that the suffix
    // still fits within the limit.
    for (int number = 2; taken.contains(name); ++number) {
        const QString suffix = QString(" (%1)").arg(number);
        name = wanted.left(LTreeNode::MaxNameLength - suffix.size()) + suffix;
    }
    taken.insert(name);
    return name;
}

// Errors while saving are noticed through the state of the stream afterwards, so a record that was
// written only in part counts as a failure.
template <typename T>
bool SaveStream(zuStream& storage, const QString& name, const T& record)
{
    const zuStreamPtr stream = storage.CreateStream(name);
    if (stream)
        record.Save(*stream);
    return stream && stream->Good();
}

// The type of the node's data, not its kind, selects the stream. A node with none of these
// records, such as a plain folder, has nothing to write and succeeds.
bool SaveRecord(const LTreeNode& node, zuStream& storage)
{
    if (const auto* chart = node.Data<CChartProperties>())
        return SaveStream(storage, RecordStreamName(ItemKind::Chart), *chart);
    if (const auto* form = node.Data<CFormNode>())
        return SaveStream(storage, RecordStreamName(ItemKind::Form), *form);
    if (const auto* trap = node.Data<CTrapNode>())
        return SaveStream(storage, RecordStreamName(ItemKind::Trap), *trap);
    if (const auto* expression = node.Data<CExprNode>())
        return SaveStream(storage, RecordStreamName(ItemKind::Expression), *expression);
    return true;
}

// Writes the node's own record first, then its children: MIB objects as numbered streams, the
// others as nested storages. The first failure ends the walk, and the false passes up to
// WriteFile, which then does not commit.
bool SaveRequests(const LTreeNode& node, const QString& name, zuStream& parent)
{
    const zuStreamPtr storage = parent.CreateFolder(name);
    if (!storage || !SaveRecord(node, *storage))
        return false;

    // The expressions below a chart or a form are copies, which are rebuilt from its record.
    const bool showsExpressions = node.m_kind == ItemKind::Chart || node.m_kind == ItemKind::Form;
    // Counts just the MIB objects, so their numbers have no gaps when other children stand between
    // them.
    int objects = 0;
    // Names need to be unique only within one storage, so each call starts its own set.
    QSet<QString> taken;
    return std::ranges::all_of(node.m_children, [&](const std::unique_ptr<LTreeNode>& child) {
        if (const auto* object = child->Data<CMibNode>())
            return SaveStream(*storage, QString::number(++objects).rightJustified(ObjectNumberDigits, u'0'), *object);
        if (showsExpressions && child->m_kind == ItemKind::Expression)
            return true;
        return SaveRequests(*child, ClaimName(taken, LetteredName(child->m_kind, child->m_name)), *storage);
    });
}

bool WriteFile(const LTreeNode& root, const QString& innerName, const QString& path)
{
    // A root without data is allowed: the settings then keep their defaults and no subtypes are
    // passed on.
    const auto* data = root.Data<CRootNode>();
    CPrefNode settings;
    if (data) {
        settings.m_locked = data->m_locked;
        settings.m_author = data->m_author;
        settings.m_description = data->m_description;
    }

    const zuStoragePtr file = zuStorage::Create(Files::Resolve(path));
    if (!file || !SaveSettingsAndSubtypes(*file, settings, data ? data->m_subtypes.get() : nullptr))
        return false;
    const zuStreamPtr inner = file->CreateFolder(innerName);
    if (!inner)
        return false;

    QSet<QString> taken;
    for (const auto& folder : root.m_children) {
        // Top-level folders are stored under their plain names, without a type letter, as
        // ParseRequestStorageName expects at that level. Children of the root that carry data are
        // passed over.
        if (!folder->m_data && !SaveRequests(*folder, ClaimName(taken, folder->m_name), *inner))
            return false;
    }
    // Must stay last: every earlier return leaves without committing.
    return file->Commit();
}

// A failed load still returns the object, flagged as damaged, so callers get data of the expected
// type in either case.
template <typename T>
RequestStream ReadAs(zuStream& stream, ItemKind kind, bool isRecord)
{
    auto data = std::make_shared<T>();
    const bool loaded = data->Load(stream);
    return {kind, std::move(data), isRecord, !loaded};
}

} // namespace

bool WriteDeviceType(const LTreeNode& root, const QString& path)
{
    // The inner storage is named after the last part of the title, so a root named "Vendor/Switch"
    // gives "Switch". It does not depend on the file name in `path`.
    return WriteFile(root, Files::ToNative(root.m_name).section(u'/', -1).left(MaxNameLength), path);
}

// The root gets no data, so WriteFile uses default settings. The folders are added in table order.
bool WriteEmptyDeviceType(const QString& path)
{
    LTreeNode root(ItemKind::DeviceType);
    for (const auto& [kind, name] : TopFolders)
        root.AddChild(kind, name);
    return WriteFile(root, QFileInfo(Files::ToNative(path)).fileName(), path);
}

QString TopFolderName(ItemKind kind)
{
    return NameOf(TopFolders, kind);
}

QString RecordStreamName(ItemKind kind)
{
    return NameOf(RecordStreams, kind);
}

std::optional<RequestName> ParseRequestStorageName(const QString& name, bool topLevel)
{
    // At the top level an unknown name is still accepted, as an ordinary folder with its full
    // text.
    if (topLevel)
        return RequestName{KindOf(TopFolders, name).value_or(ItemKind::Folder), name};
    // "LPorts" gives a list named "Ports". A letter alone, as in "L", has no text and gives
    // nothing, as does "Ports", because "P" is no type letter.
    const auto kind = KindOf(TypeLetters, name.left(1));
    return kind && name.size() > 1 ? std::optional(RequestName{*kind, name.mid(1)}) : std::nullopt;
}

// The name alone decides how the bytes are read. Whatever is neither a known record nor a trap is
// taken for a MIB object, which covers the numbered streams.
RequestStream ReadRequestStream(zuStream& stream)
{
    const auto record = KindOf(RecordStreams, stream.Name());
    if (record == ItemKind::Chart)
        return ReadAs<CChartProperties>(stream, ItemKind::Chart, true);
    if (record == ItemKind::Form)
        return ReadAs<CFormNode>(stream, ItemKind::Form, true);
    if (record == ItemKind::Expression)
        return ReadAs<CExprNode>(stream, ItemKind::Expression, true);
    // Traps come in two forms: the exact record name marks the request's own record, while the
    // prefix marks a trap that is a child. Only the first is found in the table, hence
    // has_value().
    if (record == ItemKind::Trap || stream.Name().startsWith(TrapRecordStreamName))
        return ReadAs<CTrapNode>(stream, ItemKind::Trap, record.has_value());
    return ReadAs<CMibNode>(stream, ItemKind::MibObject, false);
}

std::shared_ptr<CItemData> MakeEmptyRecord(ItemKind kind)
{
    if (kind == ItemKind::Chart)
        return std::make_shared<CChartProperties>();
    if (kind == ItemKind::Form)
        return std::make_shared<CFormNode>();
    return nullptr;
}

StoragePlace GetRequestStorageByPath(const QString& path, ItemKind kind, StorageMode mode)
{
    const auto [filePart, place] = SplitFileAndPlace(path);
    StoragePlace result{OpenMir(GetFullRequestFilePath(filePart), mode), nullptr};
    if (result.file)
        result.storage = FindStorageByName(*result.file);

    // For the place "Lists/Floor/Ports" and the kind List, the storages opened are "Lists",
    // "DFloor" and "LPorts". Only the last name takes the given kind; those between are folders.
    const QStringList names = place.split(u'/', Qt::SkipEmptyParts);
    // A name that is not found ends the loop with a null storage, while the file stays set in the
    // result. Callers can so tell a missing request from a file that did not open. An empty place
    // gives the inner storage itself.
    for (qsizetype i = 0; i < names.size() && result.storage; ++i) {
        const bool last = i + 1 == names.size();
        const QString name = i == 0 ? names[i] : LetteredName(last ? kind : ItemKind::Folder, names[i]);
        result.storage = FindStorageByName(*result.storage, name);
    }
    return result;
}
