/*
 * Searches string lists for a prefix and derives names that a list does not hold yet.
 */
#include "core/StringLists.h"

#include <algorithm>

int FindSubstringInArray(const QStringList& list, const QString& prefix)
{
    const auto found = std::ranges::find_if(list, [&](const QString& element) { return element.startsWith(prefix); });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

QString MakeUniqueName(const QStringList& taken, const QString& base)
{
    QString name = base;
    // The number is put after the base each time, not after the last try: with "A" and "A2" taken
    // the result is "A3".
    for (int number = 2; taken.contains(name); ++number)
        name = base + QString::number(number);
    return name;
}
