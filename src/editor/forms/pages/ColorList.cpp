#include "editor/forms/pages/ColorList.h"

#include "charts/pages/HatchColorList.h"

ColorList::ColorList(QWidget* parent) : QComboBox(parent)
{
    for (const char* name : {"Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray", "Silver", "Red",
                             "Lime", "Yellow", "Blue", "Fuchsia", "Aqua", "White"})
        AddColor(QColor(name), name);
}

void ColorList::SetColor(const QColor& color)
{
    if (findData(color) < 0)
        AddColor(color, color.name());
    setCurrentIndex(findData(color));
}

void ColorList::AddColor(const QColor& color, const QString& name)
{
    addItem(SwatchIcon({color, color}, iconSize()), name, color);
}
