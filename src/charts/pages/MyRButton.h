#pragma once

#include <platform/charting/ChartFill.h>

#include <QAbstractButton>

/// Shows how a chart item will be filled: a swatch in a rounded frame on a light grey button. The frame lights up
/// while the button is pressed or has the focus, and is dark while the button is framed.
class CMyRButton : public QAbstractButton {
public:
    explicit CMyRButton(QWidget* parent = nullptr);

    void SetFill(const ChartFill& fill);

    /// Only a framed button is a tab stop.
    void SetFramed(bool framed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor SwatchOutline() const;

    ChartFill m_fill{Qt::white, Qt::black, ChartFill::Solid};
    bool m_bFramed = false;
};
