/*
 * Loads device type files into the tree, edits and saves them, and checks both the items and the
 * stored content. Most tests start from the stock RFC1213.MIR: Reopen() loads it, items are
 * changed, SaveRequestsToFile() writes it, and Dump() or another Reopen() shows what reached the
 * disk. Requests are read when they are opened, so a save must also carry over what the tree
 * hasn't read. The last tests load whole folders, and one shows the requests below a device.
 */
#include "TreeTest.h"

#include "mib/tree/MibTreeLoader.h"
#include "mib/tree/MibTreePaths.h"
#include "mib/tree/RequestBranch.h"
#include "mib/tree/RequestTree.h"
#include "model/mibfiles/DeviceTypeFile.h"
#include "support/StockData.h"
#include "support/StorageDump.h"

#include <platform/mibmodel/TrapNode.h>
#include <platform/system/DataFolder.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/ChartProperties.h>
#include <zusnmp/Requests.h>

#include <QDir>

namespace {

class DeviceTypeTree : public TreeTest {
protected:
    DeviceTypeTree() { tree.SetSide(TreeSide::DeviceTypes); }

    // Clears the tree before loading, so item pointers from before the call must be looked up
    // again from the returned root.
    Item* Reopen()
    {
        tree.ClearTree();
        return tree.LoadMirFile(nullptr, path);
    }

    /// Without the subtypes, whose empty top node the tree adds.
    QStringList Dump() const
    {
        // Reads the storage from disk and not through the tree, so a mistake in loading can't hide
        // one in saving.
        QStringList lines = DumpStorage(*zuStorage::Open(path));
        lines.removeIf([](const QString& line) { return line.startsWith("/Subtypes"); });
        return lines;
    }

    const QString folder = DataFolder::SnmpPath();
    const QString path = InstallStockFile("RFC1213.MIR");
};

TEST_F(DeviceTypeTree, StockTypeSurvivesLoadAndSave)
{
    const QStringList original = Dump();
    // Nothing has been expanded at this point, so the save has to carry over unread content. The
    // second save, at the end, comes after charts and lists have been opened and must give the
    // same result.
    ASSERT_TRUE(tree.SaveRequestsToFile(Reopen()));
    EXPECT_EQ(Dump(), original);

    Item* root = Reopen();
    EXPECT_THAT(Expand(root), ElementsAre("Charts", "Expressions", "Forms", "Lists", "Tables", "Traps"));
    // Finding the folder doesn't load it; its lists appear once it is expanded.
    EXPECT_EQ(At({"RFC1213", "Lists"})->childCount(), 0);
    Item* chart = At({"RFC1213", "Charts", "Interface 1", "Traffic"});
    EXPECT_THAT(Expand(chart), ElementsAre("Bits in", "Bits out"));
    // The chart path starts below "Charts", uses the given separator and ends in "~~", whereas the
    // request path starts with the file and uses slashes.
    EXPECT_EQ(MibTreePaths::GetChartPath(chart, u'\\'), "Interface 1\\Traffic~~");
    EXPECT_EQ(CMibTree::GetFullRequestPath(chart), path + "/Charts/Interface 1/Traffic");
    EXPECT_EQ(CMibTree::GetRequestType(chart->child(0)), RequestType::Chart);
    Expand(At({"RFC1213", "Lists", "System"}));
    tree.resize(360, 700);
    Screenshot(tree, "device-type-tree");

    ASSERT_TRUE(tree.SaveRequestsToFile(root));
    EXPECT_EQ(Dump(), original);
}

TEST_F(DeviceTypeTree, AnItemBelongsToItsOwnTopLevelFolderOnly)
{
    using Predicate = bool (*)(const Item*);
    const struct {
        QString name;
        Predicate isFolder;
        Predicate isInside;
    } kinds[] = {
        {"Lists", CMibTree::IsListRequestRoot, CMibTree::IsListSubObject},
        {"Tables", CMibTree::IsTableRequestRoot, CMibTree::IsTableSubObject},
        {"Charts", CMibTree::IsChartRequestRoot, CMibTree::IsChartSubObject},
        {"Forms", CMibTree::IsFormRequestRoot, CMibTree::IsFormSubObject},
        {"Traps", CMibTree::IsTrapRequestRoot, CMibTree::IsTrapSubObject},
        {"Expressions", CMibTree::IsExpressionRequestRoot, CMibTree::IsExpressionSubObject},
    };
    Item* root = Reopen();
    ASSERT_TRUE(tree.LoadAllRequests(root));
    for (Item* folder : tree.Children(root)) {
        SCOPED_TRACE(qPrintable(folder->text(0)));
        // The name of a folder further down decides nothing.
        const Item* inner = tree.Insert(ItemKind::Folder, folder, "Lists");
        // Tries the predicates of all kinds on the same folder. In "Charts", for example, the
        // inner "Lists" must count as inside the charts and not as inside the lists. The inner
        // folder is no top-level folder itself, and the root lies inside none.
        for (const auto& [name, isFolder, isInside] : kinds) {
            SCOPED_TRACE(qPrintable("the predicates of " + name));
            EXPECT_EQ(isFolder(folder), folder->text(0) == name);
            EXPECT_EQ(isInside(inner), folder->text(0) == name);
            EXPECT_FALSE(isFolder(inner) || isInside(root));
        }
    }
}

TEST_F(DeviceTypeTree, DeletedContentStaysDeletedAndUnreadContentStays)
{
    Item* root = Reopen();
    CMibTree::RemoveAllChidren(tree.WalkRequestPath(root, "Tables"));
    Item* list = tree.WalkRequestPath(root, "Lists/System");
    CMibTree::RemoveAllChidren(list);
    // Expanding loads what hasn't been read, so a list emptied by the user must not be filled
    // again from the file.
    EXPECT_TRUE(Expand(list).isEmpty());
    tree.Insert(ItemKind::Chart, CMibTree::GetChildByName(root, "Charts"), "New");
    CMibTree::SetModified(list);
    // A change to an inner item shows at the root, whose kind becomes ModifiedDeviceType.
    EXPECT_EQ(CMibTree::GetKind(root), ItemKind::ModifiedDeviceType);
    ASSERT_TRUE(tree.SaveRequestsToFile(root));

    root = Reopen();
    EXPECT_EQ(tree.WalkRequestPath(root, "Tables")->childCount(), 0);
    EXPECT_EQ(tree.WalkRequestPath(root, "Lists/System")->childCount(), 0);
    // The new chart was inserted by name, without properties being passed, and still has them
    // after saving and loading. "IP traffic" was never opened here and must survive the save.
    EXPECT_TRUE(CMibTree::Data<CChartProperties>(tree.WalkRequestPath(root, "Charts/New")));
    EXPECT_TRUE(tree.WalkRequestPath(root, "Charts/IP traffic"));
}

TEST_F(DeviceTypeTree, RemnantIsNotSavedOverTheOriginal)
{
    {
        // The inner scope releases the storage before Dump() and Reopen() open the same file.
        const StoragePlace place = GetRequestStorageByPath(path + "/Forms", ItemKind::Folder, StorageMode::ReadWrite);
        // The storage "FPanel" appears as the request "Forms/Panel". Its three bytes can't be read
        // as form properties, which makes the request a damaged one.
        place.storage->CreateFolder("FPanel")->CreateStream("Form Properties")->WriteBytes("\x0b\xfc\x01");
        ASSERT_TRUE(place.file->Commit());
    }
    const QStringList original = Dump();
    Item* root = Reopen();
    // Saving is refused while a damaged request is in the tree, and the file stays as it was. Once
    // the request has been deleted, the same save goes through.
    EXPECT_FALSE(tree.SaveRequestsToFile(root));
    EXPECT_EQ(Dump(), original);

    Item* damaged = RequestBranch::FindDamagedRequest(root);
    EXPECT_EQ(CMibTree::GetRequestPath(damaged), "Forms/Panel");
    CMibTree::DeleteItem(damaged);
    EXPECT_TRUE(tree.SaveRequestsToFile(root));
}

TEST_F(DeviceTypeTree, TrapsWithOneLongTextAreBothKept)
{
    Item* root = Reopen();
    const QString name(40, u't');
    // The traps share their number and a name of 40 characters and differ in the enterprise alone,
    // so neither may take the other's place when they are stored.
    for (const char* enterprise : {"1.3.6.1.4.1.1", "1.3.6.1.4.1.2"}) {
        auto trap = std::make_shared<CTrapNode>();
        trap->m_name = name;
        trap->m_enterpriseOid = enterprise;
        // In the second round a trap of this name is already there, but its enterprise differs, so
        // it isn't the same trap.
        EXPECT_FALSE(CMibTree::HasSameChild(tree.WalkRequestPath(root, "Traps"), *trap));
        tree.Insert(ItemKind::Trap, tree.WalkRequestPath(root, "Traps"), trap);
    }
    ASSERT_TRUE(tree.SaveRequestsToFile(root));
    EXPECT_EQ(Expand(tree.WalkRequestPath(Reopen(), "Traps")),
              QStringList({"SNMPv1", "SNMPv2", "0 - " + name, "0 - " + name}));
}

TEST_F(DeviceTypeTree, ExpressionsAreCreatedAndShownOnce)
{
    Item* root = Reopen();
    // Without the last argument a missing path gives null and nothing is created. With true, "A"
    // is made as a folder and "B" as the expression in it.
    EXPECT_FALSE(tree.WalkRequestPath(root, "Expressions/A/B"));
    Item* created = tree.WalkRequestPath(root, "Expressions/A/B", true);
    EXPECT_TRUE(CMibTree::IsExpressionRequest(created) && CMibTree::IsFolderItem(created->parent()));
    EXPECT_EQ(CMibTree::GetExprPath(created), "A/B");

    Item* chart = tree.WalkRequestPath(root, "Charts/Interface 1/Traffic");
    auto& items = CMibTree::Data<CChartProperties>(chart)->m_Items;
    // The chart now has two entries for "Bits in", and the next line points another at a source
    // called "Gone". After the sync the repeated expression has one node and "Gone" has none.
    items.push_back(std::make_unique<CChItPr>(*items[0]));
    items[1]->m_strSource = "Gone";
    tree.SyncExprNodes(chart);
    EXPECT_THAT(Expand(chart), ElementsAre("Bits in"));
}

TEST_F(DeviceTypeTree, DeviceTreeLoadsRequestsWhenTheyAreOpened)
{
    tree.SetDeviceTree(true);
    Item* device = tree.Insert(ItemKind::Device, nullptr, "router");
    // The last argument names the device type, which is how the requests of the installed stock
    // file come to be below the device.
    CMibTree::SetItemData(device, std::make_shared<CAgentNode>("router", "127.0.0.1", "public", "RFC1213"));
    EXPECT_THAT(Expand(device), testing::Contains(" Event History"));
    // The leading space belongs to the name and is needed for the lookup.
    Item* history = CMibTree::GetChildByName(device, " Event History");
    EXPECT_TRUE(CMibTree::IsAgentImage(device) && MibTreePaths::IsRecordedEvents(history));
    EXPECT_FALSE(CMibTree::IsAgentImage(history) || CMibTree::IsLog(history));
    Item* list = CMibTree::GetRequestByPath(device, "Lists/UDP");
    ASSERT_TRUE(list);
    // The list has an item as soon as the device is expanded, but its four entries are read by
    // LoadRequest().
    EXPECT_EQ(list->childCount(), 0);
    EXPECT_TRUE(tree.LoadRequest(list));
    EXPECT_EQ(list->childCount(), 4);
    EXPECT_EQ(MibTreePaths::GetParentAgentItem(list), device);
}

TEST_F(DeviceTypeTree, ShowsRequestNodes)
{
    LTreeNode top;
    ASSERT_TRUE(LoadRequests(top, path, false));
    Item* root = InsertTreeNodeItems(*top.m_children[0], tree, nullptr, TreeNodeItems::Requests);
    // The filter leaves out traps and expressions, and the folders keep the order of the nodes,
    // not the alphabetical one that LoadMirFile() shows.
    EXPECT_THAT(Expand(root), ElementsAre("Lists", "Tables", "Charts", "Forms"));
    Item* chart = CMibTree::GetRequestByPath(root, "Charts/IP traffic");
    EXPECT_TRUE(tree.LoadRequest(chart) && CMibTree::Data<CChartProperties>(chart));

    Item* expressions =
        InsertTreeNodeItems(*FindTreeNodeByPath(top, "Expressions"), tree, nullptr, TreeNodeItems::Expressions);
    EXPECT_TRUE(CMibTree::HasData(expressions->child(0)));
    EXPECT_FALSE(CMibTree::HasItemChildren(expressions->child(0)));
    // Empties the tree while `top`, from which its items were made, still exists; `tree` belongs
    // to the fixture and outlives it.
    tree.ClearTree();
}

TEST_F(DeviceTypeTree, ModelFolders)
{
    InstallStockFile("Model Device Types/RFC1213.MIR");
    ASSERT_TRUE(QDir(folder).mkpath("Model Device Types/Vendor/Empty") && QDir(folder).mkpath("Other"));
    WriteFile(folder + "/Broken.mir", "junk");
    tree.Loader().LoadModelRequestDirectory(nullptr, folder);
    EXPECT_TRUE(tree.Loader().LoadRequestDirectory(nullptr, folder));
    EXPECT_THAT(Expand(nullptr), ElementsAre("Model Device Types", "Broken", "RFC1213"));
    // An unreadable file still gets an item, which remembers the path of the file.
    EXPECT_EQ(CMibTree::UnreadableFile(tree.topLevelItem(1)), folder + "/Broken.mir");

    // Folders are found whatever the case and with either slash, and the item reports its path as
    // it is spelled on disk. With false, GetDirectory() leaves out the item's own name.
    Item* empty = tree.Loader().OpenDirectory(nullptr, "model device types\\vendor/empty");
    EXPECT_EQ(CMibTree::GetDirectory(empty), "Model Device Types/Vendor/Empty");
    EXPECT_EQ(CMibTree::GetDirectory(empty, false), "Model Device Types/Vendor");
    EXPECT_EQ(tree.Loader().FindDirFileItem(nullptr, folder + "/Model Device Types/Vendor/Empty"), empty);
    EXPECT_THAT(Expand(tree.topLevelItem(0)), ElementsAre("Import Device Types", "Vendor", "RFC1213"));
    Item* model = tree.topLevelItem(0)->child(2);
    // Device types below the model folder are locked, and their kind says so.
    EXPECT_TRUE(CMibTree::IsLocked(model));
    EXPECT_EQ(CMibTree::GetKind(model), ItemKind::LockedDeviceType);

    // Tells the tree of a renamed folder. The items are kept, so `model` is the same pointer
    // afterwards and is found under the new path.
    tree.Loader().SynchronizeOtherTree(folder + "/Model Device Types", folder + "/Models");
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "Models");
    EXPECT_EQ(tree.FindRequestFileRoot(folder + "/models/rfc1213.mir"), model);
}

TEST_F(DeviceTypeTree, DirectoryTree)
{
    // The extension counts in upper case too. "Notes.mir.txt" ends in another extension and must
    // not show up, nor may the folder "__A".
    WriteFile(folder + "/Lab/Broken.MIR", "junk");
    WriteFile(folder + "/Lab/Notes.mir.txt", "text");
    WriteFile(folder + "/__A/Hidden.mir", "junk");
    // This link leads back to the folder above it, so a loader that followed it would go round in
    // circles.
    ASSERT_TRUE(QFile::link(folder, folder + "/Lab/Loop"));
    tree.Loader().LoadDirectoryTree(nullptr);
    EXPECT_THAT(Expand(nullptr), ElementsAre("Lab", "RFC1213"));
    EXPECT_THAT(Expand(tree.Loader().FindDirectory(nullptr, "lab")), ElementsAre("Broken"));
    EXPECT_TRUE(tree.IsRootItem(tree.topLevelItem(1)));
    EXPECT_FALSE(tree.IsRootItem(At({"Lab", "Broken"})));
}

} // namespace
