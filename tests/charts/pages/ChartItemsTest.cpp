/*
 * Drives the chart's property sheet and its item wizard through real widgets, then reads the
 * result back from the request tree. The fixture fills a stock file and a "Router" file that holds
 * the chart "Traffic"; each test opens the sheet or wizard there, usually with a lambda of steps
 * that runs while the dialog is open. Such steps, and the answers to message boxes, have to be
 * queued before the click that needs them, because the click does not return until the dialog is
 * done. Once the dialog has closed, the tests compare items, child nodes and expressions with what
 * was there before.
 */
#include "charts/pages/Chart1Page.h"
#include "charts/pages/ChartItemColorListCtrl.h"
#include "core/Paths.h"
#include "editor/mib/ChartEditing.h"
#include "support/EditorGestures.h"
#include "support/RequestObjects.h"
#include "support/TestEnvironment.h"
#include "support/Widgets.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/ExprNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/system/Files.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/PadFrame.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QWizard>

#include <gtest/gtest.h>

namespace {

using Item = QTreeWidgetItem;
using Steps = std::function<void(QWidget&)>;

/// The MIB editor on a device type with the chart "Traffic", and a stock file.
class ChartItemEditing : public testing::Test {
protected:
    void SetUp() override
    {
        // The stock file is filled through the editor, saved and then copied to the name used for
        // the wizard's list. The copy has to come after the save, or it would lack the two
        // expressions.
        const QString stock = CombinePath(GetRequestsDir(), "Stock.mir");
        ASSERT_TRUE(CMibTree::CreateEmptyRequestFile(stock));
        ASSERT_TRUE(CMibTree::CreateEmptyRequestFile(CombinePath(GetRequestsDir(), "Router.mir")));
        tree = &CPadFrame::ShowEditor().GetRequestsTree();
        // Three objects but two distinct variables: a and c share i. The wizard should therefore
        // ask for two index values, not three.
        AddExpression(tree->Insert(ItemKind::Folder, &At("Stock/Expressions"), "Ports"), "Sum", "a[i]+b[j]+c[i]",
                      {"i", "j", "i"});
        AddExpression(&At("Stock/Expressions"), "Bits", "a[i]*8", {"i"});
        ASSERT_TRUE(tree->SaveRequestsToFile(&At("Stock")));
        ASSERT_TRUE(Files::Copy(stock, CombinePath(ZuCWinApp::GetDefSnmpPath(), "ChartWizard.dat")));

        // Has the same name as the stock expression "Bits" but another formula, so that choosing
        // the stock one for this file raises a question.
        AddExpression(&At("Router/Expressions"), "Bits", "a[k]", {"k"});
        At("Router/Charts").setExpanded(true);
        tree->Insert(ItemKind::Chart, &At("Router/Charts"), "Other");
        Item* request = tree->Insert(ItemKind::Chart, &At("Router/Charts"), "Traffic");
        // Chart() dereferences this data, so it must be attached before the items are added below.
        CMibTree::SetItemData(request, std::make_shared<CChartProperties>());
        octets->m_instance = "1";
        tree->Insert(ItemKind::MibObject, request, octets);
        // Both items draw on the one object octets[1]. A new row ID entered for one must therefore
        // show up in the other, and deleting one leaves the object in use.
        for (const char* label : {"In", "Same"}) {
            Chart().m_Items.push_back(std::make_unique<CChItPr>(label, 9, 15, CChItPr::SolidFill));
            Chart().m_Items.back()->m_strSource = "octets[1]";
        }
        Chart().m_bShowAll = true;
    }

    // The tree was obtained from the editor, so `tree` must not be used after this.
    void TearDown() override { delete CPadFrame::OpenEditor(); }

    // Each part between slashes is one level of the tree, so a node with a slash in its own name
    // cannot be reached this way.
    Item& At(const QString& path) const { return ItemAt(*tree, path.split('/')); }
    CRootNode& File() const { return *CMibTree::Data<CRootNode>(&At("Router")); }

    CChartProperties& Chart(const QString& name = "Traffic") const
    {
        return *CMibTree::Data<CChartProperties>(&At("Router/Charts/" + name));
    }

    // Gives one string per item in chart order: label, colon, source, then the index values with
    // no separator before them. An item on an object reads "In:octets[1]"; one on an expression
    // reads "Total:Ports/Sumi=5,j=0".
    QStringList Sources(const QString& name = "Traffic") const
    {
        QStringList sources;
        for (const auto& item : Chart(name).m_Items)
            sources << item->m_strLabel + ':' + item->m_strSource + item->m_IndexValues.join(',');
        return sources;
    }

    QString Formula(const QString& path) const
    {
        return CMibTree::Data<CExprNode>(&At("Router/Expressions/" + path))->m_expression;
    }

    void AddExpression(Item* folder, const QString& name, const QString& formula, const QStringList& variables) const
    {
        folder->setExpanded(true);
        auto expression = std::make_shared<CExprNode>();
        expression->m_expression = formula;
        Item* item = tree->Insert(ItemKind::Expression, folder, name);
        CMibTree::SetItemData(item, expression);
        for (const QString& variable : variables) {
            const int number = item->childCount();
            auto object =
                std::make_shared<CMibNode>(ColumnObject(QChar('a' + number), QString("1.3.9.%1").arg(number)));
            object->m_instance = variable;
            tree->Insert(ItemKind::MibObject, item, object);
        }
    }

    /// Through the editor's own command.
    void OpenSheet(Steps use) const
    {
        OnNextDialog(std::move(use));
        ChooseOn(At("Router/Charts/Traffic"), "Properties");
    }

    static void RunWizard(QWidget& sheet, const QString& button, Steps use)
    {
        OnNextDialog(std::move(use));
        Click(sheet, button);
    }

    // Sets the current row, which the sheet's Edit, Delete and Move buttons then act on.
    static void SelectRow(QWidget& sheet, int row)
    {
        auto& list = Find<CChartItemColorListCtrl>(sheet);
        list.setCurrentItem(list.topLevelItem(row));
    }

    static void Next(QWidget& wizard) { Click(wizard, "Next >"); }

    // Works on the tree inside the wizard, not on the editor's, and puts that tree's root text
    // before the path. It ends with Next, so the caller continues on the page after the expression
    // if the choice was accepted.
    static void ChooseStock(QWidget& wizard, const QStringList& path)
    {
        auto& list = Find<CMibTree>(wizard);
        list.setCurrentItem(&ItemAt(list, QStringList{"Model Switch and Router Expressions"} + path));
        Screenshot(wizard, "item-expression");
        Next(wizard);
    }

    static void ChangeRowId(QWidget& sheet)
    {
        SelectRow(sheet, 0);
        RunWizard(sheet, "Edit...", [](QWidget& wizard) {
            Next(wizard);
            Type(wizard, "rowId", "7");
            EXPECT_EQ(Find<QLineEdit>(wizard, "oid").text(), "1.3.9.10.[7]");
            Screenshot(wizard, "item-object");
            Next(wizard);
            Click(wizard, "Finish");
        });
    }

    // Uses the last part of the path as the label and accepts the index values the wizard
    // proposes. A test whose expression clashes with one in the file must queue an answer first.
    static void AddStockItem(QWidget& sheet, const QStringList& path)
    {
        RunWizard(sheet, "New...", [path](QWidget& wizard) {
            Type(wizard, "label", path.last());
            Next(wizard);
            ChooseStock(wizard, path);
            Next(wizard);
            Click(wizard, "Finish");
        });
    }

    // Presses OK and answers the question whether to save as a new chart. No changes the chart
    // itself, Yes leads on to a dialog for the name, and Cancel returns to the sheet, which then
    // still has to be closed.
    static void Confirm(QWidget& sheet, QMessageBox::StandardButton saveAsNew = QMessageBox::No)
    {
        Prompted().AnswerNext(saveAsNew);
        Click(sheet, "OK");
    }

    CMibTree* tree = nullptr;
    // The fixture keeps its own pointer, so a test can check directly that the instance is still
    // "1" after a change was dropped or refused.
    const std::shared_ptr<CMibNode> octets = std::make_shared<CMibNode>(ColumnObject("octets", "1.3.9.10"));
};

} // namespace

TEST_F(ChartItemEditing, TheWizardMakesAnItemOfAStockExpression)
{
    OpenSheet([](QWidget& sheet) {
        RunWizard(sheet, "New...", [](QWidget& wizard) {
            // Refused because the label was not changed, so the wizard stays on its first page. Of
            // the two Next clicks further down, the first leaves this page and the second is
            // refused because no expression is selected.
            Next(wizard);
            Type(wizard, "label", "Total");
            Find<QComboBox>(wizard, "patternStyle").setCurrentIndex(1);
            Screenshot(wizard, "item-general");
            Next(wizard);
            Next(wizard);
            EXPECT_EQ(Prompted().TakeMessages(), (QStringList{"Please choose a different label!",
                                                              "Select an expression from the available expressions!"}));
            // Answers the question about "Bits", which exists in the file with a different
            // formula.
            Prompted().AnswerNext(QMessageBox::Yes);
            ChooseStock(wizard, {"Bits"});
            // Entered for the variable i of "Bits". After going back and choosing "Sum", the value
            // must still be there for its i, while j, not seen before, starts at 0.
            Type(wizard, "value", "5");
            Click(wizard, "< Back");
            ChooseStock(wizard, {"Ports", "Sum"});
            Click(wizard, "< Back");
            ChooseStock(wizard, {"Ports", "Sum"});
            EXPECT_EQ(Rows(Find<QTreeWidget>(wizard, "indexes")), (QList<QStringList>{{"i", "5"}, {"j", "0"}}));
            Screenshot(wizard, "item-indexes");
            Next(wizard);
            Click(wizard, "rising");
            Type(wizard, "risingThreshold", "90.5");
            Screenshot(wizard, "item-triggers");
            Click(wizard, "Finish");
        });
        Screenshot(sheet, "items-page");
        Confirm(sheet);
    });
    EXPECT_EQ(Sources().last(), "Total:Ports/Sumi=5,j=0");
    const CChItPr& item = *Chart().m_Items.back();
    // The second entry of the pattern box, index 1, is stored as hatch 0.
    EXPECT_EQ(std::tuple(item.IsExpression(), item.m_nHatch, item.m_bRisingAlarm, item.m_dRisingThreshold),
              std::tuple(true, 0, true, 90.5));
    // The copied expression brings its objects a[i], b[j] and c[i] along, and its folder "Ports"
    // is created on the way.
    EXPECT_EQ(At("Router/Expressions/Ports/Sum").childCount(), 3);
    EXPECT_TRUE(ChildTexts(At("Router/Charts/Traffic")).contains("Ports/Sum"));
    EXPECT_EQ(tree->currentItem(), &At("Router/Charts/Traffic"));
    EXPECT_TRUE(File().m_modified);
}

TEST_F(ChartItemEditing, CancelAtAnyDepthChangesNothing)
{
    OpenSheet([this](QWidget& sheet) {
        RunWizard(sheet, "New...", [](QWidget& wizard) {
            Type(wizard, "label", "Dropped");
            Next(wizard);
            ChooseStock(wizard, {"Ports", "Sum"});
            Click(wizard, "Cancel");
        });
        // Checked while the sheet is still open: cancelling the wizard alone must already leave no
        // trace of "Ports".
        EXPECT_EQ(ChildTexts(At("Router/Expressions")), QStringList{"Bits"});

        ChangeRowId(sheet);
        AddStockItem(sheet, {"Ports", "Sum"});
        Prompted().AnswerNext(QMessageBox::Yes);
        AddStockItem(sheet, {"Bits"});
        // The stock formula is in the tree before the sheet is confirmed, so cancelling the sheet
        // has to bring the old expression back.
        EXPECT_EQ(Formula("Bits"), "a[i]*8");
        // This answer keeps the sheet open, hence the separate click on Cancel after it.
        Confirm(sheet, QMessageBox::Cancel);
        Click(sheet, "Cancel");
    });
    EXPECT_EQ(Sources(), (QStringList{"In:octets[1]", "Same:octets[1]"}));
    EXPECT_EQ(octets->m_instance, "1");
    EXPECT_EQ(ChildTexts(At("Router/Expressions")), QStringList{"Bits"});
    EXPECT_EQ(Formula("Bits"), "a[k]");
    // The objects below the expression are restored too, not just the formula. The text is the
    // last number of the OID, then the name with its instance.
    EXPECT_EQ(ChildTexts(At("Router/Expressions/Bits")), QStringList{"0 - a[k]"});
    EXPECT_FALSE(File().m_modified);
}

TEST_F(ChartItemEditing, ANewRowIdReachesTheObjectAndAllItsItems)
{
    OpenSheet([](QWidget& sheet) {
        ChangeRowId(sheet);
        // "In" is already the first row, so this only beeps, which is the one beep counted below.
        // Move Down then swaps it with "Same".
        Click(sheet, "Move Up");
        Click(sheet, "Move Down");
        Confirm(sheet);
    });
    EXPECT_EQ(Prompted().beeps, 1);
    EXPECT_EQ(Sources(), (QStringList{"Same:octets[7]", "In:octets[7]"}));
    EXPECT_EQ(ChildTexts(At("Router/Charts/Traffic")), QStringList{"10 - octets[7]"});
}

TEST_F(ChartItemEditing, SavingUnderANewNameLeavesTheOldChartAsItWas)
{
    OpenSheet([](QWidget& sheet) {
        ChangeRowId(sheet);
        SelectRow(sheet, 1);
        // Confirms the deletion of "Same", the second row.
        Prompted().AnswerNext(QMessageBox::Yes);
        Click(sheet, "Delete");
        OnNextDialog([](QWidget& dialog) {
            // Drops the messages collected so far, so that the count below covers the names alone.
            Prompted().TakeMessages();
            // The first three are refused: blank, containing a slash, and equal to "Traffic" apart
            // from case and outer spaces. The last is accepted and trimmed to "Port 7".
            for (const char* name : {"  ", "a/b", " TRAFFIC ", " Port 7 "}) {
                Type(dialog, "newName", name);
                Click(dialog, "OK");
            }
            EXPECT_EQ(Prompted().TakeMessages().size(), 3);
        });
        Confirm(sheet, QMessageBox::Yes);
    });
    EXPECT_EQ(Sources(), (QStringList{"In:octets[1]", "Same:octets[1]"}));
    EXPECT_EQ(ChildTexts(At("Router/Charts/Traffic")), QStringList{"10 - octets[1]"});
    EXPECT_EQ(Sources("Port 7"), QStringList{"In:octets[7]"});
    EXPECT_EQ(ChildTexts(At("Router/Charts/Port 7")), QStringList{"10 - octets[7]"});
    // The choice to save as new must not stick to either chart, or a later OK would start from it.
    EXPECT_FALSE(Chart().m_bSaveAsNew || Chart("Port 7").m_bSaveAsNew);
}

TEST_F(ChartItemEditing, ADescriptionOrATitleAloneIsSavedWithoutAQuestion)
{
    OpenSheet([](QWidget& sheet) {
        SelectRow(sheet, 0);
        RunWizard(sheet, "Edit...", [](QWidget& wizard) {
            Type(wizard, "description", "octets per second");
            Next(wizard);
            Next(wizard);
            Click(wizard, "Finish");
        });
        // Clicked directly instead of through Confirm, since no question is expected and no answer
        // is queued.
        Click(sheet, "OK");
    });
    EXPECT_EQ(Chart().m_Items[0]->m_strDescription, "octets per second");
    EXPECT_TRUE(File().m_modified);

    OpenSheet([](QWidget& sheet) {
        dynamic_cast<PropertySheet&>(sheet).SetActivePage(&Find<CChart1Page>(sheet));
        // The sheet stays open after a refused title, so the loop can go on. The slash is refused,
        // and so is "other", which differs from the existing chart "Other" only in case; "Uplink"
        // renames the chart.
        for (const char* title : {"In/Out", "other", "Uplink"}) {
            Type(sheet, "title", title);
            Click(sheet, "OK");
        }
    });
    EXPECT_EQ(Prompted().TakeMessages().size(), 2);
    EXPECT_EQ(ChildTexts(At("Router/Charts")), (QStringList{"Other", "Uplink"}));
}

TEST_F(ChartItemEditing, ALockedDeviceTypeTakesNoChange)
{
    File().m_locked = true;
    OpenSheet([](QWidget& sheet) {
        ChangeRowId(sheet);
        AddStockItem(sheet, {"Ports", "Sum"});
        Confirm(sheet);
    });
    // The lock is reported as the second message. With fewer messages, value() yields an empty
    // string, so the test fails instead of reading past the end.
    EXPECT_EQ(Prompted().messages.value(1),
              "This request file is locked for editing, and the modifications can not be saved!");
    EXPECT_EQ(std::tuple(Chart().ItemCount(), octets->m_instance), std::tuple(2, "1"));
    EXPECT_EQ(ChildTexts(At("Router/Expressions")), QStringList{"Bits"});
}

TEST_F(ChartItemEditing, AnAddedObjectGoesStraightIntoTheWizard)
{
    Item* object = tree->Insert(ItemKind::MibObject, &At("Router/Charts/Traffic"),
                                std::make_shared<CMibNode>(ColumnObject("errors", "1.3.9.14")));
    const auto add = [&](const QString& lastButton) {
        // The sheet opens the wizard by itself, and closes after it.
        QTimer driver;
        // With no interval set, the timer fires whenever an event loop is idle, including the loop
        // of an open dialog. Until the wizard is the active modal widget, each timeout does
        // nothing.
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* wizard = qobject_cast<QWizard*>(QApplication::activeModalWidget());
            if (!wizard)
                return;
            // Stopped before the steps, so that a timeout during them cannot start them a second
            // time.
            driver.stop();
            Next(*wizard);
            // Refused because the row ID is still empty; the click before it left the first page.
            Next(*wizard);
            EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Assign the table row ID!\n(a number or IP address)"});
            Type(*wizard, "rowId", "10.1.2.3");
            Next(*wizard);
            Click(*wizard, lastButton);
        });
        // Has to run before the call below, which does not return until the dialogs are closed.
        driver.start();
        return AddObjectToChart(*tree, object);
    };
    EXPECT_FALSE(add("Cancel"));
    EXPECT_EQ(Chart().ItemCount(), 2);

    Prompted().AnswerNext(QMessageBox::No);
    EXPECT_TRUE(add("Finish"));
    EXPECT_EQ(Chart().m_Items.back()->m_strSource, "errors[10.1.2.3]");
    // The new item refers to its object by the source text; its node pointer stays null.
    EXPECT_EQ(std::tuple(Chart().m_Items.back()->m_nColor, Chart().m_Items.back()->m_pMibNode),
              std::tuple(11, nullptr));
}
