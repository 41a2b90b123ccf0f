/*
 * Edits a switch profile in a property page. The constructor copies the profile into the fields,
 * ReadFields builds a new profile from them, and OnApply checks that one before it replaces the
 * caller's. Until then nothing outside the page changes.
 */
#include "tools/switchwalk/WalkSwitchProfileDlg.h"

#include "core/AddressRules.h"

#include "tools/profiles/AgentListDlg.h"
#include "tools/switchwalk/SwitchProfiles.h"
#include "ui/Refusals.h"
#include "ui_WalkSwitchProfileDlg.h"

#include <platform/system/Prompts.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/HelpTopics.h>
#include <zusnmp/SwitchLocator.h>

CWalkSwitchProfileDlg::CWalkSwitchProfileDlg(CWalkSwitchProfile& profile)
    : m_ui(std::make_unique<Ui::WalkSwitchProfileDlg>()), m_profile(profile)
{
    m_ui->setupUi(this);
    SetHelpTopic(SwitchLocatorHelpTopic);
    connect(m_ui->chooseDevice, &QPushButton::clicked, this, &CWalkSwitchProfileDlg::TakeExistingDevice);
    // Connected before the boxes are set below, so that a change made by setChecked also enables
    // or disables the field beside it.
    connect(m_ui->hideUplink, &QCheckBox::toggled, m_ui->uplink, &QWidget::setEnabled);
    connect(m_ui->repeat, &QCheckBox::toggled, m_ui->period, &QWidget::setEnabled);

    // Copying a known device is offered just for a new switch, which has no name yet.
    m_ui->chooseDevice->setVisible(profile.m_name.isEmpty());
    m_ui->name->setText(profile.m_name);
    m_ui->address->setText(profile.m_address);
    m_ui->aliasList->setText(profile.m_aliasList);
    m_ui->credentials->SetCredentials(profile.m_version, profile.m_community, profile.m_v3);
    m_ui->credentials->AlignWith(*m_ui->identity);
    // One stored number serves both widgets: NoHostValue means that the box is off, and ReadFields
    // turns it back the same way.
    m_ui->hideUplink->setChecked(profile.m_hostValue != CWalkSwitchProfile::NoHostValue);
    m_ui->uplink->setValue(profile.m_hostValue);
    m_ui->repeat->setChecked(profile.m_hostPeriodOn);
    m_ui->period->setValue(int(profile.m_hostPeriod));
    m_ui->name->setFocus();
}

CWalkSwitchProfileDlg::~CWalkSwitchProfileDlg() = default;

// The first failed check shows its message and returns false, with m_profile untouched.
bool CWalkSwitchProfileDlg::OnApply()
{
    const CWalkSwitchProfile edited = ReadFields();
    if (edited.m_name.isEmpty())
        return RefuseInput(m_ui->name, "Please provide a switch name.");
    // m_profile still has the name from before the edit, because it is not written until the last
    // step.
    if (!SwitchProfiles().AllowName(edited.m_name, m_profile.m_name)) {
        Prompts::Error(this, ProfileFile::NameRefusal);
        return false;
    }
    // Checked before the general test, so that an address with a port gets the more exact message.
    if (HasPort(edited.m_address)) {
        Prompts::Error(this, PortRefusal());
        return false;
    }
    if (!ParseAgentAddress(edited.m_address)) {
        Prompts::Error(this, "Please provide a valid IP address!");
        return false;
    }
    if (!m_ui->credentials->Validate())
        return false;
    m_profile = edited;
    return true;
}

CWalkSwitchProfile CWalkSwitchProfileDlg::ReadFields() const
{
    CWalkSwitchProfile profile;
    // Trimmed, so a name of nothing but spaces becomes empty and OnApply refuses it.
    profile.m_name = m_ui->name->text().trimmed();
    profile.m_address = m_ui->address->text().trimmed();
    profile.m_aliasList = m_ui->aliasList->text();
    profile.m_version = m_ui->credentials->Version();
    profile.m_community = m_ui->credentials->Community();
    profile.m_v3 = m_ui->credentials->V3Settings();
    // With the box off, the number left in the uplink field is not stored; the period below is
    // stored even when its box is off.
    profile.m_hostValue = m_ui->hideUplink->isChecked() ? m_ui->uplink->value() : CWalkSwitchProfile::NoHostValue;
    profile.m_hostPeriodOn = m_ui->repeat->isChecked();
    profile.m_hostPeriod = quint32(m_ui->period->value());
    return profile;
}

// Fills fields only, so the values still pass the checks of OnApply. The alias list, uplink and
// period keep what they had, and if no device is chosen nothing changes.
void CWalkSwitchProfileDlg::TakeExistingDevice()
{
    if (const CAgentNode* device = CAgentListDlg::Choose(this)) {
        m_ui->name->setText(device->m_name);
        m_ui->address->setText(device->m_address);
        m_ui->credentials->SetCredentials(device->m_snmpVersion, device->m_community, device->m_v3);
    }
}
