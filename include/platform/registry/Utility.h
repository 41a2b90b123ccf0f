#pragma once

#include <QString>

#include <optional>

class QWidget;

class CUtility {
public:
    /// Software\Brenvatic\Tarvenor
    static QString GetTarvenorTree();

    /// Pairs of hexadecimal digits, with at most one ' ', ':' or '-' between two pairs. The empty text is one.
    static bool IsHexString(const QString& text);
    static std::optional<QByteArray> StringToHex(const QString& text);

    /// A window's normal rectangle and whether it is maximised, as a text.
    static QString WriteWindowPlacement(const QWidget& window);

    /// Applies such a text, unless it is malformed or would put the window out of sight.
    static bool ReadWindowPlacement(QWidget& window, const QString& placement);

    /// The same through a value of the profile section "MIB".
    static void SaveWindowPlacement(const QWidget& window, const QString& valueName);
    static bool RestoreWindowPlacement(QWidget& window, const QString& valueName);
};
