/*
 * Opens compiled MIB and device-type files, first converting one that is still an old compound
 * document. OpenMic and OpenMir share one path: try the current format, check for an old document,
 * convert it, then open the result. A conversion builds a work file beside the original, makes a
 * backup and only then replaces the original. The conversion hook is shared by all callers and
 * wraps only conversions started by opening; the Convert functions run directly.
 */
#include <zusnmp/MibFiles.h>

#include "core/Paths.h"
#include "model/mibfiles/CompiledMibFile.h"
#include "model/mibfiles/ConversionWait.h"

#include <platform/mibmodel/PrefNode.h>
#include <platform/system/Files.h>
#include <zusnmp/Documents.h>

#include <QFileInfo>

#include <algorithm>

namespace {

// Declared ahead because it and CopyChildren call each other to walk nested storages.
bool CopyElement(const CompoundElement& element, const QString& name, zuStream& target);

/// A compound file keeps no order, so ours is restored: a storage's own record first, numbered streams by number.
bool CopyChildren(const CompoundElement& storage, zuStream& target)
{
    std::vector<const CompoundElement*> children;
    for (const auto& child : storage.Children())
        children.push_back(child.get());
    // Streams go before storages, and shorter names before longer ones, so "9" precedes "10",
    // which plain text order would reverse.
    std::ranges::sort(children, {}, [](const CompoundElement* child) {
        return std::tuple(child->IsStorage(), child->Name().size(), child->Name());
    });
    return std::ranges::all_of(children, [&](const auto* child) { return CopyElement(*child, child->Name(), target); });
}

// The name is passed separately from the element so that the tree root can be copied under a new
// one.
bool CopyElement(const CompoundElement& element, const QString& name, zuStream& target)
{
    const zuStreamPtr copy = target.CreateStream(name, element.IsStorage() ? ElementKind::Folder : ElementKind::Stream);
    if (!copy)
        return false;
    if (element.IsStorage())
        return CopyChildren(element, *copy);
    copy->WriteBytes(element.Data());
    return true;
}

/// Has `convert` turn an archived stream into the stream of that name. One that is missing or damaged is left out.
void ConvertArchive(const CompoundFile& document, const QString& name, const std::function<void(CArchive&)>& convert)
{
    const CompoundElement* stream = OpenTreeRootStream(document, name);
    if (!stream)
        return;
    QByteArray bytes = stream->Data();
    CArchive archive(bytes, CArchive::Load);
    try {
        convert(archive);
    } catch (const CArchiveException&) {
        // The requests are worth more than the settings, and the old file is kept.
    }
}

// Each stream has its own ConvertArchive call, so damage in one does not cost the other.
void ConvertSettingsAndSubtypes(const CompoundFile& document, zuStorage& file)
{
    ConvertArchive(document, SettingsStreamName, [&](CArchive& archive) {
        if (const auto settings = archive.ReadObject<CPrefNode>())
            SaveSettingsAndSubtypes(file, *settings);
    });
    ConvertArchive(document, SubtypesStreamName, [&](CArchive& archive) {
        LTreeNode subtypes(ItemKind::SubtypeTop);
        // The whole tree is read before the target stream is created, so an archive that breaks
        // off midway leaves no partial stream behind.
        SerializeTree(archive, subtypes);
        if (const zuStreamPtr stream = file.CreateStream(SubtypesStreamName))
            SaveTree(*stream, subtypes);
    });
}

bool WriteConverted(const CompoundFile& document, const CompoundElement& treeRoot, const QString& treeName,
                    const QString& path)
{
    const zuStoragePtr file = zuStorage::Create(path);
    if (!file || !CopyElement(treeRoot, treeName, *file))
        return false;
    for (const auto& element : document.Children()) {
        const QString& name = element->Name();
        // The tree root has already been copied under its new name. Settings and subtypes are
        // archives that need converting, so their raw bytes must not be copied.
        const bool converted = element.get() == &treeRoot || name == SettingsStreamName || name == SubtypesStreamName;
        // Another element that already bears the new tree name ends the conversion, as it would
        // collide with the renamed root.
        if (!converted && (name == treeName || !CopyElement(*element, name, *file)))
            return false;
    }
    ConvertSettingsAndSubtypes(document, *file);
    return file->Commit();
}

// For "Switch.MIR" this tries "Switch.MIR.old", then "Switch.MIR.old2", "Switch.MIR.old3" and so
// on, so an earlier backup is not overwritten.
QString UnusedBackupPath(const QString& path)
{
    QString backup = path + ".old";
    for (int number = 2; Files::Exists(backup); ++number)
        backup = path + ".old" + QString::number(number);
    return backup;
}

/// An empty `oldTreeName` takes the document's first storage.
bool Convert(const QString& path, const QString& oldTreeName, const QString& newTreeName)
{
    const auto document = OpenDoc(path);
    const CompoundElement* treeRoot = document ? OpenTreeRootStorage(*document, oldTreeName) : nullptr;
    if (!treeRoot)
        return false;

    const QString work = path + "~~";
    // The order matters: each step runs only if the one before succeeded, so the original is
    // replaced only when both the new file and the backup are complete.
    const bool done = WriteConverted(*document, *treeRoot, newTreeName, work) &&
                      Files::Copy(path, UnusedBackupPath(path)) && Files::Rename(work, path, Files::Existing::Replace);
    // After a failure the work file goes and the original stays in place. A backup already made is
    // left.
    if (!done)
        QFile::remove(work);
    return done;
}

// A static inside the function exists from the first call on, whatever the order in which other
// globals are set up. While it is empty, the job is run directly.
ConversionWait& Waiting()
{
    static ConversionWait wait;
    return wait;
}

zuStoragePtr OpenCompiledStorage(bool (*convert)(const QString&), const QString& givenPath, StorageMode mode)
{
    const QString path = Files::Resolve(givenPath);
    if (zuStoragePtr file = zuStorage::Open(path, mode))
        return file;
    // Only a readable old document is worth converting. Without this check, a missing or foreign
    // file would bring up the wait for nothing.
    if (!OpenDoc(path))
        return nullptr;

    // The job refers to local variables, so a wait has to let it finish before returning.
    const auto job = [&] { return convert(path); };
    const bool converted = Waiting() ? Waiting()(path, job) : job();
    // The conversion has put a new file at this path, so it is opened afresh in the mode asked
    // for.
    return converted ? zuStorage::Open(path, mode) : nullptr;
}

} // namespace

// Stored without a lock, so it has to happen before other threads open files.
void SetConversionWait(ConversionWait wait)
{
    Waiting() = std::move(wait);
}

zuStoragePtr OpenMic(const QString& path, StorageMode mode)
{
    return OpenCompiledStorage(ConvertMicFile, path, mode);
}

zuStoragePtr OpenMir(const QString& path, StorageMode mode)
{
    return OpenCompiledStorage(ConvertMirFile, path, mode);
}

bool ConvertMicFile(const QString& path)
{
    return Convert(Files::Resolve(path), MibTreeStorageName, MibTreeStorageName);
}

// The tree storage may have any name in the old file, so the first one is taken. It is renamed
// after the file without its last extension: "Floor.2.MIR" gives "Floor.2".
bool ConvertMirFile(const QString& path)
{
    const QString resolved = Files::Resolve(path);
    return Convert(resolved, {}, QFileInfo(resolved).completeBaseName());
}

// Names come without the extension. A file that cannot be converted does not stop the rest.
void ConvertMicFiles(const QString& folder, const QStringList& names)
{
    for (const QString& name : names)
        ConvertMicFile(CombinePath(folder, name + ".MIC"));
}

void ConvertMirFiles(const QString& folder, const QStringList& names)
{
    for (const QString& name : names)
        ConvertMirFile(CombinePath(folder, name + ".MIR"));
}
