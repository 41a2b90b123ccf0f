#pragma once

#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QScrollArea;
class QToolButton;

/// A row of buttons. Arrows at its ends, and the wheel, scroll it when it is too long for the widget.
class CButtonStripe : public QWidget {
    Q_OBJECT

public:
    explicit CButtonStripe(QWidget* parent = nullptr);

    /// Appends a button, which the stripe then owns.
    void AddButton(QAbstractButton* button, int id);
    void RemoveAll();
    const QList<QAbstractButton*>& Buttons() const { return m_buttons; }

signals:
    void Clicked(int id);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    QToolButton* MakeArrow(Qt::ArrowType direction);
    void ScrollBy(int pixels);
    void UpdateArrows();

    QScrollArea* m_area;
    QHBoxLayout* m_row;
    QToolButton* m_left;
    QToolButton* m_right;
    QList<QAbstractButton*> m_buttons;
};
