#include "tools/profiles/ListColumnWidths.h"

#include <platform/registry/RegistryKey.h>

#include <QTreeWidget>

#include <algorithm>

namespace {

QString JoinColumnWidths(const QTreeWidget& list, QChar separator)
{
    QStringList widths;
    for (int column = 0; column < list.columnCount(); ++column)
        widths << QString::number(list.columnWidth(column));
    return widths.join(separator);
}

} // namespace

void SaveListColumnWidths(const QTreeWidget& list, const QString& key)
{
    RegistryKey::Tarvenor("MIB").SetString(key, JoinColumnWidths(list, ';') + ';');
}

void LoadListColumnWidths(QTreeWidget& list, const QString& key)
{
    // A last width that no ';' ends serves all the remaining columns.
    const QStringList widths = RegistryKey::Tarvenor("MIB").GetString(key).split(';');
    for (int column = 0; column < list.columnCount(); ++column) {
        if (const quint16 width = widths.value(column, widths.last()).toUShort())
            list.setColumnWidth(column, width);
    }
}

void SaveColumnWidthRow(const QTreeWidget& list, const QString& key, QChar separator)
{
    RegistryKey::Tarvenor("MIB").SetString(key, JoinColumnWidths(list, separator));
}

void LoadColumnWidthRow(QTreeWidget& list, const QString& key, QChar separator)
{
    const QStringList widths = RegistryKey::Tarvenor("MIB").GetString(key).split(separator, Qt::SkipEmptyParts);
    const auto isWidth = [](const QString& text) { return text.toUShort() > 0; };
    if (widths.size() < list.columnCount() || !std::ranges::all_of(widths, isWidth))
        return;
    for (int column = 0; column < list.columnCount(); ++column)
        list.setColumnWidth(column, widths[column].toUShort());
}
