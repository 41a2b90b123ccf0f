#include "model/charts/AlarmActions.h"

#include <platform/app/SmtpManager.h>
#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/AlarmResponse.h>
#include <platform/system/Notices.h>
#include <zusnmp/AgentNode.h>

void RunAlarmActions(const CAlarmResponse& response, const CAgentNode& agent, const QString& subject,
                     const QString& body)
{
    ZuCWinApp& app = ZuCWinApp::Get();
    if (response.m_bSendEmail && !agent.m_emailAddress.isEmpty() && app.SmtpManager())
        app.SmtpManager()->SendMessageEx(agent.m_emailAddress, subject, body);
    if (response.m_bPage && !response.m_strPagerText.isEmpty())
        app.PageMessage(response.m_strPagerText);
    if (response.m_bPlaySound)
        Prompts::Beep();
    if (response.m_bRunCommand && !response.m_strCommandLine.isEmpty())
        Prompts::LaunchCommandLine(response.m_strCommandLine);
}
