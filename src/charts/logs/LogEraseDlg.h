#pragma once

#include <QDialog>

class QRadioButton;
class QSpinBox;

/// Asks whether all logs are to be erased or the last days kept, and remembers the answer.
class CLogEraseDlg : public QDialog {
public:
    CLogEraseDlg(const QString& title, QWidget* parent);

    /// 0 when everything is to go.
    int DaysKept() const;

    void accept() override;

private:
    QRadioButton* m_keep;
    QSpinBox* m_days;
};
