/*
 * Drives the form designer with simulated clicks, drags, keys, drops and menu commands, then
 * checks the rectangles, order and selection of its controls. Every test gets a new DesignerTest
 * with an empty form. Positions build on the steps before them, so a changed drag or default size
 * shifts the numbers that follow. Answers to prompts are queued before the command that asks.
 */
#include "DesignerTest.h"

#include "charts/pages/ExpressionIndexes.h"
#include "devicewindow/forms/FormCanvas.h"
#include "mib/tree/MibTreePaths.h"

#include <platform/mibmodel/RootNode.h>

#include <QMimeData>
#include <QPushButton>

namespace {

using enum ControlKind;
using Designer = DesignerTest;

TEST_F(Designer, PlacesEveryKindAndTestsItWithoutChangingIt)
{
    const QStringList tools{"Text",    "Edit Field", "Listbox", "Combo Box",         "Group Box",
                            "Picture", "Button",     "Drawing", "Enumerated Bitmap", "Dial"};
    for (int i = 0; i < tools.size(); ++i) {
        // Lays the tools out five to a row, 120 apart across and 100 down. The combo box has i = 3
        // and lands at (380, 20), the position checked at the end.
        Place(frame, tools[i], {20 + i % 5 * 120, 20 + i / 5 * 100});
        // The tool names above must follow the order of ControlKind, whose values for them start
        // at 1.
        EXPECT_EQ(Top().m_kind, static_cast<ControlKind>(i + 1));
    }
    // This spot is empty, so a tool that was still active would add an eleventh control here.
    ClickOn(frame, {300, 300});
    ASSERT_EQ(Controls().size(), 10U) << "one click places one control";
    Screenshot(frame, "form-kinds");

    Trigger(frame, "Test Form");
    EXPECT_TRUE(Find<QPushButton>(Find<FormCanvas>(frame), "Button").isVisible());
    // Editing commands cannot be triggered while the form is live; Trigger reports that by
    // throwing.
    EXPECT_THROW(Trigger(frame, "Undo"), std::exception);
    Screenshot(frame, "form-kinds-live");
    Trigger(frame, "Test Form");
    EXPECT_EQ(Control(Combo).m_rect, QRect(380, 20, 96, 64));
    EXPECT_EQ(Control(EnumBitmap).m_caption, "Enumerated Bitmap");
}

TEST_F(Designer, ClickFindsTheActiveControlOrTheInnermostPassiveOne)
{
    Place(frame, "Edit Field", {30, 30});
    Place(frame, "Drawing", {70, 52});
    // Placed last and so at the end of the list, yet a click on a control inside it must still
    // find that control.
    Place(frame, "Group Box", {20, 20});

    const struct {
        const char* name;
        QPoint point;
        ControlKind kind;
    } cases[] = {
        {"an active control", {40, 40}, Edit},
        {"a group", {30, 70}, Group},
        {"the innermost passive control", {80, 60}, Drawing},
    };
    for (const auto& [name, point, kind] : cases) {
        SCOPED_TRACE(name);
        ClickOn(frame, point);
        // A click also moves the control it hits to the end of the list, which is why Top() is the
        // one selected.
        EXPECT_EQ(Top().m_kind, kind);
        EXPECT_EQ(Surface(frame).Editor().Selection(), std::vector{&Top()});
    }
    // The last click left the Drawing current. Tab goes on to the Edit, and Shift+Tab returns.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Surface(frame).Editor().Current()->m_kind, Edit);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Surface(frame).Editor().Current()->m_kind, Drawing);
}

TEST_F(Designer, MouseMovesSizesAndSnaps)
{
    Place(frame, "Listbox", {40, 40});
    DragOn(frame, {60, 60}, {65, 63});
    EXPECT_EQ(Top().m_rect, QRect(45, 43, 96, 64));
    // The rectangle ends at x = 45 + 96 = 141 and y = 43 + 64 = 107, so (143, 109) grabs the
    // handle just outside its lower right corner. The drag by (10, 20) gives 106 by 84.
    DragOn(frame, {143, 109}, {153, 129});
    EXPECT_EQ(Top().m_rect, QRect(45, 43, 106, 84));
    // Drags the upper left handle far past the opposite corner. The control stops at its minimum
    // size, and its lower right corner stays at (45 + 106, 43 + 84) = (151, 127).
    DragOn(frame, {43, 41}, {400, 400});
    EXPECT_EQ(Top().m_rect,
              QRect(QPoint(151, 127) - QPoint(Top().m_sizeMin.width(), Top().m_sizeMin.height()), Top().m_sizeMin));
    Trigger(frame, "Undo");

    Trigger(frame, "Snap to Grid");
    // Moves by (-32, -32) from (45, 43) to (13, 11); snapping rounds to the nearest multiple of 8,
    // giving (16, 8).
    DragOn(frame, {60, 60}, {28, 28});
    EXPECT_EQ(Top().m_rect.topLeft(), QPoint(16, 8)) << "released at (13, 11)";
    DragOn(frame, {60, 60}, {-100, 60});
    EXPECT_EQ(Top().m_rect.topLeft(), QPoint(0, 8)) << "a negative edge could not be stored";

    // Escape in the middle of a drag puts the control back, and the release that still follows
    // must not move it.
    SendMouse(Surface(frame), QEvent::MouseButtonPress, {60, 60});
    SendMouse(Surface(frame), QEvent::MouseMove, {160, 160});
    Press(Qt::Key_Escape);
    SendMouse(Surface(frame), QEvent::MouseButtonRelease, {160, 160});
    EXPECT_EQ(Top().m_rect.topLeft(), QPoint(0, 8));
}

TEST_F(Designer, RubberBandSelectsForMovingAligningAndSizing)
{
    Place(frame, "Text", {200, 20});
    Place(frame, "Edit Field", {30, 20});
    Place(frame, "Button", {50, 60});
    // The band covers the edit field and the button completely but cuts through the text, which
    // starts at x = 200 and ends at 264. The text therefore stays out of the selection.
    DragOn(frame, {220, 120}, {10, 10});
    // Dragging the button by (10, 10) takes the selected edit field along, from (30, 20) to (40,
    // 30).
    DragOn(frame, {70, 70}, {80, 80}, Qt::ControlModifier);
    EXPECT_EQ(Control(Edit).m_rect, QRect(40, 30, 64, 20));

    // Alignment uses the outermost edge of the selection. For "Align Right" that is the button's
    // 60 + 96 = 156, so the edit field moves to 156 - 64 = 92; for "Align Bottom" it is 70 + 24 =
    // 94, which gives 94 - 20 = 74. The size commands give the edit field the button's larger
    // measures.
    const std::pair<const char*, std::pair<QRect, QRect>> cases[] = {
        {"Align Left", {{40, 30, 64, 20}, {40, 70, 96, 24}}},  {"Align Right", {{92, 30, 64, 20}, {60, 70, 96, 24}}},
        {"Align Top", {{40, 30, 64, 20}, {60, 30, 96, 24}}},   {"Align Bottom", {{40, 74, 64, 20}, {60, 70, 96, 24}}},
        {"Same Size", {{40, 30, 96, 24}, {60, 70, 96, 24}}},   {"Same Width", {{40, 30, 96, 20}, {60, 70, 96, 24}}},
        {"Same Height", {{40, 30, 64, 24}, {60, 70, 96, 24}}},
    };
    for (const auto& [command, rects] : cases) {
        SCOPED_TRACE(command);
        Trigger(frame, command);
        EXPECT_EQ(std::pair(Control(Edit).m_rect, Control(Button).m_rect), rects) << command;
        EXPECT_EQ(Control(Text).m_rect, QRect(200, 20, 64, 16));
        // Restores the same start for the next command.
        Trigger(frame, "Undo");
    }
}

TEST_F(Designer, UndoKeepsFiveRealChanges)
{
    Place(frame, "Button", {20, 20});
    // A round moves the button right by 2 and makes it 1 higher, and the key presses of a round
    // form a single undo step. "Align Left" changes nothing for a lone control and must not use up
    // a step. Five rounds give x = 20 + 10 = 30 and a height of 24 + 5 = 29.
    for (int step = 0; step < 5; ++step) {
        ClickOn(frame, {60, 30});
        Press(Qt::Key_Right);
        Press(Qt::Key_Right);
        Press(Qt::Key_Down, Qt::ShiftModifier);
        Trigger(frame, "Align Left");
    }
    EXPECT_EQ(Top().m_rect, QRect(30, 20, 96, 29));
    for (int step = 0; step < 5; ++step)
        Trigger(frame, "Undo");
    EXPECT_EQ(Top().m_rect, QRect(20, 20, 96, 24));
    // Placing the button was the sixth change back, so it has dropped out of the history and the
    // button remains.
    EXPECT_FALSE(frame.Document().CanUndo());

    Trigger(frame, "Redo");
    EXPECT_EQ(Top().m_rect, QRect(22, 20, 96, 25));
    // A new change after an undo discards the steps that could be redone.
    Press(Qt::Key_Delete);
    EXPECT_TRUE(Controls().empty());
    EXPECT_FALSE(frame.Document().CanRedo());
    // With nothing left to delete, the key only beeps.
    Press(Qt::Key_Delete);
    EXPECT_EQ(Prompted().beeps, 1);
}

TEST_F(Designer, OneCopyPastesOnce)
{
    Place(frame, "Enumerated Bitmap", {20, 20});
    Top().m_valueName = "ifOperStatus[i]";
    Trigger(frame, "Copy");
    Trigger(frame, "Paste");
    ASSERT_EQ(Controls().size(), 2U);
    // The copy lies 16 to the right of and below its original at (20, 20).
    EXPECT_EQ(Top().m_rect, QRect(36, 36, 32, 32));
    EXPECT_EQ(Top().m_ranges.size(), 2U);
    // Only m_valueName was set above; the object itself is looked up for the pasted control,
    // without the index.
    EXPECT_EQ(Top().m_mibNode.m_label, "ifOperStatus");
    EXPECT_EQ(Surface(frame).Editor().Selection(), std::vector{&Top()});
    // The first paste uses up the copy, so the command can no longer be triggered.
    EXPECT_THROW(Trigger(frame, "Paste"), std::exception);
}

TEST_F(Designer, ACopyOfAControlIsMovedOnlyWhileSnapping)
{
    FormEditor& editor = Surface(frame).Editor();
    editor.PasteTracker(CCtrlRectTracker::WithDefaults(ControlKind::Text, {8, 8}));
    EXPECT_EQ(Top().m_rect.topLeft(), QPoint(8, 8));

    Settings::SnapToGrid.Set(true);
    editor.PasteTracker(Top());
    // With snapping on, the copy moves by 16 in both directions, from (8, 8) to (24, 24).
    EXPECT_EQ(Top().m_rect.topLeft(), QPoint(24, 24));
    EXPECT_EQ(editor.Selection(), std::vector{&Top()});
    EXPECT_TRUE(frame.Document().IsModified());
}

TEST_F(Designer, AFormCollectsEachExpressionThatItUsesOnce)
{
    CFormNode form;
    for (const char* name : {"Bits in", "Undefined", "Bits in", ""}) {
        CCtrlRectTracker& control = form.m_controls.Add({});
        control.m_valueName = name;
        control.m_isExpression = true;
    }

    CExprRequestObjList expressions;
    CopyExpressions(form, expressions, tree, item);
    // The repeated name is collected once, and a name that the request does not define is left
    // out.
    ASSERT_EQ(expressions.size(), 1U);
    EXPECT_EQ(expressions[0].m_name, "Bits in");
    EXPECT_EQ(expressions[0].m_mibNodes.at(0).GetFullLabel(), "ifInOctets[i]");
}

TEST_F(Designer, PastedAndDroppedObjectsJoinTheRequestWhenItIsSaved)
{
    // These objects belong to another request, so the form's own request has to gain them when it
    // is saved.
    QTreeWidgetItem* list = CMibTree::GetRequestByPath(CMibTree::GetParentRootItem(item), "Lists/System");
    const auto remember = [&](const QString& label) {
        remembered.Remember(tree, {MibTreePaths::FindAttachedMibNode(list, label)});
    };
    const auto drop = [&](const QString& label) {
        remember(label);
        const auto data = RememberedItems::CreateDragData();
        // Qt announces a drag with an enter event before the drop, so both are sent in that order.
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(&Surface(frame), &enter);
        QDropEvent event({5, 5}, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(&Surface(frame), &event);
    };

    drop("sysName");
    drop("sysLocation");
    QStringList captions;
    for (const auto& control : Controls())
        captions << control->m_caption;
    // A dropped object brings a caption and a field. The first drop also adds the "Set List"
    // button, which the second one does not repeat.
    EXPECT_EQ(captions.join('|'), "sysName :|sysName|Set List|sysLocation :|sysLocation");
    // Takes back the whole drop of sysLocation, so saving adds two objects: sysName and
    // sysContact.
    Trigger(frame, "Undo");

    remember("sysContact");
    Place(frame, "Edit Field", {400, 20});
    Trigger(frame, "Paste MIB Object");
    EXPECT_EQ(Top().m_valueName, "sysContact");

    const int before = item->childCount();
    Trigger(frame, "Save Form");
    EXPECT_EQ(item->childCount(), before + 2);
    EXPECT_TRUE(MibTreePaths::FindAttachedMibNode(item, "sysContact"));

    Prompted().AnswerNext(QMessageBox::Yes);
    Trigger(frame, "Clear MIB Object");
    EXPECT_EQ(Top().m_valueName, "");
}

TEST_F(Designer, ClosingAsksUnlessTheFormIsSavedOrLocked)
{
    EXPECT_TRUE(frame.CanClose());
    Place(frame, "Text", {20, 20});
    Prompted().AnswerNext(QMessageBox::Cancel);
    EXPECT_FALSE(frame.CanClose());
    Prompted().AnswerNext(QMessageBox::Yes);
    EXPECT_TRUE(frame.CanClose());
    EXPECT_EQ(Prompted().TakeMessages().last(), "Do you want to save changes to Interface before closing?");

    // A locked root disables saving. The frame then closes without a question despite the new
    // text, and saves stays at the 1 from the earlier Yes.
    CMibTree::GetParentRootObj(item)->m_locked = true;
    Place(frame, "Text", {20, 60});
    EXPECT_THROW(Trigger(frame, "Save Form"), std::exception);
    EXPECT_TRUE(frame.CanClose());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(CEditFormFrame("Ports", {}, tree, item, remembered).windowTitle(), "Ports (locked for editing)");
}

} // namespace
