// A device's daily event log, as the log window shows it and as the device's window goes on writing it.

#include "MutationTest.h"

#include "console/LogView.h"
#include "devicewindow/logs/EventLogFile.h"

#include <platform/system/Clock.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/PadDoc.h>

namespace {

const QDateTime Evening({2026, 3, 7}, {21, 0});
constexpr auto LastLine = "Recovered";

/// Appends the lines to the day's file, as the device's window does, and gives the file's path.
QString Log(const QStringList& lines)
{
    Clock::Freeze(Evening);
    CAgentNode device("Lab", "127.0.0.1");
    const CPadDoc document(device);
    EventLogFile log(document);
    for (const QString& line : lines)
        log.AddLine(line);
    return log.WriteLogMessages() ? document.GetLogFolder() + Evening.toString("/yyyy-MM-dd") + ".HST" : QString();
}

QString WriteEventLog()
{
    return Log({"Request \"Lists/System\" timed out.", "Trap linkDown from 127.0.0.1: ifIndex = 2",
                "\u00C9v\u00E8nement \"%s\" with a\ttab"});
}

/// The text of the log's last row as the log window shows it.
QString LastShown(LogView& view, const QString& path)
{
    view.ShowEvents("Lab: Event History, 07-Mar-2026", path);
    view.grab();
    const auto& rows = *view.findChild<const ReportList*>("loggedEvents");
    const int count = rows.topLevelItemCount();
    return count > 0 ? rows.topLevelItem(count - 1)->text(0) : QString();
}

/// Shows the day, goes on writing it and shows it again.
bool ShowAndContinue(const QString& path)
{
    LogView view;
    view.resize(320, 200);
    const bool shown = !LastShown(view, path).isEmpty();
    return Log({LastLine}) == path && LastShown(view, path) == LastLine && shown;
}

constexpr StoredFormat EventLogFormats[] = {
    {"EventLog", WriteEventLog, ShowAndContinue, 300},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(EventLogs, Mutation, testing::ValuesIn(EventLogFormats), Mutation::Name);
