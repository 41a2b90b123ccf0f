#pragma once

#include <platform/charting/ChartFill.h>

class CChItPr;

inline constexpr int ChartPaletteSize = 16;

/// An index beyond the palette wraps around.
QColor ChartPaletteColor(int index);

ChartFill FillOf(const CChItPr& item);
