/*
 * Builds event records and posts them to the main window. The constructor derives a severity from
 * the event code, while PostSnmpEvent replaces it with the caller's and can attach a trap and a
 * device.
 */
#include <platform/app/ZuCWinApp.h>
#include <platform/system/Clock.h>
#include <zusnmp/EventRecord.h>
#include <zusnmp/TrapEntry.h>

// These checks pin the layout: a member added, resized or reordered so that one of these offsets
// or the total size changes stops the build.
static_assert(sizeof(EventRecord) == 472);
static_assert(offsetof(EventRecord, device) == 8 && offsetof(EventRecord, descriptor) == 16);
static_assert(offsetof(EventRecord, time) == 40 && offsetof(EventRecord, severity) == 48);
static_assert(offsetof(EventRecord, text) == 56 && offsetof(EventRecord, code) == 64);
static_assert(offsetof(EventRecord, object) == 72 && offsetof(EventRecord, hasObject) == 80);
static_assert(offsetof(EventRecord, bufferA) == 88 && offsetof(EventRecord, bufferB) == 162);
static_assert(offsetof(EventRecord, extra) == 236 && offsetof(EventRecord, posted) == 380);
static_assert(offsetof(EventRecord, source) == 392);

EventRecord::EventRecord(EventCode eventCode, const QString& eventText, const QString& sourceName, quint8 eventSubKind,
                         const Descriptor& eventDescriptor, const QString& extraText)
    : subKind(eventSubKind), descriptor(eventDescriptor), time(static_cast<quint32>(Clock::UnixTime())),
      text(std::make_unique<QString>(eventText))
{
    // qstrncpy cuts the UTF-8 bytes to the buffer and leaves room for the closing NUL, so a longer
    // text is shortened.
    qstrncpy(extra.characters, extraText.toUtf8().constData(), sizeof extra.characters);
    qstrncpy(source, sourceName.toUtf8().constData(), sizeof source);
    SetEventCode(eventCode);
}

EventRecord::~EventRecord() = default;

void EventRecord::SetEventCode(EventCode eventCode)
{
    constexpr qint32 Keep = 0;
    // Indexed by the numeric event code: code 1 gives severity 4, while code 3 leaves the severity
    // as it was.
    constexpr std::array<qint32, 15> SeverityOfCode{2, 4, 2, Keep, 4, 4, 4, 4, 3, 3, 3, 3, 1, 2, 5};
    code = eventCode;
    const auto index = static_cast<size_t>(eventCode);
    // A code beyond the table also keeps the present severity; a negative one becomes a huge index
    // and ends up here too.
    if (index < SeverityOfCode.size() && SeverityOfCode[index] != Keep)
        severity = SeverityOfCode[index];
}

bool PostSnmpEvent(qint32 severity, EventCode code, AgentId device, const QString& text)
{
    std::unique_ptr<CTrapEntry> none;
    return PostSnmpEvent(severity, code, device, none, text);
}

// The trap is moved from only inside the callback, so it stays with the caller if PostToMainWindow
// does not run that.
bool PostSnmpEvent(qint32 severity, EventCode code, AgentId device, std::unique_ptr<CTrapEntry>& trap,
                   const QString& text)
{
    return ZuCWinApp::Get().PostToMainWindow([&] {
        auto record = std::make_unique<EventRecord>(code, text, "SNMP Event");
        // This must follow the construction, which sets a severity of its own from the code.
        record->severity = severity;
        record->posted = 1;
        // Tested before the move below, which leaves the caller's pointer null.
        record->hasObject = trap != nullptr;
        record->object = std::move(trap);
        if (device != NoAgentId)
            record->device = AgentTag(device);
        return new SnmpEvent(std::move(record));
    });
}
