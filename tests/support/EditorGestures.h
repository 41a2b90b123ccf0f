#pragma once

#include <QStringList>

class QMimeData;
class QTreeWidgetItem;

// What a user does in the trees of the MIB editor, with the events that his mouse and keys would send.

/// The item with that label, "ifEntry" for "1 - ifEntry", expanding on the way. Its absence ends the test.
QTreeWidgetItem& ObjectAt(QTreeWidgetItem& file, const QString& label);

QStringList ChildTexts(QTreeWidgetItem& item);

/// Gives the items' tree the focus and selects them.
void Select(const QList<QTreeWidgetItem*>& items);

/// Selects the item and presses a key.
void PressOn(QTreeWidgetItem& item, Qt::Key key);

/// Chooses an entry of the item's popup menu.
void ChooseOn(QTreeWidgetItem& item, const QString& entry);

/// The entries of the item's popup menu, without '&' and joined by '|'.
QString MenuOf(QTreeWidgetItem& item);

/// Finishes the label edit that is going on in the item's tree.
void TypeLabel(const QTreeWidgetItem& anyItem, const QString& text, Qt::Key lastKey = Qt::Key_Return);

/// Selects the items and pulls them away. Without a display the drag ends at once; DropOn() stands for the rest.
void BeginDrag(const QList<QTreeWidgetItem*>& items);

/// False when the tree showed that it would not take the drop.
bool DropOn(QTreeWidgetItem& target, const QMimeData& data);
