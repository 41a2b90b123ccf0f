#include "tools/profiles/ListColumnWidths.h"

#include <platform/registry/RegistryKey.h>

#include <QTreeWidget>

void SaveListColumnWidths(const QTreeWidget& list, const QString& key)
{
    QString widths;
    for (int column = 0; column < list.columnCount(); ++column)
        widths += QString::number(list.columnWidth(column)) + ';';
    RegistryKey::Tarvenor("MIB").SetString(key, widths);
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
