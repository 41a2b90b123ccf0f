// From a compiled MIB to a device type of the user's own, whose requests then run against Debian's snmpd.

#include "core/Paths.h"
#include "mib/files/CompiledMibFile.h"
#include "support/EditorGestures.h"
#include "support/RunningConsole.h"
#include "support/SnmpPeers.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/mibmodel/ExprNode.h>
#include <platform/mibmodel/MibNode.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/ListRequestView.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/PadFrame.h>
#include <zusnmp/PadView.h>

#include <QMimeData>
#include <QPlainTextEdit>

#include <gmock/gmock.h>

using testing::Contains;

namespace {

using Item = QTreeWidgetItem;

LTreeNode& Add(LTreeNode& parent, const QString& label, quint32 subId, MibType type = MibType::ObjectIdentifier)
{
    return parent.AddChild(ItemKind::Folder, {}, std::make_shared<CMibNode>(label, subId, type, MibAccess::ReadOnly));
}

class OwnDeviceType : public testing::Test {
protected:
    /// Leaves the editor open on the compiled MIB "Lab" and an empty device type of that name.
    void MakeMibAndDeviceType()
    {
        LTreeNode root(ItemKind::CompiledMib, "Lab");
        LTreeNode* mib2 = &root;
        for (const auto& [label, subId] :
             {std::pair("iso", 1), {"org", 3}, {"dod", 6}, {"internet", 1}, {"mgmt", 2}, {"mib-2", 1}})
            mib2 = &Add(*mib2, label, subId);
        LTreeNode& system = Add(*mib2, "system", 1);
        Add(system, "sysName", 5, MibType::OctetString);
        Add(system, "sysLocation", 6, MibType::OctetString);
        LTreeNode& entry =
            Add(Add(Add(*mib2, "interfaces", 2), "ifTable", 2, MibType::Table), "ifEntry", 1, MibType::TableEntry);
        Add(entry, "ifDescr", 2, MibType::OctetString);
        Add(entry, "ifInOctets", 10, MibType::Counter);
        ASSERT_TRUE(WriteCompiledMib(root, CombinePath(GetCompiledDir(), "Lab.mic")));
        Trigger(console.Window(), "MIB Editor");
        AddDeviceType("Lab");
    }

    static void AddDeviceType(const QString& name)
    {
        OnNextDialog([&](QWidget& dialog) {
            Type(dialog, "name", name);
            Click(dialog, "addDefaultRequests");
            Click(dialog, "Create");
        });
        Trigger(Editor(), "Add Device Type");
    }

    static CPadFrame& Editor() { return *CPadFrame::OpenEditor(); }
    static Item& Request(const QString& path) { return ItemAt(Editor().GetRequestsTree(), path.split('/')); }

    static Item* Object(const QString& label) { return &ObjectAt(ItemAt(Editor().GetMibTree(), {"Lab"}), label); }

    /// Through the Tools menu, whose entry is named after the selected folder.
    static Item& AddRequest(const QString& folder, const QString& entry, const QString& name,
                            const QStringList& objects)
    {
        Select({&Request(folder)});
        Trigger(Editor(), entry);
        TypeLabel(Request(folder), name);
        Item& request = Request(folder + '/' + name);
        QList<Item*> items;
        for (const QString& label : objects)
            items << Object(label);
        BeginDrag(items);
        EXPECT_TRUE(DropOn(request, *CPadView::CreateDragData()));
        return request;
    }

    static void Save(const QString& deviceType)
    {
        Select({&Request(deviceType)});
        Trigger(Editor(), "Save Device Type");
    }

    QStringList CellsOf(const QString& device, const QString& request)
    {
        const ZuRFormView& view = console.RunRequest(device, request);
        EXPECT_TRUE(WaitUntil([&] { return !view.IsRunning(); }));
        QStringList cells;
        for (const QStringList& row : Rows(dynamic_cast<const CListRequestView&>(view).GetListCtrl()))
            cells += row;
        return cells;
    }

    Snmpd agent{{"sysLocation Rack 7"}};
    RunningConsole console{agent.Port()};
};

TEST_F(OwnDeviceType, IsPutTogetherInTheEditorAndRunsOnADevice)
{
    ASSERT_NO_FATAL_FAILURE(MakeMibAndDeviceType());
    Item& list = AddRequest("Lab/Lists", "New List Request", "Place", {"sysName", "sysLocation"});
    AddRequest("Lab/Tables", "New Table Request", "Ports", {"ifDescr", "ifInOctets"});
    Item& expression = AddRequest("Lab/Expressions", "New Expression", "Bits in", {"ifInOctets"});
    OnNextDialog([](QWidget& dialog) {
        Find<QPlainTextEdit>(dialog, "expression").setPlainText("ifInOctets[i] * 8");
        Click(dialog, "OK");
    });
    ChooseOn(expression, "Edit Expression");
    AddDeviceType("Printer");
    ChooseOn(list, "Copy List");
    ChooseOn(Request("Printer/Lists"), "Paste List");
    Screenshot(console.Window(), "mib-editor");
    Save("Lab");
    Save("Printer");

    console.AddDevice("Server", "Lab");
    EXPECT_THAT(CellsOf("Server", "Lists/Place"), Contains("Rack 7"));
    EXPECT_THAT(CellsOf("Server", "Tables/Ports"), Contains("lo"));
    console.AddDevice("Laser", "Printer");
    EXPECT_THAT(CellsOf("Laser", "Lists/Place"), Contains("Rack 7"));

    // An open device can follow what is saved later.
    Trigger(console.Window(), "MIB Editor");
    AddRequest("Lab/Lists", "New List Request", "Later", {"sysLocation"});
    Prompted().AnswerNext(QMessageBox::Yes);
    Save("Lab");
    EXPECT_THAT(CellsOf("Server", "Lists/Later"), Contains("Rack 7"));

    console.Restart();
    Trigger(console.Window(), "MIB Editor");
    EXPECT_EQ(CMibTree::Data<CExprNode>(&Request("Lab/Expressions/Bits in"))->m_postfix, "ifInOctets[i] 8 * ");
}

} // namespace
