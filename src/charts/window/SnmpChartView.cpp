// Painting, scrolling and tips.

#include <zusnmp/SnmpChart.h>

#include "charts/window/ChartTipDlg.h"
#include "charts/window/SnmpChartData.h"

#include <zusnmp/ButtonStripeLgnd.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

namespace {

constexpr QSize PreferredSize(640, 360);
constexpr int ToolTipMilliseconds = 32767;

} // namespace

QSize CSnmpChart::sizeHint() const
{
    return PreferredSize;
}

void CSnmpChart::RescaleOnScroll()
{
    const QSignalBlocker blocker(m_ScrollBar);
    m_ScrollBar->setRange(0, m_Chart->LastScrollPos());
    m_ScrollBar->setPageStep(m_Chart->RowsPerPage());
    m_ScrollBar->setValue(m_Chart->ScrollPos());
    m_ScrollBar->setVisible(m_Chart->LastScrollPos() > 0);
    if (m_pLegend)
        m_pLegend->InitializeLegend(*m_Chart);
    update();
}

void CSnmpChart::paintEvent(QPaintEvent*)
{
    ChartPicture picture = m_Chart->Picture();
    picture.status = m_strSubTitle;
    picture.statusColor = m_statusColor;

    QRect area = rect();
    QPainter painter(this);
    if (!m_ScrollBar->isHidden()) {
        area.setBottom(m_ScrollBar->y() - 1);
        painter.fillRect(m_ScrollBar->geometry(), palette().window());
    }
    m_rcPlot = CChartGraphics(painter, palette()).Draw(area, picture);
}

void CSnmpChart::resizeEvent(QResizeEvent*)
{
    const int barHeight = m_ScrollBar->sizeHint().height();
    m_ScrollBar->setGeometry(0, height() - barHeight, width(), barHeight);
}

void CSnmpChart::ScrollTo(int row)
{
    m_Chart->ScrollTo(row);
    RescaleOnScroll();
}

/// A page step keeps one row in view; with Ctrl it goes all the way.
void CSnmpChart::OnScrollAction(int action)
{
    const bool forward = action == QScrollBar::SliderPageStepAdd;
    if (!forward && action != QScrollBar::SliderPageStepSub)
        return;
    const bool toEnd = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    const int step = toEnd ? RowCount() : std::max(1, m_Chart->SamplesPerPage() - 1);
    m_ScrollBar->setSliderPosition(m_Chart->ScrollPos() + (forward ? step : -step));
}

void CSnmpChart::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        return ScrollTo(m_Chart->ScrollPos() - 1);
    case Qt::Key_Right:
        return ScrollTo(m_Chart->ScrollPos() + 1);
    case Qt::Key_Home:
        return ScrollTo(0);
    case Qt::Key_End:
        return ScrollTo(m_Chart->LastScrollPos());
    default:
        QWidget::keyPressEvent(event);
    }
}

void CSnmpChart::wheelEvent(QWheelEvent* event)
{
    // Not through the application, which would pass an event that the bar ignores back to this window.
    static_cast<QObject*>(m_ScrollBar)->event(event);
}

std::optional<int> CSnmpChart::RowAt(QPoint point) const
{
    if (m_Chart->IsPie() || !m_rcPlot.contains(point))
        return std::nullopt;
    const qint64 column = qint64(point.x() - m_rcPlot.left()) * m_Chart->SamplesPerPage() / m_rcPlot.width();
    const qint64 row = m_Chart->ScrollPos() + column;
    return row < RowCount() ? std::optional<int>(row) : std::nullopt;
}

QString CSnmpChart::OnToolHitTest(QPoint point) const
{
    const std::optional<int> row = RowAt(point);
    return row ? m_Chart->ToolTipText(*row) : QString();
}

void CSnmpChart::SetMouseMoveTimer()
{
    m_tipTimer->start();
}

void CSnmpChart::KillMouseMoveTimer()
{
    m_tipTimer->stop();
}

void CSnmpChart::ShowValueTip(QPoint point)
{
    const std::optional<int> row = RowAt(point);
    if (!row)
        return;
    // The chart may be closed while the tip is open, so the tip runs no event loop of its own.
    auto* tip = new CChartTipDlg(*m_Chart, *row, this);
    tip->setAttribute(Qt::WA_DeleteOnClose);
    tip->open();
}

bool CSnmpChart::event(QEvent* event)
{
    return HandleTipEvent(event) || QWidget::event(event);
}

bool CSnmpChart::HandleTipEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = OnToolHitTest(help->pos());
        QToolTip::showText(help->globalPos(), text.isEmpty() ? text : "<pre>" + text.toHtmlEscaped() + "</pre>", this,
                           {}, ToolTipMilliseconds);
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            ShowValueTip(mouse->pos());
        return true;
    }
    case QEvent::MouseMove: {
        // The value tip opens where the mouse comes to rest.
        const QPoint point = static_cast<QMouseEvent*>(event)->pos();
        if (std::exchange(m_ptLastMouse, point) != point && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            SetMouseMoveTimer();
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusOut:
    case QEvent::Leave:
        KillMouseMoveTimer();
        return false;
    default:
        return false;
    }
}
