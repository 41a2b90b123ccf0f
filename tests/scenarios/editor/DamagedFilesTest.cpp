// Files that cannot be read stay in sight in the MIB editor, whatever their neighbours are called.

#include "model/forms/FormNode.h"
#include "model/mibfiles/DeviceTypeFile.h"
#include "support/DeviceTypeGestures.h"
#include "support/RunningConsole.h"

#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>

#include <QDir>

namespace {

QString SnmpFile(const QString& name)
{
    return DataFolder::SnmpPath() + '/' + name;
}

// Gives the names of one level, without descending; a null parent stands for the top level.
QStringList Labels(const CMibTree& tree, const QTreeWidgetItem* parent = nullptr)
{
    QStringList labels;
    const int count = parent ? parent->childCount() : tree.topLevelItemCount();
    for (int index = 0; index < count; ++index)
        labels << (parent ? parent->child(index) : tree.topLevelItem(index))->text(0);
    return labels;
}

// Looks at one level and skips items whose file could be read. The sort is case-sensitive and puts
// capitals first, so "Rfc1213.mir" precedes "rfc1213.mir", and expected lists must follow that
// order.
QStringList UnreadableFiles(const CMibTree& tree, const QTreeWidgetItem* parent = nullptr)
{
    QStringList files;
    const int count = parent ? parent->childCount() : tree.topLevelItemCount();
    for (int index = 0; index < count; ++index) {
        const QTreeWidgetItem* item = parent ? parent->child(index) : tree.topLevelItem(index);
        if (const QString file = CMibTree::UnreadableFile(item); !file.isEmpty())
            files << QFileInfo(file).fileName();
    }
    files.sort();
    return files;
}

// On this file system "rfc1213.mir" and "RFC1213.MIR" are two files. Two damaged spellings make sure that one of
// them is listed before the readable file, whichever order the listing takes.
TEST(DamagedFiles, AreListedBesideAReadableFileOfTheSameNameInAnotherCaseAndCanBeDeleted)
{
    RunningConsole console;
    // Written before the editor opens, so that its trees list them. Each tree gets two damaged
    // spellings beside its readable file.
    for (const char* name : {"rfc1213.mir", "Rfc1213.mir", "RFC1213.mic", "Rfc1213.mic"})
        WriteFile(SnmpFile(name), "damaged");
    Trigger(console.Window(), "MIB Editor");

    const struct {
        CMibTree& tree;
        QStringList damaged;
        QString readable;
    } sides[] = {
        {Editor().GetRequestsTree(), {"Rfc1213.mir", "rfc1213.mir"}, "RFC1213.MIR"},
        {Editor().GetMibTree(), {"RFC1213.mic", "Rfc1213.mic"}, "rfc1213.mic"},
    };
    for (const auto& [tree, damaged, readable] : sides) {
        SCOPED_TRACE(qPrintable(readable));
        EXPECT_EQ(UnreadableFiles(tree), damaged);
        for (const QString& file : damaged + QStringList{readable})
            EXPECT_TRUE(Labels(tree).contains(QFileInfo(file).completeBaseName())) << qPrintable(file);

        QTreeWidgetItem* item = nullptr;
        // Searches by the file behind the item and stops at the first match, because the labels
        // differ only in case.
        for (int index = 0; index < tree.topLevelItemCount() && !item; ++index) {
            if (QFileInfo(CMibTree::UnreadableFile(tree.topLevelItem(index))).fileName() == damaged.first())
                item = tree.topLevelItem(index);
        }
        ASSERT_TRUE(item);
        EXPECT_EQ(MenuOf(*item), "Delete");
        // The question comes up while the command runs, so its answer has to be queued first.
        Prompted().AnswerNext(QMessageBox::Yes);
        ChooseOn(*item, "Delete");
        EXPECT_EQ(Prompted().TakeMessages(),
                  QStringList{"Do you really want to delete " + SnmpFile(damaged.first()) + "?"});
        EXPECT_FALSE(QFileInfo::exists(SnmpFile(damaged.first())));
        // The other damaged spelling and the readable file must survive, which would fail if the
        // deletion ignored case.
        EXPECT_TRUE(QFileInfo::exists(SnmpFile(damaged.last())));
        EXPECT_TRUE(QFileInfo::exists(SnmpFile(readable)));
        EXPECT_EQ(UnreadableFiles(tree), damaged.mid(1));
    }
}

TEST(DamagedFiles, FoldersOfTheSameNameInAnotherCaseKeepTheirOwnFiles)
{
    RunningConsole console;
    const QString models = "Model Device Types/";
    ASSERT_TRUE(QDir().mkpath(SnmpFile(models + "Lab")));
    ASSERT_TRUE(Files::Copy(SnmpFile("RFC1213.MIR"), SnmpFile(models + "Lab/Router.mir")));
    // The folders differ only in case and the file names are equal, so mixing up the folders would
    // show the damaged file under "Lab" or the good one under "lab".
    WriteFile(SnmpFile(models + "lab/Router.mir"), "damaged");
    Trigger(console.Window(), "MIB Editor");

    CMibTree& tree = Editor().GetRequestsTree();
    QTreeWidgetItem& upper = ItemAt(tree, {"Model Device Types", "Lab"});
    QTreeWidgetItem& lower = ItemAt(tree, {"Model Device Types", "lab"});
    tree.expandItem(&upper);
    tree.expandItem(&lower);
    EXPECT_EQ(Labels(tree, &upper), QStringList{"Router"});
    EXPECT_EQ(UnreadableFiles(tree, &upper), QStringList{});
    EXPECT_EQ(UnreadableFiles(tree, &lower), QStringList{"Router.mir"});
    // A damaged file has no root, and the search must not fall back on the readable file in the
    // other folder.
    EXPECT_EQ(tree.FindRequestFileRoot(SnmpFile(models + "lab/Router.mir")), nullptr);
    EXPECT_EQ(tree.FindRequestFileRoot(SnmpFile(models + "Lab/Router.mir")), upper.child(0));
}

/// Gives the record of a request the version of a later program: one more in the 16 bits behind `head`.
void MakeLater(const QString& requestPath, ItemKind kind, const QByteArray& head)
{
    // The assertions below leave only this function when they fail, and the calling test goes on.
    const StoragePlace place = GetRequestStorageByPath(requestPath, kind, StorageMode::ReadWrite);
    ASSERT_TRUE(place);
    const QString name = RecordStreamName(kind);
    const zuStreamPtr stream = place.storage->OpenStream(name);
    ASSERT_TRUE(stream);
    QByteArray record = stream->ReadBytes(stream->Size());
    const qsizetype version = record.indexOf(head) + head.size();
    // A missing head makes indexOf return -1, so version would be one less than the head's size.
    // For a head of 2 bytes that is 1, while a match at the very start gives 2.
    ASSERT_GE(version, head.size());
    ++record[version];
    // Puts the changed record under the same name; the commit that follows brings it into the
    // file.
    ASSERT_TRUE(place.storage->CreateStream(name, record));
    ASSERT_TRUE(place.file->Commit());
}

// Read with today's layout, such a record would be misread, and saved back in today's form over what it held.
TEST(DamagedFiles, ARequestOfALaterVersionIsRefusedAndNotSavedOver)
{
    RunningConsole console;
    const QString path = SnmpFile("RFC1213.MIR");
    {
        // The enclosing block closes this storage before MakeLater opens the same file again.
        const StoragePlace forms = GetRequestStorageByPath(path + "/Forms", ItemKind::Folder, StorageMode::ReadWrite);
        ASSERT_TRUE(forms);
        // The stored folder has an F in front of the name, while paths address the request as
        // "Forms/Panel".
        zuStreamPtr panel = forms.storage->CreateFolder("FPanel")->CreateStream(RecordStreamName(ItemKind::Form));
        CFormNode().Save(*panel);
        ASSERT_TRUE(forms.file->Commit());
    }
    MakeLater(path + "/Forms/Panel", ItemKind::Form, QByteArray::fromHex("0bfc"));
    MakeLater(path + "/Charts/IP traffic", ItemKind::Chart, QByteArray::fromHex("09fc"));
    // Taken after both records were changed, as the reference for whether a save touched the file.
    const QByteArray stored = ReadFile(path);

    Trigger(console.Window(), "MIB Editor");
    // An ordinary change that gives the editor something to save.
    NewRequest("RFC1213/Lists", "New List Request", "Mine");
    const QString refusal =
        "The request \"%1\" is damaged, so the file\n" + path + "\nwas not saved.\nDelete that request and save again.";
    // Each save names one request only, the chart first. Deleting it lets the next save get as far
    // as the form, and after that nothing stands in the way.
    for (const QString request : {"Charts/IP traffic", "Forms/Panel"}) {
        SCOPED_TRACE(qPrintable(request));
        SaveDeviceType("RFC1213");
        EXPECT_EQ(Prompted().TakeMessages(), QStringList{refusal.arg(request)});
        // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
        EXPECT_TRUE(ReadFile(path) == stored) << "the file was written";
        CMibTree::DeleteItem(&RequestItem("RFC1213/" + request));
    }
    SaveDeviceType("RFC1213");
    EXPECT_TRUE(Prompted().TakeMessages().isEmpty());
    EXPECT_FALSE(ReadFile(path) == stored) << "the file was not written";
}

} // namespace
