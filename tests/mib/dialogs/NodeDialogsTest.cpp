/*
 * Drives the dialogs that show, define and edit MIB objects, traps, expressions and request file
 * names, and checks the rules for OIDs. Most tests press OK with a field missing or wrong, compare
 * the message, mend that field and press again, so they also fix the order in which the fields are
 * checked. Dialogs the test creates itself are shown and used directly. Those opened inside a call
 * are handled by a function given to OnNextDialog beforehand.
 */
#include "core/Paths.h"
#include "editor/dialogs/EditMibNodeDlg.h"
#include "editor/dialogs/EditTrapNodeDlg.h"
#include "mib/dialogs/ExprDlg.h"
#include "mib/dialogs/MibObjectDlg.h"
#include "mib/dialogs/NewMirDlg.h"
#include "mib/dialogs/NodeRules.h"
#include "support/TestEnvironment.h"
#include "support/Widgets.h"

#include <platform/mibmodel/TextualConvention.h>
#include <platform/system/Files.h>
#include <zusnmp/MibTree.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

QString Text(const QWidget& dialog, const QString& field)
{
    return Find<QLineEdit>(dialog, field).text();
}

/// Presses OK and gives the message with which that was refused.
QString Refusal(const QWidget& dialog, const QString& button = "OK")
{
    // The dialog must still be open after the click. Taking the messages also clears them, so the
    // next refusal is compared with its own message only, and the bar would reveal a second one.
    Click(dialog, button);
    EXPECT_TRUE(dialog.isVisible());
    return Prompted().TakeMessages().join('|');
}

// A table column with named values and a convention, but no instance, so a row ID can be demanded
// of it.
CMibNode Column()
{
    CMibNode node("ifAdminStatus", 7, MibType::Integer, MibAccess::ReadWrite);
    node.m_tableColumn = true;
    node.m_enums = {CMibEnum("up", 1), CMibEnum("down", 2)};
    node.m_convention = "AdminState";
    node.m_description = "The <b>desired</b> state.";
    return node;
}

TEST(NodeRules, TellsValidOidsFromOthers)
{
    // A single number is enough, and 4294967295 is the largest a step can be, as each has to fit
    // in 32 bits.
    for (const char* oid : {"5", "1.3.6.1.4.1", "1.4294967295"})
        EXPECT_TRUE(IsValidOidText(oid)) << oid;
    // Some of these slip past simple checks: number parsers often accept a plus sign, and a
    // pattern's end mark may allow a final line break. The last is one above the 32-bit limit.
    for (const char* oid : {"", "1..3", ".1.3", "1.3.", "1.+3", "1.3\n", "1.4294967296"})
        EXPECT_FALSE(IsValidOidText(oid)) << oid;
}

TEST(MibObjectDialog, InsistsOnARowIdAndShowsItAsItIsTyped)
{
    CMibNode node = Column();
    CTextualConvention convention;
    convention.m_name = "AdminState";
    // The dialog runs inside the call at the end of the test, so its handler must be in place
    // before.
    OnNextDialog([](QWidget& dialog) {
        EXPECT_EQ(Text(dialog, "type"), "AdminState (Integer)");
        EXPECT_EQ(Find<QPlainTextEdit>(dialog, "values").toPlainText(), "1 - up\n2 - down\n");
        // An empty ID and one with a letter in it are refused with the same message.
        for (const char* rowId : {"", "1a"}) {
            Type(dialog, "rowId", rowId);
            EXPECT_EQ(Refusal(dialog), "Assign the table row ID!\n(a number or IP address)");
        }
        Type(dialog, "rowId", "10.0.0.1");
        EXPECT_EQ(Text(dialog, "oid"), "1.7.[10.0.0.1]");
        EXPECT_EQ(Text(dialog, "name"), "ifAdminStatus[10.0.0.1]");
        // The details open a second dialog from within the first, so its handler is set just
        // before the click.
        OnNextDialog([](QWidget& details) {
            EXPECT_EQ(Text(details, "name"), "AdminState");
            Screenshot(details, "textual-convention");
        });
        Click(dialog, "Details...");
        // The click clears the box, which is why m_absolute is false at the end.
        Click(dialog, "Absolute value");
        Screenshot(dialog, "mib-object");
        Click(dialog, "OK");
    });
    // True means that the node was changed. Callers can rely on it to decide whether there is
    // something to save.
    EXPECT_TRUE(DoPropertiesDialog_MibNode(
        nullptr, node, {.oid = "1.7", .absoluteMode = true, .rowIdRequired = true, .textualConvention = &convention}));
    EXPECT_EQ(node.m_instance, "10.0.0.1");
    EXPECT_FALSE(node.m_absolute);
}

TEST(MibObjectDialog, ReportsNoChangeWhenThereIsNone)
{
    CMibNode node = Column();
    // OK with nothing edited reports no change, and without rowIdRequired the missing row ID is
    // accepted.
    OnNextDialog([](QWidget& dialog) { Click(dialog, "OK"); });
    EXPECT_FALSE(DoPropertiesDialog_MibNode(nullptr, node, {.absoluteMode = true}));
    // A read-only dialog has Close in place of OK, and the missing row ID does not keep it from
    // closing although one is required.
    OnNextDialog([](QWidget& dialog) { Click(dialog, "Close"); });
    EXPECT_FALSE(DoPropertiesDialog_MibNode(nullptr, node, {.readOnly = true, .rowIdRequired = true}));
}

TEST(MibObjectDialog, DefinesAName)
{
    CMibNode node;
    OnNextDialog([](QWidget& dialog) {
        EXPECT_EQ(Refusal(dialog), "Please define a unique(within the request) MIB object name!");
        // The leading blank is ignored, so it is the digit that is refused. For the same reason
        // the name that is accepted is stored as first, without its blank.
        Type(dialog, "name", " 1st");
        EXPECT_EQ(Refusal(dialog), "MIB object name must start with a letter!");
        Type(dialog, "name", " first");
        Click(dialog, "OK");
    });
    EXPECT_TRUE(CMibObjectDlg::DefineName(nullptr, node));
    EXPECT_EQ(node.m_label, "first");
}

TEST(NewMibObjectDialog, ChecksEachFieldAndKeepsValuesInOrder)
{
    CEditMibNodeDlg dialog(nullptr, {.tableColumn = true, .tableEntryOid = "1.3.2.1"});
    dialog.show();
    Type(dialog, "oid", "1..3");
    EXPECT_EQ(Refusal(dialog), "Please enter a valid OID.");
    Type(dialog, "oid", "1.3.2.2.10");
    EXPECT_EQ(Refusal(dialog), "A table request must contain MIB nodes from the same table.");
    // Blanks around the OID are dropped; the node is expected to hold it without them.
    Type(dialog, "oid", " 1.3.2.1.10 ");
    // A hyphen is not allowed in the name.
    Type(dialog, "name", "my-state");
    EXPECT_TRUE(Refusal(dialog).startsWith("A MIB node name can contain only"));
    Type(dialog, "name", "myState");
    EXPECT_EQ(Refusal(dialog), "Select object type.");
    Find<QComboBox>(dialog, "type").setCurrentText("Integer");
    EXPECT_EQ(Refusal(dialog), "Select object access.");
    Find<QComboBox>(dialog, "access").setCurrentText("read-write");

    // Fills in the small editor for one named value. Its handler is registered before the button
    // that opens it is pressed.
    const auto enter = [&](const QString& button, const QString& value, const QString& label) {
        OnNextDialog([=](QWidget& editor) {
            Type(editor, "value", value);
            Type(editor, "label", label);
            Click(editor, "OK");
        });
        Click(dialog, button);
    };
    auto& values = Find<QTreeWidget>(dialog, "values");
    enter("Add...", "10", "ten");
    enter("Add...", "2", "two");
    enter("Add...", "5", "five");
    // The value 2 is taken, so this entry is refused and the list still holds 2, 5 and 10, sorted
    // by number and not in the order typed.
    enter("Add...", "2", "again");
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Please choose a different value."});
    // The first row is 2. Changed to 11 it moves to the end and leaves 5, 10, 11.
    values.setCurrentItem(values.topLevelItem(0));
    enter("Edit...", "11", "eleven");
    // The first row is now 5, so that is what gets deleted, and 10 and 11 remain. The row has to
    // be chosen anew because the edit changed the order.
    values.setCurrentItem(values.topLevelItem(0));
    // Deleting asks for confirmation, so the answer must be waiting before the click.
    Prompted().AnswerNext(QMessageBox::Ok);
    Click(dialog, "Delete");
    Screenshot(dialog, "new-mib-object");
    Click(dialog, "OK");

    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const CMibNode node = dialog.Node();
    EXPECT_EQ(node.m_oid, "1.3.2.1.10");
    // The sub-ID is the last number of the OID.
    EXPECT_EQ(node.m_subId, 10U);
    EXPECT_EQ(node.m_access, MibAccess::ReadWrite);
    EXPECT_TRUE(node.m_tableColumn);
    EXPECT_EQ(node.m_enums, (CMibEnumArray{CMibEnum("ten", 10), CMibEnum("eleven", 11)}));
    // Named values go only with types that can have them. Node reads the fields afresh, so
    // changing the type drops them from the result.
    Find<QComboBox>(dialog, "type").setCurrentText("Gauge");
    EXPECT_TRUE(dialog.Node().m_enums.empty());
}

TEST(NewTrapDialog, ChecksEachField)
{
    CEditTrapNodeDlg dialog(nullptr);
    dialog.show();
    // The fields are empty at first and are checked in the order enterprise OID, name, enterprise
    // name.
    EXPECT_EQ(Refusal(dialog), "Please enter a valid enterprise OID.");
    Type(dialog, "enterpriseOid", "1.3.6.1.4.1.32473");
    EXPECT_TRUE(Refusal(dialog).startsWith("Please enter a valid MIB node name."));
    Type(dialog, "name", "fanFailed");
    EXPECT_TRUE(Refusal(dialog).startsWith("Please enter a valid enterprise string."));
    Type(dialog, "enterpriseName", "example");
    Type(dialog, "type", "7");
    // The names are split at the commas with or without a blank after them, and the blanks are not
    // kept.
    Type(dialog, "variables", "fan, speed,slot");
    Screenshot(dialog, "new-trap");
    Click(dialog, "OK");

    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The key is the enterprise OID followed by the trap type, here 7.
    EXPECT_EQ(dialog.Trap().Key(), "1.3.6.1.4.1.32473.7");
    EXPECT_EQ(dialog.Trap().m_variables, (CMibEnumArray{CMibEnum("fan"), CMibEnum("speed"), CMibEnum("slot")}));
}

TEST(ExpressionDialog, BuildsAFormulaFromButtonsAndChecksIt)
{
    // Names are compared with their case, so the capitals make this an undefined variable.
    CExprDlg dialog(nullptr, "Load", "IFINOCTETS[i]", {"ifInOctets[i]", "ifSpeed[i]"});
    dialog.show();
    EXPECT_TRUE(Refusal(dialog).startsWith("Invalid operator or undefined variable: IFINOCTETS"));

    auto& objects = Find<QTreeWidget>(dialog, "objects");
    Find<QPlainTextEdit>(dialog, "expression").clear();
    Click(dialog, "abs( )");
    // The button for abs only opens the bracket, so the sequence is first object, division, second
    // object, closing bracket.
    for (const auto& [row, next] : {std::pair(0, "/"), std::pair(1, ")")}) {
        objects.setCurrentItem(objects.topLevelItem(row));
        Click(dialog, "insertObject");
        Click(dialog, next);
    }
    Screenshot(dialog, "expression");
    Click(dialog, "OK");
    EXPECT_EQ(dialog.Expression(), "abs(ifInOctets[i] / ifSpeed[i])");
    // In postfix the operands come before their operator, and each item, the last included, is
    // followed by a blank.
    EXPECT_EQ(dialog.Postfix(), "ifInOctets[i] ifSpeed[i] / abs ");
}

// Gives each test one request file at the top of the requests folder and another in a subfolder.
class FileNameDialog : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CMibTree::CreateEmptyRequestFile(Path("Router.mir")));
        ASSERT_TRUE(Files::CreateFolderPath(Path("Lab")));
        ASSERT_TRUE(CMibTree::CreateEmptyRequestFile(Path("Lab/InSub.mir")));
    }

    static QString Path(const QString& name) { return CombinePath(GetRequestsDir(), name); }
};

TEST_F(FileNameDialog, OffersWhatTheEditorListsAndRefusesBadAndUsedNames)
{
    CNewMirDlg dialog(nullptr, CNewMirDlg::Mode::NewDeviceType);
    dialog.OfferDefaultRequests();
    dialog.show();
    // The file in the Lab folder is not offered, and names appear without their extension.
    EXPECT_EQ(Rows(Find<QTreeWidget>(dialog)), QList<QStringList>{{"Router"}});
    // One name leaves the folder and the other is one character too long; both get the same
    // message. Further down, 30 characters are accepted.
    for (const QString& name : {QString("../up"), QString(31, 'x')}) {
        Type(dialog, "name", name);
        EXPECT_TRUE(Refusal(dialog, "Create").endsWith("& \nand must be less than 31 characters long."));
    }
    // Router.mir exists, so its name counts as used whatever its case and whether or not the
    // extension is typed.
    for (const QString name : {"ROUTER", "router.mir"}) {
        Type(dialog, "name", name);
        EXPECT_EQ(Refusal(dialog, "Create"), "The name " + name + " is already used. Please choose another name.");
    }
    Type(dialog, "name", QString(30, 'x'));
    Screenshot(dialog, "new-device-type");
    Click(dialog, "Create");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The dialog adds the extension itself.
    EXPECT_EQ(dialog.Path(), Path(QString(30, 'x') + ".MIR"));
}

TEST_F(FileNameDialog, ChoosesAFile)
{
    CNewMirDlg dialog(nullptr, CNewMirDlg::Mode::ChooseDeviceType);
    dialog.show();
    EXPECT_EQ(Refusal(dialog), "Please choose a device type.");

    auto& tree = Find<QTreeWidget>(dialog);
    tree.setCurrentItem(&ItemAt(tree, {"Router"}));
    Click(dialog, "OK");
    EXPECT_EQ(dialog.Path(), Path("Router.mir"));

    // The accepted dialog has closed, so it is shown again to try the other mode. Skip ends it as
    // rejected, which is how a caller tells it from a chosen file.
    dialog.SetSkipMode();
    dialog.show();
    Click(dialog, "Skip");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
