#pragma once

#include <platform/mibmodel/MibEnum.h>

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class EditEnumDlg;
}

/// Adds an enumerated value to a list, or changes one of it.
class CEditEnumDlg : public QDialog {
public:
    /// OK changes `values`. Without `edited` a value is added.
    CEditEnumDlg(QWidget* parent, CMibEnumArray& values, const CMibEnum* edited);
    ~CEditEnumDlg() override;

    void accept() override;

private:
    std::unique_ptr<Ui::EditEnumDlg> m_ui;
    CMibEnumArray& m_values;
    std::optional<qint32> m_oldValue;
};
