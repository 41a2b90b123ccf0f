/*
 * Draws a raised or sunken tool button panel behind a legend entry that is hovered or focused.
 */
#include "charts/window/BSButtonLgnd.h"

#include <QStyleOption>
#include <QStylePainter>

CBSButtonLgnd::CBSButtonLgnd(int item, const QString& label, const ChartFill& fill)
    : CChartItemButton(label, fill), m_item(item)
{
    // Makes Qt repaint on enter and leave; otherwise the panel would not follow the mouse.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
}

void CBSButtonLgnd::paintEvent(QPaintEvent* event)
{
    if (underMouse() || hasFocus()) {
        QStyleOption option;
        option.initFrom(this);
        option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        QStylePainter(this).drawPrimitive(QStyle::PE_PanelButtonTool, option);
    }
    CChartItemButton::paintEvent(event);
}
