#include "storage/WriteBehindVfs.h"

#include <platform/system/Files.h>

#include <QByteArray>

#include <sqlite3.h>

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

/// Writes wait while this much waits for the thread besides what it is writing, so that it holds little memory.
constexpr qsizetype MaxWaitingBytes = qsizetype{1} << 20;
/// The thread waits for this much, unless somebody waits for it: a few long writes cost the system much less than a
/// write for each page.
constexpr qsizetype WriteBatchBytes = MaxWaitingBytes / 2;
constexpr qsizetype WriteBackBytes = qsizetype{1} << 20;

/// The pages that wait, by their offsets in the file.
using Pages = std::map<sqlite3_int64, QByteArray>;

/// Writes each run of pages that follow one another in the file with one call. 0, or the reason of the failure.
int WriteInRuns(int handle, const Pages& pages)
{
    std::vector<QByteArrayView> run;
    for (auto page = pages.begin(); page != pages.end();) {
        const sqlite3_int64 start = page->first;
        sqlite3_int64 end = start;
        run.clear();
        for (; page != pages.end() && page->first == end; ++page) {
            run.emplace_back(page->second);
            end += page->second.size();
        }
        if (const int error = Files::WriteAt(handle, run, start); error != 0)
            return error;
    }
    return 0;
}

/// Writes a file's pages through a handle of its own, which it closes. The file ends up as if each had been written
/// in its turn: pages that wait are written in the order of their offsets, which SQLite does not always keep, and a
/// page written again replaces the one that waits.
class PageWriter {
public:
    explicit PageWriter(int handle) : m_handle(handle), m_thread([this] { Work(); }) {}

    ~PageWriter()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_ending = true;
        }
        m_changed.notify_all();
        m_thread.join();
        close(m_handle);
    }

    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    /// The result of the writes so far, as SQLite gives that of a write.
    int Add(const void* bytes, int size, sqlite3_int64 offset)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_error != 0 || m_waitingBytes < MaxWaitingBytes; });
        // SQLite writes whole pages; any other write that meets one which waits is written after it.
        if (OverlapsWaiting(offset, size))
            WaitUntilWritten(lock);
        if (m_error != 0)
            return Failure();
        QByteArray& page = m_waiting[offset];
        m_waitingBytes += size - page.size();
        page = QByteArray(static_cast<const char*>(bytes), size);
        const bool enough = m_waitingBytes >= WriteBatchBytes;
        lock.unlock();
        if (enough)
            m_changed.notify_all();
        return SQLITE_OK;
    }

    /// Waits until every page so far is in the file.
    int Settle()
    {
        std::unique_lock lock(m_mutex);
        WaitUntilWritten(lock);
        return m_error != 0 ? Failure() : SQLITE_OK;
    }

    /// The reason for the failure of a write, or 0.
    int Error() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_error;
    }

private:
    /// As SQLite's own file gives it, which also tells its connection the reason.
    int Failure() const
    {
        errno = m_error;
        return m_error == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    }

    /// Whether a write meets a page that waits, other than one of the same place and size, which it replaces.
    bool OverlapsWaiting(sqlite3_int64 offset, int size) const
    {
        const auto next = m_waiting.lower_bound(offset);
        if (next != m_waiting.end() && next->first == offset)
            return next->second.size() != size;
        if (next != m_waiting.end() && next->first < offset + size)
            return true;
        return next != m_waiting.begin() && std::prev(next)->first + std::prev(next)->second.size() > offset;
    }

    void WaitUntilWritten(std::unique_lock<std::mutex>& lock)
    {
        m_settling = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_error != 0 || (m_waiting.empty() && !m_writing); });
        m_settling = false;
    }

    void Work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] {
                return m_ending || (!m_waiting.empty() && (m_settling || m_waitingBytes >= WriteBatchBytes));
            });
            if (m_ending)
                return;
            Pages pages = std::exchange(m_waiting, {});
            const qsizetype bytes = std::exchange(m_waitingBytes, 0);
            // After a failure the file is no use, and nothing more is written to it.
            int error = m_error;
            m_writing = true;
            lock.unlock();
            m_changed.notify_all();
            if (error == 0)
                error = WriteInRuns(m_handle, pages);
            StartWriteBack(bytes);
            pages.clear();
            lock.lock();
            m_writing = false;
            m_error = error;
            m_changed.notify_all();
        }
    }

    /// The system starts to write the file to the disk every few pages, rather than all of it when the sync waits.
    void StartWriteBack(qsizetype written)
    {
        m_notWrittenBack += written;
        if (m_notWrittenBack >= WriteBackBytes) {
            sync_file_range(m_handle, 0, 0, SYNC_FILE_RANGE_WRITE);
            m_notWrittenBack = 0;
        }
    }

    const int m_handle;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Pages m_waiting;
    qsizetype m_waitingBytes = 0;   ///< Of m_waiting.
    qsizetype m_notWrittenBack = 0; ///< By the thread alone.
    bool m_writing = false;
    bool m_settling = false; ///< The connection waits for the last pages, however few.
    int m_error = 0;         ///< The reason why a write failed.
    bool m_ending = false;
    /// A thread of its own rather than one of a pool: a process that forks has none of its parent's threads, and its
    /// files are written all the same. Last, so that it starts once the rest is there.
    std::thread m_thread;
};

/// SQLite's own file, and for the database the writer in front of it. SQLite allocates it, with room for its own file
/// after it.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    PageWriter* writer; ///< Null for a journal or a temporary file, which are written as ever.
};

File& Of(sqlite3_file* file)
{
    return *reinterpret_cast<File*>(file);
}

sqlite3_file* Real(sqlite3_file* file)
{
    return Of(file).real;
}

/// Whether the writes so far are in the file, which any call that reads or resizes it needs.
int Settled(sqlite3_file* file)
{
    return Of(file).writer ? Of(file).writer->Settle() : SQLITE_OK;
}

/// The result of a call of SQLite's own file, made once the writes so far are in it.
template <typename Call>
int AfterWrites(sqlite3_file* file, const Call& call)
{
    const int settled = Settled(file);
    return settled != SQLITE_OK ? settled : call(*Real(file));
}

int Close(sqlite3_file* file)
{
    File& own = Of(file);
    const int settled = Settled(file);
    delete own.writer;
    const int closed = own.real->pMethods->xClose(own.real);
    return settled != SQLITE_OK ? settled : closed;
}

int Read(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset)
{
    return AfterWrites(file, [&](sqlite3_file& real) { return real.pMethods->xRead(&real, bytes, size, offset); });
}

int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset)
{
    if (PageWriter* writer = Of(file).writer)
        return writer->Add(bytes, size, offset);
    return Real(file)->pMethods->xWrite(Real(file), bytes, size, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    return AfterWrites(file, [&](sqlite3_file& real) { return real.pMethods->xTruncate(&real, size); });
}

int Sync(sqlite3_file* file, int flags)
{
    return AfterWrites(file, [&](sqlite3_file& real) { return real.pMethods->xSync(&real, flags); });
}

int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return AfterWrites(file, [&](sqlite3_file& real) { return real.pMethods->xFileSize(&real, size); });
}

int Lock(sqlite3_file* file, int lock)
{
    return Real(file)->pMethods->xLock(Real(file), lock);
}

int Unlock(sqlite3_file* file, int lock)
{
    return Real(file)->pMethods->xUnlock(Real(file), lock);
}

int CheckReservedLock(sqlite3_file* file, int* reserved)
{
    return Real(file)->pMethods->xCheckReservedLock(Real(file), reserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument)
{
    const PageWriter* writer = Of(file).writer;
    if (writer && operation == SQLITE_FCNTL_LAST_ERRNO && writer->Error() != 0) {
        *static_cast<int*>(argument) = writer->Error();
        return SQLITE_OK;
    }
    // A hint of the size to come only ever grows the file, and comes with each page that SQLite puts out.
    if (operation != SQLITE_FCNTL_SIZE_HINT && operation != SQLITE_FCNTL_LAST_ERRNO) {
        if (const int settled = Settled(file); settled != SQLITE_OK)
            return settled;
    }
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file)
{
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file)
{
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

/// The first version: no shared memory, which the rollback journal does not use, and no mapping of the file.
constexpr sqlite3_io_methods Methods = {.iVersion = 1,
                                        .xClose = Close,
                                        .xRead = Read,
                                        .xWrite = Write,
                                        .xTruncate = Truncate,
                                        .xSync = Sync,
                                        .xFileSize = FileSize,
                                        .xLock = Lock,
                                        .xUnlock = Unlock,
                                        .xCheckReservedLock = CheckReservedLock,
                                        .xFileControl = FileControl,
                                        .xSectorSize = SectorSize,
                                        .xDeviceCharacteristics = DeviceCharacteristics,
                                        .xShmMap = nullptr,
                                        .xShmLock = nullptr,
                                        .xShmBarrier = nullptr,
                                        .xShmUnmap = nullptr,
                                        .xFetch = nullptr,
                                        .xUnfetch = nullptr};

sqlite3_vfs* Plain()
{
    return sqlite3_vfs_find(nullptr);
}

/// A writer with a handle of its own on the file, or null.
PageWriter* StartWriter(const char* name)
{
    const int handle = open(name, O_WRONLY | O_CLOEXEC);
    if (handle < 0)
        return nullptr;
    try {
        return new PageWriter(handle);
    } catch (const std::exception&) {
        close(handle);
        return nullptr;
    }
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    File& own = Of(file);
    own.base.pMethods = nullptr;
    own.real = reinterpret_cast<sqlite3_file*>(&own + 1);
    own.writer = nullptr;
    const int opened = Plain()->xOpen(Plain(), name, own.real, flags, outFlags);
    if (opened != SQLITE_OK)
        return opened;
    // Without a writer, which takes a handle and a thread, the file is written as ever.
    if ((flags & SQLITE_OPEN_MAIN_DB) && name)
        own.writer = StartWriter(name);
    own.base.pMethods = &Methods;
    return SQLITE_OK;
}

} // namespace

const char* WriteBehindVfs()
{
    static const char* const name = [] {
        static sqlite3_vfs vfs = *Plain();
        vfs.szOsFile = static_cast<int>(sizeof(File)) + Plain()->szOsFile;
        vfs.zName = "write-behind";
        vfs.xOpen = Open;
        sqlite3_vfs_register(&vfs, 0);
        return vfs.zName;
    }();
    return name;
}
