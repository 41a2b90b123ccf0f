#pragma once

#include <QProgressBar>

/// A progress bar that shows a text of the caller's choice.
class ZUStatusBox : public QProgressBar {
public:
    explicit ZUStatusBox(QWidget* parent = nullptr);

    /// The percentage is clamped to 0..100.
    void SetStatus(const QString& text, int percent);

    QString text() const override { return m_text; }

private:
    QString m_text;
};
