#include <platform/system/Files.h>

#include <QFileInfo>

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>

namespace {

QString FolderOf(const QString& path)
{
    return QFileInfo(Files::ToNative(path)).absolutePath();
}

QString Describe(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

/// The last failed write in each folder. A writer notes it where the system says why, and the one who tells the user
/// asks for it afterwards, often several calls up and on another thread than the one that wrote (a storage stores its
/// rows on a thread of its own). Only a later success of the same file forgets it: other files of the folder may be
/// written meanwhile by other threads.
class NotedErrors {
public:
    void Note(const QString& path, int error)
    {
        const QString folder = FolderOf(path);
        const std::scoped_lock lock(m_mutex);
        if (error != 0)
            m_failures.insert_or_assign(folder, Failure{path, error});
        else if (const auto found = m_failures.find(folder); found != m_failures.end() && found->second.path == path)
            m_failures.erase(found);
    }

    int Of(const QString& folder)
    {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_failures.find(folder);
        return found == m_failures.end() ? 0 : found->second.error;
    }

private:
    struct Failure {
        QString path;
        int error;
    };

    std::mutex m_mutex;
    std::map<QString, Failure> m_failures; ///< By folder.
};

NotedErrors& Noted()
{
    static NotedErrors errors;
    return errors;
}

/// EROFS, EACCES or 0 for something that exists.
int ProtectionOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct statvfs system {};
    if (statvfs(name.constData(), &system) == 0 && (system.f_flag & ST_RDONLY) != 0)
        return EROFS;
    const QFileInfo info(path);
    return access(name.constData(), W_OK) == 0 && info.permission(QFile::WriteOwner) ? 0 : EACCES;
}

/// Whether the file system of an existing folder has no block left that this user may take.
bool IsFull(const QString& folder)
{
    struct statvfs system {};
    if (statvfs(QFile::encodeName(folder).constData(), &system) != 0)
        return false;
    return (geteuid() == 0 ? system.f_bfree : system.f_bavail) == 0;
}

} // namespace

void Files::NoteWriteError(const QString& path, int error)
{
    Noted().Note(QFileInfo(ToNative(path)).absoluteFilePath(), error);
}

QString Files::WriteProtection(const QString& path)
{
    const QString native = Resolve(path);
    int error = QFileInfo::exists(native) ? ProtectionOf(native) : 0;
    if (error == 0) {
        const QString folder = FolderOf(native);
        error = QFileInfo(folder).isDir() ? ProtectionOf(folder) : 0;
    }
    return error == 0 ? QString() : Describe(error);
}

QString Files::WriteError(const QString& path)
{
    const QString native = Resolve(path);
    const QString folder = FolderOf(native);
    if (const int error = Noted().Of(folder); error != 0)
        return Describe(error);
    if (QString protection = WriteProtection(native); !protection.isEmpty())
        return protection;
    return IsFull(folder) ? Describe(ENOSPC) : QString();
}

QString Files::WithWriteError(const QString& message, const QString& path, ReasonLayout layout)
{
    return WithReason(message, WriteError(path), layout);
}

QString Files::WithReason(const QString& message, const QString& reason, ReasonLayout layout)
{
    if (reason.isEmpty())
        return message;
    if (layout == ReasonLayout::OwnLine)
        return QString("%1\n\nReason: %2.").arg(message, reason);
    const bool sentence = message.endsWith('.');
    return QString("%1 (%2)%3").arg(sentence ? message.chopped(1) : message, reason, sentence ? "." : "");
}
