/*
 * Runs SNMP command-line programs as child processes, either a tool until it ends or a daemon for
 * as long as a test needs it. A daemon's constructor writes its files into its own folder and
 * calls Start(), which settles the port and calls Launch() until the ready text appears. Program,
 * arguments and ready text are kept, so that Restart() can launch the same daemon on the same
 * port.
 */
#include "support/SnmpPeers.h"

#include "snmp/UdpSocket.h"
#include "support/TestEnvironment.h"

#include <platform/snmp/Snmp.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

#include <stdexcept>

namespace {

constexpr int LimitMs = 60'000;
constexpr int ReadyPollMs = 100;
constexpr int PortAttempts = 5;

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
    // Given these folders, the search does not look in PATH. A program found in neither keeps its
    // bare name, which leaves the outcome to the start of the process.
    const QString path = QStandardPaths::findExecutable(program, {"/usr/sbin", "/usr/bin"});
    return path.isEmpty() ? program : path;
}

} // namespace

quint16 FreeUdpPort()
{
    // The socket closes on return, which frees the port for the caller but does not reserve it.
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
    // Declared before the tool, so the folder is removed after the process object is gone.
    const QTemporaryDir folder;
    ChildProcess::Options options;
    options.environment = IsolatedEnvironment(folder.path());
    ChildProcess tool(program, arguments, options);
    if (tool.Finish(LimitMs) != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + tool.Errors().toStdString());
    return QString::fromUtf8(tool.Output());
}

SnmpDaemon::SnmpDaemon(SnmpEndpoint endpoint) : m_endpoint(endpoint)
{
    // Under root the daemon runs as nobody, who could not write to a folder that root owns. Other
    // users cannot give a folder away, so for them chown() is not tried.
    if (getuid() == 0 && chown(qPrintable(Folder()), ChildProcess::Nobody, ChildProcess::Nobody) != 0)
        throw std::runtime_error("the daemon's folder cannot be handed over");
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
    return m_child ? QString::fromUtf8(m_child->Output()) : QString();
}

void SnmpDaemon::Stop()
{
    if (m_child)
        m_child->Kill();
}

void SnmpDaemon::Restart()
{
    Stop();
    // Removed after the stop, when the daemon no longer writes there. What it kept, such as
    // Net-SNMP's count of engine boots, is forgotten, while the files from Provide() stay.
    QDir(Folder() + "/state").removeRecursively();
    if (!Launch())
        throw std::runtime_error(m_program.toStdString() + " did not start again: " + Output().toStdString());
}

QString SnmpDaemon::Provide(const QString& name, const QByteArray& content) const
{
    const QString path = m_folder.filePath(name);
    WriteFile(path, content);
    // Under root the file belongs to root and the daemon runs as nobody, so others must be able to
    // read it.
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
    throw std::runtime_error(program.toStdString() + " did not start: " + Output().toStdString());
}

bool SnmpDaemon::Launch()
{
    // snmpsimd will not run as root, and the others run as it does.
    m_child.emplace(m_program, QStringList(m_arguments).replaceInStrings("{target}", Target()),
                    ChildProcess::Options{.environment = IsolatedEnvironment(Folder() + "/state"),
                                          .workingDirectory = Folder(),
                                          .errors = ChildProcess::ErrorOutput::Merged,
                                          .asNobody = true});
    // Both output streams are merged, so the ready text is found in either. The wait fails when
    // the process ends or after 60 seconds. Stop() keeps the child object, so Start() and
    // Restart() can still quote its output.
    for (const QDeadlineTimer limit(LimitMs); !Output().contains(m_readyText); m_child->Output(ReadyPollMs)) {
        if (!m_child->Running() || limit.hasExpired()) {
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
    // The daemon stays in the foreground, so the child process is the daemon itself and Kill()
    // reaches it. It logs to its output, where Launch() looks for the ready text.
    Start("snmpd", {"-f", "-r", "-Lo", "-C", "-c", path, "-I", "-smux", "udp:{target}"}, "NET-SNMP version");
}

QString Snmpd::User(const QString& name, const QString& security)
{
    // User("ann", "SHA password") gives "createUser ann SHA password" and "rwuser ann noauth": one
    // string with two configuration lines, which may be passed as one entry to the constructor.
    return QString("createUser %1 %2\nrwuser %1 noauth").arg(name, security);
}

Snmpsimd::Snmpsimd(const std::map<QString, QByteArray>& recordings, const QStringList& arguments, SnmpEndpoint endpoint)
    : SnmpDaemon(endpoint)
{
    // The simulator takes the community from the file's name: the recording "public" is served to
    // requests with the community "public".
    for (const auto& [name, content] : recordings)
        Provide(name + ".snmprec", content);
    const QStringList places{"--data-dir=" + Folder(), "--cache-dir=" + Folder() + "/state",
                             "--agent-udpv4-endpoint={target}"};
    Start("snmpsimd", arguments + places, "Listening at");
}

Snmptrapd::Snmptrapd(SnmpEndpoint endpoint) : SnmpDaemon(endpoint)
{
    // Without this line snmptrapd drops notifications for which no access is configured.
    const QString path = Provide("receiver.conf", "disableAuthorization yes\n");
    Start("snmptrapd", {"-f", "-n", "-On", "-Le", "-C", "-c", path, "udp:{target}"}, "NET-SNMP version");
}
