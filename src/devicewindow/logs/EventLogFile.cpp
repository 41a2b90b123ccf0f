#include "devicewindow/logs/EventLogFile.h"

#include "core/Paths.h"

#include <platform/system/Clock.h>
#include <platform/system/Files.h>
#include <zusnmp/PadDoc.h>

#include <QFile>

namespace {

constexpr int MostPendingLines = 15;

bool Append(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 before = file.size();
    if (file.write(bytes) == bytes.size())
        return true;
    file.resize(before); // All of it will be tried again.
    return false;
}

} // namespace

void EventLogFile::AddLine(const QString& text)
{
    if (const QDate today = Clock::Now().date(); today != m_day) {
        WriteLogMessages();
        m_day = today;
    }

    // What a device sent must not pass for a line of its own.
    m_pending << QString(text).replace('\r', ' ').replace('\n', ' ');
    if (m_pending.size() > MaxEventLogLines)
        m_pending.removeFirst();
    if (m_pending.size() > MostPendingLines)
        WriteLogMessages();
}

bool EventLogFile::WriteLogMessages()
{
    if (m_pending.isEmpty())
        return true;
    if (!m_document.GetAgent())
        return false;

    const QString folder = m_folder.isEmpty() ? m_document.GetLogFolder() : m_folder;
    const QString path = Files::Resolve(CombinePath(folder, m_day.toString("yyyy-MM-dd") + ".HST"));
    if (!Files::CreateFolderPath(folder) || !Append(path, (m_pending.join("\r\n") + "\r\n").toUtf8())) {
        if (!std::exchange(m_failing, true))
            m_document.PostEvent(EventCode::Error,
                                 Files::WithWriteError(QString("Failed to write the event log \"%1\".").arg(path), path,
                                                       Files::ReasonLayout::SameLine));
        return false;
    }
    m_folder = folder;
    m_failing = false;
    m_pending.clear();
    return true;
}
