#pragma once

#include <platform/widgets/DialPctSmall.h>

#include <deque>

/// The gauge with a graph of its recent values in the room below it.
class CDialGraphPctSmall : public CDialPctSmall {
public:
    CDialGraphPctSmall(const QColor& graphBackground, const QColor& color, QWidget* parent = nullptr);

    void SetData(int percent) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_graphBackground;
    std::deque<int> m_history; ///< The newest value first.
};
