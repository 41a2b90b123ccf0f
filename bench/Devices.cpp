// How long the console takes to load its devices from the settings and to list them in its tree.

#include "BenchCase.h"
#include "console/DeviceTree.h"
#include "core/AgentStore.h"

#include <zusnmp/Agents.h>

#include <QApplication>

namespace {

constexpr int Runs = 3;

/// Brings the stored devices up to that number. Their names are not in the order of their ids.
void StoreDevices(int count)
{
    LoadAgents();
    const Registry::Batch batch;
    for (auto id = static_cast<quint32>(AgentMap.size()); id < static_cast<quint32>(count); ++id) {
        CAgentNode device(QString("Switch %1-%2").arg(id * 7919 % 1000).arg(id), Ipv4ToString(0x7F010000 + id),
                          "public", "RFC1213", "An access switch");
        device.m_id = static_cast<AgentId>(id);
        if (id % 4 == 0) {
            device.m_snmpVersion = SnmpVersion::V3;
            device.m_v3 = {"operator", AuthProtocol::Sha1, "first secret", PrivProtocol::Aes128, "second secret"};
        }
        SaveAgentNode(device);
    }
    UnLoadAgents();
}

/// From the unread settings file to the painted tree. Nothing when a device is missing.
std::optional<double> LoadAndList(int count)
{
    Registry::Close();
    DeviceTree tree;
    tree.show();
    QElapsedTimer timer;
    timer.start();
    LoadAgents();
    PrintTiming(QString("loaded %1").arg(count), timer);
    tree.ListDevices();
    QApplication::processEvents();
    const double milliseconds = Milliseconds(timer);
    UnLoadAgents();
    return tree.Root().childCount() == count ? std::optional(milliseconds) : std::nullopt;
}

std::optional<double> MedianFor(int count)
{
    StoreDevices(count);
    std::array<std::optional<double>, Runs> times;
    std::ranges::generate(times, [count] { return LoadAndList(count); });
    std::ranges::sort(times);
    return times.front() ? times[Runs / 2] : std::nullopt;
}

int RunDevices(const QStringList& arguments)
{
    if (!arguments.isEmpty())
        return BenchCase::BadUsage;
    const std::optional<double> small = MedianFor(10000);
    const std::optional<double> large = MedianFor(20000);
    if (!small || !large) {
        qCritical("Not all devices were listed.");
        return EXIT_FAILURE;
    }
    PrintFigure("load_and_list_10000_ms", *small);
    PrintFigure("load_and_list_20000_ms", *large);
    PrintFigure("ratio", *large / *small);
    return EXIT_SUCCESS;
}

const BenchCase devices("devices", "", RunDevices);

} // namespace
