#include <platform/mibmodel/AlarmResponse.h>

#include "mibmodel/Record.h"

#include <platform/archive/Archive.h>

namespace {

constexpr auto AlarmResponseFields = [](auto& response, auto visit) {
    visit(response.m_bSendEmail, response.m_bPage, response.m_bPlaySound, response.m_bRunCommand, response.m_bLogEvent,
          response.m_bSendTrap, response.m_strEmailText, response.m_strPagerText, response.m_strSound,
          response.m_strCommandLine, response.m_strLogComment, response.m_strTrapMessage, response.m_dwTrapAddress,
          response.m_nTrapPort, response.m_strTrapCommunity, response.m_nTrapVersion, response.m_bApplyTrapToAll);
};

} // namespace

void CAlarmResponse::ApplyTrapSettings(const CAlarmResponse& other)
{
    m_bSendTrap = other.m_bSendTrap;
    m_strTrapMessage = other.m_strTrapMessage;
    m_dwTrapAddress = other.m_dwTrapAddress;
    m_nTrapPort = other.m_nTrapPort;
    m_strTrapCommunity = other.m_strTrapCommunity;
    m_nTrapVersion = other.m_nTrapVersion;
    m_bApplyTrapToAll = other.m_bApplyTrapToAll;
}

bool CAlarmResponse::Load(zuStream& stream)
{
    return Record::Load(stream, *this, AlarmResponseFields);
}

void CAlarmResponse::Save(zuStream& stream) const
{
    Record::Save(stream, *this, AlarmResponseFields);
}

void CAlarmResponse::Serialize(CArchive& archive)
{
    archive.ExchangeAs<qint32>(m_bSendEmail, m_bPage, m_bPlaySound, m_bRunCommand, m_bLogEvent, m_bSendTrap);
    archive.Exchange(m_strEmailText, m_strPagerText, m_strSound, m_strCommandLine, m_strLogComment, m_strTrapMessage,
                     m_dwTrapAddress, m_nTrapPort, m_strTrapCommunity, m_nTrapVersion);
    archive.ExchangeAs<qint32>(m_bApplyTrapToAll);
}
