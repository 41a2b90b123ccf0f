#include <platform/widgets/Icons.h>

#include <QHash>

QIcon LoadIcon(const QString& name)
{
    // One icon per name, so that all its users share its rendered pixmaps.
    static QHash<QString, QIcon> icons;
    auto found = icons.find(name);
    if (found == icons.end())
        found = icons.insert(name, QIcon(":/icons/" + name + ".svg"));
    return *found;
}
