/*
 * Moves numbers between line edits and doubles, with the warning for bad input built into the
 * reading.
 */
#include "charts/pages/NumberField.h"

#include <platform/system/Prompts.h>

#include <QLineEdit>
#include <QLocale>

#include <cmath>

void ShowNumber(QLineEdit& field, double number)
{
    // From here on, plain notation would be a long run of digits, so the exponent form may be
    // used.
    constexpr double LargestPlain = 1e18;
    field.setText(QString::number(number, std::abs(number) < LargestPlain ? 'f' : 'g', QLocale::FloatingPointShortest));
}

std::optional<double> ReadNumber(QLineEdit& field)
{
    bool valid = false;
    const double number = field.text().toDouble(&valid);
    if (valid && std::isfinite(number))
        return number;
    if (!field.isEnabled())
        return 0;

    Prompts::Warning(&field, "Please enter a number.");
    field.setFocus();
    field.selectAll();
    return std::nullopt;
}
