#pragma once

#include <QDialog>

class QLineEdit;

/// "Save Chart As": asks for the name of a new chart in the same folder.
class CSaveChartAsDlg : public QDialog {
public:
    CSaveChartAsDlg(const QString& currentName, QStringList existingNames, QWidget* parent = nullptr);

    QString NewName() const;

    void accept() override;

private:
    QStringList m_ExistingNames;
    QLineEdit* m_newName;
};

/// Whether a chart can bear the name, which becomes that of its log folder. If not, the user is told why.
bool CheckChartName(QWidget* parent, const QString& name, const QStringList& existingNames);
