/*
 * Finds the folders for the user's own data, created when first asked for, and for the shared data
 * beside the program.
 */
#include <platform/system/DataFolder.h>

#include <QDir>
#include <QStandardPaths>

namespace {

// Only the last folder gets the owner's rights alone; missing parents are made with the default
// ones, and an existing folder stays as it is.
QString OwnerOnlyFolder(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).path());
        QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return path;
}

} // namespace

QString DataFolder::Path()
{
    QString path = qEnvironmentVariable("TARVENOR_HOME");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tarvenor";
    return OwnerOnlyFolder(QDir::cleanPath(QDir(path).absolutePath()));
}

QString DataFolder::SnmpPath()
{
    return OwnerOnlyFolder(Path() + "/SNMP");
}

QString DataFolder::SharedPath()
{
    const QString programFolder = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path();
    return QDir::cleanPath(programFolder + "/../share/tarvenor");
}
