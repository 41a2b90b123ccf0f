#pragma once

#include <QColor>
#include <QString>

// Forms keep their numbers as texts, and nothing guarantees that such a text holds one.

/// The decimal integer with which a text begins after any blanks; 0 when there is none.
qint64 LeadingInteger(const QString& text);

/// Toward zero, and limited to the type's range; 0 for what is not a number.
qint64 TruncateToInteger(double value);

/// With three decimals, as forms show the results of expressions.
QString FormatDecimal(double value);

/// A colour is stored as the decimal number of 0x00BBGGRR.
QColor ColorFromText(const QString& text);
QString ColorToText(const QColor& color);
