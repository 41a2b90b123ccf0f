#pragma once

#include <platform/charting/ChartFill.h>

#include <QAbstractButton>

/// The swatch and the label of a chart item.
class CChartItemButton : public QAbstractButton {
public:
    CChartItemButton(const QString& label, const ChartFill& fill, QWidget* parent = nullptr);

    const QString& Label() const { return m_strLabel; }
    const ChartFill& Fill() const { return m_fill; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize SwatchSize() const;

    QString m_strLabel; ///< Not the button's text, in which '&' would mark a shortcut.
    ChartFill m_fill;
};
