#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <span>

class QFile;
class QTemporaryFile;

/// Files as the module sees them: either separator is accepted, letter case does not matter in a
/// look-up, and nothing is replaced unless the caller says so.
namespace Files {

enum class Existing { Keep, Replace };

/// With '/' for every '\'.
QString ToNative(const QString& path);

/// The native path with each element that exists spelled as on disk; the others stay as given.
QString Resolve(const QString& path);

bool Exists(const QString& path);

/// The names in a folder that match a wildcard pattern, sorted without regard to case.
QStringList ListFiles(const QString& folder, const QString& pattern = "*");
QStringList ListFolders(const QString& folder, const QString& pattern = "*");

/// Creates a folder and its parents. True when it exists afterwards.
bool CreateFolderPath(const QString& path);

/// Renames a file or a folder. A change of letter case alone is allowed.
[[nodiscard]] bool Rename(const QString& from, const QString& to, Existing existing = Existing::Keep);

/// Renames a file over another, both paths being spelled as on disk already.
[[nodiscard]] bool Replace(const QString& from, const QString& to);

/// The copy is writable, and appears only when it is complete.
[[nodiscard]] bool Copy(const QString& from, const QString& to, Existing existing = Existing::Keep);

/// Removes what writers that were killed left in a folder.
void RemoveStaleNewFiles(const QString& folder);

/// An open, owner-only file beside `target`, into which a whole new version of it is written before it is renamed
/// over it. It stays locked while it is open. What killed writers left beside it is removed first.
std::unique_ptr<QTemporaryFile> NewFileBeside(const QString& target);

/// Writes an owner-only file beside `path` and renames it over it.
[[nodiscard]] bool WriteWhole(const QString& path, const QByteArray& content, Existing existing = Existing::Replace);

/// WriteWhole() for a writer of many files in one folder, which has removed what killed writers left there and spells
/// `path` as on disk: the folder is not read again for each file. It does not wait for the disk either, so it suits
/// files that can be made again: a reader still finds the file whole or not at all, but after a crash of the system
/// it may be missing or unreadable.
[[nodiscard]] bool WriteWholeUnsynced(const QString& path, QByteArrayView content);

/// Writes all of `bytes` into an open file at `offset`, going on after an interrupted or partial write. 0 once done,
/// else the system's reason, ENOSPC when the system wrote nothing.
int WriteAt(int descriptor, QByteArrayView bytes, qint64 offset);

/// The same for blocks that follow one another in the file from `offset` on, written with as few calls as it takes.
int WriteAt(int descriptor, std::span<const QByteArrayView> blocks, qint64 offset);

/// WriteWhole() for content written piece by piece: when `write` returns false, the file beside is removed and `path`
/// stays as it was.
[[nodiscard]] bool WriteWholeInPieces(const QString& path, const std::function<bool(QFile& file)>& write,
                                      Existing existing = Existing::Replace);

/// The whole of a plain file of at most `maxBytes`, read with one open, one status and, as a rule, one read; nothing
/// when it is missing, no plain file, longer or unreadable.
std::optional<QByteArray> ReadWhole(const QString& path, qint64 maxBytes);

/// Whether a name from outside can be joined to a folder without leaving it.
bool IsPlainName(const QString& name);

/// Remembers that writing `path` failed with the system's error `error` (an errno value); 0 tells that a write there
/// succeeded, so that an older reason is not given for a later failure.
void NoteWriteError(const QString& path, int error);

/// Why a write of `path` failed, in the system's words ("No space left on device"): what the last write of a file in
/// its folder gave, when it failed, or else why the file or its folder is write-protected, or that its disk is full.
/// Empty when none of these is known.
QString WriteError(const QString& path);

/// "Read-only file system" or "Permission denied" when the file, or the folder that holds it or would hold it,
/// cannot be written; empty otherwise. A missing write permission counts for the superuser as well.
QString WriteProtection(const QString& path);

enum class ReasonLayout {
    OwnLine, ///< For a dialog: "message" and "Reason: No space left on device." below it.
    SameLine ///< For a line of a log: "message (No space left on device)."
};

/// `message` with the system's `reason` for a failure, when there is one.
QString WithReason(const QString& message, const QString& reason, ReasonLayout layout = ReasonLayout::OwnLine);

/// `message` with WriteError() of `path`.
QString WithWriteError(const QString& message, const QString& path, ReasonLayout layout = ReasonLayout::OwnLine);

} // namespace Files
