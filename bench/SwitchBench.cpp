/*
 * Times the walk of a switch for its stations. An SNMP engine is started and published, a profile
 * with the address and community is stored, and the walk then runs by name while this thread
 * serves the event loop. The stations are printed whether or not the walk completed.
 */
#include "BenchCase.h"

#include <platform/snmp/Snmp.h>
#include <zusnmp/WalkSwitch.h>

#include <QCoreApplication>

#include <cstdio>

namespace {

int RunSwitchWalk(const QStringList& arguments)
{
    const quint16 port = arguments.value(1).toUShort();
    if (arguments.size() != 3 || !ParseAgentAddress(arguments[0]) || port == 0)
        return BenchCase::BadUsage;

    CSnmp engine;
    if (!engine.CreateSnmpSocket() || !engine.StartSnmpReadThread())
        return EXIT_FAILURE;
    engine.SetAgentPort(port);
    // The walk is not handed the engine, so it is published here before the walk is made. Declared
    // earlier, the engine also outlives the walk.
    CSnmp::m_pSnmpManager = &engine;

    CWalkSwitchProfile profile;
    profile.m_name = "Bench";
    profile.m_address = arguments[0];
    profile.m_community = arguments[2];
    profile.m_version = SnmpVersion::V2c;
    CWalkSwitch walk;
    if (!walk.UpdateProfile(profile))
        return EXIT_FAILURE;

    QElapsedTimer timer;
    timer.start();
    // When the walk does not start, the wait is skipped and the progress check at the end decides
    // the exit status.
    if (walk.WalkSwitch(profile.m_name)) {
        while (!walk.FinishedOK())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const IfIndexToHWStruct stations = walk.GetIfIndexToHWStruct();
    PrintTiming(QString("walk of %1 stations").arg(stations.size()), timer);

    for (const IfIndexToHWEntry& station : stations)
        PrintRow(MacToString(station.mac), QString::number(station.ifIndex));
    // FinishedOK only ends the waiting; success is judged by the progress code.
    if (walk.m_nProgress == CWalkSwitch::Completed)
        return EXIT_SUCCESS;
    std::fprintf(stderr, "The walk ended with the code %d. %s\n", walk.m_nProgress, qPrintable(walk.m_strError));
    return EXIT_FAILURE;
}

const BenchCase switchWalk("switch", "ADDRESS PORT COMMUNITY", RunSwitchWalk);

} // namespace
