#include "core/NameRules.h"

#include <algorithm>

namespace {

bool IsForbidden(QChar character)
{
    return QStringView(uR"(:;,\|/?!*"'%&)").contains(character) || character.category() == QChar::Other_Control;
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

QString ToValidName(const QString& text)
{
    QString name = text.trimmed().left(MaxNameLength).trimmed();
    std::ranges::replace_if(name, IsForbidden, QChar('_'));
    return name;
}
