/*
 * Turns the colour indexes of chart items into colours and fills.
 */
#include "charts/window/ChartPalette.h"

#include <zusnmp/ChItPr.h>

#include <QGuiApplication>
#include <QPalette>

#include <array>

QColor ChartPaletteColor(int index)
{
    // Read at the first call and kept, so a later change of the system palette has no effect here.
    static const QRgb buttonFace = QGuiApplication::palette().color(QPalette::Button).rgb();
    static const std::array<QRgb, ChartPaletteSize> g_ChartPalette{
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, buttonFace,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // The cast makes negative indexes wrap too: -1 gives 15.
    return g_ChartPalette[static_cast<unsigned>(index) % ChartPaletteSize];
}

int ProposedItemColor(int position)
{
    constexpr int FirstBrightColor = 9;
    // Positions 0 to 5 give 9 to 14, and position 6 starts again at 0.
    return (position + FirstBrightColor) % ProposedColorCount;
}

ChartFill FillOf(const CChItPr& item)
{
    return {ChartPaletteColor(item.m_nColor), ChartPaletteColor(item.m_nPatternColor),
            item.m_nHatch == CChItPr::SolidFill ? ChartFill::Solid : item.m_nHatch};
}
