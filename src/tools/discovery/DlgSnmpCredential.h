#pragma once

#include <zusnmp/SnmpDevice.h>

#include <QDialog>

#include <memory>

namespace Ui {
class DlgSnmpCredential;
}

class CDlgSnmpCredential : public QDialog {
public:
    /// `takenNames` are those of the other credentials, which this one would replace in the file.
    CDlgSnmpCredential(QWidget* parent, const CSnmpCredentialElement& credential, QStringList takenNames);
    ~CDlgSnmpCredential() override;

    /// What the dialog starts with for a new credential.
    static CSnmpCredentialElement NewCredential() { return {.V3 = {.autoDiscoverEngineId = false}}; }

    CSnmpCredentialElement Credential() const;

    void accept() override;

private:
    /// Why the name is refused; empty when it is not.
    QString CheckName(const QString& name) const;

    std::unique_ptr<Ui::DlgSnmpCredential> m_ui;
    QStringList m_takenNames;
};
