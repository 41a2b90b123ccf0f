#pragma once

#include <QWidget>

/// A small gauge whose needle shows a percentage.
class CDialPctSmall : public QWidget {
public:
    static constexpr int Side = 60;
    static constexpr int FullScale = 100;

    explicit CDialPctSmall(const QColor& color, QWidget* parent = nullptr);

    /// The needle stops at the ends of the scale; the figure below it does not.
    virtual void SetData(int percent) { SetPercent(percent); }

    /// In tens of per cent: 10 is full scale.
    void SetPosition(double position) { SetPercent(position * 10); }

    double Percent() const { return m_percent; }

protected:
    const QColor& Color() const { return m_color; }
    void paintEvent(QPaintEvent*) override;

private:
    void SetPercent(double percent);

    QColor m_color;
    double m_percent = 0;
};
