#include "support/TestEnvironment.h"

#include "storage/WriteBehindVfs.h"

#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A file of the page writer, opened as SQLite opens a new database.
class WriteBehindFile {
public:
    explicit WriteBehindFile(const QString& path)
        : m_name(QFile::encodeName(path)), m_vfs(sqlite3_vfs_find(WriteBehindVfs())), m_memory(m_vfs->szOsFile)
    {
        int flags = 0;
        m_opened = m_vfs->xOpen(m_vfs, m_name.constData(), File(),
                                SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &flags) == SQLITE_OK;
    }

    WriteBehindFile(const WriteBehindFile&) = delete;
    WriteBehindFile& operator=(const WriteBehindFile&) = delete;

    ~WriteBehindFile()
    {
        if (m_opened)
            File()->pMethods->xClose(File());
    }

    bool IsOpen() const { return m_opened; }

    int Write(QByteArrayView bytes, sqlite3_int64 offset)
    {
        return File()->pMethods->xWrite(File(), bytes.data(), static_cast<int>(bytes.size()), offset);
    }

    sqlite3_int64 Size()
    {
        sqlite3_int64 size = -1;
        return File()->pMethods->xFileSize(File(), &size) == SQLITE_OK ? size : -1;
    }

private:
    sqlite3_file* File() { return reinterpret_cast<sqlite3_file*>(m_memory.data()); }

    QByteArray m_name; ///< SQLite keeps the name while the file is open.
    sqlite3_vfs* m_vfs;
    std::vector<std::max_align_t> m_memory;
    bool m_opened = false;
};

} // namespace

TEST(WriteBehindVfs, AFileEndsUpAsIfEachWriteHadBeenMadeInItsTurn)
{
    const QString path = ScratchPath("pages.db");
    {
        WriteBehindFile file(path);
        ASSERT_TRUE(file.IsOpen());
        // Out of the order of their places, a page written again while it waits, and writes across waiting pages.
        for (const auto& [bytes, offset] :
             {std::pair{"CCCC", 8}, {"xx", 6}, {"AAAA", 0}, {"BBBB", 4}, {"aaaa", 0}, {"DDDD", 12}, {"dd", 12}}) {
            ASSERT_EQ(file.Write(bytes, offset), SQLITE_OK) << bytes;
        }
        EXPECT_EQ(file.Size(), 16);
        ASSERT_EQ(file.Write("EEEE", 16), SQLITE_OK);
    }
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "aaaaBBBBCCCCddDDEEEE");
}
