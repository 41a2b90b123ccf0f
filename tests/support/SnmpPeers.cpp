#include "support/SnmpPeers.h"

#include "snmp/UdpSocket.h"
#include "support/TestEnvironment.h"

#include <platform/snmp/Snmp.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace {

constexpr int LimitMs = 60'000;
constexpr int PortAttempts = 5;
constexpr uid_t Nobody = 65534;

/// Keeps the programs away from the machine's own SNMP configuration and state.
QProcessEnvironment IsolatedEnvironment(const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MIBS", "");
    for (const char* name : {"HOME", "MIBDIRS", "SNMPCONFPATH", "SNMP_PERSISTENT_DIR"})
        environment.insert(name, folder);
    return environment;
}

QString Locate(const QString& program)
{
    const QString path = QStandardPaths::findExecutable(program, {"/usr/sbin", "/usr/bin"});
    return path.isEmpty() ? program : path;
}

/// snmpsimd will not run as root. A change of user clears the signal, so it comes first.
void RunUnprivilegedUntilParentEnds()
{
    if (getuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
        _exit(EXIT_FAILURE);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

} // namespace

quint16 FreeUdpPort()
{
    UdpSocket socket;
    if (const std::error_code error = socket.Bind({}))
        throw std::system_error(error);
    return socket.Local().port;
}

AsnObjectIdentifier Oid(const QString& text)
{
    return CSnmp::StringToOid(text).value();
}

QString RunSnmpTool(const QString& program, const QStringList& arguments)
{
    const QTemporaryDir folder;
    QProcess process;
    process.setProcessEnvironment(IsolatedEnvironment(folder.path()));
    process.start(program, arguments);
    if (!process.waitForFinished(LimitMs) || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput();
}

SnmpDaemon::SnmpDaemon(SnmpEndpoint endpoint) : m_endpoint(endpoint)
{
    if (getuid() == 0 && chown(qPrintable(Folder()), Nobody, Nobody) != 0)
        throw std::runtime_error("the daemon's folder cannot be handed over");
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setProcessEnvironment(IsolatedEnvironment(Folder() + "/state"));
    m_process.setWorkingDirectory(Folder());
    m_process.setChildProcessModifier(RunUnprivilegedUntilParentEnds);
}

SnmpDaemon::~SnmpDaemon()
{
    Stop();
}

QString SnmpDaemon::Target() const
{
    return Ipv4ToString(m_endpoint.address) + ':' + QString::number(Port());
}

QString SnmpDaemon::Output()
{
    if (m_process.isOpen()) {
        m_process.waitForReadyRead(0);
        m_output += m_process.readAll();
    }
    return m_output;
}

void SnmpDaemon::Stop()
{
    m_process.kill();
    m_process.waitForFinished(LimitMs);
}

void SnmpDaemon::Restart()
{
    Stop();
    QDir(Folder() + "/state").removeRecursively();
    if (!Launch())
        throw std::runtime_error(m_program.toStdString() + " did not start again: " + m_output.toStdString());
}

QString SnmpDaemon::Provide(const QString& name, const QByteArray& content) const
{
    const QString path = m_folder.filePath(name);
    WriteFile(path, content);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    return path;
}

void SnmpDaemon::Start(const QString& program, const QStringList& arguments, const QString& readyText)
{
    m_program = Locate(program);
    m_arguments = arguments;
    m_readyText = readyText;

    // Another test may take a free port before the daemon does.
    const bool anyPort = Port() == 0;
    for (int attempt = 0; attempt < (anyPort ? PortAttempts : 1); ++attempt) {
        if (anyPort)
            m_endpoint.port = FreeUdpPort();
        if (Launch())
            return;
    }
    throw std::runtime_error(program.toStdString() + " did not start: " + m_output.toStdString());
}

bool SnmpDaemon::Launch()
{
    m_output.clear();
    m_process.start(m_program, QStringList(m_arguments).replaceInStrings("{target}", Target()));
    for (const QDeadlineTimer limit(LimitMs); !Output().contains(m_readyText); m_process.waitForReadyRead(100)) {
        if (m_process.state() == QProcess::NotRunning || limit.hasExpired()) {
            Stop();
            return false;
        }
    }
    return true;
}

Snmpd::Snmpd(const QStringList& configuration, SnmpEndpoint endpoint) : SnmpDaemon(endpoint)
{
    const QStringList lines =
        QStringList{"rocommunity public", "rwcommunity private", "dontLogTCPWrappersConnects yes"} + configuration;
    const QString path = Provide("agent.conf", lines.join('\n').toUtf8() + '\n');
    Start("snmpd", {"-f", "-r", "-Lo", "-C", "-c", path, "-I", "-smux", "udp:{target}"}, "NET-SNMP version");
}

QString Snmpd::User(const QString& name, const QString& security)
{
    return QString("createUser %1 %2\nrwuser %1 noauth").arg(name, security);
}

Snmpsimd::Snmpsimd(const std::map<QString, QByteArray>& recordings, const QStringList& arguments, SnmpEndpoint endpoint)
    : SnmpDaemon(endpoint)
{
    for (const auto& [name, content] : recordings)
        Provide(name + ".snmprec", content);
    const QStringList places{"--data-dir=" + Folder(), "--cache-dir=" + Folder() + "/state",
                             "--agent-udpv4-endpoint={target}"};
    Start("snmpsimd", arguments + places, "Listening at");
}

Snmptrapd::Snmptrapd(SnmpEndpoint endpoint) : SnmpDaemon(endpoint)
{
    const QString path = Provide("receiver.conf", "disableAuthorization yes\n");
    Start("snmptrapd", {"-f", "-n", "-On", "-Le", "-C", "-c", path, "udp:{target}"}, "NET-SNMP version");
}
