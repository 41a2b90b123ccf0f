#include "support/TestApplication.h"

#ifdef __SANITIZE_THREAD__

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

// The program's own definition takes the place of Qt's for all our code.
void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    static const auto post =
        reinterpret_cast<decltype(&postEvent)>(dlsym(RTLD_NEXT, "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi"));
    __tsan_release(event);
    post(receiver, event, priority);
}

bool TestApplication::notify(QObject* receiver, QEvent* event)
{
    __tsan_acquire(event);
    return QApplication::notify(receiver, event);
}

#endif
