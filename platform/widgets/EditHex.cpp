/*
 * Switches a line edit between free text and hexadecimal entry, in which a validator rewrites the
 * text as it is edited and a tint marks the mode.
 */
#include <platform/widgets/EditHex.h>

#include <QValidator>

#include <cctype>

namespace {

constexpr QRgb HexTint = qRgb(224, 255, 255);

/// Refuses all but digits and separators, and respaces the digits in pairs, keeping the cursor on its digit.
class HexValidator : public QValidator {
public:
    using QValidator::QValidator;

    // Changes both arguments in place: "0a-1b2" becomes "0A 1B 2", which is Intermediate because
    // its last pair is incomplete.
    State validate(QString& text, int& cursor) const override
    {
        QString spaced;
        int spacedCursor = 0;
        int digits = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (QStringView(u" :-").contains(text[i]))
                continue;
            // Characters outside Latin-1 become 0 and are refused; the cast avoids negative
            // values, which isxdigit does not allow.
            if (!std::isxdigit(uchar(text[i].toLatin1())))
                return Invalid;
            // The space comes with the third digit, not after the second, so the text never ends
            // in one.
            if (digits > 0 && digits % 2 == 0)
                spaced += ' ';
            spaced += text[i].toUpper();
            ++digits;
            // In "1234" a cursor at 3 moves to 4, behind the 3 of "12 34".
            if (i < cursor)
                spacedCursor = int(spaced.size());
        }
        text = spaced;
        cursor = spacedCursor;
        return digits % 2 == 0 ? Acceptable : Intermediate;
    }
};

} // namespace

void CEditHex::SetHexMode(bool hex)
{
    if (hex == IsHexMode())
        return;
    // setValidator does not delete the validator it replaces.
    delete validator();
    setValidator(hex ? new HexValidator(this) : nullptr);

    QPalette tinted;
    if (hex) {
        // The disabled colours are left alone, so that a disabled field still looks disabled.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            tinted.setColor(group, QPalette::Base, HexTint);
            tinted.setColor(group, QPalette::Text, Qt::black);
        }
    }
    setPalette(tinted);
}
