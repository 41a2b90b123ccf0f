/*
 * Checks the MIB model: how nodes name and compare themselves, how traps, texts and settings
 * survive being saved and loaded, and how texts are moved out of memory. A CMibText holds its text
 * itself until PutAside hands it to a store; from then on it reads the text back from there and
 * shares ownership of the store. The tests compare texts put aside with ones still held, both as
 * strings and as saved bytes, and watch the process's open files to see when a store goes.
 */
#include "support/TestEnvironment.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/MibTextStore.h>
#include <platform/mibmodel/PrefNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <platform/storage/zuStorage.h>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

// A scalar gets ".0" appended to its OID. For a column, a numeric instance becomes part of the
// OID, while a name such as "port" is left out and returned as the variable to ask for; an empty
// instance asks for "i". The columns here are marked scalar as well, so being a column must come
// first.
TEST(MibNode, NamesAndAsksForItsInstance)
{
    const struct {
        const char* name;
        bool column;
        bool scalar;
        QString instance, label, oid, variable;
    } cases[] = {
        {"a scalar", false, true, "", "x", "1.3.10.0", ""},
        {"neither scalar nor column", false, false, "", "x", "1.3.10", ""},
        {"a column without an instance", true, true, "", "x[i]", "1.3.10", "i"},
        {"a column with a named instance", true, true, "port", "x[port]", "1.3.10", "port"},
        {"a column with a numbered instance", true, true, "10.0.0.1", "x[10.0.0.1]", "1.3.10.10.0.0.1", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        CMibNode node("x", 10, MibType::Counter);
        node.m_oid = "1.3.10";
        node.m_tableColumn = each.column;
        node.m_scalar = each.scalar;
        node.m_instance = each.instance;
        EXPECT_EQ(node.Format(), "10 - " + each.label);
        EXPECT_EQ(node.GetFullOid(), each.oid);
        EXPECT_EQ(node.GetVarIndex(), each.variable);
    }
}

TEST(MibNode, OidsCompareAndMatchByWholeNumbers)
{
    CMibNodeArray nodes(3);
    nodes[0].m_oid = "1.3.2";
    nodes[1].m_oid = nodes[2].m_oid = "1.3.21";
    nodes[1].m_instance = "9";
    nodes[2].m_instance = "10";

    // Instance 9 sorts before 10 as a number, although "10" comes first as text.
    EXPECT_LT(nodes[1].CompareOid(nodes[2]), 0);
    EXPECT_GT(nodes[1].CompareOid(nodes[0]), 0);
    EXPECT_EQ(nodes.FindNodeByOid("1.3.21.10"), &nodes[2]);
    EXPECT_EQ(nodes.FindNodeByOid("1.3.2.7"), &nodes[0]);
    EXPECT_EQ(nodes.FindNodeByOid("1.3.22.0"), nullptr);
}

TEST(TrapNode, LoadsWholeOrNotAtAll)
{
    CTrapNode trap;
    trap.m_name = "fanFailed";
    // The largest value of 32 bits without a sign; it would turn negative if it went through a
    // signed integer on the way.
    trap.m_specific = 4'294'967'295;
    trap.m_variables.emplace_back("fanIndex").m_oid = "1.3.9";
    trap.m_alarmResponse.m_bRunCommand = trap.m_alarmResponse.m_bApplyTrapToAll = true;
    trap.m_alarmResponse.m_strCommandLine = "logger fan";
    zuStream2 out;
    trap.Save(out);
    const QByteArray bytes = out.Detach();

    // The same object takes every failed load and then the whole one, so a failure must leave
    // nothing behind that spoils a later load.
    CTrapNode loaded;
    // Cuts the bytes at every length short of the whole, so each field is at some point the one
    // that breaks off.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        zuStream2 cut(bytes.first(length));
        ASSERT_FALSE(loaded.Load(cut));
        ASSERT_TRUE(loaded.m_name.isEmpty());
    }
    zuStream2 whole(bytes);
    ASSERT_TRUE(loaded.Load(whole));
    EXPECT_EQ(loaded.Format(), "4294967295 - fanFailed");
    EXPECT_EQ(loaded.m_variables, trap.m_variables);
    EXPECT_EQ(loaded.m_alarmResponse, trap.m_alarmResponse);
}

TEST(MibText, IsStoredAndReadAsAQStringIs)
{
    const struct {
        const char* name;
        QByteArray stored; ///< The bytes of the text in a file.
    } cases[] = {
        {"empty", ""},
        {"ASCII", "The number of octets."},
        {"UTF-8", "Größe"},
        {"not UTF-8", "caf\xE9 \xFF"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        zuStream2 file;
        // A stored text is its length in bytes as 32 bits, followed by the bytes.
        file << static_cast<quint32>(each.stored.size());
        file.WriteBytes(each.stored);
        zuStream2 asText(file.Detach());
        zuStream2 asMibText(file.Detach());
        QString text;
        CMibText mibText;
        asText >> text;
        asMibText >> mibText;
        ASSERT_TRUE(asMibText.Good() && asMibText.AtEnd());
        EXPECT_EQ(mibText.ToString(), text);
        EXPECT_EQ(mibText.IsEmpty(), text.isEmpty());

        zuStream2 savedText;
        zuStream2 savedMibText;
        savedText << text;
        savedMibText << mibText;
        // The measure is what a QString would save, not the original bytes, so bytes that are not
        // UTF-8 must change in the same way in both.
        EXPECT_EQ(savedMibText.Detach(), savedText.Detach());
    }
}

TEST(MibText, PutAsideReadsAndSavesAsBeforeWhileTheFolderShowsNoFile)
{
    const QTemporaryDir folder;
    const std::shared_ptr<CMibTextStore> store = CMibTextStore::Create(folder.path());
    ASSERT_TRUE(store);

    // Enough texts to go through the file as well as its buffer, from several threads at once.
    constexpr int Threads = 4;
    constexpr int TextsEach = 3000;
    // Each thread appends to its own inner vector, and the outer one never grows, so the store is
    // all that the threads share. As the inner vectors grow, texts already put aside are moved and
    // must stay readable.
    std::vector<std::vector<CMibText>> texts(Threads);
    {
        // The threads are joined at the end of this block, so reading starts only after every text
        // is written.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < Threads; ++thread) {
            threads.emplace_back([&, thread] {
                for (int index = 0; index < TextsEach; ++index) {
                    CMibText& text =
                        texts[thread].emplace_back(QString("%1 Größe %2 ").arg(thread).arg(index).repeated(20));
                    text.PutAside(store);
                }
            });
        }
    }
    for (int thread = 0; thread < Threads; ++thread) {
        for (int index = 0; index < TextsEach; ++index) {
            const QString expected = QString("%1 Größe %2 ").arg(thread).arg(index).repeated(20);
            ASSERT_EQ(texts[thread][index].ToString(), expected);
            zuStream2 saved;
            zuStream2 savedHeld;
            saved << texts[thread][index];
            savedHeld << CMibText(expected);
            ASSERT_EQ(saved.Detach(), savedHeld.Detach());
        }
    }
    EXPECT_FALSE(texts[0][0].IsEmpty());
    // Hidden entries are asked for too, so the store's file must have no name in the folder even
    // while it is in use.
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    CMibText empty;
    empty.PutAside(store);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(MibText, EachStoreGivesBackItsOwnTextsInAnyOrder)
{
    const QTemporaryDir folder;
    // More than the store buffers, so that most are read from its file. The texts of the later store lie where those
    // of the first did, and the store may take the place in memory of the first.
    constexpr int Texts = 3000;
    for (const char* kind : {"first", "later"}) {
        SCOPED_TRACE(kind);
        const auto expected = [&](int index) {
            return QString("%1 store, text %2 ").arg(kind).arg(index).repeated(30);
        };
        std::vector<CMibText> texts;
        {
            // The store's own pointer goes at the end of this block; the reads below work only
            // because each text put aside keeps the store alive.
            const std::shared_ptr<CMibTextStore> store = CMibTextStore::Create(folder.path());
            ASSERT_TRUE(store);
            for (int index = 0; index < Texts; ++index)
                texts.emplace_back(expected(index)).PutAside(store);
        }
        // Backwards in steps of seven, 2999, 2992 and so on, so that neither order nor
        // neighbourhood helps; then all of them forwards.
        for (int index = Texts - 1; index >= 0; index -= 7)
            ASSERT_EQ(texts[index].ToString(), expected(index)) << index;
        for (int index = 0; index < Texts; ++index)
            ASSERT_EQ(texts[index].ToString(), expected(index)) << index;
    }
}

namespace {

/// The files that this process has open, the scratch files of text stores among them.
qsizetype OpenFiles()
{
    // QDir::System is needed, since a descriptor whose file has been deleted appears as a link
    // that leads nowhere. Listing the folder may itself use a descriptor, but equally each time,
    // so only differences between counts mean anything.
    return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

} // namespace

TEST(MibText, TextsPutAsideKeepTheirStoreUntilTheLastOfThemGoes)
{
    EXPECT_LE(sizeof(CMibText), 32U) << "one is held in every definition and node of a compile";

    const QTemporaryDir folder;
    const qsizetype filesBefore = OpenFiles();
    std::shared_ptr<CMibTextStore> store = CMibTextStore::Create(folder.path());
    ASSERT_TRUE(store);
    constexpr int Texts = 500;
    const auto expected = [](int index) { return QString("Text %1 of the store.").arg(index); };
    std::vector<CMibText> texts;
    for (int index = 0; index < Texts; ++index)
        texts.emplace_back(expected(index)).PutAside(store);
    store.reset();
    // The one file more is the store's, kept open by the texts alone.
    EXPECT_EQ(OpenFiles(), filesBefore + 1);

    // Copies are made, read and dropped on several threads at once, after the store's owners have gone.
    {
        constexpr int Threads = 4;
        constexpr int Rounds = 20;
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < Threads; ++thread) {
            threads.emplace_back([&texts, &expected] {
                for (int round = 0; round < Rounds; ++round) {
                    // Copying and dropping the vector takes and releases 500 shares in the store,
                    // in 20 rounds on each of 4 threads, so the counting must hold up under
                    // threads.
                    const std::vector<CMibText> copies = texts;
                    for (int index = 0; index < Texts; ++index)
                        EXPECT_EQ(copies[index].ToString(), expected(index));
                }
            });
        }
    }
    // One copy outlives all the other texts and must be enough to keep the store and its file.
    CMibText last = texts.back();
    texts.clear();
    EXPECT_EQ(OpenFiles(), filesBefore + 1);
    zuStream2 saved;
    zuStream2 savedHeld;
    saved << last;
    savedHeld << CMibText(expected(Texts - 1));
    EXPECT_EQ(saved.Detach(), savedHeld.Detach());

    // Assigning a held text gives up the last share, and the store's file must close at once.
    last = CMibText("Held.");
    EXPECT_EQ(OpenFiles(), filesBefore);
    EXPECT_EQ(last.ToString(), "Held.");
}

TEST(MibText, StaysHeldWhereNoStoreCanBeMade)
{
    const QTemporaryDir folder;
    const std::shared_ptr<CMibTextStore> store = CMibTextStore::Create(folder.filePath("missing"));
    EXPECT_FALSE(store);
    CMibText text("Kept here.");
    // Without a store this must leave the text as it is, in memory, so callers need not check
    // whether Create succeeded.
    text.PutAside(store);
    EXPECT_EQ(text.ToString(), "Kept here.");
}

TEST(Settings, SavingThemAloneKeepsTheSubtypes)
{
    const zuStoragePtr file = zuStorage::Create(ScratchPath("Router.mir"));
    EXPECT_FALSE(GetSettingsAndSubtypes(*file).settings);

    LTreeNode top(ItemKind::SubtypeTop, "Router");
    top.AddChild(ItemKind::Folder, "Core").AddChild(ItemKind::Folder, "North");
    CPrefNode settings;
    ASSERT_TRUE(SaveSettingsAndSubtypes(*file, settings, &top));
    settings.m_locked = true;
    // No tree is passed this time, which must mean "leave the subtypes alone" and not "there are
    // none".
    ASSERT_TRUE(SaveSettingsAndSubtypes(*file, settings));

    const auto [read, subtypes] = GetSettingsAndSubtypes(*file);
    ASSERT_TRUE(read && subtypes);
    EXPECT_TRUE(read->m_locked);
    const LTreeNode& north = *subtypes->m_children.at(0)->m_children.at(0);
    EXPECT_EQ(north.m_name, "North");
    // Loading must also restore the links upwards: from North over Core to the top node.
    EXPECT_EQ(north.m_parent->m_parent, subtypes.get());
}
