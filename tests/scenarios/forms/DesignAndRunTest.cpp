// A form from the MIB editor to the agent. The agent is scripted: a real one would switch this machine's interfaces.

#include "core/Paths.h"
#include "devicewindow/forms/FormCanvas.h"
#include "editor/mib/RememberedItems.h"
#include "model/mibfiles/CompiledMibFile.h"
#include "support/EditorGestures.h"
#include "support/FormGestures.h"
#include "support/RequestObjects.h"
#include "support/RunningConsole.h"
#include "support/ScriptedAgent.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"

#include <platform/widgets/DialPctSmall.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/ListRequestView.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/PadFrame.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Ends in a dot so that column and row can be appended: "7.2" gives ifAdminStatus of row 2.
const QString IfEntry = "1.3.6.1.2.1.2.2.1.";

class Forms : public testing::Test {
protected:
    Forms()
    {
        // TimeTicks count hundredths of a second, so a day has 8640000 of them and this is an
        // uptime of exactly 75 days, which the dial is later expected to show as 75.
        agent.Set("1.3.6.1.2.1.1.3.0", AsnAny::TimeTicks(75 * 8640000));
        agent.Set("1.3.6.1.2.1.1.4.0", AsnAny::OctetString("noc@example.net"));
        agent.Set("1.3.6.1.2.1.1.6.0", AsnAny::OctetString("Rack 7"));
        for (const int row : {1, 2}) {
            // Column 8, ifOperStatus, gets the row number, so row 1 is up (1) and row 2 is down
            // (2). The other columns start as 1, which makes ifAdminStatus up in both rows.
            for (int column = 1; column <= 21; ++column)
                agent.Set(IfEntry + QString("%1.%2").arg(column).arg(row), AsnAny::Integer(column == 8 ? row : 1));
            // Replaces the number that the loop has put into column 2, so it has to come after the
            // loop.
            agent.Set(IfEntry + QString("2.%1").arg(row), AsnAny::OctetString("eth" + QByteArray::number(row)));
        }
        console.AddDevice("Router");
    }

    // Stores a copy of the object in the new node and returns that node, so that calls can be
    // nested to go down the tree.
    static LTreeNode& Add(LTreeNode& parent, const CMibNode& object)
    {
        return parent.AddChild(ItemKind::Folder, {}, std::make_shared<CMibNode>(object));
    }

    // Builds the compiled form of a small MIB directly, without running the compiler, with just
    // the objects the form needs. Returns whether the file could be written.
    static bool WriteMib()
    {
        LTreeNode root(ItemKind::CompiledMib, "Standard");
        LTreeNode* mib2 = &root;
        // Each pass goes one arc deeper, so mib2 ends at 1.3.6.1.2.1 and the objects below get
        // their real numbers.
        for (const quint32 subId : {1, 3, 6, 1, 2, 1})
            mib2 = &Add(*mib2, {QString("arc%1").arg(subId), subId});
        LTreeNode& system = Add(*mib2, {"system", 1});
        Add(system, {"sysContact", 4, MibType::OctetString, MibAccess::ReadWrite});
        Add(system, {"sysLocation", 6, MibType::OctetString, MibAccess::ReadWrite});

        LTreeNode& table = Add(Add(*mib2, {"interfaces", 2}), {"ifTable", 2, MibType::Table});
        LTreeNode& entry = Add(table, {"ifEntry", 1, MibType::TableEntry});
        Add(entry, {"ifDescr", 2, MibType::OctetString, MibAccess::ReadOnly});
        CMibNode status("ifAdminStatus", 7, MibType::Integer, MibAccess::ReadWrite);
        status.m_enums = {CMibEnum("up", 1), CMibEnum("down", 2)};
        Add(entry, status);
        return WriteCompiledMib(root, CombinePath(GetCompiledDir(), "Standard.mic"));
    }

    // Finds the first item in tree order whose text contains the label, and throws instead of
    // returning null, so callers can use the result unchecked.
    static QTreeWidgetItem* MibItem(CMibTree& tree, const QString& label)
    {
        // Items are expanded as the walk reaches them, so that children that appear on expansion
        // are still visited.
        for (QTreeWidgetItemIterator item(&ItemAt(tree, {"Standard"})); *item; ++item) {
            (*item)->setExpanded(true);
            if ((*item)->text(0).contains(label))
                return *item;
        }
        throw std::runtime_error("no such object");
    }

    static QTreeWidgetItem& CreateFormWithObjects(CPadFrame& editor)
    {
        QTreeWidgetItem& folder = ItemAt(editor.GetRequestsTree(), {"RFC1213", "Forms"});
        ChooseOn(folder, "New Form");
        TypeLabel(folder, "Ports");
        QTreeWidgetItem& form = ItemAt(editor.GetRequestsTree(), {"RFC1213", "Forms", "Ports"});
        // Two separate drops: first two single objects together, then the whole table, which gives
        // the form both fields of its own and fields that follow a row.
        for (const QStringList& labels : {QStringList{"sysContact", "sysLocation"}, QStringList{"ifTable"}}) {
            QList<QTreeWidgetItem*> items;
            for (const QString& label : labels)
                items << MibItem(editor.GetMibTree(), label);
            // CreateDragData takes no items, so BeginDrag has to name them first; the answer must
            // also be waiting before the drop asks its question.
            BeginDrag(items);
            Prompted().AnswerNext(QMessageBox::Yes);
            EXPECT_TRUE(DropOn(form, *RememberedItems::CreateDragData()));
        }
        return form;
    }

    // Takes the whole way from an empty form to a saved device type. It returns void because the
    // ASSERT macros leave the function with a plain return.
    void Design()
    {
        // Written before the editor opens, because the objects are looked up under "Standard" in
        // its MIB tree.
        ASSERT_TRUE(WriteMib());
        Trigger(console.Window(), "MIB Editor");
        CPadFrame& editor = *CPadFrame::OpenEditor();
        ChooseOn(CreateFormWithObjects(editor), "Edit Form Controls");
        auto& designer = Find<CEditFormFrame>(console.Window());

        Place(designer, "Dial", {400, 24});
        // The point lies inside the dial, 20 to the right of and 16 below the corner where it was
        // placed.
        EditProperties(designer, {420, 40}, [](QWidget& page) { SetExpression(page, "Uptime in days"); });
        Place(designer, "Enumerated Bitmap", {400, 120});
        EditProperties(designer, {410, 130}, [](QWidget& page) {
            // Of the two states only 1 has an entry of its own; for 2 the tests expect
            // status-down.bmp.
            SetPictures(page, {{"", "status-down.bmp"}, {"1", "status-up.bmp"}});
        });
        BeginDrag({MibItem(editor.GetMibTree(), "ifAdminStatus")});
        // The object was picked in the editor window, so the designer is brought back to the front
        // before it gets the paste command.
        designer.ActivateFrame();
        Trigger(designer, "Paste MIB Object");

        // Moves the dial 40 to the right, from 400 to 440. The second drag starts where the dial
        // now lies and is undone, so the running form must show it at (440, 24).
        DragOn(designer, {420, 40}, {460, 40});
        DragOn(designer, {460, 40}, {560, 240});
        Trigger(designer, "Undo");
        Screenshot(console.Window(), "form-designer");
        Trigger(designer, "Save Form");
        ASSERT_TRUE(designer.close());
        // "Save Form" is followed by saving the device type itself, since the test restarts the
        // console and needs the form on disk.
        ChooseOn(ItemAt(editor.GetRequestsTree(), {"RFC1213"}), "Save file");
        // Drops the messages of the design steps, so that the check for no messages at the end of
        // the test covers only the running form.
        Prompted().TakeMessages();
    }

    static void Finish(const ZuRFormView& view)
    {
        ASSERT_TRUE(WaitUntil([&] { return !view.IsRunning(); }));
    }

    static void Choose(QWidget& form, const QString& name, int line)
    {
        auto& combo = Find<QComboBox>(form, name);
        combo.setCurrentIndex(line);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
        // emitted by hand to make the form react.
        emit combo.activated(line);
    }

    // Takes the first bitmap control, whose caption is the name of the picture shown. The form
    // must contain one, since the result of the search is used directly.
    static QString PictureOf(const ZuRFormView& form)
    {
        CCtrlRectTrackerList& controls = Find<FormCanvas>(form).Controls();
        return (*std::ranges::find(controls, ControlKind::EnumBitmap, &CCtrlRectTracker::m_kind))->m_caption;
    }

    ScriptedAgent agent;
    RunningConsole console{agent.Port()};
};

TEST_F(Forms, DesignedFormRunsAfterARestartAndSetsOneRow)
{
    Design();
    console.Restart();
    ZuRFormView& form = console.RunRequest("Router", "Forms/Ports");
    Finish(form);
    EXPECT_EQ(Find<QLineEdit>(form, "sysLocation").text(), "Rack 7");
    EXPECT_DOUBLE_EQ(Find<CDialPctSmall>(form).Percent(), 75);
    EXPECT_EQ(Find<CDialPctSmall>(form).pos(), QPoint(440, 24));
    // No row has been chosen yet; the form starts on the first one, whose ifAdminStatus is 1.
    EXPECT_EQ(PictureOf(form), "status-up.bmp");

    Choose(form, "ifEntry", 1);
    EXPECT_EQ(Find<QLineEdit>(form, "ifDescr[i]").text(), "eth2");
    Choose(form, "ifAdminStatus[i]", 1);
    Click(form, "Set ifEntry");
    Finish(form);
    // Exactly one binding: the set for ifEntry must carry neither the fields outside the table nor
    // the other row.
    EXPECT_THAT(agent.Requests().back().bindings, ElementsAre(Binding(IfEntry + "7.2", AsnAny::Integer(2))));
    EXPECT_EQ(agent.Get(IfEntry + "7.1"), AsnAny::Integer(1));
    EXPECT_EQ(PictureOf(form), "status-down.bmp");
    EXPECT_THAT(Prompted().messages, IsEmpty());
    Screenshot(console.Window(), "form-designed");
}

TEST_F(Forms, StockInterfaceFormFollowsItsRow)
{
    ZuRFormView& form = console.RunRequest("Router", "Forms/Interface");
    Finish(form);
    Choose(form, "ifEntry", 1);
    EXPECT_EQ(Find<QLineEdit>(form, "ifOperStatus[i]").text(), "down");
    EXPECT_EQ(PictureOf(form), "status-down.bmp");
    // The caption alone would match even if the picture could not be drawn, so a pixel of the red
    // light is checked too.
    const QColor light = Find<FormCanvas>(form).grab().toImage().pixelColor(274, 155);
    EXPECT_GT(light.red(), 2 * light.green()) << "the stock bitmap is installed and drawn";
}

TEST_F(Forms, ARestoredFormShowsNoValueUntilItsFirstReply)
{
    // Left open on purpose, so that the restart has a form to restore.
    console.RunRequest("Router", "Forms/System");
    console.Restart();
    // Switched on before the device is opened again, so that the replies are held back and the
    // form can be seen while it waits.
    agent.Misbehave(ScriptedAgent::Fault::Delay);
    const ZuRFormView& form = *console.OpenDevice("Router").GetDocument().FindTab("Forms/System");
    ASSERT_TRUE(WaitUntil([&] { return agent.RequestCount() > 0; }));
    const auto shown = [&] {
        QStringList texts;
        for (const char* name : {"sysContact", "sysLocation", "sysName"})
            texts << Find<QLineEdit>(form, name).text();
        return texts;
    };
    Screenshot(console.Window(), "form-restored");
    EXPECT_THAT(shown(), ElementsAre("", "", ""));
    EXPECT_EQ(Find<QPushButton>(form, "Set").text(), "Set");

    agent.ReleaseDelayed();
    Finish(form);
    // Only the first two fields are compared, because the fixture gives the agent no sysName.
    EXPECT_THAT(shown().mid(0, 2), ElementsAre("noc@example.net", "Rack 7"));
}

TEST_F(Forms, SetDialogOfATableChangesTheSelectedRow)
{
    auto& table = dynamic_cast<CListRequestView&>(console.RunRequest("Router", "Tables/Interfaces"));
    Finish(table);
    // Column 1 holds the interface description; the row selected here is the one the dialog is to
    // change.
    table.GetListCtrl().setCurrentItem(table.GetListCtrl().findItems("eth2", Qt::MatchExactly, 1).at(0));
    OnNextDialog([&](QWidget& dialog) {
        EXPECT_EQ(Find<QComboBox>(dialog).currentText(), "up");
        Choose(dialog, "ifAdminStatus[2]", 2);
        Screenshot(dialog, "form-set-row");
        Click(dialog, "SET");
        // Waits inside the dialog steps, while the form that sends the SET still exists.
        Finish(Find<ZuRFormView>(dialog));
    });
    table.RunCommand(ViewCommand::SnmpSet);
    EXPECT_EQ(agent.Get(IfEntry + "7.2"), AsnAny::Integer(3));
    EXPECT_EQ(agent.Get(IfEntry + "7.1"), AsnAny::Integer(1));
}

} // namespace
