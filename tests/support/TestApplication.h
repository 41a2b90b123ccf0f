#pragma once

#include <QApplication>

/// Under ThreadSanitizer, which cannot see the lock of Qt's event queue, this tells it that whatever a thread
/// did before it posted an event comes before the delivery of that event.
class TestApplication : public QApplication {
public:
    using QApplication::QApplication;

#ifdef __SANITIZE_THREAD__
    bool notify(QObject* receiver, QEvent* event) override;
#endif
};
