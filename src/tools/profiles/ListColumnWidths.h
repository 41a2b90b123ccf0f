#pragma once

#include <QString>

class QTreeWidget;

/// Keep the widths of a list's columns as "200;110;190;" in a value of the profile section "MIB".
void SaveListColumnWidths(const QTreeWidget& list, const QString& key);
void LoadListColumnWidths(QTreeWidget& list, const QString& key);
