#include <platform/system/BackgroundJob.h>
#include <platform/system/UserEvent.h>

#include <QCoreApplication>
#include <QPointer>

namespace {

/// Posted with QCoreApplication::postEvent, whose hand-over the thread checks of the tests can follow.
using HandBackEvent = UserEvent<700, std::function<void()>>;

} // namespace

/// Lives on the receiver's thread and runs the calls there while the receiver is alive. Its posted events go with it.
class HandBack::Relay : public QObject {
public:
    explicit Relay(QObject& receiver) : m_receiver(&receiver) { moveToThread(receiver.thread()); }

protected:
    void customEvent(QEvent* event) override
    {
        if (auto* handed = HandBackEvent::From(event); handed && m_receiver)
            handed->payload();
    }

private:
    const QPointer<QObject> m_receiver;
};

HandBack::HandBack(QObject& receiver) : m_relay(std::make_unique<Relay>(receiver)) {}

HandBack::~HandBack() = default;

void HandBack::Post(std::function<void()> call) const
{
    QCoreApplication::postEvent(m_relay.get(), new HandBackEvent(std::move(call)));
}
