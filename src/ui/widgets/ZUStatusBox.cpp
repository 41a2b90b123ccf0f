/*
 * Draws the caller's text in place of the percentage of a progress bar.
 */
#include "ui/widgets/ZUStatusBox.h"

#include <algorithm>

ZUStatusBox::ZUStatusBox(QWidget* parent) : QProgressBar(parent)
{
    setAlignment(Qt::AlignCenter);
    setValue(0);
}

void ZUStatusBox::SetStatus(const QString& text, int percent)
{
    m_text = text;
    // QProgressBar ignores a value out of range, so 120 must become 100 first.
    setValue(std::clamp(percent, minimum(), maximum()));
    // setValue() may skip the repaint when the bar hardly moves, which would leave the old text.
    update();
}
