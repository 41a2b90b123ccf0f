#pragma once

#include <QByteArray>
#include <QSharedData>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

/// A scratch file for texts that a compile of thousands of modules need not keep in memory until it saves them. The
/// file has no name on disk, so it goes with the process however that ends. Any thread may append and read.
///
/// Its owners hold it through the shared pointer that Create gives. A text put aside in it holds it through the
/// count of QSharedData instead, a pointer wide where a shared pointer takes two, so that each of the hundreds of
/// thousands of texts of a large compile is smaller; the shared pointers together count as one such holder.
class CMibTextStore : public QSharedData {
public:
    /// Null when the folder cannot take such a file.
    static std::shared_ptr<CMibTextStore> Create(const QString& folder);

    CMibTextStore(const CMibTextStore&) = delete;
    CMibTextStore& operator=(const CMibTextStore&) = delete;
    ~CMibTextStore();

    /// Where the bytes went; nothing when they could not be kept.
    std::optional<qint64> Append(QByteArrayView bytes);

    /// Exactly the bytes appended there, or nothing.
    std::optional<QByteArray> Read(qint64 offset, qsizetype size) const;
    /// The same bytes handed to `use` where they lie, without a copy for the caller; false, and no call, for none.
    bool Use(qint64 offset, qsizetype size, const std::function<void(QByteArrayView)>& use) const;

private:
    /// Texts are written in blocks of about this size, rather than one call each.
    static constexpr qsizetype BufferSize = qsizetype{1} << 20;

    /// Texts are read from the file in blocks of about this size.
    static constexpr qsizetype ReadBlockSize = qsizetype{64} << 10;

    /// The last block that a thread read, of one store.
    struct ReadBlock {
        quint64 store = 0; ///< Its number; none is 0.
        qint64 offset = 0;
        QByteArray bytes;
    };

    explicit CMibTextStore(int file);
    bool Flush();
    bool ReadFully(char* bytes, qsizetype size, qint64 offset) const;

    const int m_file;
    const quint64 m_number; ///< Unlike its address, not that of a later store.
    mutable std::mutex m_mutex;
    QByteArray m_buffer;  ///< What comes after m_written, not yet in the file.
    qint64 m_written = 0; ///< The size of the file.
    bool m_failed = false;
};
