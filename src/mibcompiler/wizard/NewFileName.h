#pragma once

#include <QString>

class QLineEdit;

/// Whether a field names a new file of that extension (".mic") in `folder`; if not, the user is told why. An extension
/// that was typed along is taken out of the field. `kind` is what the refusal calls such a file.
bool CheckNameOfNewFile(QLineEdit& field, const QString& folder, const QString& extension, const QString& kind);
