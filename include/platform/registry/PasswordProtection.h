#pragma once

#include <QString>

/// The form in which a secret is stored: encrypted under the user's own key. An empty text stays empty, and so does
/// a stored value that UnprotectPassword() could not open, so that saving it again keeps the secret.
/// Throws std::runtime_error when that key can be neither read nor made, rather than give the secret away.
QString ProtectPassword(const QString& clear);

/// The secret again. A text that was never protected is returned as it is. One that cannot be opened, being
/// damaged or protected under another key, is returned as it is stored too, and the user is told once.
QString UnprotectPassword(const QString& stored);
