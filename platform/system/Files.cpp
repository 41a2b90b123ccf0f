#include <platform/system/Files.h>

#include <QDir>
#include <QDirIterator>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

using Files::Existing;

namespace {

constexpr qint64 CopyChunkBytes = 1 << 20;
/// What one call of the system takes at most (IOV_MAX).
constexpr size_t MaxBlocksPerWrite = 1024;

// A new file is named by QTemporaryFile from this template, which no other program is likely to use, and is locked
// at once.
constexpr auto NewFilePrefix = ".tarvenor.new-";
constexpr auto NewFileTemplate = "XXXXXX";
constexpr auto NewFilePattern = ".tarvenor.new-??????";

/// Longer than the moment between the creation of a new file and its lock.
constexpr std::time_t StaleAfterSeconds = 60;

/// Removes a file that a killed writer left: a plain file of this user, named as a new file, untouched for a while
/// and locked by no writer that is still alive. A writer only ever uses a new file that it has just created itself.
void RemoveIfStale(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return;
    const auto closer = qScopeGuard([descriptor] { close(descriptor); });
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
        status.st_mtime < std::time(nullptr) - StaleAfterSeconds && flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        unlink(name);
}

QString SpellingOnDisk(const QString& folder, const QString& name)
{
    if (QFileInfo::exists(folder + name))
        return name;
    for (QDirIterator entry(folder.isEmpty() ? "." : folder, QDir::AllEntries | QDir::Hidden); entry.hasNext();) {
        entry.next();
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entry.fileName();
    }
    return name;
}

QStringList List(const QString& folder, const QString& pattern, QDir::Filters filters)
{
    return QDir(Files::Resolve(folder)).entryList({pattern}, filters, QDir::Name | QDir::IgnoreCase);
}

bool SystemRename(const QByteArray& source, const QByteArray& target, Existing existing)
{
    if (existing == Existing::Keep) {
        if (renameat2(AT_FDCWD, source, AT_FDCWD, target, RENAME_NOREPLACE) == 0)
            return true;
        // Some file systems do not know the flag.
        if (errno != EINVAL)
            return false;
        if (QFileInfo::exists(QFile::decodeName(target))) {
            errno = EEXIST;
            return false;
        }
    }
    return std::rename(source, target) == 0;
}

/// All of `content`, however many calls the system takes for it.
bool WriteAll(int descriptor, QByteArrayView content)
{
    for (qsizetype done = 0; done < content.size();) {
        const ssize_t count = write(descriptor, content.data() + done, content.size() - done);
        if (count > 0) {
            done += count;
        } else if (count == 0 || errno != EINTR) {
            if (count == 0)
                errno = ENOSPC;
            return false;
        }
    }
    return true;
}

/// A file opened for reading, found whatever the letter case of its name; -1 when there is none. It does not wait for
/// the writer of a pipe, which is no plain file and is not read.
int OpenToRead(const QString& path)
{
    const QString native = Files::ToNative(path);
    constexpr int Flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    const int descriptor = open(QFile::encodeName(native), Flags);
    if (descriptor >= 0 || errno != ENOENT)
        return descriptor;
    const QString resolved = Files::Resolve(native);
    return resolved == native ? -1 : open(QFile::encodeName(resolved), Flags);
}

/// The rest of an open file, which held `expected` bytes when it was looked at; nothing when it cannot be read or
/// grows beyond `maxBytes`.
std::optional<QByteArray> ReadToEnd(int descriptor, qint64 expected, qint64 maxBytes)
{
    // A byte more than expected: a read that stops short of it has met the end without a read of its own for that.
    QByteArray content(expected + 1, Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        const ssize_t count = read(descriptor, content.data() + done, content.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        done += count;
        if (count == 0 || (done >= expected && done < content.size()))
            break;
        if (done == content.size()) {
            if (done > maxBytes)
                return std::nullopt;
            content.resize(std::min(2 * done, maxBytes + 1));
        }
    }
    content.resize(done);
    return content;
}

bool Move(const QString& from, const QString& to, Existing existing)
{
    const bool moved = SystemRename(QFile::encodeName(from), QFile::encodeName(to), existing);
    Files::NoteWriteError(to, moved ? 0 : errno);
    return moved;
}

/// One step of writing `target`; when it fails, what the system said is noted.
bool Step(const QString& target, const std::function<bool()>& step)
{
    errno = 0;
    if (step())
        return true;
    Files::NoteWriteError(target, errno);
    return false;
}

bool WriteBeside(const QString& path, Existing existing, const std::function<bool(QFile&)>& write)
{
    const QString target = Files::Resolve(path);
    std::unique_ptr<QTemporaryFile> file;
    if (!Step(target, [&] { return (file = Files::NewFileBeside(target)) != nullptr; }) ||
        !Step(target, [&] { return write(*file) && file->flush(); }) ||
        !Step(target, [&] { return fsync(file->handle()) == 0; }) || !Move(file->fileName(), target, existing))
        return false;
    file->setAutoRemove(false);
    return true;
}

} // namespace

QString Files::ToNative(const QString& path)
{
    return QString(path).replace('\\', '/');
}

QString Files::Resolve(const QString& path)
{
    QString native = ToNative(path);
    if (native.isEmpty() || QFileInfo::exists(native))
        return native;
    const qsizetype nameStart = native.lastIndexOf('/') + 1;
    const QString folder = nameStart == 0 ? QString() : Resolve(native.first(nameStart - 1)) + '/';
    return folder + SpellingOnDisk(folder, native.sliced(nameStart));
}

bool Files::Exists(const QString& path)
{
    return QFileInfo::exists(Resolve(path));
}

QStringList Files::ListFiles(const QString& folder, const QString& pattern)
{
    return List(folder, pattern, QDir::Files);
}

QStringList Files::ListFolders(const QString& folder, const QString& pattern)
{
    return List(folder, pattern, QDir::Dirs | QDir::NoDotAndDotDot);
}

bool Files::CreateFolderPath(const QString& path)
{
    return !path.isEmpty() && QDir().mkpath(Resolve(path));
}

bool Files::Rename(const QString& from, const QString& to, Existing existing)
{
    const QString source = Resolve(from);
    QString target = Resolve(to);
    if (target == source)
        target = QFileInfo(source).dir().filePath(QFileInfo(ToNative(to)).fileName());
    return target == source ? QFileInfo::exists(source) : Move(source, target, existing);
}

bool Files::Replace(const QString& from, const QString& to)
{
    return Move(from, to, Existing::Replace);
}

bool Files::Copy(const QString& from, const QString& to, Existing existing)
{
    QFile source(Resolve(from));
    return source.open(QIODevice::ReadOnly) && WriteBeside(to, existing, [&source](QFile& target) {
               while (!source.atEnd()) {
                   const QByteArray chunk = source.read(CopyChunkBytes);
                   if (chunk.isEmpty() || target.write(chunk) != chunk.size())
                       return false;
               }
               return true;
           });
}

void Files::RemoveStaleNewFiles(const QString& folder)
{
    for (const QString& name : QDir(folder).entryList({NewFilePattern}, QDir::Files | QDir::Hidden | QDir::System))
        RemoveIfStale(folder + '/' + name);
}

std::unique_ptr<QTemporaryFile> Files::NewFileBeside(const QString& target)
{
    const QString folder = QFileInfo(target).absolutePath();
    RemoveStaleNewFiles(folder);
    auto file = std::make_unique<QTemporaryFile>(folder + '/' + NewFilePrefix + NewFileTemplate);
    if (!file->open() || flock(file->handle(), LOCK_EX | LOCK_NB) != 0)
        return nullptr;
    return file;
}

bool Files::WriteWhole(const QString& path, const QByteArray& content, Existing existing)
{
    return WriteBeside(path, existing, [&content](QFile& file) { return file.write(content) == content.size(); });
}

bool Files::WriteWholeUnsynced(const QString& path, QByteArrayView content)
{
    // The same name and lock as NewFileBeside() gives, without the work that a file which outlives this call needs.
    const qsizetype nameStart = path.lastIndexOf('/') + 1;
    QByteArray name = QFile::encodeName(path.first(nameStart) + NewFilePrefix + NewFileTemplate);
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) {
        NoteWriteError(path, errno);
        return false;
    }
    const auto closer = qScopeGuard([descriptor] { close(descriptor); });
    if (!Step(path, [&] { return flock(descriptor, LOCK_EX | LOCK_NB) == 0 && WriteAll(descriptor, content); }) ||
        !Move(QFile::decodeName(name), path, Existing::Replace)) {
        unlink(name);
        return false;
    }
    return true;
}

int Files::WriteAt(int descriptor, QByteArrayView bytes, qint64 offset)
{
    return WriteAt(descriptor, std::span(&bytes, 1), offset);
}

int Files::WriteAt(int descriptor, std::span<const QByteArrayView> blocks, qint64 offset)
{
    std::array<iovec, MaxBlocksPerWrite> vectors{};
    // The first block that is not all written yet, and how much of it is.
    size_t first = 0;
    qsizetype firstDone = 0;
    for (;;) {
        while (first < blocks.size() && firstDone == blocks[first].size()) {
            ++first;
            firstDone = 0;
        }
        if (first == blocks.size())
            return 0;
        const size_t count = std::min(blocks.size() - first, vectors.size());
        for (size_t index = 0; index < count; ++index) {
            const QByteArrayView block = blocks[first + index].sliced(index == 0 ? firstDone : 0);
            vectors[index] = {const_cast<char*>(block.data()), static_cast<size_t>(block.size())};
        }
        const ssize_t written = pwritev(descriptor, vectors.data(), static_cast<int>(count), offset);
        if (written == 0)
            return ENOSPC;
        if (written < 0 && errno != EINTR)
            return errno;
        for (qsizetype left = std::max<ssize_t>(written, 0); left > 0;) {
            const qsizetype taken = std::min(left, blocks[first].size() - firstDone);
            left -= taken;
            firstDone += taken;
            if (firstDone == blocks[first].size()) {
                ++first;
                firstDone = 0;
            }
        }
        offset += std::max<ssize_t>(written, 0);
    }
}

bool Files::WriteWholeInPieces(const QString& path, const std::function<bool(QFile& file)>& write, Existing existing)
{
    return WriteBeside(path, existing, write);
}

std::optional<QByteArray> Files::ReadWhole(const QString& path, qint64 maxBytes)
{
    const int descriptor = OpenToRead(path);
    if (descriptor < 0)
        return std::nullopt;
    const auto closer = qScopeGuard([descriptor] { close(descriptor); });
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxBytes)
        return std::nullopt;
    return ReadToEnd(descriptor, status.st_size, maxBytes);
}

bool Files::IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar());
}
