/*
 * Builds files in the old compound document format and checks that opening them, or converting a
 * list of them, replaces each with the new format and keeps the old one beside it under an added
 * ".old". Data that survives, such as labels, settings and subtypes, is compared after loading,
 * and the scratch folder is listed to show which files were touched. The last test covers the
 * dialog that stays on screen while a job such as a conversion runs.
 */
#include "model/mibfiles/CompiledMibFile.h"
#include "support/StorageDump.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"
#include "ui/FlashScreenDlg.h"

#include <platform/mibmodel/PrefNode.h>
#include <zusnmp/Documents.h>
#include <zusnmp/MibFiles.h>
#include <zusnmp/Requests.h>

#include <QDir>
#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>

#include <future>

using testing::ElementsAre;

namespace {

QByteArray RecordOf(const QString& label, quint32 subId)
{
    zuStream2 stream;
    CMibNode(label, subId).Save(stream);
    return stream.Detach();
}

QStringList ScratchFiles()
{
    return QDir(ScratchPath()).entryList(QDir::Files | QDir::Hidden);
}

TEST(Conversion, OldDeviceTypeIsReplacedAndKeptBeside)
{
    const QString path = ScratchPath("Router.mir");
    const auto document = CreateDoc(path);
    CompoundElement* list = document->CreateStorage("Old")->CreateStorage("Lists")->CreateStorage("LSystem");
    // Created in reverse, since the loader must order objects by stream name and not by creation:
    // "001" comes back first.
    list->CreateStream("002")->Data() = RecordOf("second", 2);
    list->CreateStream("001")->Data() = RecordOf("first", 1);
    CPrefNode settings;
    settings.m_author = "Ann";
    CArchive(document->CreateStream("Settings")->Data(), CArchive::Store).WriteObject(&settings);
    LTreeNode subtypes(ItemKind::SubtypeTop);
    subtypes.AddChild(ItemKind::Folder, "Core");
    CArchive archive(document->CreateStream("Subtypes")->Data(), CArchive::Store);
    SerializeTree(archive, subtypes);
    ASSERT_TRUE(document->Commit());
    // Taken before the load, which replaces the file, so that the backup can be compared byte for
    // byte.
    const QByteArray old = ReadFile(path);

    LTreeNode top;
    // The different letter case must still find Router.mir, and the files keep their own spelling
    // afterwards. The root is named after the file, not after the storage "Old" inside it.
    ASSERT_TRUE(LoadRequests(top, ScratchPath("ROUTER.MIR"), true));
    const LTreeNode& root = *top.m_children.at(0);
    EXPECT_EQ(root.m_name, "Router");
    EXPECT_EQ(root.Data<CRootNode>()->m_author, "Ann");
    EXPECT_EQ(root.Data<CRootNode>()->m_subtypes->m_children.at(0)->m_name, "Core");
    const auto& objects = root.m_children.at(0)->m_children.at(0)->m_children;
    EXPECT_EQ(objects.at(0)->Data<CMibNode>()->m_label, "first");
    EXPECT_EQ(objects.at(1)->Data<CMibNode>()->m_label, "second");
    EXPECT_THAT(ScratchFiles(), ElementsAre("Router.mir", "Router.mir.old"));
    EXPECT_EQ(ReadFile(path + ".old"), old);
}

TEST(Conversion, WorkerConvertsCompiledMibDespiteDamagedSettings)
{
    const QString path = ScratchPath("Old.mic");
    const auto document = CreateDoc(path);
    CompoundElement* tree = document->CreateStorage("MIB Tree");
    tree->CreateStream(".");
    tree->CreateStorage("1")->CreateStream(".")->Data() = RecordOf("iso", 1);
    document->CreateStream("Settings")->Data() = "\xff\xff junk";
    document->CreateStream("MIB Modules")->Data() = QByteArray::fromHex("01000000 01000000 4d");
    ASSERT_TRUE(document->Commit());
    // The name for the backup is already taken, so the conversion must choose "Old.mic.old2"
    // rather than overwrite this file.
    WriteFile(path + ".old", "an earlier backup");

    // Runs on a thread other than the test's, so the conversion must not depend on being called
    // from the main one.
    const auto root = std::async(std::launch::async, ReadCompiledMib, path).get();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->m_children.at(0)->m_name, "1 - iso");
    EXPECT_THAT(root->Data<CRootNode>()->m_modules, ElementsAre("M"));
    EXPECT_THAT(ScratchFiles(), ElementsAre("Old.mic", "Old.mic.old", "Old.mic.old2"));
}

TEST(Conversion, AListOfFilesIsConvertedPastOneThatIsMissing)
{
    for (const char* name : {"A.mic", "A.mir", "Unlisted.mic"}) {
        const auto document = CreateDoc(ScratchPath(name));
        document->CreateStorage("MIB Tree");
        ASSERT_TRUE(document->Commit());
    }
    // The missing name comes first, so A is converted only if the loop goes on after a failure.
    // Names carry no extension; each function adds its own.
    ConvertMicFiles(ScratchPath(), {"Missing", "A"});
    ConvertMirFiles(ScratchPath(), {"Missing", "A"});
    EXPECT_THAT(ScratchFiles(), ElementsAre("A.mic", "A.mic.old", "A.mir", "A.mir.old", "Unlisted.mic"));
    EXPECT_TRUE(zuStorage::Open(ScratchPath("A.mic")) && zuStorage::Open(ScratchPath("A.mir")));
}

TEST(Conversion, OtherFilesAreLeftAlone)
{
    WriteFile(ScratchPath("Text.mic"), "no MIB at all");
    // A valid compound document without any MIB content: being able to open the old format is not
    // enough reason to convert it.
    const auto document = CreateDoc(ScratchPath("Foreign.mic"));
    document->CreateStorage("Workbook");
    ASSERT_TRUE(document->Commit());

    for (const char* name : {"Missing.mic", "Text.mic", "Foreign.mic"})
        EXPECT_FALSE(OpenMic(ScratchPath(name))) << name;
    EXPECT_THAT(ScratchFiles(), ElementsAre("Foreign.mic", "Text.mic"));
    EXPECT_TRUE(OpenDoc(ScratchPath("Foreign.mic")));
}

TEST(FlashScreenDlg, StaysUntilItsJobEnds)
{
    std::promise<bool> result;
    // The handler runs while the dialog is up and the job is still blocked on the promise. Neither
    // Escape nor close may hide the dialog; it goes only after set_value lets the job return.
    OnNextDialog([&](QWidget& dialog) {
        EXPECT_EQ(Find<QLabel>(dialog, "message").text(), "Converting Old.mic to new file format.\n\nPlease wait...");
        Screenshot(dialog, "please-wait");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        EXPECT_TRUE(dialog.isVisible());
        result.set_value(true);
        EXPECT_TRUE(WaitUntil([&] { return !dialog.isVisible(); }));
    });
    // A shared future, because its get is const and may be called from this lambda, and because it
    // can be copied along with the job.
    const auto job = [future = result.get_future().share()] { return future.get(); };
    EXPECT_TRUE(CFlashScreenDlg::Run(nullptr, CFlashScreenDlg::ConvertingText("/mibs/Old.mic"), job));

    // Run passes on the job's own result, and an exception thrown by the job reaches the caller.
    EXPECT_FALSE(CFlashScreenDlg::Run(nullptr, {}, [] { return false; }));
    EXPECT_THROW(CFlashScreenDlg::Run(nullptr, {}, []() -> bool { throw std::bad_alloc(); }), std::bad_alloc);
}

} // namespace
