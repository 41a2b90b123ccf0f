/*
 * Turns the text by which a device or the user names a request file into paths and short names,
 * reads and sets the lock in such a file, and keeps the devices' references current. A text may
 * also name a place inside the file, which is split off before the file part is handled. Locks go
 * through OpenMir or OpenMic, so even asking for one can convert an old file.
 */
#include "model/mibfiles/RequestFiles.h"

#include "core/AgentStore.h"

#include <platform/mibmodel/PrefNode.h>
#include <platform/system/Files.h>
#include <zusnmp/MibFiles.h>

#include <QDir>

namespace {

const QString Extension = QStringLiteral(".MIR");

bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Ignores case, so "Switch.mir" also becomes "Switch"; other endings stay.
QString WithoutExtension(const QString& file)
{
    return file.endsWith(Extension, Qt::CaseInsensitive) ? file.chopped(Extension.size()) : file;
}

} // namespace

QString GetFullRequestFilePath(const QString& text, bool keepSubPath)
{
    const auto [file, subPath] = SplitFileAndPlace(text);
    QString path = Files::ToNative(file);
    // A relative name is looked for in the requests folder. "Switch" becomes "Switch.MIR" there,
    // and an extension already present in any case is kept.
    if (!QDir::isAbsolutePath(path))
        path = CombinePath(GetRequestsDir(), path);
    if (!path.endsWith(Extension, Qt::CaseInsensitive))
        path += Extension;
    return keepSubPath && !subPath.isEmpty() ? path + u'/' + subPath : path;
}

FileAndPlace SplitRequestPath(const QString& text)
{
    const auto [file, subPath] = SplitFileAndPlace(text);
    // A place gets a leading slash, but an empty one stays empty, so file and place can simply be
    // joined.
    return {WithoutExtension(file), subPath.isEmpty() ? subPath : u'/' + subPath};
}

QString RequestFileBaseName(const QString& text)
{
    return Files::ToNative(SplitRequestPath(text).file).section(u'/', -1);
}

bool IsRequestFileLocked(const QString& text)
{
    const zuStoragePtr file = OpenMir(GetFullRequestFilePath(text));
    CPrefNode settings;
    // A file that cannot be opened, or whose settings cannot be read, counts as not locked.
    return file && settings.LoadFileProperties(*file) && settings.m_locked;
}

bool SetRequestFileLock(const QString& path, bool lock)
{
    // The path is not completed by GetFullRequestFilePath here, so it must already carry its
    // folder and extension.
    const bool isCompiledMib = path.endsWith("mic", Qt::CaseInsensitive);
    const zuStoragePtr file = (isCompiledMib ? OpenMic : OpenMir)(path, StorageMode::ReadWrite);
    if (!file)
        return false;
    CPrefNode settings;
    // Loaded first because the settings are saved as a whole; author and description would
    // otherwise be lost.
    settings.LoadFileProperties(*file);
    settings.m_locked = lock;
    return SaveSettingsAndSubtypes(*file, settings) && file->Commit();
}

// Compares the full text, ignoring case, so it must be given in the form the devices hold.
bool IsMirUsedByAgent(const QString& text)
{
    return std::ranges::any_of(AgentMap, [&](const auto& entry) { return SameText(entry.second->m_deviceType, text); });
}

void RenameMirInAgents(const QString& oldText, const QString& newText)
{
    // A copy, since a caller may well pass a device's own text.
    const QString renamed = oldText; // NOLINT(performance-unnecessary-copy-initialization)
    // Each device that matches is saved at once; the others are not written.
    for (const auto& [id, device] : AgentMap) {
        if (SameText(device->m_deviceType, renamed)) {
            device->m_deviceType = newText;
            SaveAgentNode(*device);
        }
    }
}
