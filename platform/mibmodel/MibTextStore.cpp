#include <platform/mibmodel/MibTextStore.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

std::shared_ptr<CMibTextStore> CMibTextStore::Create(const QString& folder)
{
    const int file = open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return nullptr;
    auto* store = new CMibTextStore(file);
    // The last shared pointer gives up the owners' hold; the store goes when no text holds it either.
    return {store, [hold = QExplicitlySharedDataPointer(store)](CMibTextStore*) mutable { hold.reset(); }};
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
    for (qsizetype done = 0; !m_failed && done < m_buffer.size();) {
        const ssize_t count = pwrite(m_file, m_buffer.constData() + done, m_buffer.size() - done, m_written + done);
        if (count > 0)
            done += count;
        else if (count == 0 || errno != EINTR)
            m_failed = true;
    }
    if (m_failed)
        return false;
    m_written += m_buffer.size();
    m_buffer.clear();
    return true;
}

std::optional<QByteArray> CMibTextStore::Read(qint64 offset, qsizetype size) const
{
    {
        const std::scoped_lock lock(m_mutex);
        if (offset >= m_written)
            return offset - m_written + size <= m_buffer.size() ? std::optional(m_buffer.mid(offset - m_written, size))
                                                                : std::nullopt;
    }
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype done = 0; done < size;) {
        const ssize_t count = pread(m_file, bytes.data() + done, size - done, offset + done);
        if (count > 0)
            done += count;
        else if (count == 0 || errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}
