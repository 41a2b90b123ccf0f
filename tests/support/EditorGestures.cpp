/*
 * Plays a user's mouse and keyboard on the items of a tree widget. Mouse positions are taken in
 * the coordinates of the tree's viewport, so mouse, menu and drag events go there, while keys go
 * to the tree or to its label editor. Events are sent directly and handled before the call
 * returns, so whatever answers a menu has to be registered before the click. Most gestures end by
 * delivering pending events, so that a test sees the settled state.
 */
#include "support/EditorGestures.h"

#include "support/Waiting.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

namespace {

QPoint PointOn(QTreeWidgetItem& item)
{
    // An item outside the visible part would give a point outside the viewport, so it is scrolled
    // into view first.
    item.treeWidget()->scrollToItem(&item);
    return item.treeWidget()->visualItemRect(&item).center();
}

void RightClick(QTreeWidgetItem& item)
{
    QWidget* viewport = item.treeWidget()->viewport();
    const QPoint point = PointOn(item);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
    QApplication::sendEvent(viewport, &event);
}

QTreeWidgetItem* FindLabel(QTreeWidgetItem& item, const QString& label)
{
    // Takes what follows the first " - ", cuts it at "[" and keeps the last dotted part: "1 -
    // ifTable.ifEntry[ifIndex]" gives "ifEntry".
    if (item.text(0).section(" - ", 1).section('[', 0, 0).section('.', -1) == label)
        return &item;
    // Expanded before its children are counted, so that items added on expansion are found too.
    // The visited branches stay open.
    item.setExpanded(true);
    for (int index = 0; index < item.childCount(); ++index) {
        if (QTreeWidgetItem* found = FindLabel(*item.child(index), label))
            return found;
    }
    return nullptr;
}

} // namespace

QTreeWidgetItem& ObjectAt(QTreeWidgetItem& file, const QString& label)
{
    if (QTreeWidgetItem* found = FindLabel(file, label))
        return *found;
    throw std::runtime_error("no such object: " + label.toStdString());
}

QStringList ChildTexts(QTreeWidgetItem& item)
{
    item.setExpanded(true);
    QStringList texts;
    for (int index = 0; index < item.childCount(); ++index)
        texts << item.child(index)->text(0);
    return texts;
}

void Select(const QList<QTreeWidgetItem*>& items)
{
    // The list must not be empty, and its items have to belong to one tree.
    QTreeWidget* tree = items.front()->treeWidget();
    tree->window()->activateWindow();
    tree->setFocus();
    DeliverEvents();
    // Making an item current clears the selection, so this comes before the others are added to
    // it.
    tree->setCurrentItem(items.front(), 0, QItemSelectionModel::ClearAndSelect);
    for (QTreeWidgetItem* item : items)
        item->setSelected(true);
}

void PressOn(QTreeWidgetItem& item, Qt::Key key)
{
    // An item that is already selected keeps the whole selection, so a key can act on several
    // items.
    if (!item.isSelected())
        Select({&item});
    QTest::keyClick(item.treeWidget(), key);
    DeliverEvents();
}

void ChooseOn(QTreeWidgetItem& item, const QString& entry)
{
    // The handler refers to the caller's `entry`, so it has to run before this method returns.
    OnNextMenu([&entry](QMenu& menu) {
        // Without a display a menu takes the activation, late; that would end a label edit that the entry starts.
        QCoreApplication::processEvents();
        menu.close();
        Trigger(menu, entry);
    });
    RightClick(item);
}

QString MenuOf(QTreeWidgetItem& item)
{
    QStringList entries;
    OnNextMenu([&entries](QMenu& menu) {
        for (const QAction* action : menu.actions()) {
            // Separators are left out and shortcut marks removed: "&Open", a separator and
            // "&Delete" give "Open|Delete".
            if (!action->isSeparator())
                entries << action->text().remove('&');
        }
    });
    RightClick(item);
    return entries.join('|');
}

void TypeLabel(const QTreeWidgetItem& anyItem, const QString& text, Qt::Key lastKey)
{
    // Needs a label edit that is already open. The item serves only to find the tree and is not
    // touched once typing starts.
    const QTreeWidget& tree = *anyItem.treeWidget();
    QLineEdit& editor = Find<QLineEdit>(tree);
    QTest::keyClicks(&editor, text);
    QTest::keyClick(&editor, lastKey);
    if (!WaitUntil([&tree] { return !FindOptional<QLineEdit>(tree); }))
        throw std::runtime_error("the label edit did not end");
    DeliverEvents();
}

void BeginDrag(const QList<QTreeWidgetItem*>& items)
{
    Select(items);
    QWidget* viewport = items.front()->treeWidget()->viewport();
    const QPoint start = PointOn(*items.front());
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    // With a drag distance of 10, the pointer moves to 10 and then 30 pixels right of the press,
    // well past the point where a drag begins.
    for (const int steps : {1, 3}) {
        const QPoint point = start + QPoint(steps * QApplication::startDragDistance(), 0);
        QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
    }
    // Released outside the viewport, so that no item takes it for a click.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, {-1, -1});
}

bool DropOn(QTreeWidgetItem& target, const QMimeData& data)
{
    QWidget* viewport = target.treeWidget()->viewport();
    const QPoint point = PointOn(target);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    // A target can refuse on entry or, depending on the position, on the move; either way nothing
    // is dropped.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    if (!move.isAccepted()) {
        // Entry was accepted, so the view is told that the drag has left before the attempt is
        // given up.
        QDragLeaveEvent leave;
        QApplication::sendEvent(viewport, &leave);
        return false;
    }
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
    DeliverEvents();
    // True means that the drop was accepted on the way and delivered, not that it changed
    // anything.
    return true;
}
