#include "MailTransfer.h"

#include <platform/app/SmtpManager.h>

namespace {

/// A storm of alarms must not fill the memory while the server is slow.
constexpr size_t MaxQueuedMessages = 500;

} // namespace

CSmtpManager::~CSmtpManager() = default;

void CSmtpManager::SetLocalEndEx(const MailSettings& settings)
{
    const std::lock_guard lock(m_mutex);
    m_account = settings;
}

void CSmtpManager::SendMessageEx(const QString& recipients, const QString& subject, const QString& body)
{
    const std::lock_guard lock(m_mutex);
    if (m_queue.size() >= MaxQueuedMessages) {
        ReportFailure(recipients, "too many messages are waiting");
        return;
    }
    m_queue.push_back({m_account, recipients, subject, body});
    if (!m_sender.joinable())
        m_sender = std::jthread([this](const std::stop_token& stop) { SendQueued(stop); });
    m_queued.notify_one();
}

void CSmtpManager::SendQueued(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (m_queued.wait(lock, stop, [this] { return !m_queue.empty(); }) && !stop.stop_requested()) {
        const Message message = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        const QString failure = TransferMail(message.account, message.recipients, message.subject, message.body, stop);
        if (!failure.isEmpty())
            ReportFailure(message.recipients, failure);
        lock.lock();
    }
}

void CSmtpManager::ReportFailure(const QString& recipients, const QString& reason)
{
    const QString description = QString("An e-mail to %1 was not sent: %2").arg(recipients, reason);
    QMetaObject::invokeMethod(
        this, [this, description] { emit Failed(description); }, Qt::QueuedConnection);
}
