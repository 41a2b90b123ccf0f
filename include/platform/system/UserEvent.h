#pragma once

#include <QEvent>

#include <variant>

/// An event of type QEvent::User + Number that owns its payload. Each gets a name where it is defined:
///
///     using ProgressEvent = UserEvent<100, int>;
///     QCoreApplication::postEvent(receiver, new ProgressEvent(50));
///     if (auto* progress = ProgressEvent::From(event)) ...
template <int Number, typename Payload = std::monostate>
class UserEvent : public QEvent {
public:
    static constexpr auto EventType = static_cast<Type>(User + Number);

    explicit UserEvent(Payload value = {}) : QEvent(EventType), payload(std::move(value)) {}

    /// Null for an event of another kind.
    static UserEvent* From(QEvent* event) { return dynamic_cast<UserEvent*>(event); }

    Payload payload;
};
