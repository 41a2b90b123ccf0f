/*
 * Checks how a device type's name, with an optional subtype after it, leads to a request file, and
 * how such a file is written, loaded and changed in place. The first tests work on path texts, on
 * the agents in AgentMap and on open agent frames. The DeviceTypeFile fixture writes a small tree
 * to a scratch file and loads it again, whole or narrowed to a subtype; requests are loaded first
 * and their objects on demand. The last test runs over the stock files and checks that charts and
 * traps agree with the rest of the tree.
 */
#include "model/mibfiles/RequestFiles.h"
#include "core/AgentStore.h"
#include "devicewindow/OpenFrames.h"
#include "mib/requests/RqLoader.h"
#include "mib/tree/RequestTree.h"
#include "model/forms/FormNode.h"
#include "model/mibfiles/DeviceTypeFile.h"
#include "support/StockData.h"
#include "support/StorageDump.h"
#include "support/TestEnvironment.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/ExprNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <platform/system/DataFolder.h>
#include <zusnmp/AgentFrame.h>
#include <zusnmp/ChartProperties.h>
#include <zusnmp/Requests.h>

#include <gmock/gmock.h>

using testing::ElementsAre;
using SaveResult = CRqLoader::SaveResult;

namespace {

// The node must not be null, so a path that is not found has to be ruled out before calling this.
QStringList ChildNames(const LTreeNode* node)
{
    QStringList names;
    for (const auto& child : node->m_children)
        names << child->m_name;
    return names;
}

void ForEachNode(const LTreeNode& node, const std::function<void(const LTreeNode&)>& visit)
{
    visit(node);
    for (const auto& child : node.m_children)
        ForEachNode(*child, visit);
}

TEST(RequestFiles, DeviceTypeTexts)
{
    const QString base = DataFolder::SnmpPath();
    EXPECT_EQ(GetFullRequestFilePath("Router"), base + "/Router.MIR");
    // A backslash belongs to the file's folder, while the first slash starts the subtype:
    // "Lab\Router/A/B" is the file Lab/Router.MIR with the subtype A/B, which is dropped unless
    // the second argument is true.
    EXPECT_EQ(GetFullRequestFilePath("Lab\\Router/A/B"), base + "/Lab/Router.MIR");
    EXPECT_EQ(GetFullRequestFilePath("Router/A/B", true), base + "/Router.MIR/A/B");
    // An extension already in the text marks where the file ends and keeps its letter case; none
    // is added.
    EXPECT_EQ(GetFullRequestFilePath("/x/Router.mir/A", true), "/x/Router.mir/A");
    EXPECT_EQ(GetFullRequestFilePath("/x/Router.mir/A"), "/x/Router.mir");
    EXPECT_EQ(SplitRequestPath("Router.mir/A/B").file, "Router");
    EXPECT_EQ(SplitRequestPath("Router.mir/A/B").place, "/A/B");
    EXPECT_EQ(SplitRequestPath("Router.mir").place, "");
    for (const char* text : {"Router", "Lab\\Router/A", "/x/Router.MIR/A"})
        EXPECT_EQ(RequestFileBaseName(text), "Router") << text;
}

TEST(RequestFiles, RenameReachesEveryDeviceOfTheType)
{
    AgentId id = 0;
    for (const char* type : {"Router", "ROUTER", "Router2"}) {
        AgentMap[++id] = std::make_shared<CAgentNode>("device", "127.0.0.1", "public", type);
        AgentMap[id]->m_id = id;
    }
    // The old name is agent 1's own field, which the rename overwrites. Agent 2, spelled ROUTER,
    // must still be matched afterwards, while Router2 is a different name and not a longer match.
    RenameMirInAgents(AgentMap[1]->m_deviceType, "Core");
    EXPECT_EQ(AgentMap[2]->m_deviceType, "Core");
    EXPECT_FALSE(IsMirUsedByAgent("router"));
    EXPECT_TRUE(IsMirUsedByAgent("router2"));
    // The map is shared by the whole process, so agents left here would show up in later tests.
    AgentMap.clear();
}

TEST(RequestFiles, RefreshedWindowsKeepTheirSubtypes)
{
    const QString path = DataFolder::SnmpPath() + "/RFC1213.MIR";
    CAgentNode user("user", "127.0.0.1", "public", "rfc1213/Core");
    CAgentNode other("other", "127.0.0.1", "public", "Other");
    CAgentFrame userFrame(user);
    CAgentFrame otherFrame(other);
    EXPECT_FALSE(IsMirOpenInAgentFrame(path));
    ZuCWinApp::Get().AddAgentFrame(&userFrame);
    ZuCWinApp::Get().AddAgentFrame(&otherFrame);
    EXPECT_TRUE(IsMirOpenInAgentFrame(path));

    RefreshAgentFramesUsingMir(path, path);
    // The frame given last is passed over, so user keeps its type until the next call, which
    // changes the file part to Copy and leaves "/Core" in place.
    RefreshAgentFramesUsingMir(path, "Copy", &userFrame);
    EXPECT_EQ(user.m_deviceType, "rfc1213/Core");
    RefreshAgentFramesUsingMir(path, "Copy");
    EXPECT_EQ(user.m_deviceType, "Copy/Core");
    EXPECT_EQ(other.m_deviceType, "Other");
}

class DeviceTypeFile : public testing::Test {
protected:
    // Clears top first, so nodes found by an earlier Load must not be used after another one.
    // Requests come without their objects, and a subPath such as "/A" narrows the tree to that
    // subtype.
    LTreeNode& Load(const QString& subPath = {})
    {
        DestroyRequestsEx(top);
        EXPECT_TRUE(LoadRequests(top, path + subPath, false));
        return top;
    }

    const QString path = ScratchPath("Router.mir");
    const std::shared_ptr<CRootNode> data = std::make_shared<CRootNode>();
    LTreeNode root{ItemKind::DeviceType, "Router", data};
    LTreeNode top;
};

TEST_F(DeviceTypeFile, Layout)
{
    ASSERT_TRUE(WriteEmptyDeviceType(path));
    EXPECT_THAT(ElementNames(*zuStorage::Open(path)->OpenStream("Router.mir")),
                ElementsAre("Lists", "Charts", "Expressions", "Forms", "Tables", "Traps"));

    LTreeNode& folder = root.AddChild(ItemKind::ChartsFolder, "Charts").AddChild(ItemKind::OpenFolder, "F");
    LTreeNode& chart = folder.AddChild(ItemKind::Chart, "Load", std::make_shared<CChartProperties>());
    chart.AddChild(ItemKind::MibObject, {}, std::make_shared<CMibNode>());
    // The expression is not stored with the chart and uses up no number, so the two objects around
    // it become 001 and 002.
    chart.AddChild(ItemKind::Expression, "Copy", std::make_shared<CExprNode>());
    chart.AddChild(ItemKind::MibObject, {}, std::make_shared<CMibNode>());
    // Element names hold 31 characters, the first being the letter of the kind. Both lists would
    // be cut to L and 30 times x, so the second gives up four more for a suffix: 1 + 26 + 4 = 31.
    const QString cut(30, u'x');
    folder.AddChild(ItemKind::List, cut + 'a');
    folder.AddChild(ItemKind::List, cut + 'b');
    ASSERT_TRUE(WriteDeviceType(root, path));

    const zuStreamPtr stored = zuStorage::Open(path)->OpenStream("Router")->OpenStream("Charts")->OpenStream("DF");
    EXPECT_EQ(ElementNames(*stored), QStringList({"CLoad", 'L' + cut, 'L' + cut.left(26) + " (2)"}));
    EXPECT_THAT(ElementNames(*stored->OpenStream("CLoad")), ElementsAre("Chart Properties", "001", "002"));

    const LTreeNode* node = FindTreeNodeByPath(Load(), "Charts/F/Load");
    EXPECT_EQ(GetTreeNodeSubPath(node, u'\\'), "F\\Load~~");
    EXPECT_EQ(GetTreeNodeFullPath(node), path + "/Charts/F/Load");
    // Names are matched with their letter case. Expressions is found although the tree that was
    // written had only Charts.
    EXPECT_FALSE(FindTreeNodeByPath(top, "charts"));
    EXPECT_TRUE(FindTreeNodeByPath(top, "Expressions"));
}

TEST_F(DeviceTypeFile, SubtypeHidesTheFoldersOfOtherSubtypes)
{
    data->m_subtypes = std::make_shared<LTreeNode>(ItemKind::SubtypeTop);
    LTreeNode& lists = root.AddChild(ItemKind::ListsFolder, "Lists");
    // Gives the subtype tree and Lists the same folders, as a folder belongs to a subtype by
    // having its name and place. Common is in Lists alone and so belongs to none.
    for (LTreeNode* parent : {data->m_subtypes.get(), &lists}) {
        LTreeNode& a = parent->AddChild(ItemKind::Folder, "A");
        a.AddChild(ItemKind::Folder, "B");
        a.AddChild(ItemKind::Folder, "C");
        parent->AddChild(ItemKind::Folder, "Z");
    }
    lists.AddChild(ItemKind::Folder, "Common");
    ASSERT_TRUE(WriteDeviceType(root, path));

    EXPECT_THAT(ChildNames(FindTreeNodeByPath(Load(), "Lists")), ElementsAre("A", "Z", "Common"));
    EXPECT_THAT(ChildNames(FindTreeNodeByPath(Load("/A"), "Lists/A")), ElementsAre("B", "C"));
    // Subtype A/B hides Z and, inside A, the folder C; Common stays because no subtype claims it.
    EXPECT_THAT(ChildNames(FindTreeNodeByPath(Load("/A/B"), "Lists")), ElementsAre("A", "Common"));
    EXPECT_THAT(ChildNames(FindTreeNodeByPath(top, "Lists/A")), ElementsAre("B"));
}

TEST_F(DeviceTypeFile, ObjectsAreLoadedWhenTheRequestIsOpened)
{
    LTreeNode& folder = root.AddChild(ItemKind::TablesFolder, "Tables").AddChild(ItemKind::Folder, "F");
    folder.AddChild(ItemKind::Table, "T").AddChild(ItemKind::MibObject, {}, std::make_shared<CMibNode>("ifDescr", 2));
    ASSERT_TRUE(WriteDeviceType(root, path));

    LTreeNode& table = *FindTreeNodeByPath(Load(), "Tables/F/T");
    // After loading, a request is just a name in the tree; LoadRequest fetches its record and
    // LoadRequestObjects then its children.
    EXPECT_TRUE(table.m_children.empty());
    ASSERT_TRUE(LoadRequest(table));
    ASSERT_TRUE(CRqLoader::LoadRequestObjects(table));
    ASSERT_EQ(table.m_children.size(), 1u);
    EXPECT_EQ(table.m_children[0]->Data<CMibNode>()->GetFullLabel(), "ifDescr[i]");
    // The file holds a table T but no list T, and the kind is part of what is looked up, so the
    // same name is not enough.
    EXPECT_FALSE(LoadRequest(table.m_parent->AddChild(ItemKind::List, "T")));
}

TEST_F(DeviceTypeFile, SingleRecordIsSavedUnlessLockedMissingOrDamaged)
{
    root.AddChild(ItemKind::ChartsFolder, "Charts")
        .AddChild(ItemKind::Chart, "C", std::make_shared<CChartProperties>());
    root.AddChild(ItemKind::FormsFolder, "Forms").AddChild(ItemKind::Form, "F", std::make_shared<CFormNode>());
    ASSERT_TRUE(WriteDeviceType(root, path));
    CChartProperties chart;
    chart.m_nPollInterval = 77;

    EXPECT_EQ(CRqLoader::SaveChartProperties(path + "/Charts/C", chart), SaveResult::Saved);
    LTreeNode& node = *FindTreeNodeByPath(Load(), "Charts/C");
    ASSERT_TRUE(LoadRequest(node));
    EXPECT_EQ(node.Data<CChartProperties>()->m_nPollInterval, 77);
    // A save replaces the record of an existing request and does not create one that is missing.
    EXPECT_EQ(CRqLoader::SaveChartProperties(path + "/Charts/Gone", chart), SaveResult::Failed);

    EXPECT_EQ(CRqLoader::SaveFormProperties(path + "/Forms/F", {}), SaveResult::Saved);
    {
        // The block lets go of the file before the next save opens it.
        const StoragePlace place = GetRequestStorageByPath(path + "/Forms/F", ItemKind::Form, StorageMode::ReadWrite);
        place.storage->CreateStream("Form Properties")->WriteBytes("junk");
        ASSERT_TRUE(place.file->Commit());
    }
    // The new record would be valid, but a stored one that cannot be read makes the save fail
    // instead of being overwritten.
    EXPECT_EQ(CRqLoader::SaveFormProperties(path + "/Forms/F", {}), SaveResult::Failed);

    // The lock is part of the stored root record, so the file has to be written again for the save
    // to see it. WriteDeviceType itself is not held back by it.
    data->m_locked = true;
    ASSERT_TRUE(WriteDeviceType(root, path));
    EXPECT_EQ(CRqLoader::SaveChartProperties(path + "/Charts/C", chart), SaveResult::Locked);
    // Three of the saves above were refused, so at least one refusal passes without a beep.
    EXPECT_EQ(Prompted().beeps, 2);
}

TEST(StockDeviceTypes, ChartsFindTheirSourcesAndTrapsHaveBothKeys)
{
    for (const QString name : {"RFC1213.MIR", "Standard (RFC1213).MIR", "Model Device Types/RFC1213.MIR",
                               "Model Device Types/Standard (RFC1213).MIR"}) {
        LTreeNode top;
        ASSERT_TRUE(LoadRequests(top, InstallStockFile(name), true));
        EXPECT_EQ(GetRootNodeData(top.m_children.at(0).get())->m_locked, name.startsWith("Model"));

        // Names by key. Looking up a missing key gives an empty string, so an absent trap fails
        // the comparison below.
        QHash<QString, QString> traps;
        int chartItems = 0;
        ForEachNode(top, [&](const LTreeNode& node) {
            if (const auto* trap = node.Data<CTrapNode>())
                traps[trap->Key()] = trap->m_name;
            const auto* chart = node.Data<CChartProperties>();
            // The null check sits in the loop condition, so nodes that are not charts run it zero
            // times. chartItems counts over all charts of the file.
            for (int i = 0; chart && i < chart->ItemCount(); ++i, ++chartItems) {
                const CChItPr& item = *chart->m_Items[i];
                const LTreeNode* source =
                    item.IsExpression() ? FindTreeNodeByPath(top, "Expressions/" + item.m_strSource) : &node;
                // Leaves only this call of the lambda; the walk goes on with the next node. An
                // expression's objects are sought under Expressions, those of a plain item under
                // the chart itself, and they have a variable index exactly when the item lists
                // index values.
                ASSERT_TRUE(source && !source->m_children.empty()) << item.m_strSource.toStdString();
                for (const auto& object : source->m_children)
                    EXPECT_EQ(object->Data<CMibNode>()->IsVarIndex(), !item.m_IndexValues.isEmpty());
            }
        });
        // Without a single chart item the checks above would pass without having tested anything.
        EXPECT_GT(chartItems, 0);
        EXPECT_EQ(traps["1.3.6.1.2.1.11.2"], "linkDown");
        EXPECT_EQ(traps["1.3.6.1.6.3.1.1.5.3"], "linkDown");
    }
}

} // namespace
