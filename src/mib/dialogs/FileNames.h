#pragma once

#include <QString>

class CMibTree;
class QTreeWidgetItem;
class QWidget;

// What the commands that name a new compiled MIB or device type have in common.

/// `name` with the extension (".mic"), unless it ends with it in any letter case.
QString WithExtension(const QString& name, const QString& extension);

/// The folder in which a new file goes: the item if it is an open folder, else the folder that holds it.
QTreeWidgetItem* TargetFolderItem(QTreeWidgetItem* item);

/// Expands a folder and its ancestors, and selects it.
void OpenFolderItem(QTreeWidgetItem* folder);

/// Refuses, with a message, a name that is too long or has a character that names cannot have.
bool CheckItemName(QWidget* parent, const QString& name);

/// The same, and refuses a name that an item in `folder` has, or whose file at `path` exists.
bool CheckNewFileName(QWidget* parent, const QString& name, const QString& path, const CMibTree& tree,
                      const QTreeWidgetItem* folder);
