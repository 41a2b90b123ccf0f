#pragma once

#include "support/ChildProcess.h"

#include <platform/snmp/SnmpPacket.h>

#include <QTemporaryDir>

#include <map>
#include <optional>

constexpr quint32 Loopback = 0x7F000001;

/// A UDP port on which nobody listens just now.
quint16 FreeUdpPort();

/// A text that is no OID ends the test.
AsnObjectIdentifier Oid(const QString& text);

/// Runs snmpget, snmpwalk, snmptrap or their kin, without MIBs, and gives its output. A failure ends the test.
QString RunSnmpTool(const QString& program, const QStringList& arguments);

/// One of Debian's SNMP daemons on a loopback address. It is ready when its constructor returns, and ends with
/// its object, or with the test's process. Port 0 means any free one.
class SnmpDaemon {
public:
    SnmpEndpoint Endpoint() const { return m_endpoint; }
    quint16 Port() const { return m_endpoint.port; }

    /// "127.0.0.1:16100"
    QString Target() const;

    /// All that it has printed so far.
    QString Output();

    void Stop();

    /// On the same port, with nothing remembered.
    void Restart();

protected:
    explicit SnmpDaemon(SnmpEndpoint endpoint);
    ~SnmpDaemon();

    /// Writes a file that the daemon can read, and gives its path.
    QString Provide(const QString& name, const QByteArray& content) const;
    QString Folder() const { return m_folder.path(); }

    /// "{target}" in an argument stands for Target().
    void Start(const QString& program, const QStringList& arguments, const QString& readyText);

private:
    bool Launch();

    SnmpEndpoint m_endpoint;
    QTemporaryDir m_folder;
    QString m_program;
    QStringList m_arguments;
    QString m_readyText;
    std::optional<ChildProcess> m_child;
};

/// snmpd with the communities "public" and "private", the second of which may set sysContact.0 and sysLocation.0.
class Snmpd : public SnmpDaemon {
public:
    /// `configuration` is further lines of snmpd.conf, such as those of User(), or a writable object:
    /// "override -rw .1.3.6.1.4.1.32473.1.0 integer 5".
    explicit Snmpd(const QStringList& configuration = {}, SnmpEndpoint endpoint = {Loopback, 0});

    /// An SNMPv3 user who may read and write: User("ann", "SHA authsecret AES privsecret").
    static QString User(const QString& name, const QString& security = {});
};

/// snmpsimd, which serves each recording ("oid|tag|value" lines) under its name as community and context.
class Snmpsimd : public SnmpDaemon {
public:
    explicit Snmpsimd(const std::map<QString, QByteArray>& recordings, const QStringList& arguments = {},
                      SnmpEndpoint endpoint = {Loopback, 0});
};

/// snmptrapd, whose Output() has the traps of any community with numeric OIDs.
class Snmptrapd : public SnmpDaemon {
public:
    explicit Snmptrapd(SnmpEndpoint endpoint = {Loopback, 0});
};
