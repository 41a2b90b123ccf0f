/*
 * Builds a small MIB tree in memory, writes it to a compiled file and checks how the tree control,
 * the walk merge and the find dialog read it back. The fixture fills `source`; a test may add to
 * it before Open() writes it to `path` and loads that file, so later additions don't reach the
 * file. Expanding an item loads its children through the connection made in the base fixture. Item
 * paths join the file's path with storage names, while MIB paths are plain dotted numbers. Some
 * tests skip Open() and work on storages and walk nodes directly.
 */
#include "TreeTest.h"

#include "editor/mib/BranchCopy.h"
#include "mib/tree/CompiledMibBranch.h"
#include "mib/tree/MibTreePaths.h"
#include "mib/tree/TreeFindDlg.h"
#include "mib/tree/WalkNodes.h"
#include "model/mibfiles/CompiledMibFile.h"
#include "support/Waiting.h"

#include <platform/mibmodel/TrapNode.h>
#include <platform/registry/RegistryKey.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

class CompiledMibTree : public TreeTest {
protected:
    // Returns the new child, not the parent, so calls nest: Add(Add(org, "ten", 10), "inner", 1)
    // ends up at 1.3.10.1.
    static LTreeNode& Add(LTreeNode& parent, const QString& label, quint32 subId, const QString& description = {})
    {
        auto object = std::make_shared<CMibNode>(label, subId);
        object->m_description = description;
        return parent.AddChild(ItemKind::Folder, {}, object);
    }

    static QStringList Names(const std::vector<std::unique_ptr<LTreeNode>>& nodes)
    {
        QStringList names;
        for (const auto& node : nodes)
            names << node->m_name;
        return names;
    }

    CompiledMibTree()
    {
        Add(Add(org, "ten", 10, "The <b>tenth</b> link."), "inner", 1);
        // Stored as 12, 0, 7. Expanding org lists the traps sorted as 0, 7, 12, while the find
        // dialog reports them in the stored order.
        for (const quint32 number : {12, 0, 7}) {
            auto trap = std::make_shared<CTrapNode>();
            trap->m_name = "linkTrap";
            trap->m_specific = number;
            org.AddChild(ItemKind::Trap, {}, trap);
        }
        Add(org, "nine", 9);
        data->m_conventions.resize(2);
        // The two names tell the sort orders apart: by character code "Zone" would come first, but
        // ignoring case "area" does, as the expansion test expects.
        data->m_conventions[0].m_name = "Zone";
        data->m_conventions[1].m_name = "area";
    }

    Item* Open()
    {
        // EXPECT and not ASSERT, since the ASSERT macros can't be used in a function that returns
        // a value. After a failed write the load is still tried.
        EXPECT_TRUE(WriteCompiledMib(source, path));
        return tree.LoadMicFile(nullptr, path);
    }

    static QList<QStringList> Search(QDialog& dialog, const QString& text)
    {
        Type(dialog, "findText", text);
        Click(dialog, "findButton");
        // The caption "&Find" is taken as the sign that the search is over. Rows read before that
        // could be incomplete.
        EXPECT_TRUE(WaitUntil([&] { return Find<QPushButton>(dialog, "findButton").text() == "&Find"; }));
        return Rows(Find<QTreeWidget>(dialog, "results"));
    }

    const QString path = ScratchPath("Test.mic");
    const std::shared_ptr<CRootNode> data = std::make_shared<CRootNode>();
    LTreeNode source{ItemKind::CompiledMib, "Test", data};
    // Members are initialised in the order of declaration, so `data`, `source` and `org` must stay
    // in this order: each initialiser uses the one before. The constructor's body runs later and
    // can rely on `org`.
    LTreeNode& org = Add(Add(source, "iso", 1), "org", 3);
};

TEST_F(CompiledMibTree, ExpandsOneLevelAtATime)
{
    Item* root = Open();
    // iso has no value and a single child, so it is joined with org into one item. The joining
    // stops at org, which has several children.
    EXPECT_THAT(Expand(root), ElementsAre("1.3 - iso.org"));
    EXPECT_EQ(CMibTree::Data<CRootNode>(root)->m_conventions.size(), 2u);
    EXPECT_THAT(Expand(root->child(0)),
                ElementsAre("9 - nine", "10 - ten", "0 - linkTrap", "7 - linkTrap", "12 - linkTrap"));

    Item* ten = root->child(0)->child(1);
    EXPECT_TRUE(CMibTree::IsFinalItem(root->child(0)->child(0)));
    // The item knows that it has children before they are loaded: childCount() is still 0 until it
    // is expanded.
    EXPECT_TRUE(CMibTree::HasItemChildren(ten));
    EXPECT_EQ(ten->childCount(), 0);
    EXPECT_THAT(Expand(ten), ElementsAre("1 - inner"));
    EXPECT_EQ(CMibTree::GetMibPath(ten->child(0)), "1.3.10.1");
    // A joined chain stays one path segment, so the path has "1.3" where the dotted OID has two
    // numbers.
    EXPECT_EQ(CMibTree::GetItemPath(ten->child(0)), path + "/1.3/10/1");
    EXPECT_EQ(tree.FindMibLabel("inner"), ten->child(0));
    EXPECT_EQ(CMibTree::GetInfoTip(ten->child(0)), "\"inner\":\n<No description>");

    CMibTree::SetModified(ten, false);
    EXPECT_EQ(CMibTree::GetKind(root), ItemKind::CompiledMib);
    RegistryKey::Tarvenor("MIB").SetInt("ShowTCs", 1);
    // Dropping the loaded items after the setting has changed makes the next expansion build them
    // anew, now with the conventions.
    tree.ClearCollapsingSubtree(root);
    EXPECT_THAT(Expand(root), ElementsAre("1.3 - iso.org", "Textual Conventions"));
    EXPECT_THAT(Expand(root->child(1)), ElementsAre("area", "Zone"));
}

TEST_F(CompiledMibTree, ChainEndsBeforeAnObjectWithAValue)
{
    // An access makes org an object with a value, which must keep an item of its own. So the root
    // shows "1 - iso" and not "1.3 - iso.org". It has to be set before Open() writes the tree.
    org.Data<CMibNode>()->m_access = MibAccess::ReadOnly;
    Item* root = Open();
    EXPECT_THAT(Expand(root), ElementsAre("1 - iso"));
    EXPECT_THAT(Expand(root->child(0)), ElementsAre("3 - org"));
}

TEST_F(CompiledMibTree, WalkedItemsTakeDefinitionsAndKeepValues)
{
    // A second name for 1.3.10. The merge below must settle on the first, "10 - ten".
    Add(org, "alsoTen", 10);
    ASSERT_TRUE(WriteCompiledMib(source, path));
    LTreeNode root(ItemKind::CompiledMib, "Walk");
    LTreeNode& unknown = InsertWalkNode(root, "1.3.11.0");
    LTreeNode& value = InsertWalkNode(root, "1.3.10");
    value.Data<CMibNode>()->m_description = "Walk value=5";
    // Inserting an OID that is already there returns the existing node instead of adding a twin.
    EXPECT_EQ(&InsertWalkNode(root, "1.3.10"), &value);
    EXPECT_EQ(FindWalkNode(root, "1.3.11.0"), &unknown);

    // The second round checks that merging again changes nothing: the definition's text must not
    // be put before "Walk value=5" twice. 1.3.11 has no definition in the file and keeps its bare
    // number as its name.
    for (int round = 0; round < 2; ++round) {
        MergeMibObjects(*GetStorageByPath(path).storage, root);
        EXPECT_THAT(Names(value.m_parent->m_children), ElementsAre("10 - ten", "11"));
        EXPECT_EQ(value.Data<CMibNode>()->m_description.ToString(), "The <b>tenth</b> link.\r\nWalk value=5");
    }

    ASSERT_TRUE(WriteCompiledMib(root, path));
    // The whole OID is one path segment here, unlike the "/1.3/10/1" form above, and has to be
    // found all the same.
    EXPECT_TRUE(GetStorageByPath(path + "/1.3.11.0"));
}

TEST_F(CompiledMibTree, ChainInOneStorageIsMergedAndExpanded)
{
    const zuStoragePtr file = zuStorage::Create(path);
    // The storages are laid out by hand: "1.3" holds iso and org together under the label
    // "iso.org", with "6" below it. The "." streams carry the data of the storage they are in.
    const zuStreamPtr top = file->CreateFolder("MIB Tree");
    *top->CreateStream(".") << QString("Test");
    CMibNode chain("iso.org", 0);
    chain.m_oid = "1.3";
    const zuStreamPtr storage = top->CreateFolder("1.3");
    chain.Save(*storage->CreateStream("."));
    CMibNode("dod", 6).Save(*storage->CreateFolder("6")->CreateStream("."));
    ASSERT_TRUE(file->Commit());

    LTreeNode walk(ItemKind::CompiledMib, "Walk");
    const LTreeNode& leaf = InsertWalkNode(walk, "1.3.6");
    MergeMibObjects(*top, walk);
    QStringList names;
    // Climbs from the leaf to the root and prepends, which gives the names from the top down. The
    // walk has a node per number, so the merge must split "iso.org" between nodes 1 and 3.
    for (const LTreeNode* node = &leaf; node; node = node->m_parent)
        names.prepend(node->m_name);
    EXPECT_EQ(names.join(u'|'), "Walk|1 - iso|3 - org|6 - dod");

    Item* root = tree.LoadMicFile(nullptr, path);
    EXPECT_THAT(Expand(root), ElementsAre("1.3.6 - iso.org.dod"));
    // The item joins "1.3" and "6", which are two storages in the file, yet its path must still
    // lead to a storage.
    EXPECT_TRUE(GetStorageByPath(CMibTree::GetItemPath(root->child(0))));
}

TEST_F(CompiledMibTree, FindSearchesTheFileAndRemembersItsTexts)
{
    Item* root = Open();
    {
        CTreeFindDlg dialog(root, nullptr);
        dialog.show();
        // The match ignores case, and it covers descriptions: "ten" is found by "The <b>tenth</b>
        // link."
        EXPECT_THAT(Search(dialog, "LINK"),
                    ElementsAre(QStringList{"ten", "1.3.10"}, QStringList{"linkTrap", "1.3.12"},
                                QStringList{"linkTrap", "1.3."}, QStringList{"linkTrap", "1.3.7"}));
        // The eight are iso, org, ten, inner, nine and the three traps; the conventions aren't
        // counted.
        EXPECT_EQ(Find<QLabel>(dialog, "status").text(), "Searched 8 nodes, found 4 matches");
        Screenshot(dialog, "mib-find");
        // With "LINK" these make eleven texts, one more than the history keeps, so "LINK" drops
        // out.
        for (int i = 0; i < 10; ++i)
            Search(dialog, QString("text %1").arg(i));
        // Replaces "text 3", as the history ignores case, and moves to the front. Counted as a new
        // text it would have pushed out "text 0", which is expected at the end below. The empty
        // text searched next isn't remembered.
        Search(dialog, "TEXT 3");
        Find<QCheckBox>(dialog, "trapsOnly").click();
        EXPECT_EQ(Search(dialog, "").size(), 3);
        Click(dialog, "Cancel");
    }

    // A search started from "ten" stays in its branch. The ticked "trapsOnly" is remembered too,
    // so "n" finds nothing here until the box is cleared.
    CTreeFindDlg dialog(At({"Test", "1.3 - iso.org", "10 - ten"}), nullptr);
    dialog.show();
    const auto& history = Find<QComboBox>(dialog, "findText");
    EXPECT_EQ(history.count(), 10);
    EXPECT_EQ(history.currentText(), "TEXT 3");
    EXPECT_EQ(history.itemText(9), "text 0");
    EXPECT_TRUE(Search(dialog, "n").isEmpty());
    Find<QCheckBox>(dialog, "trapsOnly").click();
    EXPECT_THAT(Search(dialog, "n"), ElementsAre(QStringList{"ten", "1.3.10"}, QStringList{"inner", "1.3.10.1"}));
}

TEST_F(CompiledMibTree, AFurtherNameOfAnOidKeepsABranchOfItsOwn)
{
    Add(Add(org, "alias", 9), "kid", 1);
    Item* root = Open();
    Expand(root);
    EXPECT_THAT(Expand(root->child(0)),
                ElementsAre("9 - nine", "9 - alias", "10 - ten", "0 - linkTrap", "7 - linkTrap", "12 - linkTrap"));
    Item* alias = root->child(0)->child(1);
    // The storage name "9" is taken by "nine", so the alias goes under "09". Both stand for the
    // number 9, and the MIB path of the child is 1.3.9.1.
    EXPECT_EQ(CMibTree::GetItemPath(alias), path + "/1.3/09");
    EXPECT_THAT(Expand(alias), ElementsAre("1 - kid"));
    EXPECT_EQ(CMibTree::GetMibPath(alias->child(0)), "1.3.9.1");
    {
        CTreeFindDlg dialog(root, nullptr);
        dialog.show();
        EXPECT_THAT(Search(dialog, "kid"), ElementsAre(QStringList{"kid", "1.3.9.1"}));
        Click(dialog, "Cancel");
    }

    // Deleting by OID would hit both names; the branch must be picked by its storage, so that "9"
    // stays.
    ASSERT_TRUE(DeleteBranch(alias));
    EXPECT_FALSE(GetStorageByPath(path + "/1.3/09"));
    EXPECT_TRUE(GetStorageByPath(path + "/1.3/9"));
}

TEST_F(CompiledMibTree, LargeFileIsReadByBranchAndItsSearchStops)
{
    constexpr int Branches = 100;
    constexpr int Leaves = 250;
    for (int branch = 0; branch < Branches; ++branch) {
        LTreeNode& parent = Add(org, "branch", 100 + branch);
        for (int leaf = 0; leaf < Leaves; ++leaf)
            Add(parent, "leaf", leaf, "A description of the length that descriptions in MIB modules tend to have.");
    }
    Item* root = Open();
    // The first line of /proc/self/io is "rchar:" and the bytes the process has read so far,
    // whether or not they came from a cache. Its last word is the number.
    const auto bytesRead = [] { return ReadFile("/proc/self/io").split('\n').front().split(' ').back().toLongLong(); };
    Item* branch = At({"Test", "1.3 - iso.org", "150 - branch"});
    // Taken after At() has found the item, so that loading the levels above isn't counted. One
    // branch of 100 holds about a hundredth of the file, well below the limit of a tenth.
    const qint64 before = bytesRead();
    EXPECT_EQ(Expand(branch).size(), Leaves);
    EXPECT_LT(bytesRead() - before, QFileInfo(path).size() / 10);

    CTreeFindDlg dialog(root, nullptr);
    dialog.show();
    Click(dialog, "Find");
    // While a search runs, closing is refused with a beep and the dialog stays. After "Stop" the
    // test waits until the cancel button works again, so the dialog isn't destroyed in mid-search.
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Prompted().beeps, 1);
    Click(dialog, "Stop");
    EXPECT_TRUE(WaitUntil([&] { return Find<QPushButton>(dialog, "cancelButton").isEnabled(); }));
}

} // namespace
