/*
 * Fills a form from a walk profile and builds a profile back from its fields. The caller runs the
 * dialog and, once it is accepted, asks Profile() for the result. Nothing is stored here: accept()
 * just checks the input and keeps the dialog open while a check fails.
 */
#include "tools/walk/WalkProfileDlg.h"

#include "core/AddressRules.h"

#include "tools/profiles/AgentListDlg.h"
#include "ui/Refusals.h"
#include "ui_WalkProfileDlg.h"

#include <platform/system/Prompts.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/HelpTopics.h>

CWalkProfileDlg::CWalkProfileDlg(QWidget* parent, const CWalkProfile& profile)
    : QDialog(parent), m_ui(std::make_unique<Ui::WalkProfileDlg>()), m_openingName(profile.m_name)
{
    m_ui->setupUi(this);
    Prompts::SetHelpTopic(this, WalkHelpTopic);
    m_ui->name->setText(profile.m_name);
    m_ui->address->setText(profile.m_address);
    // A profile without an initial OID opens with this one filled in, and it becomes part of the
    // profile unless the user changes it.
    m_ui->initialOid->setText(profile.m_initialOid.isEmpty() ? "1.3.6.1.2.1" : profile.m_initialOid);
    m_ui->comment->setText(profile.m_comment);
    m_ui->comment->setCursorPosition(0); // A long comment shows its beginning.
    m_ui->credentials->SetCredentials(profile.m_version, profile.m_community, profile.m_v3);
    m_ui->credentials->AlignWith(*m_ui->form);
    // Copying from an existing device is offered for a new profile, not for one that already has a
    // name.
    m_ui->chooseDevice->setVisible(m_openingName.isEmpty());
    m_ui->name->setFocus();

    connect(m_ui->chooseDevice, &QPushButton::clicked, this, &CWalkProfileDlg::TakeExistingDevice);
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &CWalkProfileDlg::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CWalkProfileDlg::~CWalkProfileDlg() = default;

// Reads the fields afresh at each call, so accept() can use it for its checks and the caller again
// after the dialog has closed.
CWalkProfile CWalkProfileDlg::Profile() const
{
    CWalkProfile profile;
    profile.m_name = m_ui->name->text();
    profile.m_initialOid = m_ui->initialOid->text();
    // Trimmed here, so an address of blanks alone is refused by accept() as empty.
    profile.m_address = m_ui->address->text().trimmed();
    profile.m_community = m_ui->credentials->Community();
    profile.m_comment = m_ui->comment->text();
    profile.m_version = m_ui->credentials->Version();
    profile.m_v3 = m_ui->credentials->V3Settings();
    return profile;
}

// The checks form one chain, so one press of the button reports one problem at most, and the
// dialog closes when the last check has passed.
void CWalkProfileDlg::accept()
{
    const CWalkProfile profile = Profile();
    if (profile.m_name.isEmpty())
        RefuseInput(m_ui->name, "Please provide a device name.");
    else if (!CWalkProfile::File().AllowName(profile.m_name, m_openingName))
        Prompts::Error(this, ProfileFile::NameRefusal);
    else if (profile.m_address.isEmpty())
        Prompts::Error(this, "Please provide IP address!");
    else if (HasPort(profile.m_address))
        Prompts::Error(this, PortRefusal());
    else if (m_ui->credentials->Validate())
        QDialog::accept();
}

void CWalkProfileDlg::TakeExistingDevice()
{
    // A null result leaves the fields as they are. The initial OID is not taken from the device in
    // either case.
    if (const CAgentNode* device = CAgentListDlg::Choose(this)) {
        m_ui->name->setText(device->m_name);
        m_ui->address->setText(device->m_address);
        m_ui->comment->setText(device->m_comment);
        m_ui->comment->setCursorPosition(0);
        m_ui->credentials->SetCredentials(device->m_snmpVersion, device->m_community, device->m_v3);
    }
}
