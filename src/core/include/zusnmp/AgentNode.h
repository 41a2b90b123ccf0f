#pragma once

#include <platform/app/AlarmSchedule.h>
#include <platform/archive/Archive.h>
#include <platform/mibmodel/ItemData.h>
#include <platform/snmp/SnmpPacket.h>
#include <platform/snmp/SnmpV3Settings.h>
#include <zusnmp/AgentId.h>
#include <zusnmp/Export.h>
#include <zusnmp/LoggingSchedule.h>

#include <QStringList>

class zuStorage;

/// All about a device but its identity: what one record takes over when another is assigned to it.
struct AgentSettings {
    QString m_name;
    QString m_address;   ///< Dotted, or a host name.
    QString m_community; ///< For SNMPv3, the context name.
    QString m_deviceType;
    QString m_comment;
    SnmpVersion m_snmpVersion = SnmpVersion::V1;
    SnmpV3Settings m_v3;
    quint32 m_securityModel = SnmpV3Settings::UserBasedSecurityModel;
    int m_iconKind = 0;
    QString m_emailAddress;
    QString m_phoneNumber;
    LoggingSchedule m_loggingSchedule;
    AlarmSchedule m_alarmSchedule;

    // Not stored: they are worked out when the device is opened.
    quint32 m_numericAddress = 0; ///< Host order; 0 while it is unknown or invalid.
    SNMPv3_PARAMS m_v3Params;

    bool operator==(const AgentSettings&) const = default;
};

/// One SNMP device.
class ZUSNMP_EXPORT CAgentNode : public AgentSettings, public CItemData, public CSerializable {
public:
    static const ArchiveClass Class;
    static constexpr quint16 NoHostWord = 0xFFFF;

    CAgentNode() = default;
    explicit CAgentNode(QString name, QString address = {}, QString community = {}, QString deviceType = {},
                        QString comment = {}, int iconKind = 0);

    /// The copy counts its traps anew.
    CAgentNode(const CAgentNode& other);

    /// Takes over the AgentSettings only.
    CAgentNode& operator=(const CAgentNode& other);

    /// The record in the stream "AgentProp" of a storage, or null.
    static std::unique_ptr<CAgentNode> GetAgentProperties(const zuStorage& storage);

    QString Format() const { return m_name; }

    /// Throws std::runtime_error when the community or the passwords cannot be protected.
    void Save(zuStream& stream) const;

    /// False for a record that is not a device's or ends early.
    [[nodiscard]] bool Load(zuStream& stream);

    const ArchiveClass& GetArchiveClass() const override { return Class; }
    void Serialize(CArchive& archive) override;

    /// The fields of both stored forms, for a FieldExchange of the record's version.
    template <typename Exchange, typename Device>
    static void ExchangeFields(Exchange& io, Device& device);

    bool AllowPolling(const QDateTime& time) const { return m_loggingSchedule.AllowsPolling(time); }
    bool AllowLogging(const QDateTime& time) const { return m_loggingSchedule.AllowsLogging(time); }
    bool AllowAlarms(const QDateTime& time) const { return m_alarmSchedule.AllowsAlarms(time); }

    /// Never 0.
    quint16 GetNextTrapIndex();

    /// Derives m_v3Params from the settings.
    void InitSNMPv3Params();

    /// Where requests go: the numeric address and the console's agent port.
    SnmpEndpoint Endpoint() const;

    AgentId m_id = 0;
    quint16 m_hostWord = NoHostWord; ///< The device's id in a device-tree file.
    QString m_placementKey;
    bool m_openAtStart = false;

    /// For each request tab that was open last: its path and two flags, on three lines.
    QStringList m_rememberedTabs;

private:
    quint16 m_trapCounter = 0;
};
