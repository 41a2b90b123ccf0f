#pragma once

#include <platform/app/MailSettings.h>

#include <QObject>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

/// Sends mail, one message after the other, on a thread of its own. Server certificates are checked.
class CSmtpManager : public QObject {
    Q_OBJECT

public:
    /// Abandons what has not been sent.
    ~CSmtpManager() override;

    /// The account for the messages from now on.
    void SetLocalEndEx(const MailSettings& settings);

    /// Queues a plain-text message and returns at once. `recipients` are separated by ',' or ';'.
    void SendMessageEx(const QString& recipients, const QString& subject, const QString& body);

signals:
    /// A message was not sent. Emitted on the manager's own (the interface) thread.
    void Failed(const QString& description);

private:
    struct Message {
        MailSettings account;
        QString recipients;
        QString subject;
        QString body;
    };

    void SendQueued(const std::stop_token& stop);
    void ReportFailure(const QString& recipients, const QString& reason);

    std::mutex m_mutex;
    std::condition_variable_any m_queued;
    MailSettings m_account;
    std::deque<Message> m_queue;
    std::jthread m_sender;
};
