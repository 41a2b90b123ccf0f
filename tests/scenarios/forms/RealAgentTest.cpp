// SETs against Debian's snmpd, checked with its snmpget.

#include "support/RunningConsole.h"
#include "support/SnmpPeers.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/widgets/ReportList.h>
#include <zusnmp/ListRequestView.h>

#include <QLineEdit>

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

class RealAgent : public testing::Test {
protected:
    // The console uses the "private" community because its requests include SETs; Contact() reads
    // with "public".
    RealAgent() { console.AddDevice("Server", "RFC1213", {.SnmpVer = SnmpVersion::V2c, .Community = "private"}); }

    // Asks the agent through a separate program, so a value counts as set only if the agent itself
    // holds it. With -Oqv only the value is printed and strings keep their quotes, hence the
    // quotes in the expected texts.
    QString Contact() const
    {
        return RunSnmpTool("snmpget", {"-v2c", "-c", "public", "-Oqv", agent.Target(), "1.3.6.1.2.1.1.4.0"}).trimmed();
    }

    static void Finish(const ZuRFormView& view)
    {
        ASSERT_TRUE(WaitUntil([&] { return !view.IsRunning(); }));
    }

    Snmpd agent;
    RunningConsole console{agent.Port()};
};

TEST_F(RealAgent, TakesAContactFromTheSetDialogOfAList)
{
    enum Column { Name = 1, Value = 4 };
    auto& list = dynamic_cast<CListRequestView&>(console.RunRequest("Server", "Lists/System"));
    // Looked up anew at each use instead of kept, because the items may be replaced when the list
    // is refreshed after the SET.
    const auto row = [&] { return list.GetListCtrl().findItems("sysContact", Qt::MatchExactly, Name).at(0); };
    Finish(list);
    list.GetListCtrl().setCurrentItem(row());
    OnNextDialog([](QWidget& dialog) {
        Type(dialog, "sysContact", "night shift");
        Screenshot(dialog, "form-set-object");
        Click(dialog, "SET");
        // The SET has to be answered before the dialog steps end.
        Finish(Find<ZuRFormView>(dialog));
    });
    list.RunCommand(ViewCommand::SnmpSet);
    // The list reads its values again after the SET, and its cell is checked only when that is
    // done.
    Finish(list);
    EXPECT_EQ(Contact(), "\"night shift\"");
    EXPECT_EQ(row()->text(Value), "night shift");
}

TEST_F(RealAgent, FillsTheStockSystemFormAndTakesItsSet)
{
    ZuRFormView& form = console.RunRequest("Server", "Forms/System");
    // Stop is offered while the form polls, and never looks pressed.
    EXPECT_EQ(StartAndStopLook(*form.GetAgentFrame()), std::tuple(true, false, true));
    Finish(form);
    EXPECT_EQ(StartAndStopLook(*form.GetAgentFrame()), std::tuple(false, false, false));
    // The agent was started for this test, so its uptime is a tiny part of a day.
    EXPECT_THAT(Find<QLineEdit>(form, "Uptime in days").text().toStdString(), testing::StartsWith("0.0"));
    Type(form, "sysContact", "day shift");
    Click(form, "Set");
    Finish(form);
    EXPECT_EQ(Contact(), "\"day shift\"");
    EXPECT_THAT(Prompted().messages, IsEmpty());
    // An expression that fails would be logged as an event rather than shown in a message, so the
    // events are checked as well.
    EXPECT_THAT(console.Events().filter("expression"), IsEmpty());
}

} // namespace
