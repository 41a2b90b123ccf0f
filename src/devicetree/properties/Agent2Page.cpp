/*
 * Edits the mail address for a device's notifications and stores it, trimmed, in the settings on
 * OnApply.
 */
#include "devicetree/properties/Agent2Page.h"

#include "ui/widgets/Note.h"
#include "ui_Agent2Page.h"

#include <platform/app/MailSettings.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/HelpTopics.h>

CAgent2Page::CAgent2Page(AgentSettings& settings) : m_settings(settings)
{
    // This object only holds pointers to the widgets. The page owns the widgets themselves, so
    // m_emailAddress outlives it.
    Ui::Agent2Page ui;
    ui.setupUi(this);
    ShowAsNote(*ui.note);
    m_emailAddress = ui.emailAddress;
    m_emailAddress->setText(settings.m_emailAddress);
    SetHelpTopic(NotificationHelpTopic);
}

bool CAgent2Page::OnKillActive()
{
    // Only a reminder: the page can be left whatever the mail settings are.
    WarnIfMailIsNotConfigured(this);
    return true;
}

bool CAgent2Page::OnApply()
{
    m_settings.m_emailAddress = m_emailAddress->text().trimmed();
    return true;
}
