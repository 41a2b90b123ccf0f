#pragma once

#include <platform/system/UserEvent.h>
#include <zusnmp/AgentId.h>
#include <zusnmp/Export.h>

#include <QString>

#include <array>
#include <memory>

class CTrapEntry;

enum class EventCode : qint32 {
    ChartRecovered = 1,
    TrapReceived = 2,
    TimedOut = 4,
    Recovered = 5,    ///< A form was answered again, a host name was resolved, or the trap port opened.
    RequestError = 6, ///< A list or table request cannot be sent.
    Error = 7,
    AlarmTriggered = 12,
};

/// The severity with which the module posts all its events.
inline constexpr qint32 SnmpEventSeverity = 2;

#pragma pack(push, 1)
/// A text inside an EventRecord, which points at its own characters.
template <quint16 Capacity>
struct EventTextBuffer {
    EventTextBuffer() = default;
    EventTextBuffer(const EventTextBuffer&) = delete;
    EventTextBuffer& operator=(const EventTextBuffer&) = delete;

    quint16 capacity = Capacity;
    char* pointer = characters;
    char characters[Capacity] = {};
};
#pragma pack(pop)

/// An event for the console's log. Its layout is part of the module's interface.
struct ZUSNMP_EXPORT EventRecord {
    using Descriptor = std::array<quint8, 20>;

    static constexpr qint32 NoDevice = -1;

    EventRecord(EventCode eventCode, const QString& eventText, const QString& sourceName, quint8 eventSubKind = 0,
                const Descriptor& eventDescriptor = {}, const QString& extraText = {});
    ~EventRecord();

    /// Also sets the severity that goes with the code, if one does.
    void SetEventCode(EventCode eventCode);

    quint64 reserved = 0;
    qint32 device = NoDevice; ///< The AgentTag() of the device.
    qint32 subKind;
    Descriptor descriptor;
    qint32 reservedAfterDescriptor = 0;
    quint64 time; ///< Seconds since 1970-01-01 UTC.
    qint32 severity = 0;
    std::unique_ptr<QString> text;
    EventCode code{};
    std::unique_ptr<CTrapEntry> object;
    quint64 hasObject = 0;
    EventTextBuffer<64> bufferA;
    EventTextBuffer<64> bufferB;
    EventTextBuffer<131> extra;
    qint32 posted = 0;
    std::array<qint32, 2> reservedAfterPosted{};
    char source[80] = {};
};

/// Posted to the console's main window.
using SnmpEvent = UserEvent<111, std::unique_ptr<EventRecord>>;

/// Posts an "SNMP Event" to the console, from any thread. `device` may be NoAgentId. False when there is no
/// console to post to.
bool PostSnmpEvent(qint32 severity, EventCode code, AgentId device, const QString& text);

/// The same with a received trap, which is taken from the caller only when the result is true.
bool PostSnmpEvent(qint32 severity, EventCode code, AgentId device, std::unique_ptr<CTrapEntry>& trap,
                   const QString& text);
