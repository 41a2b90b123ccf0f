/*
 * Edits one alarm response in an embedded editor and copies it to the caller's response when OK
 * passes the checks. Until then the edits live in the editor, which is also where ApplyToAll() and
 * CopyTrapSettingsTo() read them.
 */
#include "charts/pages/ChItemAlarmDlg.h"

#include "mib/dialogs/AlarmActionsEditor.h"
#include "ui_ChItemAlarmDlg.h"

#include <platform/app/MailSettings.h>
#include <platform/system/Prompts.h>
#include <zusnmp/HelpTopics.h>

namespace {
constexpr int MaxTrapMessageLength = 128;
}

CChItemAlarmDlg::CChItemAlarmDlg(QWidget* parent, CAlarmResponse& response) : QDialog(parent), m_response(response)
{
    // The form object may be local because the widgets it creates belong to the dialog; m_actions
    // keeps the one needed later.
    Ui::ChItemAlarmDlg ui;
    ui.setupUi(this);
    Prompts::SetHelpTopic(this, ThresholdsHelpTopic);
    m_actions = ui.editor;
    m_actions->Edit(response, AlarmActionsEditor::Actions::OfChartItem);
}

bool CChItemAlarmDlg::ApplyToAll() const
{
    return m_actions->Response().m_bApplyTrapToAll;
}

void CChItemAlarmDlg::CopyTrapSettingsTo(CAlarmResponse& target) const
{
    // The target's version is saved and put back, so it stays the same whatever
    // ApplyTrapSettings() copies.
    const qint32 version = target.m_nTrapVersion;
    target.ApplyTrapSettings(m_actions->Response());
    target.m_nTrapVersion = version;
}

void CChItemAlarmDlg::accept()
{
    const CAlarmResponse& edited = m_actions->Response();
    // A message of 128 characters passes and one of 129 is refused.
    if (edited.m_strTrapMessage.size() > MaxTrapMessageLength) {
        Prompts::Error(this, "Trap message must be shorter than 129 characters.");
        return;
    }
    if (edited.m_bRunCommand && edited.m_strCommandLine.isEmpty()) {
        Prompts::Error(this, "Please type in the command to be executed in response to a triggered alarm.");
        return;
    }
    // Unlike the checks above, this one only warns: the response is stored and the dialog closes,
    // so e-mail can be set up afterwards.
    if (edited.m_bSendEmail && !MailSettings::Load().IsComplete()) {
        Prompts::Warning(
            this, "To be able to send e-mail notifications, you must first configure E-mail Settings. To do that,\n"
                  "go to the \"Options-Tarvenor General Options\" menu, and choose the \"Notifications\" tab.\n"
                  "Also, you must configure the recipient's e-mail address in the \"SNMP Device Properties - "
                  "Notifications\"\n"
                  "dialog for the recipient to receive e-mail notifications about a particular SNMP Device.");
    }
    m_response = edited;
    QDialog::accept();
}
