/*
 * Works the property sheet of a device type through its widgets and compares the node in memory
 * with the file on disk. The handler given to OnNextDialog has to be set before
 * DoPropertiesDialog_RootNode is called, because the sheet is filled in and closed during that
 * call. Messages shown meanwhile are collected and checked afterwards.
 */
#include "core/NameRules.h"
#include "model/mibfiles/DeviceTypeFile.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/mibmodel/PrefNode.h>
#include <platform/mibmodel/RootNode.h>
#include <zusnmp/MibFiles.h>
#include <zusnmp/RootNode2Page.h>

#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Leaves out the node's own name and puts deeper levels in parentheses: a folder 9 with the
// children X and x, followed by an empty b, gives 9(X,x),b. The stored order is kept, so a
// comparison checks the sorting too.
QString Outline(const LTreeNode& node)
{
    QStringList children;
    for (const auto& child : node.m_children)
        children << child->m_name + (child->m_children.empty() ? QString() : '(' + Outline(*child) + ')');
    return children.join(',');
}

QTreeWidget& ShowSubtypes(const QWidget& sheet)
{
    Find<QTabWidget>(sheet).setCurrentIndex(1);
    return Find<QTreeWidget>(sheet, "subtypes");
}

void Choose(QTreeWidget& tree, const QStringList& path, const QString& entry)
{
    const QPoint position = tree.visualItemRect(&ItemAt(tree, path)).center();
    // The choice is prepared first, because the menu opens while the signal below is being
    // handled.
    ChooseFromNextMenu(entry);
    emit tree.customContextMenuRequested(position);
}

void EnterLabel(const QTreeWidget& tree, const QString& text)
{
    auto& editor = Find<QLineEdit>(tree);
    editor.setText(text);
    QTest::keyClick(&editor, Qt::Key_Return);
    // The second round handles what the first one posted, so the editor is done with before the
    // next step looks for one.
    DeliverEvents();
    DeliverEvents();
}

class RootNodeProperties : public testing::Test {
protected:
    RootNodeProperties() { EXPECT_TRUE(WriteEmptyDeviceType(root.m_path)); }

    CRootNode root{ScratchPath("Router.mir")};
};

} // namespace

TEST_F(RootNodeProperties, SubtypesAreEditedByTheRulesAndWritten)
{
    root.m_subtypes = std::make_shared<LTreeNode>(ItemKind::SubtypeTop);
    for (const char* name : {"a", "10", "doomed", "9"})
        root.m_subtypes->AddChild(ItemKind::Folder, name).AddChild(ItemKind::Folder, "x");

    OnNextDialog([](QWidget& sheet) {
        Type(sheet, "author", "Ada");
        QTreeWidget& tree = ShowSubtypes(sheet);
        Choose(tree, {"Router", "doomed"}, "Delete subtype");
        // The first label breaks the name rule and the second is already taken, so those two items
        // keep their default names. The 35 letters are cut to 30, and X is accepted beside x
        // because case counts.
        for (const QString& label : {QString("a/b"), QString("x"), QString(35, 'L'), QString("X")}) {
            Choose(tree, {"Router", "9"}, "Add subtype");
            EnterLabel(tree, label);
        }
        Choose(tree, {"Router", "a"}, "Rename subtype");
        EnterLabel(tree, "Edge");
        Screenshot(sheet, "device-subtypes");
        Click(sheet, "OK");
    });
    ASSERT_TRUE(DoPropertiesDialog_RootNode(nullptr, root, true));

    EXPECT_THAT(
        Prompted().TakeMessages(),
        ElementsAre(NameRuleMessage(), "An item with the name \"x\"\nalready exists. Please choose a different name."));
    const SettingsAndSubtypes stored = GetSettingsAndSubtypes(*OpenMir(root.m_path));
    EXPECT_EQ(stored.settings.value().m_author, "Ada");
    // Numbers come in numeric order, 9 before 10, and the renamed folder has moved behind them.
    EXPECT_EQ(Outline(*stored.subtypes), "9(New subtype,New subtype1," + QString(30, 'L') + ",X,x),10(x),Edge(x)");
    EXPECT_EQ(Outline(*root.m_subtypes), Outline(*stored.subtypes));
}

TEST_F(RootNodeProperties, ALockedFileIsOnlyShownAndAFailedWriteIsReported)
{
    root.m_locked = true;
    OnNextDialog([](QWidget& sheet) {
        EXPECT_TRUE(Find<QLineEdit>(sheet, "author").isReadOnly());
        // Without the custom policy the tree sends no menu request, so a locked file offers no way
        // to edit its subtypes.
        EXPECT_NE(ShowSubtypes(sheet).contextMenuPolicy(), Qt::CustomContextMenu);
        Click(sheet, "OK");
    });
    EXPECT_FALSE(DoPropertiesDialog_RootNode(nullptr, root, true));
    EXPECT_THAT(Prompted().TakeMessages(), ElementsAre());

    root.m_locked = false;
    OnNextDialog([this](QWidget& sheet) {
        Type(sheet, "author", "Ada");
        // The file vanishes while the sheet is open, so the write on OK fails. The author must
        // then stay empty in memory as well, or the node would claim what no file holds.
        QFile::remove(root.m_path);
        Click(sheet, "OK");
    });
    EXPECT_FALSE(DoPropertiesDialog_RootNode(nullptr, root, true));
    EXPECT_EQ(Prompted().TakeMessages().filter("could not be written").size(), 1);
    EXPECT_EQ(root.m_author, "");
}
