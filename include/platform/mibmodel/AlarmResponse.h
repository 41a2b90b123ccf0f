#pragma once

#include <QString>

class CArchive;
class zuStream;

/// What happens when an alarm fires or a trap arrives.
class CAlarmResponse {
public:
    bool operator==(const CAlarmResponse&) const = default;

    /// Takes over all that concerns sending a trap.
    void ApplyTrapSettings(const CAlarmResponse& other);

    /// A record that does not load leaves the object as it was.
    bool Load(zuStream& stream);
    void Save(zuStream& stream) const;
    void Serialize(CArchive& archive);

    /// The fields of both stored forms, for a FieldExchange. The stream form puts a version in front of them, which
    /// Save() and Load() handle, and has a byte for each flag where the archive form has 32 bits.
    template <typename Exchange, typename Response>
    static void ExchangeFields(Exchange& io, Response& response)
    {
        io.template FormAs<quint8, qint32>(response.m_bSendEmail, response.m_bPage, response.m_bPlaySound,
                                           response.m_bRunCommand, response.m_bLogEvent, response.m_bSendTrap);
        io(response.m_strEmailText, response.m_strPagerText, response.m_strSound, response.m_strCommandLine,
           response.m_strLogComment, response.m_strTrapMessage, response.m_dwTrapAddress, response.m_nTrapPort,
           response.m_strTrapCommunity, response.m_nTrapVersion);
        io.template FormAs<quint8, qint32>(response.m_bApplyTrapToAll);
    }

    bool m_bSendEmail = false;
    bool m_bPage = false;
    bool m_bPlaySound = false;
    bool m_bRunCommand = false;
    bool m_bLogEvent = false;
    bool m_bSendTrap = false;
    QString m_strEmailText;
    QString m_strPagerText;
    QString m_strSound; ///< The number of a sound, in decimal.
    QString m_strCommandLine;
    QString m_strLogComment;
    QString m_strTrapMessage;
    quint32 m_dwTrapAddress = 0; ///< IPv4, in host order.
    quint32 m_nTrapPort = 162;
    QString m_strTrapCommunity;
    qint32 m_nTrapVersion = 0; ///< 0 sends an SNMPv1 trap, all else an SNMPv2 trap.
    bool m_bApplyTrapToAll = false;
};
