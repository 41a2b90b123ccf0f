#include "core/NameRules.h"

#include <algorithm>

namespace {

bool IsForbidden(QChar character)
{
    return QStringView(uR"(:;,\|/?!*"'%&)").contains(character) || character.category() == QChar::Other_Control;
}

bool IsNumber(const QString& text)
{
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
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
    const bool isNumber = IsNumber(name);
    if (isNumber != IsNumber(other))
        return isNumber;
    if (isNumber && name.toDouble() != other.toDouble())
        return name.toDouble() < other.toDouble();
    return name.compare(other, Qt::CaseInsensitive) < 0;
}

QString ToValidName(const QString& text)
{
    QString name = text.trimmed().left(MaxNameLength).trimmed();
    std::ranges::replace_if(name, IsForbidden, QChar('_'));
    return name;
}
