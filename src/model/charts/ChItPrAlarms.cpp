#include <zusnmp/ChItPr.h>

#include "model/charts/AlarmActions.h"
#include "model/requests/ReplyTexts.h"

#include <platform/app/Settings.h>
#include <platform/system/Clock.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/AlarmTrap.h>
#include <zusnmp/EventRecord.h>

void CChItPr::CheckAlarms(const AlarmLog& eventLog, double value, const CAgentNode& agent, const QString& chartName,
                          int itemNumber)
{
    const bool fell = m_bFallingAlarm && value < m_dFallingThreshold &&
                      (m_bFirstSample || m_bFallingRearmed || m_dLastValue >= m_dFallingThreshold);
    const bool rose = m_bRisingAlarm && value > m_dRisingThreshold &&
                      (m_bFirstSample || m_bRisingRearmed || m_dLastValue <= m_dRisingThreshold);
    m_bFirstSample = m_bFallingRearmed = m_bRisingRearmed = false;
    m_dLastValue = value;

    // An alarm outside the device's schedule counts, but does nothing.
    const auto raise = [&](quint32& count, const CAlarmResponse& response, double threshold) {
        if (!Settings::IsBelowLimit(count, Settings::AlarmLimit))
            return;
        ++count;
        if (!agent.AllowAlarms(Clock::Now()))
            return;
        FireAlarm(eventLog, response, value, agent, chartName);
        if (response.m_bSendTrap) {
            AlarmResponse_SendTrap(response, {.alarmIndex = itemNumber,
                                              .deviceId = agent.m_id,
                                              .deviceAddress = agent.m_numericAddress,
                                              .deviceName = agent.m_name,
                                              .itemName = chartName + ": " + m_strLabel,
                                              .value = value,
                                              .threshold = threshold,
                                              .alarmCount = count});
        }
    };
    if (fell)
        raise(m_nFallingCount, m_FallingResponse, m_dFallingThreshold);
    if (rose)
        raise(m_nRisingCount, m_RisingResponse, m_dRisingThreshold);
}

void CChItPr::FireAlarm(const AlarmLog& eventLog, const CAlarmResponse& response, double value, const CAgentNode& agent,
                        const QString& chartName) const
{
    const QString number = QString::number(value, 'f', 1);
    if (response.m_bLogEvent) {
        QString text = QString("Triggered alarm in chart \"%1\": %2=%3").arg(chartName, m_strLabel, number);
        if (!response.m_strLogComment.isEmpty())
            text += " -- " + response.m_strLogComment;
        PostSnmpEvent(SnmpEventSeverity, EventCode::AlarmTriggered, agent.m_id, text);
        if (eventLog)
            eventLog(LogImage::Error, QString("[%1] %2").arg(LogTimeText(), text));
    }
    const QString subject =
        QString("Alarm from %1 (%2):  %3 = %4 ").arg(agent.m_name, agent.m_address, m_strLabel, number);
    RunAlarmActions(response, agent, subject, response.m_strEmailText);
}
