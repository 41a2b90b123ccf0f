#include "BenchCase.h"

#include "tools/walk/WalkStatusDlg.h"

#include <platform/app/Settings.h>
#include <platform/registry/RegistryKey.h>
#include <platform/widgets/ReportView.h>
#include <zusnmp/WalkFrm.h>

#include <QCoreApplication>

#include <cstdio>

namespace {

int RunWalk(const QStringList& arguments)
{
    const quint16 port = arguments.value(1).toUShort();
    const std::optional<AsnObjectIdentifier> oid = CSnmp::StringToOid(arguments.value(3));
    if (arguments.size() != 4 || !ParseAgentAddress(arguments[0]) || port == 0 || !oid || oid->front() != 1)
        return BenchCase::BadUsage;

    CWalkProfile profile;
    profile.m_address = arguments[0];
    profile.m_community = arguments[2];
    profile.m_initialOid = oid->size() == 1 ? "1." : CSnmp::OidToString(*oid);
    profile.m_version = SnmpVersion::V2c;
    if (!CSnmp::StringToAsnAny(CSnmp::OidToString(*oid), AsnType::ObjectIdentifier))
        return BenchCase::BadUsage;
    if (!CWalkProfile::File().SaveProfileToFile(profile, "Bench"))
        return EXIT_FAILURE;
    RegistryKey::Tarvenor("MIB").SetString("WalkProfileProfile", "Bench");
    Settings::AgentPort.Set(port);
    Settings::MaxRmonObjects.Set(Settings::MaxRmonObjects.maximum); // Nobody is there to read its message.

    CWalkFrm frame;
    frame.resize(800, 600);
    frame.show();
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    CWalkStatusDlg& walk = frame.Dialog();
    walk.StartWalk();
    while (walk.IsWalking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    PrintTiming(QString("walk of %1 rows").arg(walk.RowCount()), timer);

    // Row by row, so that the printing does not add to the walk's peak of memory.
    const QAbstractItemModel& rows = *frame.findChild<QTreeView*>("list")->model();
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QString text = RowToText(rows, row).chopped(1);
        PrintRow(text.section('\t', 0, 0), text.section('\t', 2));
    }
    if (walk.Image() == CWalkStatusDlg::StatusImage::Success)
        return EXIT_SUCCESS;
    std::fprintf(stderr, "%s\n", qPrintable(walk.StatusText()));
    return EXIT_FAILURE;
}

const BenchCase walk("walk", "ADDRESS PORT COMMUNITY OID", RunWalk);

} // namespace
