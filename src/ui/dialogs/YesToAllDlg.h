#pragma once

#include <QDialog>

/// A question about one of several objects.
class CYesToAllDlg : public QDialog {
public:
    enum class Answer { Cancel = 2, Yes = 6, No = 7, YesToAll = 8 };

    static Answer Ask(QWidget* parent, const QString& title, const QString& text);

private:
    CYesToAllDlg(QWidget* parent, const QString& title, const QString& text);

    Answer m_answer = Answer::Cancel;
};
