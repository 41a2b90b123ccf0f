#include "tools/discovery/DlgSnmpCredential.h"

#include "core/NameRules.h"
#include "ui_DlgSnmpCredential.h"

#include <platform/system/Prompts.h>

CDlgSnmpCredential::CDlgSnmpCredential(QWidget* parent, const CSnmpCredentialElement& credential,
                                       QStringList takenNames)
    : QDialog(parent), m_ui(std::make_unique<Ui::DlgSnmpCredential>()), m_takenNames(std::move(takenNames))
{
    m_ui->setupUi(this);
    m_ui->name->setText(credential.Name);
    m_ui->credentials->SetCredentials(credential.SnmpVer, credential.Community, credential.V3);
    m_ui->credentials->AlignWith(*m_ui->fields);
    m_ui->name->setFocus();
}

CDlgSnmpCredential::~CDlgSnmpCredential() = default;

CSnmpCredentialElement CDlgSnmpCredential::Credential() const
{
    return {.Name = m_ui->name->text().trimmed(),
            .SnmpVer = m_ui->credentials->Version(),
            .Community = m_ui->credentials->Community(),
            .V3 = m_ui->credentials->V3Settings()};
}

void CDlgSnmpCredential::accept()
{
    if (const QString fault = CheckName(Credential().Name); !fault.isEmpty()) {
        Prompts::Error(this, fault);
        m_ui->name->setFocus();
    } else if (m_ui->credentials->Validate()) {
        QDialog::accept();
    }
}

QString CDlgSnmpCredential::CheckName(const QString& name) const
{
    if (name.isEmpty())
        return "Please enter the credential name.";
    if (HasForbiddenNameCharacter(name) || name.size() > MaxNameLength)
        return NameRuleMessage();
    if (m_takenNames.contains(name))
        return "A credential with this name already exists.";
    return {};
}
