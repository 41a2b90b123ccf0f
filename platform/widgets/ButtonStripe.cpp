/*
 * Shows a row of buttons that can be scrolled sideways by arrows or the mouse wheel when it is too
 * wide. The row lies in a scroll area whose bars are hidden, but the horizontal bar still holds
 * the scroll position: arrows and wheel change its value, and its signals call UpdateArrows.
 * Clicks on the buttons are passed on as Clicked with the id given to AddButton.
 */
#include <platform/widgets/ButtonStripe.h>

#include <QBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

namespace {

constexpr int Indent = 10;
constexpr int ButtonGap = 4;
constexpr int VerticalPadding = 8;
constexpr int ScrollStep = 80;

} // namespace

CButtonStripe::CButtonStripe(QWidget* parent)
    : QWidget(parent), m_area(new QScrollArea), m_row(new QHBoxLayout), m_left(MakeArrow(Qt::LeftArrow)),
      m_right(MakeArrow(Qt::RightArrow))
{
    m_row->setContentsMargins(Indent, 0, 0, 0);
    m_row->setSpacing(ButtonGap);
    // Remains the last item and takes up the spare width, which keeps the buttons to the left.
    m_row->addStretch();
    auto* content = new QWidget;
    content->setLayout(m_row);

    m_area->setWidget(content);
    m_area->setWidgetResizable(true);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setFocusPolicy(Qt::NoFocus);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_area->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &CButtonStripe::UpdateArrows);
    connect(m_area->horizontalScrollBar(), &QScrollBar::valueChanged, this, &CButtonStripe::UpdateArrows);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_left);
    layout->addWidget(m_area);
    layout->addWidget(m_right);
    setFixedHeight(fontMetrics().height() + VerticalPadding);
    UpdateArrows();
}

void CButtonStripe::AddButton(QAbstractButton* button, int id)
{
    // The count of buttons is the index of the stretch: with three buttons the new one goes in at
    // 3 and the stretch moves to 4.
    m_row->insertWidget(static_cast<int>(m_buttons.size()), button);
    m_buttons << button;
    // A child added to a parent that is already visible stays hidden until it is shown.
    button->show();
    connect(button, &QAbstractButton::clicked, this, [this, id] { emit Clicked(id); });
}

void CButtonStripe::RemoveAll()
{
    // The handler of a click may still be running, in a dialog that it opened.
    for (QAbstractButton* button : std::exchange(m_buttons, {})) {
        // Taken out of the row at once, since AddButton counts positions from the list that has
        // just been emptied.
        m_row->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
}

void CButtonStripe::wheelEvent(QWheelEvent* event)
{
    // One notch of 120 moves the row by 80 pixels, to the left when the wheel turns away from the
    // user. Multiplying first keeps small steps: a delta of 15 still gives 10 pixels.
    ScrollBy(-event->angleDelta().y() * ScrollStep / QWheelEvent::DefaultDeltasPerStep);
}

QToolButton* CButtonStripe::MakeArrow(Qt::ArrowType direction)
{
    auto* arrow = new QToolButton(this);
    arrow->setArrowType(direction);
    arrow->setAutoRaise(true);
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    connect(arrow, &QToolButton::clicked, this,
            [this, direction] { ScrollBy(direction == Qt::LeftArrow ? -ScrollStep : ScrollStep); });
    return arrow;
}

void CButtonStripe::ScrollBy(int pixels)
{
    QScrollBar* bar = m_area->horizontalScrollBar();
    // The bar limits the value to its range, so neither end needs a check here.
    bar->setValue(bar->value() + pixels);
}

void CButtonStripe::UpdateArrows()
{
    const QScrollBar* bar = m_area->horizontalScrollBar();
    // Visible arrows narrow the area, so the range alone would keep them there. With a stripe of
    // 300, a row of 280 and arrows of 20 each, the area is 260 and the range is not empty, yet the
    // row fits without arrows and they go.
    const bool needed = bar->maximum() > 0 && m_row->minimumSize().width() > width();
    m_left->setVisible(needed);
    m_right->setVisible(needed);
    m_left->setEnabled(bar->value() > 0);
    m_right->setEnabled(bar->value() < bar->maximum());
}
