#pragma once

#include <QLineEdit>

/// A line edit that, in hexadecimal mode, is tinted and takes only bytes, which it spaces as "0A 1B 2C".
class CEditHex : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    /// Leaves the text as it is.
    void SetHexMode(bool hex);
    bool IsHexMode() const { return validator() != nullptr; }
};
