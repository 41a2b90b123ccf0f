// Keys, clicks and the frame's own menus.

#include "EditorTest.h"

#include "model/mibfiles/CompiledMibFile.h"
#include "support/FileSizeLimit.h"
#include "support/StockData.h"

#include <platform/registry/RegistryKey.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// Works the editor's two trees and its menus as a user would. The helpers send real mouse events
// and catch the title of a dialog, so that the tests can compare what a gesture opens.
class Browsing : public EditorTest {
protected:
    // Sends a plain click before the double click, as a mouse does, because the first click can
    // change the selection. The modifiers are held through both.
    static void DoubleClick(Item& item, Qt::KeyboardModifiers modifiers = {})
    {
        QTreeWidget& tree = *item.treeWidget();
        // An item scrolled out of view has its rectangle outside the viewport, and the click would
        // miss it.
        tree.scrollToItem(&item);
        const QPoint point = tree.visualItemRect(&item).center();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, modifiers, point);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, modifiers, point);
    }

    /// The title of the dialog that the gesture opens.
    static QString DialogOf(const std::function<void()>& gesture)
    {
        // Stays empty if no dialog opens, so a gesture without effect fails the comparison of
        // titles.
        QString title;
        OnNextDialog([&title](QWidget& dialog) { title = dialog.windowTitle(); });
        gesture();
        return title;
    }

    // The editor is opened again so that it reads the file that has just been installed.
    void AddStockType()
    {
        InstallStockFile("RFC1213.MIR");
        Reopen();
    }
};

TEST_F(Browsing, EachKindOfItemOpensItsOwnDialog)
{
    AddStockType();
    Item& object = *Request("RFC1213/Lists/System").child(0);
    Item& chart = Request("RFC1213/Charts/Interface 1/Traffic");
    Item& trap = *Request("RFC1213/Traps/SNMPv1").child(0);
    // The key goes to the tree and not to the item, so the item has to be selected first.
    const auto ctrlReturn = [](Item& item) {
        Select({&item});
        QTest::keyClick(item.treeWidget(), Qt::Key_Return, Qt::ControlModifier);
    };
    // The same item is reached in several ways, by key, mouse, menu and tool bar, and each way
    // must lead to the same dialog. An expression inside a chart is only a reference, so its
    // dialog differs from the one of the expression itself.
    const struct {
        const char* name;
        std::function<void()> gesture;
        QString title;
    } gestures[] = {
        {"Return on a listed object", [&] { PressOn(object, Qt::Key_Return); }, "MIB Object Properties"},
        {"a double click on a listed object", [&] { DoubleClick(object); }, "MIB Object Properties"},
        {"Ctrl+Return on a MIB object", [&] { ctrlReturn(Mib("sysDescr")); }, "MIB Object Properties"},
        {"Ctrl+Return on a requested trap", [&] { ctrlReturn(trap); }, "Trap Properties"},
        {"Ctrl+Return on a chart", [&] { ctrlReturn(chart); }, "Chart Properties"},
        {"Ctrl+Return on an expression", [&] { ctrlReturn(Request("RFC1213/Expressions/Bits in")); },
         "Edit Expression"},
        {"Properties of the tool bar on a chart",
         [&] {
             // The tool bar acts on the selection.
             Select({&chart});
             Trigger(*m_frame, "Properties");
         },
         "Chart Properties"},
        {"F2 on a MIB trap", [&] { PressOn(Mib("linkUp"), Qt::Key_F2); }, "Trap Properties"},
        {"a double click on a requested trap", [&] { DoubleClick(trap); }, "Trap Properties"},
        {"F2 on a chart", [&] { PressOn(chart, Qt::Key_F2); }, "Chart Properties"},
        {"a double click on a chart's expression",
         [&] { DoubleClick(Request("RFC1213/Charts/Interface 1/Traffic/Bits in")); }, "Referenced Expression"},
        {"Properties of a compiled MIB", [&] { ChooseOn(ItemAt(m_frame->GetMibTree(), {"Other"}), "Properties"); },
         "Compiled MIB Properties"},
    };
    for (const auto& [name, gesture, title] : gestures) {
        SCOPED_TRACE(name);
        EXPECT_EQ(DialogOf(gesture), title);
    }
    // Looking at properties alone must not mark the device type as modified.
    EXPECT_FALSE(IsModified("RFC1213"));
}

TEST_F(Browsing, TextualConventionsCanBeLookedAtButNotChanged)
{
    const auto file = std::make_shared<CRootNode>();
    // The convention belongs to the file and the object refers to it by name, so both have to say
    // Percent.
    file->m_conventions.emplace_back().m_name = "Percent";
    const auto object = std::make_shared<CMibNode>("load", 1, MibType::Integer, MibAccess::ReadOnly);
    object->m_convention = "Percent";
    LTreeNode root(ItemKind::CompiledMib, "Typed", file);
    root.AddChild(ItemKind::MibObject, {}, object);
    ASSERT_TRUE(WriteCompiledMib(root, Path("Typed.mic")));
    // The conventions appear in the tree only with this setting, which must be made before the
    // editor is opened again.
    RegistryKey::Tarvenor("MIB").SetInt("ShowTCs", 1);
    Reopen();

    Item& convention = ItemAt(m_frame->GetMibTree(), {"Typed", "Textual Conventions", "Percent"});
    EXPECT_EQ(DialogOf([&] { DoubleClick(convention); }), "Textual Convention Properties");
    // Neither key may rename or remove the convention, so it is still listed afterwards.
    PressOn(convention, Qt::Key_F2);
    PressOn(convention, Qt::Key_Delete);
    EXPECT_EQ(ChildTexts(*convention.parent()), QStringList{"Percent"});

    // The properties of an object lead to the same convention dialog through Details, one dialog
    // opening from within the other.
    OnNextDialog([](QWidget& dialog) {
        EXPECT_EQ(DialogOf([&] { Click(dialog, "Details..."); }), "Textual Convention Properties");
    });
    ChooseOn(Mib("load", "Typed"), "Properties");
}

TEST_F(Browsing, ADoubleClickImportsAlsoWhenCtrlHasDeselectedTheItem)
{
    Item& import = Request("Model Device Types/Import Device Types");
    // With the item already selected, the first click with Ctrl takes it out of the selection. The
    // import must therefore go by the item clicked and not by what is selected.
    Select({&import});
    ASSERT_TRUE(CMibTree::CreateEmptyRequestFile(ScratchPath("Hub.mir")));
    // The file to choose is set in advance, because the import asks for it during the double
    // click.
    Prompted().ChooseNext({ScratchPath("Hub.mir")});
    DoubleClick(import, Qt::ControlModifier);
    EXPECT_EQ(ChildTexts(Request("Model Device Types")), (QStringList{"Import Device Types", "Hub"}));
}

TEST_F(Browsing, FindsBelowTheChosenObjectAndShowsAResult)
{
    OnNextDialog([](QWidget& dialog) {
        Type(dialog, "findText", "descr");
        Click(dialog, "Find");
        auto& results = Find<QTreeWidget>(dialog, "results");
        // The search takes its time, and the results are complete only once this button is enabled
        // again.
        ASSERT_TRUE(WaitUntil([&] { return Find<QWidget>(dialog, "cancelButton").isEnabled(); }));
        // The case of the text does not matter. The search keeps to the branch below ifTable, so
        // sysDescr is not among the results.
        ASSERT_EQ(Rows(results), (QList<QStringList>{{"ifDescr", "1.3.2.1.2"}}));
        OnNextDialog([](QWidget& object) { EXPECT_EQ(Find<QLineEdit>(object, "oid").text(), "1.3.2.1.2"); });
        DoubleClick(*results.topLevelItem(0));
    });
    ChooseOn(Mib("ifTable"), "Find...");

    // With a request selected in the other tree there is nothing to search below, so the command
    // asks for a MIB node instead of opening its dialog.
    Select({&Request("Router")});
    Trigger(*m_frame, "Find...");
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Select a node in the \"Compiled MIBs\" window."});
}

TEST_F(Browsing, TheEditMenuPastesWhatItCopied)
{
    Select({&Create("Router/Lists", "New List", "Status")});
    Trigger(*m_frame, "Copy Request(s)");
    Select({&Request("Switch/Lists")});
    Trigger(*m_frame, "Paste Request(s)");
    EXPECT_EQ(ChildTexts(Request("Switch/Lists")), QStringList{"Status"});

    // The same menu entries change their text with what is selected, here MIB objects and then a
    // folder of traps. Pasted traps show their number before the name.
    Select({&Mib("linkDown"), &Mib("linkUp")});
    Trigger(*m_frame, "Copy MIB Object(s)");
    Select({&Request("Switch/Traps")});
    Trigger(*m_frame, "Paste Trap Object(s)");
    EXPECT_EQ(ChildTexts(Request("Switch/Traps")), (QStringList{"2 - linkDown", "3 - linkUp"}));
}

TEST_F(Browsing, TheCommandsFollowADropIntoTheOtherPane)
{
    Item& list = Create("Router/Lists", "New List", "Status");
    // The drop moves the work to the other tree without any click there. Saving right after it
    // works only if the commands have followed.
    ASSERT_TRUE(Drag({&Mib("sysDescr")}, list));
    Trigger(*m_frame, "Save Device Type");
    EXPECT_FALSE(IsModified("Router"));
}

TEST_F(Browsing, ADeviceTypeThatCannotBeSavedSaysWhyAndStaysModified)
{
    Select({&Create("Router/Lists", "New List", "Status")});
    {
        // The limit of 1 makes the write fail, and it holds only within this block, so that what
        // follows can write files again.
        const FileSizeLimit full(1);
        Trigger(*m_frame, "Save Device Type");
    }
    // The failed save must leave the mark in place, or the change could be lost without a question
    // on closing.
    EXPECT_TRUE(IsModified("Router"));
    const QStringList messages = Prompted().TakeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith("Make sure the file is not write-protected.\n\nReason: File too large."))
        << messages[0].toStdString();
}

TEST_F(Browsing, TheTriggersOfATrapAreSavedWithItsDeviceType)
{
    // The trap is saved before its triggers are touched, so the later save is needed for the
    // triggers alone.
    ASSERT_TRUE(Drag({&Mib("linkDown")}, Request("Router/Traps")));
    Save("Router");
    // Opens the properties of the trap at the triggers and hands over the text field. The item is
    // looked up by its path on each call, so this also works after the editor has been opened
    // again.
    const auto withTriggers = [&](const std::function<void(QPlainTextEdit&)>& use) {
        OnNextDialog([&](QWidget& sheet) {
            Find<QTabWidget>(sheet).setCurrentIndex(1);
            use(Find<QPlainTextEdit>(sheet, "text"));
            Screenshot(sheet, "trap-triggers");
            Click(sheet, "OK");
        });
        ChooseOn(Request("Router/Traps/2 - linkDown"), "Properties");
    };
    withTriggers([](QPlainTextEdit& text) { text.setPlainText("A link is down."); });
    Save("Router");
    // Opening the editor again makes the second look read the text from the file and not from
    // memory.
    Reopen();
    withTriggers([](QPlainTextEdit& text) { EXPECT_EQ(text.toPlainText(), "A link is down."); });
}

TEST_F(Browsing, PrintsAndCopiesItsWindow)
{
    // Printing goes to a file set in advance, and its first bytes show that a PDF was written.
    Prompted().printToFile = ScratchPath("editor.pdf");
    Trigger(*m_frame, "Print Window...");
    EXPECT_TRUE(ReadFile(ScratchPath("editor.pdf")).startsWith("%PDF"));
    Trigger(*m_frame, "Copy Window");
    // The copied image has the size of the whole frame, not of one pane.
    EXPECT_EQ(QApplication::clipboard()->image().size(), m_frame->size());
}

} // namespace
