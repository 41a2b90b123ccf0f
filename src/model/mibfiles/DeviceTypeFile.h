#pragma once

#include "model/mibfiles/StoragePlace.h"

#include <platform/mibmodel/LTreeNode.h>

#include <optional>

// The device-type file: its settings, its subtypes and one inner storage. That holds the six top-level folders, and
// they hold a storage for each folder and request, named by a type letter and the name. A request's storage holds
// its record and its MIB objects as streams. All of this may run on any thread.

/// Writes the tree below `root`, whose name is the title and whose CRootNode gives the settings and the subtypes.
/// False leaves an earlier file whole.
[[nodiscard]] bool WriteDeviceType(const LTreeNode& root, const QString& path);

/// A device type without requests.
[[nodiscard]] bool WriteEmptyDeviceType(const QString& path);

/// "Lists" for ListsFolder, and so on.
QString TopFolderName(ItemKind kind);

/// The stream that holds the record of a chart, form, trap or expression; empty for other kinds.
QString RecordStreamName(ItemKind kind);

struct RequestName {
    ItemKind kind;
    QString text;
};

/// What a storage in the inner storage (`topLevel`) or deeper stands for. Nothing for an unknown type letter.
std::optional<RequestName> ParseRequestStorageName(const QString& name, bool topLevel);

/// What a stream in a request's storage holds.
struct RequestStream {
    ItemKind kind;
    std::shared_ptr<CItemData> data; ///< Never null.
    bool isRecord = false;           ///< The request's own record, rather than a child.
    bool damaged = false;
};

RequestStream ReadRequestStream(zuStream& stream);

/// The record of a chart or a form whose storage has none; null for other kinds.
std::shared_ptr<CItemData> MakeEmptyRecord(ItemKind kind);

/// Opens "/…/Name.mir/Lists/Folder/Request", where the last name is of the given kind. The file may be given as a
/// device names it.
StoragePlace GetRequestStorageByPath(const QString& path, ItemKind kind, StorageMode mode = StorageMode::Read);
