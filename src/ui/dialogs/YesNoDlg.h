#pragma once

#include <QDialog>

class QCheckBox;

/// A question that the user may ask not to see again. Yes accepts.
class CYesNoDlg : public QDialog {
public:
    CYesNoDlg(const QString& title, const QString& text, QWidget* parent = nullptr);

    /// The check box counts only with Yes.
    bool DoNotShowAgain() const;

private:
    QCheckBox* m_doNotShowAgain;
};
