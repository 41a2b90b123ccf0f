#pragma once

#include <QString>

/// The form in which a secret is stored: encrypted under the user's own key. An empty text stays empty.
/// Throws std::runtime_error when that key can be neither read nor made, rather than give the secret away.
QString ProtectPassword(const QString& clear);

/// The secret again. A text that was never protected is returned as it is; one that is damaged, or was
/// protected under another key, gives an empty text.
QString UnprotectPassword(const QString& stored);
