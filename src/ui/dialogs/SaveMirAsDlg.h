#pragma once

#include <QDialog>

class QLineEdit;

/// Asks for the name under which a copy of a device type is saved.
class CSaveMirAsDlg : public QDialog {
public:
    CSaveMirAsDlg(const QString& currentName, const QString& proposedName, QWidget* parent = nullptr);

    static bool DeviceTypeExists(const QString& name);

    /// Without ".MIR".
    QString NewName() const;

    void accept() override;

private:
    QLineEdit* m_newName;
};
