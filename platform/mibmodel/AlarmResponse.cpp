/*
 * Copies trap settings between responses, and hands stream and archive storage to shared helpers.
 */
#include <platform/mibmodel/AlarmResponse.h>

#include "mibmodel/Record.h"

#include <platform/archive/FieldExchange.h>

// Copies the trap fields and leaves the rest of the response alone; a new trap field needs its own
// line here.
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
    return Record::LoadExchanged(stream, *this);
}

void CAlarmResponse::Save(zuStream& stream) const
{
    Record::SaveExchanged(stream, *this);
}

void CAlarmResponse::Serialize(CArchive& archive)
{
    ExchangeInArchive(archive, *this);
}
