/*
 * Wraps an actions editor as a property page; the editor holds the response, and leaving the page
 * checks the mail setup if that response sends e-mail.
 */
#include "mib/dialogs/TrapTriggerPage.h"

#include "mib/dialogs/AlarmActionsEditor.h"

#include <platform/app/MailSettings.h>
#include <platform/app/SmtpManager.h>
#include <platform/app/ZuCWinApp.h>

#include <QVBoxLayout>

CTrapTriggerPage::CTrapTriggerPage(const CAlarmResponse& response, bool readOnly)
    : m_actions(new AlarmActionsEditor(this))
{
    setWindowTitle("Set Triggers");
    (new QVBoxLayout(this))->addWidget(m_actions);
    m_actions->Edit(response, AlarmActionsEditor::Actions::OfTrap);
    if (readOnly)
        m_actions->SetReadOnly();
}

const CAlarmResponse& CTrapTriggerPage::Response() const
{
    return m_actions->Response();
}

bool CTrapTriggerPage::OnKillActive()
{
    if (Response().m_bSendEmail) {
        // Without a manager only the check below runs.
        if (CSmtpManager* mail = ZuCWinApp::Get().SmtpManager())
            mail->SetLocalEndEx(MailSettings::Load());
        WarnIfMailIsNotConfigured(this);
    }
    // The page can be left even after the warning.
    return true;
}
