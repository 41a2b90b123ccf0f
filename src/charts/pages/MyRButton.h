#pragma once

#include <platform/charting/ChartFill.h>

#include <QWidget>

/// Shows how a chart item will be filled.
class CMyRButton : public QWidget {
public:
    using QWidget::QWidget;

    void SetFill(const ChartFill& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartFill m_fill{Qt::white, Qt::black, ChartFill::Solid};
};
