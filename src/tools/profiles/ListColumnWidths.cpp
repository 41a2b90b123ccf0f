#include "tools/profiles/ListColumnWidths.h"

#include <platform/registry/RegistryKey.h>

#include <QHeaderView>
#include <QTreeView>

#include <algorithm>

namespace {

int ColumnCount(const QTreeView& list)
{
    return list.header()->count();
}

QString JoinColumnWidths(const QTreeView& list, QChar separator)
{
    QStringList widths;
    for (int column = 0; column < ColumnCount(list); ++column)
        widths << QString::number(list.columnWidth(column));
    return widths.join(separator);
}

} // namespace

void SaveListColumnWidths(const QTreeView& list, const QString& key)
{
    RegistryKey::Tarvenor("MIB").SetString(key, JoinColumnWidths(list, ';') + ';');
}

void LoadListColumnWidths(QTreeView& list, const QString& key)
{
    // A last width that no ';' ends serves all the remaining columns.
    const QStringList widths = RegistryKey::Tarvenor("MIB").GetString(key).split(';');
    for (int column = 0; column < ColumnCount(list); ++column) {
        if (const quint16 width = widths.value(column, widths.last()).toUShort())
            list.setColumnWidth(column, width);
    }
}

void SaveColumnWidthRow(const QTreeView& list, const QString& key, QChar separator)
{
    RegistryKey::Tarvenor("MIB").SetString(key, JoinColumnWidths(list, separator));
}

void LoadColumnWidthRow(QTreeView& list, const QString& key, QChar separator)
{
    const QStringList widths = RegistryKey::Tarvenor("MIB").GetString(key).split(separator, Qt::SkipEmptyParts);
    const auto isWidth = [](const QString& text) { return text.toUShort() > 0; };
    if (widths.size() < ColumnCount(list) || !std::ranges::all_of(widths, isWidth))
        return;
    for (int column = 0; column < ColumnCount(list); ++column)
        list.setColumnWidth(column, widths[column].toUShort());
}
