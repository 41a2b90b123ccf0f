#include <platform/mibmodel/MibTextStore.h>

#include <platform/system/Files.h>

#include <QFile>

#include <atomic>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<quint64> LastNumber = 0;

} // namespace

std::shared_ptr<CMibTextStore> CMibTextStore::Create(const QString& folder)
{
    const int file = open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return nullptr;
    auto* store = new CMibTextStore(file);
    // The last shared pointer gives up the owners' hold; the store goes when no text holds it either.
    return {store, [hold = QExplicitlySharedDataPointer(store)](CMibTextStore*) mutable { hold.reset(); }};
}

CMibTextStore::CMibTextStore(int file) : m_file(file), m_number(++LastNumber)
{
    m_buffer.reserve(BufferSize);
}

CMibTextStore::~CMibTextStore()
{
    close(m_file);
}

std::optional<qint64> CMibTextStore::Append(QByteArrayView bytes)
{
    const std::scoped_lock lock(m_mutex);
    if (m_buffer.size() + bytes.size() > BufferSize && !Flush())
        return std::nullopt;
    const qint64 offset = m_written + m_buffer.size();
    m_buffer.append(bytes);
    if (m_buffer.size() >= BufferSize)
        Flush();
    return offset;
}

/// A text lies wholly in the file or wholly in the buffer. A buffer that could not be written stays.
bool CMibTextStore::Flush()
{
    m_failed = m_failed || Files::WriteAt(m_file, m_buffer, m_written) != 0;
    if (m_failed)
        return false;
    m_written += m_buffer.size();
    // Keeps its memory: a buffer that grew again for each block would cost more than the texts' own copies.
    m_buffer.resize(0);
    return true;
}

std::optional<QByteArray> CMibTextStore::Read(qint64 offset, qsizetype size) const
{
    std::optional<QByteArray> bytes;
    Use(offset, size, [&](QByteArrayView held) { bytes = held.toByteArray(); });
    return bytes;
}

bool CMibTextStore::Use(qint64 offset, qsizetype size, const std::function<void(QByteArrayView)>& use) const
{
    qint64 written = 0;
    std::optional<QByteArray> waiting;
    {
        const std::scoped_lock lock(m_mutex);
        // Copied, so that `use` runs without the lock.
        if (offset >= m_written && offset - m_written + size <= m_buffer.size())
            waiting = m_buffer.mid(offset - m_written, size);
        else if (offset >= m_written)
            return false;
        written = m_written;
    }
    if (waiting) {
        use(*waiting);
        return true;
    }
    if (offset < 0 || size < 0 || offset + size > written)
        return false;
    // What is in the file never changes, and texts are mostly read in the order in which they were put aside: each
    // thread keeps the last block that it read, from which the next texts mostly come.
    thread_local ReadBlock block;
    if (block.store != m_number || offset < block.offset || offset + size > block.offset + block.bytes.size()) {
        block.store = 0;
        block.offset = offset;
        block.bytes.resize(std::min(std::max(size, ReadBlockSize), written - offset));
        if (!ReadFully(block.bytes.data(), block.bytes.size(), offset))
            return false;
        block.store = m_number;
    }
    use(QByteArrayView(block.bytes).sliced(offset - block.offset, size));
    return true;
}

bool CMibTextStore::ReadFully(char* bytes, qsizetype size, qint64 offset) const
{
    for (qsizetype done = 0; done < size;) {
        const ssize_t count = pread(m_file, bytes + done, size - done, offset + done);
        if (count > 0)
            done += count;
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}
