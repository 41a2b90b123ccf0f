/*
 * Fills a combo box with painted swatches that have no text, so the row number alone carries the
 * choice. In hatch mode, Hatch() and SetHatch() translate between that row and the stored value.
 */
#include "charts/pages/HatchColorList.h"

#include "charts/window/ChartPalette.h"

#include <zusnmp/ChItPr.h>

#include <QPainter>

namespace {

constexpr QSize PatternSwatchSize(88, 16);

} // namespace

CHatchColorList::CHatchColorList(QWidget* parent) : QComboBox(parent)
{
    setIconSize(PatternSwatchSize);
    setMaxVisibleItems(ChartPaletteSize);
    for (int index = 0; index < ChartPaletteSize; ++index)
        addItem(SwatchIcon({ChartPaletteColor(index), {}, ChartFill::Solid}, PatternSwatchSize), {});
}

void CHatchColorList::SetHatchMode()
{
    clear();
    for (int hatch = ChartFill::Solid; hatch < ChartFill::HatchCount; ++hatch)
        addItem(SwatchIcon({Qt::white, Qt::blue, hatch}, PatternSwatchSize), {});
}

int CHatchColorList::Hatch() const
{
    // Row 0 or no selection means the solid fill; row 3 is hatch 2.
    return currentIndex() > 0 ? currentIndex() - 1 : CChItPr::SolidFill;
}

void CHatchColorList::SetHatch(int hatch)
{
    // Values from HatchCount upwards select the solid row.
    setCurrentIndex(hatch < ChartFill::HatchCount ? hatch + 1 : 0);
}

QIcon SwatchIcon(const ChartFill& fill, QSize size)
{
    QPixmap swatch(size);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    fill.PaintSwatch(painter, swatch.rect());
    // Painting has to end before the pixmap is copied into the icon.
    painter.end();

    QIcon icon(swatch);
    icon.addPixmap(swatch, QIcon::Selected);
    return icon;
}
