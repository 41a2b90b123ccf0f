#pragma once

#include <QString>

class QTreeView;

/// Keep the widths of a list's columns as "200;110;190;" in a value of the profile section "MIB".
void SaveListColumnWidths(const QTreeView& list, const QString& key);
void LoadListColumnWidths(QTreeView& list, const QString& key);

/// The other stored form has the separator only between the widths: "290;80;350".
void SaveColumnWidthRow(const QTreeView& list, const QString& key, QChar separator);

/// Changes nothing unless there is a width for every column.
void LoadColumnWidthRow(QTreeView& list, const QString& key, QChar separator);
