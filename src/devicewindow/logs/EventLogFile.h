#pragma once

#include <QDate>
#include <QStringList>

class CPadDoc;

/// The most lines that an event log holds in memory.
inline constexpr int MaxEventLogLines = 401;

/// The daily ".HST" files of a device's event log. Lines are collected and appended some at a time.
class EventLogFile {
public:
    explicit EventLogFile(const CPadDoc& document) : m_document(document) {}

    void AddLine(const QString& text);

    /// Lines that cannot be written are kept for the next time. The first failure in a row is posted as an event.
    bool WriteLogMessages();

private:
    const CPadDoc& m_document;
    QString m_folder; ///< Fixed by the first write.
    QDate m_day;      ///< Of the lines that wait.
    QStringList m_pending;
    bool m_failing = false;
};
