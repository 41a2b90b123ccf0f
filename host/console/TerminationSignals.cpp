#include "console/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>

#include <cerrno>
#include <csignal>

namespace {

int signalled = -1;

void OnSignal(int)
{
    const int interrupted = errno;
    eventfd_write(signalled, 1);
    errno = interrupted;
}

} // namespace

void ExitOnTerminationSignals()
{
    signalled = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (signalled < 0)
        return;

    // The counter is never read, so a signal that comes during start-up also ends the loop that starts after it.
    auto* notifier = new QSocketNotifier(signalled, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, OnSignal);
}
