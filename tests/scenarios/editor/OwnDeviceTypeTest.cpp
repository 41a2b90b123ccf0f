// From a MIB source to a device type of the user's own, whose requests then run against Debian's snmpd.

#include "support/DeviceTypeGestures.h"
#include "support/RunningConsole.h"
#include "support/SnmpPeers.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/mibmodel/ExprNode.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/ListRequestView.h>
#include <zusnmp/MibTree.h>

#include <QPlainTextEdit>
#include <QTest>

#include <gmock/gmock.h>

using testing::Contains;

namespace {

using Item = QTreeWidgetItem;

/// Names of its own for a few objects of the standard MIB.
constexpr auto LabMib = R"(LAB-MIB DEFINITIONS ::= BEGIN
IMPORTS mgmt, Counter FROM RFC1155-SMI OBJECT-TYPE FROM RFC-1212;
lab OBJECT IDENTIFIER ::= { mgmt 1 }
labSystem OBJECT IDENTIFIER ::= { lab 1 }
labPorts OBJECT IDENTIFIER ::= { lab 2 }
labName OBJECT-TYPE SYNTAX OCTET STRING ACCESS read-only STATUS mandatory ::= { labSystem 5 }
labPlace OBJECT-TYPE SYNTAX OCTET STRING ACCESS read-only STATUS mandatory ::= { labSystem 6 }
portTable OBJECT-TYPE SYNTAX SEQUENCE OF PortEntry ACCESS not-accessible STATUS mandatory ::= { labPorts 2 }
portEntry OBJECT-TYPE SYNTAX PortEntry ACCESS not-accessible STATUS mandatory INDEX { portName } ::= { portTable 1 }
PortEntry ::= SEQUENCE { portName OCTET STRING, portInOctets Counter }
portName OBJECT-TYPE SYNTAX OCTET STRING ACCESS read-only STATUS mandatory ::= { portEntry 2 }
portInOctets OBJECT-TYPE SYNTAX Counter ACCESS read-only STATUS mandatory ::= { portEntry 10 }
END
)";

class OwnDeviceType : public testing::Test {
protected:
    // The dialog steps are registered before the command that opens the dialog. They hold the name
    // by reference, so the dialog has to open and close within this call.
    static void AddDeviceType(const QString& name)
    {
        OnNextDialog([&](QWidget& dialog) {
            Type(dialog, "name", name);
            Click(dialog, "addDefaultRequests");
            Click(dialog, "Create");
        });
        Trigger(Editor(), "Add Device Type");
    }

    // Creates the request first and then drops the MIB objects on it, since the drop needs an
    // existing target. The item is looked up by its path, so folder and name together must be
    // unique in the tree.
    static Item& AddRequest(const QString& folder, const QString& entry, const QString& name,
                            const QStringList& objects)
    {
        NewRequest(folder, entry, name);
        DragObjectsTo(folder + '/' + name, objects);
        return RequestItem(folder + '/' + name);
    }

    // Runs the request, waits for it to end and flattens its rows into one list, so that a test
    // can look for a value without knowing its row or column.
    QStringList CellsOf(const QString& device, const QString& request)
    {
        const ZuRFormView& view = console.RunRequest(device, request);
        // Reading the rows before the view has stopped could miss the reply.
        EXPECT_TRUE(WaitUntil([&] { return !view.IsRunning(); }));
        QStringList cells;
        // The cast to a reference throws if the request opens another kind of view, so this helper
        // serves only list and table requests.
        for (const QStringList& row : Rows(dynamic_cast<const CListRequestView&>(view).GetListCtrl()))
            cells += row;
        return cells;
    }

    // The value that labPlace must read: lab is { mgmt 1 }, which is 1.3.6.1.2.1, so labPlace is
    // 1.3.6.1.2.1.1.6, the standard sysLocation. Declared before the console, which needs the
    // agent's port when it is constructed.
    Snmpd agent{{"sysLocation Rack 7"}};
    RunningConsole console{agent.Port()};
};

TEST_F(OwnDeviceType, IsPutTogetherInTheEditorAndRunsOnADevice)
{
    Trigger(console.Window(), "MIB Editor");
    // A fatal failure inside the helper would only leave the helper; this macro ends the test as
    // well, before later steps look for a type that was not created.
    ASSERT_NO_FATAL_FAILURE(CompileInWizard("Lab", LabMib, DefaultRequests::None));
    Item& list = AddRequest("Lab/Lists", "New List Request", "Place", {"labName", "labPlace"});
    AddRequest("Lab/Tables", "New Table Request", "Ports", {"portName", "portInOctets"});
    Item& expression = AddRequest("Lab/Expressions", "New Expression", "Bits in", {"portInOctets"});
    // Registered before "Edit Expression" is chosen below, because the dialog opens during that
    // command.
    OnNextDialog([](QWidget& dialog) {
        Find<QPlainTextEdit>(dialog, "expression").setPlainText("portInOctets[i] * 8");
        Click(dialog, "OK");
    });
    ChooseOn(expression, "Edit Expression");
    AddDeviceType("Printer");
    // The list is built from the objects of "Lab" and pasted into another type, so the run on
    // "Laser" further down shows that the copy works there by itself.
    ChooseOn(list, "Copy List");
    ChooseOn(RequestItem("Printer/Lists"), "Paste List");
    Screenshot(console.Window(), "mib-editor");
    // Both types are saved before devices are added that use them.
    SaveDeviceType("Lab");
    SaveDeviceType("Printer");

    console.AddDevice("Server", "Lab");
    EXPECT_THAT(CellsOf("Server", "Lists/Place"), Contains("Rack 7"));
    // portName is { portEntry 2 }, the ifDescr column of the standard interface table, so the
    // loopback interface appears under its system name.
    EXPECT_THAT(CellsOf("Server", "Tables/Ports"), Contains("lo"));
    console.AddDevice("Laser", "Printer");
    EXPECT_THAT(CellsOf("Laser", "Lists/Place"), Contains("Rack 7"));

    // An open device can follow what is saved later.
    Trigger(console.Window(), "MIB Editor");
    AddRequest("Lab/Lists", "New List Request", "Later", {"labPlace"});
    // The answer is queued before the save, which asks its question while "Server" is open with
    // this type.
    Prompted().AnswerNext(QMessageBox::Yes);
    SaveDeviceType("Lab");
    EXPECT_THAT(CellsOf("Server", "Lists/Later"), Contains("Rack 7"));

    console.Restart();
    Trigger(console.Window(), "MIB Editor");
    // After the restart the formula comes from the saved type. It is kept in postfix form:
    // "portInOctets[i] * 8" has become both operands, then the operator, with a space after each
    // part.
    EXPECT_EQ(CMibTree::Data<CExprNode>(&RequestItem("Lab/Expressions/Bits in"))->m_postfix, "portInOctets[i] 8 * ");
}

TEST_F(OwnDeviceType, AnExpressionOpensWithCtrlEnterAndPropertiesAndNamesAColumnWithoutItsIndex)
{
    Trigger(console.Window(), "MIB Editor");
    ASSERT_NO_FATAL_FAILURE(CompileInWizard("Lab", LabMib, DefaultRequests::None));
    Item& expression = AddRequest("Lab/Expressions", "New Expression", "Load", {"portInOctets"});
    // The formula is captured by value, because the dialog opens only after this lambda has
    // returned.
    const auto write = [](const QString& formula) {
        OnNextDialog([formula](QWidget& dialog) {
            Find<QPlainTextEdit>(dialog, "expression").setPlainText(formula);
            Click(dialog, "OK");
        });
    };
    write("portInOctets/100");
    Select({&expression});
    // The key goes to the tree and not to an item, so the expression has to be selected first.
    QTest::keyClick(expression.treeWidget(), Qt::Key_Return, Qt::ControlModifier);
    // The name alone is refused although the object was dragged into the expression; the message
    // has to tell the user the form with the index.
    EXPECT_THAT(Prompted().TakeMessages(),
                Contains("Undefined variable at position 1: \"portInOctets\". A table column, or an object with its "
                         "instance, is written with its index: portInOctets[i]."));

    // The same formula with the index is accepted, this time through the Properties command.
    write("portInOctets[i]/100");
    Select({&expression});
    Trigger(Editor(), "Properties");
    EXPECT_EQ(CMibTree::Data<CExprNode>(&expression)->m_postfix, "portInOctets[i] 100 / ");
}

} // namespace
