/*
 * Feeds names, clicks, keys and help events to the tree and checks its order, selection and
 * signals. The first two tests insert items where GetABCPosition() puts them. The others use
 * TreeInput, which shows four top-level items and one child, and send mouse events to the viewport
 * at points taken from the items' visible rectangles.
 */
#include "TreeTest.h"

#include <platform/mibmodel/MibNode.h>

#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <algorithm>

namespace {

TEST_F(TreeTest, FoldersComeFirstAndNumbersSortByValue)
{
    const auto add = [&](ItemKind kind, const QString& name) {
        // The position is worked out against the items inserted so far, so it has to be asked for
        // anew before each insertion.
        tree.Insert(kind, nullptr, name, tree.GetABCPosition(nullptr, name, kind == ItemKind::Folder));
    };
    for (const char* name : {"b", "A", "b1"})
        add(ItemKind::List, name);
    for (const char* name : {"Zeta", "10", "9", "alpha", "2"})
        add(ItemKind::Folder, name);
    EXPECT_THAT(Expand(nullptr), ElementsAre("2", "9", "10", "alpha", "Zeta", "A", "b", "b1"));
    // "b" and "b1" are taken, which leaves "b2". "a" is free although "A" exists: unlike the
    // order, uniqueness heeds case.
    EXPECT_EQ(tree.GetUniqueName(nullptr, "b"), "b2");
    EXPECT_EQ(tree.GetUniqueName(nullptr, "a"), "a");
}

TEST_F(TreeTest, NamesTakeTheSamePlacesWhicheverComesFirst)
{
    QStringList names{"10", "127.0.0.7", "3 - three", "007", "7", "alpha", "Alpha"};
    // next_permutation() stops at the last order, so starting from the sorted one visits all 5,040
    // orders of the seven names.
    std::ranges::sort(names);
    do {
        tree.clear();
        for (const QString& name : names)
            tree.Insert(ItemKind::List, nullptr, name, tree.GetABCPosition(nullptr, name, false));
        // Equal values need a fixed order as well: "007" goes before "7" and "Alpha" before
        // "alpha", whichever was inserted first.
        ASSERT_THAT(Expand(nullptr), ElementsAre("3 - three", "007", "7", "10", "127.0.0.7", "Alpha", "alpha"))
            << qPrintable(names.join(", "));
    } while (std::ranges::next_permutation(names).found);
}

class TreeInput : public TreeTest {
protected:
    TreeInput()
    {
        for (const char* name : {"a", "b", "c", "d"})
            items[name] = tree.Insert(ItemKind::List, nullptr, name);
        items["child"] = tree.Insert(ItemKind::List, items["b"], "child");
        // Without this the child would have no visible rectangle to click on.
        items["b"]->setExpanded(true);
        tree.show();
    }

    QPoint PointOf(const QString& name) { return tree.visualItemRect(items[name]).center(); }

    QStringList ClickOn(const QString& name, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, modifiers, PointOf(name));
        return Texts(tree.GetSelectedItems());
    }

    QHash<QString, Item*> items;
};

TEST_F(TreeInput, SelectionHoldsSiblingsOnly)
{
    ClickOn("d");
    EXPECT_THAT(ClickOn("a", Qt::ControlModifier), ElementsAre("a", "d"));
    EXPECT_TRUE(tree.IsMultipleSelection(items["a"]));
    // The child isn't a sibling of "a" and "d", so it replaces them even with Ctrl held.
    EXPECT_THAT(ClickOn("child", Qt::ControlModifier), ElementsAre("child"));
    EXPECT_THAT(ClickOn("c", Qt::ShiftModifier), ElementsAre("c"));
    // The range runs from "c" up to "a" and leaves out "child", though that is shown between them.
    EXPECT_THAT(ClickOn("a", Qt::ShiftModifier), ElementsAre("a", "b", "c"));
    EXPECT_THAT(ClickOn("b"), ElementsAre("b"));
    QTest::keyClick(&tree, Qt::Key_A, Qt::ControlModifier);
    EXPECT_THAT(Texts(tree.GetSelectedItems()), ElementsAre("a", "b", "c", "d"));

    tree.SetDeviceTree(true);
    ClickOn("a");
    // In a device tree Shift selects no range.
    EXPECT_THAT(ClickOn("c", Qt::ShiftModifier), ElementsAre("c"));
}

TEST_F(TreeInput, DragKeepsTheSelection)
{
    tree.setDragEnabled(true);
    QList<Item*> dragged;
    QObject::connect(&tree, &CMibTree::DragBegun, [&](Item* item) { dragged << item; });
    ClickOn("a");
    ClickOn("c", Qt::ControlModifier);

    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, PointOf("a"));
    // The first move is too short to begin a drag and the second is long enough, so one signal is
    // expected. The button isn't released, and pressing on a selected item must not reduce the
    // selection to it.
    for (const int distance : {2, 40}) {
        const QPoint point = PointOf("a") + QPoint(0, distance);
        QMouseEvent move(QEvent::MouseMove, point, point, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(tree.viewport(), &move);
    }
    EXPECT_THAT(Texts(dragged), ElementsAre("a"));
    EXPECT_THAT(Texts(tree.GetSelectedItems()), ElementsAre("a", "c"));
}

TEST_F(TreeInput, ReturnKeysAreReported)
{
    const QSignalSpy plain(&tree, &CMibTree::ReturnPressed);
    const QSignalSpy withControl(&tree, &CMibTree::CtrlReturnPressed);
    QTest::keyClick(&tree, Qt::Key_Return);
    QTest::keyClick(&tree, Qt::Key_Enter);
    QTest::keyClick(&tree, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(plain.count(), 2);
    EXPECT_EQ(withControl.count(), 1);
}

TEST_F(TreeInput, TipShowsMarkupAsText)
{
    auto object = std::make_shared<CMibNode>("sysName", 5);
    object->m_description = "<b>bold</b>";
    CMibTree::SetItemData(items["a"], object);
    QHelpEvent event(QEvent::ToolTip, PointOf("a"), {});
    QApplication::sendEvent(tree.viewport(), &event);
    // Reading the tip as HTML gives the tags back as text, which works if they were escaped. Real
    // markup would have left just "bold".
    EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), "\"sysName\":\n<b>bold</b>");
}

} // namespace
