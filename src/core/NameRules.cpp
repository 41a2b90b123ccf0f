#include "core/NameRules.h"

#include <platform/mibmodel/MibTypes.h>

#include <algorithm>
#include <optional>

namespace {

bool IsForbidden(QChar character)
{
    return QStringView(uR"(:;,\|/?!*"'%&)").contains(character) || character.category() == QChar::Other_Control;
}

/// The digits of the number as which a name sorts, without leading zeros; none for a name that sorts as a text.
std::optional<QStringView> SortingNumber(const QString& name)
{
    if (!SortsAsNumber(name))
        return std::nullopt;
    const auto end = std::ranges::find_if(name, [](QChar c) { return c < u'0' || c > u'9'; });
    QStringView digits = QStringView(name).first(end - name.begin());
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return digits;
}

/// By their digits, so that no number is too long to compare.
bool IsSmallerNumber(QStringView digits, QStringView other)
{
    return digits.size() != other.size() ? digits.size() < other.size() : digits < other;
}

} // namespace

bool HasForbiddenNameCharacter(const QString& name)
{
    return std::ranges::any_of(name, IsForbidden);
}

QString ForbiddenNameCharactersMessage()
{
    return "A name can not contain the following characters:\n : ; , \\ | / ? ! * \" ' % &";
}

QString NameRuleMessage()
{
    return ForbiddenNameCharactersMessage() + " \nand must be less than 31 characters long.";
}

bool NameSortsBefore(const QString& name, const QString& other)
{
    // Were a number compared with a text as a text, "9" < "10" < "127.0.0.7" < "9" would hold, which orders nothing:
    // then a sorted tree and one filled a name at a time would differ.
    const std::optional<QStringView> number = SortingNumber(name);
    const std::optional<QStringView> otherNumber = SortingNumber(other);
    if (number.has_value() != otherNumber.has_value())
        return number.has_value();
    if (number && *number != *otherNumber)
        return IsSmallerNumber(*number, *otherNumber);
    if (const int byText = name.compare(other, Qt::CaseInsensitive))
        return byText < 0;
    return name < other;
}

QString ToValidName(const QString& text)
{
    QString name = text.trimmed().left(MaxNameLength).trimmed();
    std::ranges::replace_if(name, IsForbidden, QChar('_'));
    return name;
}
