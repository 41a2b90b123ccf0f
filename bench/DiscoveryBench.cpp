/*
 * Times a device discovery through its real window. The address range, the community and the
 * limits are stored as a profile and settings first, then the window is opened and the discovery
 * started, and the event loop runs until the dialog is idle. The devices found are printed as
 * rows.
 */
#include "BenchCase.h"

#include "core/DiscoverySettings.h"
#include "tools/discovery/DiscSnmpDevDlg.h"
#include "tools/discovery/DiscoveryFiles.h"

#include <zusnmp/DiscSnmpDevFrm.h>

#include <QCoreApplication>

#include <algorithm>

namespace {

int RunDiscovery(const QStringList& arguments)
{
    // value() gives an empty string for an absent argument, so these lines may run before the
    // count is checked.
    const std::optional<quint32> first = StringToIpv4(arguments.value(0));
    const std::optional<quint32> last = StringToIpv4(arguments.value(1));
    const quint16 port = arguments.value(2).toUShort();
    // toUShort gives 0 for text that is no number or exceeds 65535, so the test for 0 covers those
    // too.
    if (arguments.size() != 4 || !first || !last || *last < *first || port == 0)
        return BenchCase::BadUsage;

    const DiscoveryProfile profile{{{*first, *last}}, {{"Bench", SnmpVersion::V2c, arguments[3]}}};
    if (!DiscoveryFiles::SaveProfile(profile) || !Settings::AgentPort.Set(port) ||
        !DiscoverySettings::PoolSize.Set(30) || !DiscoverySettings::Timeout.Set(1) ||
        !DiscoverySettings::Attempts.Set(1))
        return EXIT_FAILURE;

    CDiscSnmpDevFrm frame;
    frame.show();
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    CDiscSnmpDevDlg& discovery = frame.Dialog();
    discovery.StartDiscovery();
    // Idle right after the start means that nothing began. Without this check the loop below would
    // end at once and an empty list would pass as success.
    if (discovery.IsIdle())
        return EXIT_FAILURE;
    while (!discovery.IsIdle())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    PrintTiming(QString("discovery of %1 addresses").arg(discovery.RunCounts().tested), timer);

    CSnmpDeviceArray devices = discovery.Devices();
    // Sorted by address, so that the output does not depend on the order in which devices were
    // found.
    std::ranges::sort(devices, {}, &CSnmpDevice::Address);
    for (const CSnmpDevice& device : devices)
        PrintRow(Ipv4ToString(device.Address), device.SysName);
    return EXIT_SUCCESS;
}

const BenchCase discover("discover", "FIRST LAST PORT COMMUNITY", RunDiscovery);

} // namespace
