#include "Outline.h"

#include <QFile>

#include <algorithm>

Outline Outline::Read(const QString& path)
{
    Outline top{{}, {}, path, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw top.Error(file.errorString());

    struct Level {
        qsizetype indent;
        Outline* outline;
    };
    std::vector<Level> levels{{-1, &top}};
    for (int number = 1; !file.atEnd(); ++number) {
        const QString line = QString::fromUtf8(file.readLine());
        const QString text = line.trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;

        const qsizetype indent = line.indexOf(text);
        while (levels.back().indent >= indent)
            levels.pop_back();
        std::vector<Outline>& siblings = levels.back().outline->children;
        siblings.push_back(
            {text.section(u':', 0, 0), text.section(u':', 1).trimmed(), path + u':' + QString::number(number), {}});
        levels.push_back({indent, &siblings.back()});
    }
    return top;
}

QString Outline::Get(const QString& childKey) const
{
    const QString found = Get(childKey, {});
    if (found.isEmpty())
        throw Error(QString("\"%1\" is missing").arg(childKey));
    return found;
}

QString Outline::Get(const QString& childKey, const QString& fallback) const
{
    const auto child = std::ranges::find(children, childKey, &Outline::key);
    return child == children.end() ? fallback : child->value;
}

QStringList Outline::Words(const QString& childKey) const
{
    QStringList words;
    for (const Outline& child : children) {
        if (child.key == childKey)
            words << child.value.split(u' ', Qt::SkipEmptyParts);
    }
    return words;
}

std::runtime_error Outline::Error(const QString& text) const
{
    return std::runtime_error((place + ": " + text).toStdString());
}
