/*
 * Draws a bar graph of recent percentages below the small dial. SetData puts the newest value at
 * the front of the history and passes it on to the dial, and paintEvent draws the history from the
 * right edge to the left.
 */
#include <platform/widgets/DialGraphPctSmall.h>

#include <QPainter>

namespace {

constexpr int Margin = 4;
constexpr int BarWidth = 2;
// As many bars as fit between the margins, so that drawing never runs past the left one.
constexpr size_t Bars = (CDialPctSmall::Side - 2 * Margin) / BarWidth;

} // namespace

CDialGraphPctSmall::CDialGraphPctSmall(const QColor& graphBackground, const QColor& color, QWidget* parent)
    : CDialPctSmall(color, parent), m_graphBackground(graphBackground)
{}

void CDialGraphPctSmall::SetData(int percent)
{
    // Limited so that no bar outgrows the graph.
    m_history.push_front(std::clamp(percent, 0, FullScale));
    if (m_history.size() > Bars)
        m_history.pop_back();
    CDialPctSmall::SetData(percent);
}

void CDialGraphPctSmall::paintEvent(QPaintEvent* event)
{
    // Must come first, as the dial paints its face over the whole widget.
    CDialPctSmall::paintEvent(event);
    const QRect graph(Margin, Side, Side - 2 * Margin, height() - Side - Margin);
    // Nothing is left for the graph unless the widget is higher than the dial and the margin.
    if (graph.isEmpty())
        return;
    QPainter painter(this);
    painter.fillRect(graph, m_graphBackground);
    int x = graph.right() + 1;
    for (const int percent : m_history) {
        // At least one pixel, so that zero shows as well.
        const int barHeight = std::max(1, percent * graph.height() / FullScale);
        x -= BarWidth;
        painter.fillRect(x, graph.bottom() + 1 - barHeight, BarWidth, barHeight, Color());
    }
}
