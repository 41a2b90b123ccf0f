#pragma once

#include <platform/charting/ChartFill.h>

class CChItPr;

inline constexpr int ChartPaletteSize = 16;

/// An index beyond the palette wraps around.
QColor ChartPaletteColor(int index);

/// New items go through the palette from its bright half on, leaving out white.
inline constexpr int ProposedColorCount = ChartPaletteSize - 1;
int ProposedItemColor(int position);

ChartFill FillOf(const CChItPr& item);
