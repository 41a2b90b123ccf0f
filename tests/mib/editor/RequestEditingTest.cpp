/*
 * Exercises the requests inside a device type: lists, tables, expressions, charts, forms and
 * traps. Objects reach them by drag or by copy and paste, and a test checks both the resulting
 * children and the messages shown. Where a dialog would get in the way, the helpers put charts and
 * form controls straight into the node data. Charts and forms refer to expressions by their path
 * below "Expressions", which is why renaming, deleting and pasting have to look after more than
 * the item at hand.
 */
#include "EditorTest.h"

#include "editor/forms/EditFormFrame.h"
#include "model/forms/FormNode.h"

#include <platform/mibmodel/ExprNode.h>
#include <zusnmp/ChartProperties.h>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>

namespace {

class RequestEditing : public EditorTest {
protected:
    /// Adds a chart, or a form, of these expressions.
    void AddChart(const QString& folder, const QString& name, const QStringList& expressions) const
    {
        auto chart = std::make_shared<CChartProperties>();
        for (const QString& expression : expressions) {
            // The vector holds pointers to the items, so the reference stays good while more items
            // are added.
            auto& item = *chart->m_Items.emplace_back(std::make_unique<CChItPr>());
            item.m_nKind = ChartItemKind::Expression;
            item.m_strSource = expression;
        }
        Request(folder).setExpanded(true);
        CMibTree::SetItemData(m_frame->GetRequestsTree().Insert(ItemKind::Chart, &Request(folder), name), chart);
    }

    // Creates the form through the menu but adds the control to its node directly, so no designer
    // has to be opened. With m_isExpression set, the value name is taken as the path of an
    // expression.
    void AddForm(const QString& folder, const QString& name, const QString& expression) const
    {
        CCtrlRectTracker control(ControlKind::Edit, {0, 0, 80, 20}, {});
        control.m_isExpression = true;
        control.m_valueName = expression;
        CMibTree::Data<CFormNode>(&Create(folder, "New Form", name))->m_controls.Add(control);
    }

    static void SetFormula(Item& expression, const QString& formula)
    {
        OnNextDialog([=](QWidget& dialog) {
            Find<QPlainTextEdit>(dialog, "expression").setPlainText(formula);
            Click(dialog, "OK");
        });
        ChooseOn(expression, "Edit Expression");
    }

    // Finds the open form designers among all top-level windows. The pointers are borrowed and go
    // stale when a window is closed.
    static QList<CEditFormFrame*> Designers()
    {
        QList<CEditFormFrame*> designers;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* designer = dynamic_cast<CEditFormFrame*>(window))
                designers << designer;
        }
        return designers;
    }
};

TEST_F(RequestEditing, ListsTakeObjectsInOidOrderOnceEach)
{
    Item& list = Create("Router/Lists", "New List", "Status");
    ASSERT_TRUE(Drag({&Mib("sysServices")}, list));
    // A drop on an entry of the list counts as a drop on the list itself. The objects are sorted
    // in before "sysServices", although that was added first.
    ASSERT_TRUE(Drag({&Mib("sysDescr"), &Mib("sysUpTime")}, *list.child(0)));
    // A duplicate does not make the drop fail: it is accepted and reported, and the list stays as
    // it was.
    ASSERT_TRUE(Drag({&Mib("sysDescr")}, list));
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"The item 1.3.1.1 is already in the request."});
    // Moving an entry within its own list is accepted too, but the OID order wins, as the final
    // comparison shows.
    ASSERT_TRUE(Drag({list.child(0)}, *list.child(2)));

    // The two columns need a row, so there is one dialog for each. Cancel leaves out "ifDescr"
    // alone, and the second dialog still adds "ifInOctets" with row 2.
    OnNextDialog([](QWidget& dialog) { Click(dialog, "Cancel"); });
    OnNextDialog([](QWidget& dialog) {
        Type(dialog, "rowId", "2");
        Click(dialog, "OK");
    });
    ASSERT_TRUE(Drag({&Mib("ifDescr"), &Mib("ifInOctets")}, list));
    Screenshot(*m_frame, "editor");

    Save("Router");
    Reopen();
    EXPECT_EQ(ChildTexts(Request("Router/Lists/Status")),
              (QStringList{"1 - sysDescr", "3 - sysUpTime", "10 - sysServices", "10 - ifInOctets[2]"}));
}

TEST_F(RequestEditing, EachKindOfRequestTakesOnlyWhatFits)
{
    Item& table = Create("Router/Tables", "New Table", "Ports");
    Item& expression = Create("Router/Expressions", "New Expression", "Load");
    Item& list = Create("Router/Lists", "New List", "Status");
    const struct {
        const char* name;
        const char* object;
        Item& target;
        bool accepted;
    } drops[] = {
        {"a scalar on a table", "sysDescr", table, false},
        {"a column on a table", "ifDescr", table, true},
        {"another column of that table", "ifInOctets", table, true},
        {"a column of another table on a table", "atIndex", table, false},
        {"a text on an expression", "ifDescr", expression, false},
        {"a number on an expression", "ifInOctets", expression, true},
        {"a trap on a list", "linkDown", list, false},
        {"an object on the lists' folder", "sysDescr", *list.parent(), false},
        {"an object on the traps", "sysDescr", Request("Router/Traps"), false},
        {"a trap on the traps", "linkDown", Request("Router/Traps"), true},
    };
    for (const auto& [name, object, target, accepted] : drops) {
        SCOPED_TRACE(name);
        const int before = target.childCount();
        EXPECT_EQ(Drag({&Mib(object)}, target), accepted) << object;
        // A bool adds as 0 or 1, so a refused drop must leave the count alone and an accepted one
        // must add exactly one child.
        EXPECT_EQ(target.childCount(), before + accepted) << object;
    }

    // Pasting has to follow the same rules as dropping. "linkDown" is refused because the last
    // drop above has already put it into the traps.
    ChooseOn(Mib("sysDescr"), "Copy");
    ChooseOn(*list.parent(), "Paste MIB Object(s)");
    ChooseOn(Mib("linkDown"), "Copy");
    ChooseOn(Request("Router/Traps"), "Paste Trap Object(s)");
    EXPECT_EQ(Prompted().TakeMessages(), (QStringList{"Selected MIB object(s) cannot be pasted to this request.",
                                                      "The item linkDown is already in Traps."}));
}

TEST_F(RequestEditing, CancelStopsAPasteIntoAChart)
{
    AddChart("Router/Charts", "Trend", {});
    Select({&Mib("sysDescr"), &Mib("sysUpTime"), &Mib("sysServices")});
    ChooseOn(Mib("sysDescr"), "Copy");
    Prompted().AnswerNext(QMessageBox::Cancel);
    ChooseOn(Request("Router/Charts/Trend"), "Paste MIB Object(s)");
    // "sysDescr" is text and can not be charted, yet it counts in "2 of 3". "sysServices" appears
    // in no message, so Cancel ends the whole paste and does not merely skip one object.
    EXPECT_EQ(
        Prompted().TakeMessages(),
        (QStringList{"The data type of the following MIB object\nis not suitable for the chart request:\n\n sysDescr",
                     "Do you want to add a new chart item\nfor the following MIB object (2 of 3) ?\n\n sysUpTime"}));
    EXPECT_EQ(Request("Router/Charts/Trend").childCount(), 0);
}

TEST_F(RequestEditing, AnObjectLeavesAChartAgainWhenItsItemIsCancelled)
{
    AddChart("Router/Charts", "Trend", {});
    ChooseOn(Mib("sysUpTime"), "Copy");
    Prompted().AnswerNext(QMessageBox::Yes);
    // The object was accepted with Yes, but closing the dialog for its chart item must take it out
    // again, leaving no half-defined item.
    OnNextDialog([](QWidget& dialog) { dialog.close(); });
    ChooseOn(Request("Router/Charts/Trend"), "Paste MIB Object(s)");
    EXPECT_EQ(Request("Router/Charts/Trend").childCount(), 0);
}

TEST_F(RequestEditing, RememberedItemsAreForgottenWithTheirFile)
{
    Item& list = Create("Router/Lists", "New List", "Status");
    ChooseOn(Mib("sysDescr"), "Copy");
    EXPECT_EQ(MenuOf(list), "Copy List|New MIB Object...|Paste MIB Object(s)|Delete|Rename");
    // Collapsing the file drops its nodes, and the remembered "sysDescr" is one of them, so the
    // menu can no longer offer to paste it.
    ItemAt(m_frame->GetMibTree(), {"Sample"}).setExpanded(false);
    EXPECT_EQ(MenuOf(list), "Copy List|New MIB Object...|Delete|Rename");
}

TEST_F(RequestEditing, DefinesObjectsAndTrapsOfItsOwn)
{
    // This OID is in neither sample MIB, so after Reopen the object can come only from the saved
    // device type.
    OnNextDialog([](QWidget& dialog) {
        Type(dialog, "oid", "1.3.9.7");
        Type(dialog, "name", "fanSpeed");
        Find<QComboBox>(dialog, "type").setCurrentText("Gauge");
        Find<QComboBox>(dialog, "access").setCurrentText("read-only");
        Click(dialog, "OK");
    });
    Item& list = Create("Router/Lists", "New List", "Fans");
    ChooseOn(list, "New MIB Object...");
    OnNextDialog([](QWidget& dialog) {
        Type(dialog, "enterpriseOid", "1.3.9");
        Type(dialog, "enterpriseName", "example");
        Type(dialog, "name", "fanFailed");
        Click(dialog, "OK");
    });
    ChooseOn(Request("Router/Traps"), "New Trap...");

    Save("Router");
    Reopen();
    EXPECT_EQ(ChildTexts(Request("Router/Lists/Fans")), QStringList{"7 - fanSpeed"});
    // The dialog's number for the trap was left untouched, which shows as 0 in front of the name.
    EXPECT_EQ(ChildTexts(Request("Router/Traps")), QStringList{"0 - fanFailed"});
}

TEST_F(RequestEditing, NamesAreChecked)
{
    Create("Router/Lists", "New Folder", "Core");
    Item& list = Create("Router/Lists", "New List", "New List");
    const struct {
        const char* name;
        QString typed;
        QString shown;
        // The rows build on each other, as they all rename the same item. The first two are
        // refused and leave "New List", the third makes it "core", and the last starts from there.
        // Names are compared with regard to letter case, so "core" may stand beside "Core".
        QString message;
    } edits[] = {
        {"a forbidden character", "a/b", "New List", "A name can not contain"},
        {"a name taken", "Core", "New List", "An object with the name \"Core\"\nalready exists."},
        {"a name taken in another letter case", "core", "core", {}},
        {"a name too long, cut", QString(35, 'x'), QString(30, 'x'), {}},
    };
    for (const auto& [name, typed, shown, message] : edits) {
        SCOPED_TRACE(name);
        PressOn(list, Qt::Key_F2);
        TypeLabel(list, typed);
        EXPECT_EQ(list.text(0), shown);
        const QStringList messages = Prompted().TakeMessages();
        EXPECT_EQ(messages.size(), message.isEmpty() ? 0 : 1);
        // An empty expected text matches any message, so the count above is what proves that
        // nothing was shown.
        EXPECT_TRUE(messages.join("").startsWith(message));
    }

    // The copy's name must differ within the length that the file keeps.
    ChooseOn(list, "Copy List");
    // The name already has the full 30 characters, so anything appended would be cut off and
    // collide again. The copy gets 29 characters instead.
    ChooseOn(list, "Paste List");
    ChooseOn(Request("Router/Lists/Core"), "Rename");
    // Escape ends the label editor but still keeps the typed text: the folder "Core" is listed as
    // "Edge" below.
    TypeLabel(list, "Edge", Qt::Key_Escape);
    Save("Router");
    Reopen();
    EXPECT_EQ(ChildTexts(Request("Router/Lists")), (QStringList{"Edge", QString(29, 'x'), QString(30, 'x')}));
}

TEST_F(RequestEditing, ReferencesFollowARenamedExpressionOrFolder)
{
    Create("Router/Expressions", "New Expression", "Util");
    Create("Router/Expressions", "New Expression", "UtilIn");
    Create("Router/Expressions", "New Folder", "Port");
    Create("Router/Expressions/Port", "New Expression", "Util");
    // The three references tell a match of the whole path from a partial one. Renaming "Util" must
    // change neither "UtilIn", which only starts the same, nor "Port/Util", which is another
    // expression.
    AddChart("Router/Charts", "Trend", {"Util", "UtilIn", "Port/Util"});
    AddForm("Router/Forms", "Panel", "Port/Util");
    Save("Router");
    Reopen(); // Charts and forms are not loaded now.

    // The second round renames a folder, so the change is in the front part of the path:
    // "Port/Util" becomes "Link/Util".
    for (const auto& [from, to] : {std::pair("Util", "Load"), std::pair("Port", "Link")}) {
        ChooseOn(Request(QString("Router/Expressions/") + from), "Rename");
        TypeLabel(Request("Router"), to);
    }
    Save("Router");
    Reopen();
    EXPECT_EQ(ChildTexts(Request("Router/Charts/Trend")), (QStringList{"Load", "UtilIn", "Link/Util"}));
    EXPECT_EQ(ChildTexts(Request("Router/Forms/Panel")), QStringList{"Link/Util"});
}

TEST_F(RequestEditing, DeletingTakesTheChartItemsAlong)
{
    Item& first = Create("Router/Expressions", "New Expression", "In");
    Item& second = Create("Router/Expressions", "New Expression", "Out");
    AddChart("Router/Charts", "Trend", {"In", "Out", "In"});
    // Delete on the built-in folder must do nothing and ask nothing; the messages compared below
    // contain no question for it.
    PressOn(Request("Router/Charts"), Qt::Key_Delete);
    Prompted().AnswerNext(QMessageBox::Yes);
    PressOn(Request("Router/Charts/Trend/In"), Qt::Key_Delete);
    // Of the items In, Out, In both uses of "In" are removed, which leaves one. The expression
    // "In" itself stays and is deleted in the next step.
    EXPECT_EQ(CMibTree::Data<CChartProperties>(&Request("Router/Charts/Trend"))->ItemCount(), 1);

    Select({&first, &second});
    // One answer is enough for both expressions, as the selection is asked about as a whole.
    Prompted().AnswerNext(QMessageBox::Yes);
    PressOn(first, Qt::Key_Delete);
    EXPECT_EQ(Prompted().TakeMessages(), (QStringList{"Do you want to delete \"In\" and the associated chart item(s)?",
                                                      "Do you want to delete selected items?"}));
    Save("Router");
    Reopen();
    EXPECT_TRUE(ChildTexts(Request("Router/Expressions")).isEmpty());
}

TEST_F(RequestEditing, CopiesOfRequestsArePastedOnce)
{
    ASSERT_TRUE(Drag({&Mib("sysDescr")}, Create("Router/Lists", "New List", "A")));
    Create("Router/Lists", "New List", "B");
    Create("Switch/Lists", "New List", "A");
    Save("Router");
    Save("Switch");
    // A new editor starts with both files unmodified and nothing expanded, so the flags at the end
    // tell which file the paste has changed.
    Reopen();

    Select({&Request("Router/Lists/A"), &Request("Router/Lists/B")});
    ChooseOn(Request("Router/Lists/A"), "Copy Lists");
    // Copied lists are not offered for pasting in a folder of another kind.
    EXPECT_EQ(MenuOf(Request("Switch/Tables")), "New Folder|New Table");
    ChooseOn(Request("Switch/Lists/A"), "Paste Lists");
    // Pasting on a list puts the copies beside it, not into it. "A" is taken in Switch, so the
    // copy becomes "A1", while "B" keeps its name.
    EXPECT_EQ(ChildTexts(Request("Switch/Lists")), (QStringList{"A", "A1", "B"}));
    EXPECT_EQ(ChildTexts(Request("Switch/Lists/A1")), QStringList{"1 - sysDescr"});
    // The paste entry is gone after one paste.
    EXPECT_EQ(MenuOf(Request("Switch/Lists")), "New Folder|New List");
    EXPECT_TRUE(IsModified("Switch"));
    EXPECT_FALSE(IsModified("Router"));
}

TEST_F(RequestEditing, APastedChartBringsItsExpressions)
{
    Create("Router/Expressions", "New Folder", "Port");
    Item& load = Create("Router/Expressions/Port", "New Expression", "Load");
    // The formula below refers to this object by name, so it has to be in the expression first.
    ASSERT_TRUE(Drag({&Mib("ifInOctets")}, load));
    SetFormula(load, "ifInOctets[i] * 8");
    for (const QString file : {"Router", "Switch"}) {
        SetFormula(Create(file + "/Expressions", "New Expression", "Same"), "1");
        // The comparison gives 1 for Router and 0 for Switch, so "Other" has a different formula
        // in each file, while "Same" is "1" in both.
        SetFormula(Create(file + "/Expressions", "New Expression", "Other"), QString::number(file == "Router"));
    }
    AddChart("Router/Charts", "Trend", {"Port/Load", "Same", "Other"});

    ChooseOn(Request("Router/Charts/Trend"), "Copy Chart");
    // Yes brings "Port/Load" over, together with its folder, which Switch does not have. No leaves
    // the "Other" of Switch at "0", and the chart still refers to it by name.
    Prompted().AnswerNext(QMessageBox::Yes);
    Prompted().AnswerNext(QMessageBox::No);
    ChooseOn(Request("Switch/Charts"), "Paste Chart");
    EXPECT_EQ(Prompted().TakeMessages().value(0),
              "Do you want to paste the expression \"Port/Load\" with the pasted chart \"Trend\"?");
    EXPECT_EQ(ChildTexts(Request("Switch/Charts/Trend")), (QStringList{"Port/Load", "Same", "Other"}));
    EXPECT_EQ(ChildTexts(Request("Switch/Expressions/Port/Load")), QStringList{"10 - ifInOctets[i]"});
    // The pasted expression must be ready for evaluation, with its operator behind the operands
    // and a space after each part.
    EXPECT_EQ(CMibTree::Data<CExprNode>(&Request("Switch/Expressions/Port/Load"))->m_postfix, "ifInOctets[i] 8 * ");
    EXPECT_EQ(CMibTree::Data<CExprNode>(&Request("Switch/Expressions/Other"))->m_expression, "0");
}

TEST_F(RequestEditing, AnOpenFormIsSavedIntoItsRequestAndGuardsIt)
{
    Item& folder = Create("Router/Forms", "New Folder", "Panels");
    Item& form = Create("Router/Forms/Panels", "New Form", "Panel");
    Prompted().AnswerNext(QMessageBox::Yes);
    ASSERT_TRUE(Drag({&Mib("sysDescr"), &Mib("sysUpTime")}, form));
    EXPECT_EQ(ChildTexts(form), (QStringList{"1 - sysDescr", "3 - sysUpTime"}));
    Save("Router");

    ChooseOn(form, "Edit Form Controls");
    // Choosing the command again must not open a second designer for the same form.
    ChooseOn(form, "Edit Form Controls");
    ASSERT_EQ(Designers().size(), 1);
    // Clears what was shown so far, so that the next comparison sees only the refusal to delete.
    Prompted().TakeMessages();
    // The open form is two levels below "Forms", and deleting the folder around it must be refused
    // as well.
    PressOn(folder, Qt::Key_Delete);
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"You must close the form \"Panel\" before deleting it."});

    CEditFormDoc& document = Designers().front()->Document();
    ASSERT_FALSE(document.Controls().empty());
    document.Controls().clear();
    // The controls are changed behind the designer's back, so the document has to be marked as
    // modified or closing would not ask about it.
    document.SetModified();
    Prompted().AnswerNext(QMessageBox::Cancel);
    EXPECT_FALSE(m_frame->close());
    Prompted().AnswerNext(QMessageBox::Yes); // The form,
    Prompted().AnswerNext(QMessageBox::Yes); // and then its device type.
    Reopen();
    EXPECT_TRUE(Designers().isEmpty());
    // Read from the file by the new editor, the form is empty, so the change went from the
    // designer into the request and from there to disk.
    EXPECT_TRUE(CMibTree::Data<CFormNode>(&Request("Router/Forms/Panels/Panel"))->m_controls.empty());
}

} // namespace
