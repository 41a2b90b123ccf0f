#pragma once

#include <optional>

class QLineEdit;

void ShowNumber(QLineEdit& field, double number);

/// The finite number in a field. If there is none, the user is told and the field gets the focus; a greyed field,
/// which cannot be corrected, then counts as 0.
std::optional<double> ReadNumber(QLineEdit& field);
