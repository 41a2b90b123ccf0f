#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SelectBmpDlg;
}

/// Chooses one of the files in the console's bitmap folder.
class CSelectBmpDlg : public QDialog {
public:
    CSelectBmpDlg(const QString& fileName, QWidget* parent);
    ~CSelectBmpDlg() override;

    /// The given name while no file is selected.
    QString FileName() const;

private:
    std::unique_ptr<Ui::SelectBmpDlg> m_ui;
    QString m_givenName;
};
