/*
 * Posts records to a window that keeps the payload of each event it gets, then checks who holds
 * the trap, what a record carries and how texts and severities are treated. The receiver moves the
 * payload out while the event is handled, so the records can be examined after delivery.
 */
#include "support/Widgets.h"

#include <zusnmp/EventRecord.h>
#include <zusnmp/TrapEntry.h>

#include <QApplication>

#include <gtest/gtest.h>

namespace {

class Receiver : public MainWindowStandIn {
public:
    std::vector<std::unique_ptr<EventRecord>> records;

private:
    void customEvent(QEvent* event) override { records.push_back(std::move(SnmpEvent::From(event)->payload)); }
};

} // namespace

TEST(EventRecord, ATrapChangesHandsOnlyWhenItsEventIsPosted)
{
    auto trap = std::make_unique<CTrapEntry>();
    const CTrapEntry* sent = trap.get();
    // No receiver exists yet, so the call fails and the trap stays with the caller, which posts it
    // again below.
    EXPECT_FALSE(PostSnmpEvent(2, EventCode::TrapReceived, 0, trap, "nobody listens"));
    ASSERT_TRUE(trap);

    Receiver console;
    const QString text = QString("%s%n%1").repeated(100);
    EXPECT_TRUE(PostSnmpEvent(2, EventCode::TimedOut, 0, trap, text));
    EXPECT_TRUE(PostSnmpEvent(2, EventCode::Error, NoAgentId, "of no device"));
    QApplication::sendPostedEvents(&console);

    ASSERT_EQ(console.records.size(), 2U);
    const EventRecord& first = *console.records[0];
    EXPECT_EQ(first.object.get(), sent);
    EXPECT_EQ(first.hasObject, 1U);
    EXPECT_EQ(*first.text, text);
    // Agent 0 arrives as 0x10000, which keeps it apart from the -1 of no agent.
    EXPECT_EQ(first.device, 0x10000);
    EXPECT_EQ(first.severity, 2);
    EXPECT_STREQ(first.source, "SNMP Event");
    EXPECT_EQ(console.records[1]->device, -1);
}

TEST(EventRecord, LongTextsAreCutAndSomeCodesHaveNoSeverity)
{
    EventRecord record(static_cast<EventCode>(3), {}, QString(100, 's'), 0, {}, QString(200, 'x'));
    EXPECT_EQ(qstrlen(record.source), 79U);
    EXPECT_EQ(qstrlen(record.extra.pointer), 130U);
    EXPECT_EQ(record.severity, 0);
    record.SetEventCode(EventCode::AlarmTriggered);
    // Coming after a severity of 1, code 15 must not bring it back to 0.
    record.SetEventCode(static_cast<EventCode>(15));
    EXPECT_EQ(record.severity, 1);
}
