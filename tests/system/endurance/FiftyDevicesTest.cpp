// Fifty devices chart and record through midnight, while their agents misbehave and a restless user clicks about.

#include "LoggedRows.h"

#include "charts/window/SnmpChartData.h"
#include "devicewindow/requests/ChartPane.h"
#include "support/RunningConsole.h"
#include "support/ScriptedAgent.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/app/Settings.h>
#include <platform/system/Clock.h>
#include <zusnmp/AgentItems.h>
#include <zusnmp/DeviceTree.h>
#include <zusnmp/PadFrame.h>
#include <zusnmp/SnmpChart.h>

#include <QDeadlineTimer>
#include <QHostAddress>

#include <gmock/gmock.h>

#include <deque>
#include <random>

using namespace std::chrono_literals;

namespace {

// Fifty scripted agents answer on loopback addresses of their own, and one console keeps a
// recording chart for each of them. The test disturbs one randomly chosen device and uses another
// per round, while the console's clock steps through midnight. Whatever empties a chart must first
// pass through NoteRows, which gathers the rows the user could have seen. In the end the agents
// are healed, the console is closed, and the log of a device must equal its gathered rows, value
// by value and in the same order.
constexpr int DeviceCount = 50;
// Real time, while the console's clock moves a second per round: with pauses of 25 ms these are at
// most 600 rounds, or ten minutes of its clock.
constexpr auto RunTime = 15s;
constexpr auto Pause = 25ms;

const QStringList OtherRequests{"Lists/System", "Tables/Interfaces", "Forms/System", "Forms/Interface",
                                "Charts/IP errors"};

/// Well-formed, but not what was asked for.
void Garble(SNMP_PACKET& reply, std::mt19937& random)
{
    const AsnAny values[] = {AsnAny::OctetString(QByteArray(300, '\xFF')), AsnAny::Counter64(UINT64_MAX),
                             AsnAny::Integer(INT32_MIN), AsnAny::ObjectIdentifier({1, 3}),
                             AsnAny::Empty(AsnType::EndOfMibView)};
    // The reply needs at least one binding, since the remainder is taken by their number.
    SnmpVarBind& binding = reply.bindings[random() % reply.bindings.size()];
    switch (random() % 5) {
    case 0:
        // Three bindings become zero to five. The filler is a copy, because `binding` refers into
        // the list that is being resized.
        reply.bindings.resize(random() % (2 * reply.bindings.size()), SnmpVarBind(binding));
        break;
    case 1:
        // Status 0 to 29 goes past the 18 that SNMP defines, and an index of -2 to 6 can point
        // before or behind the bindings.
        reply.errorStatus = static_cast<SnmpError>(random() % 30);
        reply.errorIndex = static_cast<int>(random() % 9) - 2;
        break;
    case 2:
        binding.name = {1, 3, 9};
        break;
    default:
        binding.value = values[random() % std::size(values)];
    }
}

/// A device whose counters, and uptime, grow with every request.
struct Device {
    Device(int number, quint16 port) : name(QString("Device %1").arg(number)), endpoint{Loopback + number, port}
    {
        Boot();
    }

    // Also restarts a running device: emplace destroys the old agent first, which frees its port,
    // and the new interceptor counts from zero again, so the uptime falls as after a reboot.
    void Boot()
    {
        agent.emplace(endpoint);
        // A port of 0 has become a real one here, and the next boot must come back on the same
        // one.
        endpoint = agent->Endpoint();
        // Row 2 of the interface table has fixed values, which the interceptor leaves alone as it
        // fills in just what is missing.
        for (int column = 1; column <= 22; ++column)
            agent->Set(QString("1.3.6.1.2.1.2.2.1.%1.2").arg(column), AsnAny::Integer(2));
        // The interceptor holds `this`, so a device must stay where it was constructed.
        agent->Intercept([this, ticks = 0u, random = std::mt19937(endpoint.address)](SNMP_PACKET& reply) mutable {
            ticks += 10;
            for (SnmpVarBind& binding : reply.bindings) {
                // Squares make the increase differ from poll to poll: ticks of 10, 20 and 30 give
                // 100, 400 and 900. Past 32 bits they wrap, as a Counter32 does.
                if (binding.name == Oid("1.3.6.1.2.1.1.3.0"))
                    binding.value = AsnAny::TimeTicks(ticks);
                else if (binding.value.Type() == AsnType::NoSuchObject)
                    binding.value = AsnAny::Counter32(ticks * ticks);
            }
            if (repliesToGarble > 0) {
                --repliesToGarble;
                Garble(reply, random);
            }
            return true;
        });
    }

    const QString name;
    SnmpEndpoint endpoint;
    QList<double> charted; ///< The rows that its chart had each time it was closed or cleared.
    std::atomic<int> repliesToGarble = 0;
    // Empty while the device is switched off. Being the last field it is destroyed first, before
    // those that its interceptor uses.
    std::optional<ScriptedAgent> agent;
};

class FiftyDevices : public testing::Test {
protected:
    FiftyDevices()
    {
        Settings::SnmpTimeout.Set(1);
        Settings::SnmpRetries.Set(1);
        Settings::LogFlushInterval.Set(1);
        // The first device asks for any free port and the others take over the one it got, since
        // the console is given a single port for them all.
        for (int number = 1; number <= DeviceCount; ++number)
            devices.emplace_back(number, devices.empty() ? 0 : devices.front().endpoint.port);
        console.emplace(devices.front().endpoint.port);
        for (const Device& device : devices) {
            CAgentNode& record = console->AddDevice(device.name);
            record.m_address = QHostAddress(device.endpoint.address).toString();
            // Set before the window opens, because Chart and Use rely on finding this tab in any
            // open window.
            record.m_rememberedTabs = {RecordedChart + "\n1\n1"};
            console->OpenDevice(device.name);
        }
    }

    // Null while the device's window is closed.
    CAgentFrame* Frame(const Device& device)
    {
        return GetSnmpAgentFrame(GetAgentOfItem(&console->Item(device.name))->m_id);
    }

    CSnmpChart& Chart(const Device& device)
    {
        return ChartPane::Of(Frame(device)->GetDocument().FindTab(RecordedChart))->Chart();
    }

    // Appends, so a call must be followed by something that empties or closes the chart; otherwise
    // the next call would add the same rows again. A closed window adds nothing, as its rows were
    // noted before it closed.
    void NoteRows(Device& device)
    {
        if (Frame(device))
            std::ranges::copy(Chart(device).Data().Rows(0, Chart(device).RowCount()),
                              std::back_inserter(device.charted));
    }

    void Disturb(Device& device)
    {
        const auto count = static_cast<int>(1 + random() % 4);
        switch (random() % 6) {
        case 0:
            // Requests then go unanswered until a later Boot.
            device.agent.reset();
            break;
        case 1:
        case 2:
            device.Boot();
            break;
        case 3:
            // Outlasts a reboot, as Boot does not reset it.
            device.repliesToGarble = count;
            break;
        default:
            if (device.agent) {
                device.agent->ReleaseDelayed();
                device.agent->Misbehave(static_cast<ScriptedAgent::Fault>(random() % 6), count);
            }
        }
    }

    void Use(Device& device)
    {
        CAgentFrame* frame = Frame(device);
        if (!frame) {
            console->OpenDevice(device.name);
            return;
        }
        // Valid until the window closes or its requests are refreshed, so the cases that do so
        // come to it no more.
        ZuRFormView& chart = *frame->GetDocument().FindTab(RecordedChart);
        switch (random() % 8) {
        case 0:
            NoteRows(device);
            frame->close();
            break;
        case 1:
            NoteRows(device);
            frame->RefreshRequests("RFC1213");
            break;
        case 2:
            NoteRows(device);
            chart.RunCommand(ViewCommand::Clear);
            chart.RunCommand(ViewCommand::Start);
            break;
        case 3:
            ChartPane::Of(&chart)->SetChartType(static_cast<ChartType>(random() % 7));
            console->RunRequest(device.name, RecordedChart);
            break;
        case 4:
            // The recording chart must keep its tab, so the last tab is closed just when it is
            // another one.
            if (ZuRFormView* last = frame->GetViews().last(); last != &chart)
                last->RunCommand(ViewCommand::CloseTab);
            break;
        case 5:
            if (CPadFrame* editor = CPadFrame::OpenEditor())
                editor->close();
            else
                Trigger(console->Window(), "MIB Editor");
            break;
        default:
            console->RunRequest(device.name, OtherRequests[random() % OtherRequests.size()]);
        }
    }

    void ExpectAllToRecover()
    {
        // Row counts are taken for all devices before the first wait, so that the fifty recover
        // side by side and not one after the other.
        std::vector<int> rows;
        for (Device& device : devices) {
            device.repliesToGarble = 0;
            device.Boot();
            if (!Frame(device))
                console->OpenDevice(device.name);
            rows.push_back(Chart(device).RowCount());
        }
        for (size_t index = 0; index < devices.size(); ++index) {
            const CSnmpChart& chart = Chart(devices[index]);
            ASSERT_TRUE(WaitUntil([&] { return chart.RowCount() > rows[index]; })) << qPrintable(devices[index].name);
        }
    }

    std::mt19937 random{50};
    // A deque, because adding to its end leaves the earlier devices in place.
    std::deque<Device> devices;
    // Declared after the devices, so that it is gone before their agents are.
    std::optional<RunningConsole> console;
};

} // namespace

TEST_F(FiftyDevices, LoseNoRowWhateverHappens)
{
    // Two days ahead, so that the step is positive at any hour: at 23:59:30 the next midnight less
    // a minute would already be past.
    const QDateTime midnight = Clock::Now().date().addDays(2).startOfDay();
    Clock::Advance(std::chrono::milliseconds(Clock::Now().msecsTo(midnight)) - 1min);
    for (const QDeadlineTimer end(RunTime); !end.hasExpired();) {
        Disturb(devices[random() % DeviceCount]);
        Use(devices[random() % DeviceCount]);
        Clock::Advance(1s);
        // The condition never holds, so this lasts the whole pause and gives the console time to
        // work.
        std::ignore = WaitUntil([] { return false; }, Pause);
    }
    ExpectAllToRecover();
    EXPECT_THAT(console->Events().filter("Failed"), testing::IsEmpty());

    for (Device& device : devices)
        NoteRows(device);
    // The console must have ended before the logs are read, so that rows still waiting are in
    // them.
    console.reset();
    for (const Device& device : devices)
        EXPECT_EQ(LoggedRows(GetTrendingDir(), device.name), device.charted) << qPrintable(device.name);
}
