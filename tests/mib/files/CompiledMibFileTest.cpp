/*
 * Saves trees of objects and traps as a compiled MIB file in the scratch folder, then reads the
 * file back or opens its storages directly to check the layout. Small helpers build the tree under
 * the fixture's root, and one flattens a tree into indented texts so that a whole result compares
 * as one list. WriteCompiledMib takes the tree by reference or by ownership, with optional hooks
 * for cancelling, for progress and for a last question before the commit. The tests of a refused
 * save first write a good file and check that it survives. A table of cases at the end covers
 * MibQuery.
 */
#include "model/mibfiles/CompiledMibFile.h"
#include "model/mibfiles/MibFinder.h"
#include "support/StorageDump.h"
#include "support/TestEnvironment.h"

#include <platform/mibmodel/TrapNode.h>

#include <QDir>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The tree node gets no name of its own: label and number live in the CMibNode, and the reader
// makes texts such as "1 - iso" from them. The new node is returned so that calls can nest, the
// inner call giving the parent for the outer one.
LTreeNode& AddObject(LTreeNode& parent, const QString& label, quint32 subId, const QString& oid = {})
{
    auto object = std::make_shared<CMibNode>(label, subId);
    object->m_oid = oid;
    return parent.AddChild(ItemKind::Folder, {}, object);
}

void AddTrap(LTreeNode& parent, const QString& name, quint32 number)
{
    auto trap = std::make_shared<CTrapNode>();
    trap->m_name = name;
    trap->m_specific = number;
    parent.AddChild(ItemKind::Trap, {}, trap);
}

// Depth first, a parent before its children, with one space per level, so the list pins down both
// order and nesting. The name of the node passed in is left out.
QStringList Texts(const LTreeNode& node, const QString& indent = {})
{
    QStringList texts;
    for (const auto& child : node.m_children)
        texts << indent + child->m_name << Texts(*child, indent + ' ');
    return texts;
}

class CompiledMibFile : public testing::Test {
protected:
    const QString path = ScratchPath("Test.mic");
    // Shared with root, so whatever a test sets here before saving is what the writer finds in the
    // root's record.
    const std::shared_ptr<CRootNode> data = std::make_shared<CRootNode>();
    LTreeNode root{ItemKind::CompiledMib, "Test", data};
};

TEST_F(CompiledMibFile, StoragesMirrorTheTree)
{
    data->m_modules = QStringList{"A-MIB", "B-MIB"};
    // The built-in convention is not stored and takes no number: Own, at index 1 here, becomes
    // stream "0" and is at index 0 when read back.
    data->m_conventions.resize(2);
    data->m_conventions[0].m_builtIn = true;
    data->m_conventions[1].m_name = "Own";
    LTreeNode& iso = AddObject(root, "iso", 1);
    AddObject(iso, "zero", 0);
    AddObject(iso, "last", 4294967295);
    // A trap's storage is named r and at least three digits, 7 giving r007 and 1234 giving r1234,
    // so it cannot clash with an object, which is named by its bare number.
    AddTrap(iso, "seven", 7);
    AddTrap(iso, "big", 1234);
    // This folder gets no storage in the MIB tree and does not come back as a child, while the
    // plain folder Group does both.
    root.AddChild(ItemKind::ConventionsFolder, "Textual Conventions");
    root.AddChild(ItemKind::Folder, "Group");
    ASSERT_TRUE(WriteCompiledMib(root, path));

    const zuStoragePtr file = zuStorage::Open(path);
    EXPECT_THAT(ElementNames(*file), ElementsAre("MIB Tree", "Textual Conventions", "MIB Modules"));
    EXPECT_THAT(ElementNames(*file->OpenStream("Textual Conventions")), ElementsAre("0"));
    EXPECT_THAT(ElementNames(*GetStorageByPath(path).storage), ElementsAre(".", "1", "Group"));
    EXPECT_THAT(ElementNames(*GetStorageByPath(path + "/1").storage),
                ElementsAre(".", "0", "4294967295", "r007", "r1234"));

    const auto read = ReadCompiledMib(path);
    EXPECT_THAT(Texts(*read),
                ElementsAre("1 - iso", " 0 - zero", " 4294967295 - last", " 7 - seven", " 1234 - big", "Group"));
    EXPECT_EQ(read->Data<CRootNode>()->m_modules, data->m_modules);
    EXPECT_EQ(read->Data<CRootNode>()->m_conventions.at(0).m_name, "Own");
}

TEST_F(CompiledMibFile, NamesakesDoNotReplaceEachOther)
{
    // Two names for the three numbers 1.3.6: storages 1 and 3 become iso and org, and 6 stays a
    // bare number.
    AddObject(AddObject(root, "iso.org", 0, "1.3.6"), "a", 1);
    // Shares 1 and 3 with the chain above; the last number, 7, takes all that is left of the
    // label, "other.extra".
    AddObject(AddObject(root, "iso.org.other.extra", 0, "1.3.7"), "b", 2);
    // 1.3.6 exists by now and stays without a label, but c and placedDeep still join a below it.
    LTreeNode& again = AddObject(root, "iso.org.again", 0, "1.3.6");
    AddObject(again, "c", 3);
    AddObject(again, "placedDeep", 5, "1.3.6.5");
    // Number 1 already belongs to iso, so the children of alias go there and its label is not seen
    // again.
    LTreeNode& alias = AddObject(root, "alias", 1);
    AddTrap(alias, "first", 1);
    AddTrap(alias, "second", 1);
    AddObject(alias, "placed", 9, "1.9");
    // Has the same number as placed, yet both are kept, and below must end up under twin.
    AddObject(AddObject(alias, "twin", 9), "below", 1);
    ASSERT_TRUE(WriteCompiledMib(root, path));

    EXPECT_THAT(Texts(*ReadCompiledMib(path)),
                ElementsAre("1 - iso", " 3 - org", "  6", "   1 - a", "   3 - c", "   5 - placedDeep",
                            "  7 - other.extra", "   2 - b", " 1 - first", " 1 - second", " 9 - placed", " 9 - twin",
                            "  1 - below"));
    EXPECT_TRUE(GetStorageByPath(path + "/1.3.6/1"));
    EXPECT_FALSE(GetStorageByPath(path + "/1.3.8"));
}

/// A branch forgets what it holds once written, unless a chain below the same node may still come back into it.
TEST_F(CompiledMibFile, AChainBelowTheRootComesBackIntoAWrittenBranch)
{
    LTreeNode& iso = AddObject(root, "iso", 1);
    AddObject(AddObject(AddObject(iso, "org", 3), "dod", 6), "first", 1);
    // The oid 3.6 counts from iso, so this leads back to dod at 1.3.6. If that branch were
    // forgotten by then, number 1 would look free and second could replace first.
    AddObject(AddObject(iso, "org.dod", 0, "3.6"), "second", 1);
    AddObject(AddObject(root, "other", 2), "plain", 1);
    ASSERT_TRUE(WriteCompiledMib(root, path));

    EXPECT_THAT(Texts(*ReadCompiledMib(path)), ElementsAre("1 - iso", " 3 - org", "  6 - dod", "   1 - first",
                                                           "   1 - second", "2 - other", " 1 - plain"));
}

/// Branches of a trap, a chain and an object each, enough for the writer to make records ahead in several batches;
/// gives the texts that the tree reads back as.
QStringList AddLargeTree(LTreeNode& root)
{
    constexpr int Branches = 800;
    LTreeNode& iso = AddObject(root, "iso", 1);
    QStringList expected("1 - iso");
    for (int number = 1; number <= Branches; ++number) {
        const QString suffix = QString::number(number);
        LTreeNode& branch = AddObject(iso, "branch" + suffix, number);
        AddTrap(branch, "trap" + suffix, 1);
        AddObject(branch, "placed" + suffix, 9, QString("1.%1.9").arg(number));
        AddObject(branch, "plain" + suffix, 2);
        expected << QString(" %1 - branch%1").arg(number) << "  1 - trap" + suffix << "  9 - placed" + suffix
                 << "  2 - plain" + suffix;
        // Yields no text when read back. If it were counted among the records but not among the
        // nodes, or the reverse, those from branch 401 on would reach the wrong node.
        if (number == Branches / 2)
            iso.AddChild(ItemKind::ConventionsFolder, "Textual Conventions");
    }
    root.AddChild(ItemKind::Folder, "Group");
    return expected << "Group";
}

/// The records of most nodes are made ahead of the writer, in batches, and each must still reach its own node.
TEST_F(CompiledMibFile, EveryNodeOfALargeTreeKeepsItsRecord)
{
    const QStringList expected = AddLargeTree(root);
    ASSERT_TRUE(WriteCompiledMib(root, path));

    EXPECT_EQ(Texts(*ReadCompiledMib(path)), expected);
}

/// A tree handed over to the writer goes subtree by subtree while the records of the next nodes are being made.
TEST_F(CompiledMibFile, ATreeHandedOverGoesAsItIsWritten)
{
    auto tree = std::make_unique<LTreeNode>(ItemKind::CompiledMib, "Test", data);
    const QStringList expected = AddLargeTree(*tree);
    // Looked up before the move, because the writer frees the nodes as it goes; afterwards only
    // the weak pointers may be used.
    const LTreeNode& first = *tree->m_children.front()->m_children.front();
    const std::weak_ptr<CItemData> firstBranch = first.m_data;
    const std::weak_ptr<CItemData> firstTrap = first.m_children.front()->m_data;
    bool goneWhenWritten = false;
    // The last hook is asked once everything is written but not yet committed. By then the trap of
    // the first branch must already be gone.
    ASSERT_TRUE(WriteCompiledMib(std::move(tree), path, {nullptr, {}, [&] {
                                                             goneWhenWritten = firstTrap.expired();
                                                             return true;
                                                         }}));
    EXPECT_TRUE(goneWhenWritten);
    EXPECT_TRUE(firstBranch.expired());
    EXPECT_EQ(Texts(*ReadCompiledMib(path)), expected);
}

TEST_F(CompiledMibFile, CancelledOrFailedSaveLeavesTheEarlierFile)
{
    AddObject(root, "earlier", 1);
    ASSERT_TRUE(WriteCompiledMib(root, path));
    // Nests MaxDepth + 1 nodes, too deep to be stored, so the save that nobody cancels fails as
    // well.
    LTreeNode* deepest = &root;
    for (int i = 0; i <= zuStream::MaxDepth; ++i)
        deepest = &AddObject(*deepest, "deep", 2);

    std::atomic<bool> cancel = false;
    int lastPercent = 0;
    // Stores the percentage and compares it in one go, so the first report of 10 or more sets the
    // flag. That lastPercent ends at exactly 10 shows that no report follows the cancel.
    const auto cancelSoon = [&](int percent) { cancel = (lastPercent = percent) >= 10; };
    bool written = false;
    EXPECT_FALSE(WriteCompiledMib(root, path, {&cancel, cancelSoon, [&] { return written = true; }}));
    EXPECT_EQ(lastPercent, 10);
    EXPECT_FALSE(written);
    EXPECT_FALSE(WriteCompiledMib(root, path));

    EXPECT_THAT(Texts(*ReadCompiledMib(path)), ElementsAre("1 - earlier"));
    // Hidden files are listed too, so a temporary file left by either failed save would show up.
    EXPECT_THAT(QDir(ScratchPath()).entryList(QDir::Files | QDir::Hidden), ElementsAre("Test.mic"));
}

TEST_F(CompiledMibFile, TheTreeMayGoOnceItIsWrittenAndBeforeTheFileIsCommitted)
{
    auto tree = std::make_unique<LTreeNode>(ItemKind::CompiledMib, "Test", data);
    AddTrap(AddObject(AddObject(*tree, "iso", 1), "org", 3), "alarm", 2);
    // Starts as true so that the check below also fails if the question is never asked.
    bool committed = true;
    ASSERT_TRUE(WriteCompiledMib(*tree, path, {nullptr, {}, [&] {
                                                   committed = QFile::exists(path);
                                                   // The tree was passed by reference and still belongs
                                                   // to the caller, so the writer must not touch a node
                                                   // once it has asked.
                                                   tree.reset();
                                                   return true;
                                               }}));
    EXPECT_FALSE(committed);
    EXPECT_EQ(tree, nullptr);
    EXPECT_THAT(Texts(*ReadCompiledMib(path)), ElementsAre("1 - iso", " 3 - org", "  2 - alarm"));
}

TEST_F(CompiledMibFile, ATreeWrittenButNotToBeCommittedLeavesTheEarlierFile)
{
    AddObject(root, "earlier", 1);
    ASSERT_TRUE(WriteCompiledMib(root, path));
    AddObject(root, "later", 2);
    bool asked = false;
    // Sets asked and returns false, which calls off the commit of a tree already written in full.
    EXPECT_FALSE(WriteCompiledMib(root, path, {nullptr, {}, [&] { return !(asked = true); }}));
    EXPECT_TRUE(asked);

    EXPECT_THAT(Texts(*ReadCompiledMib(path)), ElementsAre("1 - earlier"));
    EXPECT_THAT(QDir(ScratchPath()).entryList(QDir::Files | QDir::Hidden), ElementsAre("Test.mic"));
}

TEST_F(CompiledMibFile, DamagedElementsArePassedOver)
{
    AddObject(root, "broken", 1);
    AddObject(root, "sound", 2);
    ASSERT_TRUE(WriteCompiledMib(root, path));
    {
        const StoragePlace place = GetStorageByPath(path + "/1", StorageMode::ReadWrite);
        place.storage->CreateStream(".")->WriteBytes("\xff\xff\xff");
        *place.file->CreateStream("MIB Modules") << qint32(0x7FFFFFFF) << QString("ONLY-MIB");
        ASSERT_TRUE(place.file->Commit());
    }
    const auto read = ReadCompiledMib(path);
    EXPECT_THAT(Texts(*read), ElementsAre("2 - sound"));
    // The count promises 0x7FFFFFFF names but only one follows; the reader keeps what it got
    // instead of failing or reserving room for them all.
    EXPECT_THAT(read->Data<CRootNode>()->m_modules, ElementsAre("ONLY-MIB"));
}

TEST(MibQuery, Matches)
{
    // The flags after the text stand for keeping the letter case and for whole words. In the last
    // case "link" is first found at the start of linkDown, where a letter follows; the separate
    // word later on is not tried, so the query does not match.
    const struct {
        const char* name;
        MibQuery query;
        const char* candidate;
        bool matches;
    } cases[] = {
        {"an empty query", {""}, "anything", true},
        {"a part, in any letter case", {"OCTETS"}, "ifInOctets", true},
        {"a part in another letter case, with the case kept", {"OCTETS", true}, "ifInOctets", false},
        {"a word's start, as a whole word", {"sys", false, true}, "sysName", false},
        {"a word's end, as a whole word", {"name", false, true}, "sysName", false},
        {"a whole word", {"sysName", false, true}, "sysName", true},
        {"a whole word between signs", {"sysName", false, true}, "see (sysName).", true},
        {"a whole word that first appears inside a longer one", {"link", false, true}, "linkDown of a link", false},
    };
    for (const auto& [name, query, candidate, matches] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(query.Matches(candidate), matches) << query.text.toStdString() << " in " << candidate;
    }
}

} // namespace
