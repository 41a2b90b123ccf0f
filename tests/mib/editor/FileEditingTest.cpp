/*
 * Exercises what the editor does with whole files: saving, closing, renaming, locking, importing,
 * merging and deleting them. Answers to message boxes and handlers for dialogs are queued before
 * the gesture that opens them, and are used up in that order. The messages shown are then taken
 * and compared, which also empties the record for the next check. Many tests end with Reopen,
 * because only a new editor shows what really reached the disk.
 */
#include "EditorTest.h"

#include "editor/mib/PadFiles.h"
#include "model/mibfiles/CompiledMibFile.h"

#include <platform/mibmodel/RootNode.h>
#include <platform/system/Files.h>
#include <zusnmp/RootNode2Page.h>

#include <QDir>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>

namespace {

class FileEditing : public EditorTest {
protected:
    Item& MibFile(const QString& name) const { return ItemAt(m_frame->GetMibTree(), {name}); }

    static void NameNextFile(const QString& name, const QString& button)
    {
        // Captures by value because the handler runs when the dialog opens, after this function
        // has returned and its arguments are gone.
        OnNextDialog([=](QWidget& dialog) {
            Type(dialog, "name", name);
            Click(dialog, button);
        });
    }

    static void AnswerNextDialog(const QString& button)
    {
        OnNextDialog([=](QWidget& dialog) { Click(dialog, button); });
    }

    static QString SaveQuestion(const QString& file)
    {
        return "Do you want to save changes to " + Path(file) + " before closing?";
    }
};

TEST_F(FileEditing, NothingDiscardsChangesWithoutAsking)
{
    // The lambdas look the item up when they run, so they act on the tree as the step before has
    // left it.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"collapsing the file", [&] { Request("Router").setExpanded(false); }},
        {"Return on the file", [&] { PressOn(Request("Router"), Qt::Key_Return); }},
        {"closing the window", [&] { EXPECT_FALSE(m_frame->close()); }},
    };
    Create("Router/Lists", "New List", "Unsaved");
    for (const auto& [name, discard] : ways) {
        SCOPED_TRACE(name);
        Prompted().AnswerNext(QMessageBox::Cancel);
        discard();
        EXPECT_EQ(Prompted().TakeMessages(), QStringList{SaveQuestion("Router.mir")});
        // After Cancel the unsaved list must still be there and the file still marked as modified,
        // so that the next way starts from the same state.
        EXPECT_EQ(ChildTexts(Request("Router/Lists")), QStringList{"Unsaved"});
        EXPECT_TRUE(IsModified("Router"));
    }

    // With No, the file ends up expanded on what is stored on disk, where "Unsaved" was never
    // written, and the modified mark is gone.
    Prompted().AnswerNext(QMessageBox::No);
    PressOn(Request("Router"), Qt::Key_Return);
    EXPECT_TRUE(Request("Router").isExpanded());
    EXPECT_TRUE(ChildTexts(Request("Router/Lists")).isEmpty());
    EXPECT_FALSE(IsModified("Router"));
}

TEST_F(FileEditing, CancelAtTheSecondFileKeepsTheEditorOpenAndTheFirstOneSaved)
{
    Create("Router/Lists", "New List", "First");
    Create("Switch/Lists", "New List", "Second");
    // The files are asked about in turn: Yes saves Router, then Cancel at Switch stops the close.
    // Router stays saved although the close as a whole failed.
    Prompted().AnswerNext(QMessageBox::Yes);
    Prompted().AnswerNext(QMessageBox::Cancel);
    EXPECT_FALSE(m_frame->CanCloseRidIvedor());
    EXPECT_FALSE(IsModified("Router"));
    EXPECT_TRUE(IsModified("Switch"));

    // The first file is read anew, and all of it is there when it is saved again.
    Create("Router/Tables", "New Table", "Third");
    Save("Router");
    Save("Switch");
    Reopen();
    EXPECT_EQ(ChildTexts(Request("Router/Lists")), QStringList{"First"});
    EXPECT_EQ(ChildTexts(Request("Switch/Lists")), QStringList{"Second"});
}

TEST_F(FileEditing, AFailedSaveIsReportedAndStopsAClose)
{
    Create("Router/Lists", "New List", "Unsaved");
    // The file has to go first, since a folder of the same name is about to take its place. A
    // folder called "Router.mir" can not be opened as a file, which makes the save fail.
    ASSERT_TRUE(QFile::remove(Path("Router.mir")));
    WriteFile(Path("Router.mir/in the way"), "x");

    Save("Router");
    // value(0) gives an empty string when no message was shown, so the check fails instead of
    // reading past the end of the list.
    EXPECT_TRUE(Prompted().TakeMessages().value(0).startsWith("Can not open the file"));
    // Yes asks for a save that fails again. The close has to be refused then, or the list would be
    // lost.
    Prompted().AnswerNext(QMessageBox::Yes);
    EXPECT_FALSE(m_frame->close());
    EXPECT_TRUE(IsModified("Router"));
    EXPECT_EQ(CPadFrame::OpenEditor(), m_frame);
}

TEST_F(FileEditing, AModifiedDeviceTypeHasTheDeviceTypeProperties)
{
    Create("Router/Lists", "New List", "Unsaved");
    OnNextDialog([](QWidget& sheet) { EXPECT_TRUE(FindOptional<CRootNode2Page>(sheet)); });
    ChooseOn(Request("Router"), "Properties");
}

TEST_F(FileEditing, RenamesAndDeletesFilesButReplacesNone)
{
    const QByteArray other = ReadFile(Path("Switch.mir"));
    Item& root = Request("Router");
    // "SWITCH" differs from the existing Switch.mir only in letter case and must be refused, even
    // where the file system would allow both. "Gateway" is free, so the second round succeeds on
    // the same item.
    for (const char* name : {"SWITCH", "Gateway"}) {
        PressOn(root, Qt::Key_F2);
        TypeLabel(root, name);
    }
    EXPECT_TRUE(Prompted().TakeMessages().join("").startsWith("Failed to rename file from"));
    EXPECT_EQ(ReadFile(Path("Switch.mir")), other);
    // The rename alone must not mark the content as modified, and the six folders of the device
    // type must still be below the item.
    EXPECT_FALSE(IsModified("Gateway"));
    EXPECT_EQ(ChildTexts(root).size(), 6);

    Prompted().AnswerNext(QMessageBox::No);
    // The path matches Switch.mir apart from letter case, so it counts as existing. With No,
    // nothing is created and the old bytes stay.
    EXPECT_FALSE(m_frame->RequestsView().Files().NewRequestFile({}, Path("switch.MIR"), false));
    EXPECT_EQ(ReadFile(Path("Switch.mir")), other);

    Prompted().AnswerNext(QMessageBox::Yes);
    PressOn(Request("Switch"), Qt::Key_Delete);
    EXPECT_EQ(Files::ListFiles(Path(""), "*.mir"), QStringList{"Gateway.mir"});
}

TEST_F(FileEditing, ARenamedFileKeepsTheLetterCaseOfItsExtension)
{
    ASSERT_TRUE(CMibTree::CreateEmptyRequestFile(Path("Hub.MIR")));
    ASSERT_TRUE(Files::Copy(Path("Sample.mic"), Path("Big.MIC")));
    // The two files were added after the editor opened, so it has to be opened again before their
    // items can be looked up.
    Reopen();
    // The item pointers are taken once and stay in use for all three renames, as no Reopen comes
    // between them.
    const std::pair<Item*, QString> renames[] = {
        {&Request("Hub"), "Core"}, {&Request("Router"), "Edge"}, {&MibFile("Big"), "Large"}};
    for (const auto& [root, name] : renames) {
        SCOPED_TRACE(qPrintable(name));
        PressOn(*root, Qt::Key_F2);
        TypeLabel(*root, name);
    }
    // The patterns leave the extension open, so a file renamed to "Core.mir" would be listed too
    // and fail the comparison with "Core.MIR".
    EXPECT_EQ(QDir(Path("")).entryList({"Core.*", "Edge.*", "Large.*"}, QDir::Files),
              (QStringList{"Core.MIR", "Edge.mir", "Large.MIC"}));
    Reopen();
    EXPECT_EQ(CMibTree::Data<CRootNode>(&Request("Core"))->m_path, Path("Core.MIR"));
}

TEST_F(FileEditing, ALockedFileTakesNoChange)
{
    Create("Router/Lists", "New List", "Status");
    Save("Router");
    // The lock command works on the selection, so the file item has to be selected before it is
    // triggered.
    Select({&Request("Router")});
    Trigger(*m_frame, "Lock File");
    Reopen();

    Item& list = Request("Router/Lists/Status");
    EXPECT_EQ(MenuOf(Request("Router")), "Properties");
    EXPECT_EQ(MenuOf(list), "Copy List");
    EXPECT_FALSE(Drag({&Mib("sysDescr")}, list));
    // Beeps are counted from here on. F2 and Delete on the locked list are refused with one beep
    // each, hence the two more.
    const int beeps = Prompted().beeps;
    PressOn(list, Qt::Key_F2);
    PressOn(list, Qt::Key_Delete);
    EXPECT_EQ(Prompted().beeps, beeps + 2);

    Select({&Request("Router")});
    Trigger(*m_frame, "Unlock File");
    // The same list item takes the drop as soon as the file is unlocked, without a new editor.
    EXPECT_TRUE(Drag({&Mib("sysDescr")}, list));
}

TEST_F(FileEditing, ANewDeviceTypeGetsTheDefaultRequestsButNotTheirLock)
{
    // No file with default requests exists yet, so "Bare" gets just its six folders.
    NameNextFile("Bare", "Create");
    Trigger(*m_frame, "Add Device Type");
    EXPECT_EQ(ChildTexts(Request("Bare")).size(), 6);

    Create("Router/Lists", "New List", "Status");
    Save("Router");
    // This file supplies the default requests. The copy is made after Save, because it takes the
    // list "Status" from the disk and not from the open tree.
    ASSERT_TRUE(Files::Copy(Path("Router.mir"), Path("Standard (RFC1213).MIR")));
    // The source is locked on purpose: "Printer" must take over its list but not its lock.
    ASSERT_TRUE(CPadView::SetLock(Path("Standard (RFC1213).MIR"), true));
    NameNextFile("Printer", "Create");
    Trigger(*m_frame, "Add Device Type");

    Reopen();
    EXPECT_EQ(ChildTexts(Request("Printer/Lists")), QStringList{"Status"});
    EXPECT_FALSE(CMibTree::IsLocked(&Request("Printer")));
}

TEST_F(FileEditing, ANewFileGoesWhereThePaneListsIt)
{
    ASSERT_TRUE(Files::CreateFolderPath(Path("model compiled mibs")));
    ASSERT_TRUE(Files::CreateFolderPath(Path("Routers")));
    // Lies in a subfolder, so it must not be offered among the device types in the dialog below,
    // where just "Router" and "Switch" are expected.
    ASSERT_TRUE(CMibTree::CreateEmptyRequestFile(Path("Routers/Old.mir")));
    OnNextDialog([](QWidget& dialog) {
        EXPECT_EQ(Rows(Find<QTreeWidget>(dialog)), (QList<QStringList>{{"Router"}, {"Switch"}}));
    });
    Trigger(*m_frame, "Add Device Type");

    PadFiles& pane = m_frame->RequestsView().Files();
    // The folder within the path does not decide where the file goes. InSub ends up at the top
    // although the path names "Routers", while Hub goes to "Model Device Types" because the first
    // argument says so, not to "Elsewhere".
    ASSERT_TRUE(pane.NewRequestFile("Routers", Path("Routers/InSub.MIR"), false));
    ASSERT_TRUE(pane.NewRequestFile("Model Device Types", Path("Elsewhere/Hub.MIR"), false));
    Reopen();
    EXPECT_EQ(ChildTexts(Request("InSub")).size(), 6);
    EXPECT_EQ(ChildTexts(Request("Model Device Types")), (QStringList{"Import Device Types", "Hub"}));
    EXPECT_EQ(Files::ListFiles(Path("Routers")), QStringList{"Old.mir"});
}

TEST_F(FileEditing, AFileThatCannotBeReadKeepsItsItemWhichSaysSoWhenOpened)
{
    // Covers three cases: a device type and a compiled MIB with foreign content, and an empty file
    // among the model device types.
    WriteFile(Path("Broken.mir"), "no device type");
    WriteFile(Path("Broken.mic"), "no compiled MIB");
    WriteFile(Path("Model Device Types/Damaged.MIR"), "");
    Reopen();
    EXPECT_EQ(ChildTexts(Request("Model Device Types")), (QStringList{"Import Device Types", "Damaged"}));
    for (const auto& [item, file] :
         {std::pair(&Request("Broken"), "Broken.mir"), std::pair(&MibFile("Broken"), "Broken.mic"),
          std::pair(&Request("Model Device Types/Damaged"), "Model Device Types/Damaged.MIR")}) {
        // The item exists without data. Opening it reports the file and leaves it collapsed, and
        // F2 must not bring up a label editor, which would be found as a QLineEdit in the tree.
        EXPECT_FALSE(CMibTree::HasData(item));
        PressOn(*item, Qt::Key_Return);
        EXPECT_FALSE(item->isExpanded());
        EXPECT_EQ(Prompted().TakeMessages(), QStringList{"The file\n" + Path(file) + "\ncan not be read."});
        PressOn(*item, Qt::Key_F2);
        EXPECT_FALSE(FindOptional<QLineEdit>(*item->treeWidget()));
    }
    OnNextDialog([](QWidget& dialog) {
        // An unreadable file is still offered by name here, next to the two good ones.
        EXPECT_EQ(Rows(Find<QTreeWidget>(dialog)), (QList<QStringList>{{"Broken"}, {"Router"}, {"Switch"}}));
    });
    Trigger(*m_frame, "Add Device Type");

    // Made anew, the file takes the place of its item.
    Prompted().AnswerNext(QMessageBox::Yes);
    ASSERT_TRUE(m_frame->RequestsView().Files().NewRequestFile({}, Path("Broken.mir"), false));
    // Counts the rows, because a second "Broken" beside the old item would go unnoticed by a
    // lookup by name.
    EXPECT_EQ(Rows(m_frame->GetRequestsTree()).count(QStringList{"Broken"}), 1);
    EXPECT_EQ(ChildTexts(Request("Broken")).size(), 6);
}

TEST_F(FileEditing, AFileThatCannotBeReadCanOnlyBeDeletedAfterTheQuestion)
{
    WriteFile(Path("Broken.mir"), "no device type");
    WriteFile(Path("Broken.mic"), "no compiled MIB");
    Reopen();
    const std::pair<CMibTree*, QString> panes[] = {{&m_frame->GetRequestsTree(), "Broken.mir"},
                                                   {&m_frame->GetMibTree(), "Broken.mic"}};
    for (const auto& [tree, file] : panes) {
        SCOPED_TRACE(qPrintable(file));
        const QString question = "Do you really want to delete " + Path(file) + "?";
        Item& item = ItemAt(*tree, {"Broken"});
        EXPECT_EQ(MenuOf(item), "Delete");

        // With No, both the file and its item stay, so the same reference can be used for the
        // Delete key below. After Yes the item is gone, and the check goes through the rows of the
        // tree.
        Prompted().AnswerNext(QMessageBox::No);
        ChooseOn(item, "Delete");
        EXPECT_EQ(Prompted().TakeMessages(), QStringList{question});
        EXPECT_TRUE(Files::Exists(Path(file)));

        Prompted().AnswerNext(QMessageBox::Yes);
        PressOn(item, Qt::Key_Delete);
        EXPECT_EQ(Prompted().TakeMessages(), QStringList{question});
        EXPECT_FALSE(Files::Exists(Path(file)));
        EXPECT_FALSE(Rows(*tree).contains(QStringList{"Broken"}));
    }
}

TEST_F(FileEditing, ImportedModelsAreLockedAndTheirCopiesAreNot)
{
    ASSERT_TRUE(CMibTree::CreateEmptyRequestFile(ScratchPath("Firewall.mir")));
    WriteFile(ScratchPath("junk/Firewall.mir"), "no device type");
    const auto import = [&](const QString& file) {
        Prompted().ChooseNext({ScratchPath(file)});
        ChooseOn(Request("Model Device Types/Import Device Types"), "Import...");
        // Returns the second message of the import, or an empty string if there was none, so ""
        // stands for an import that went through without a further question.
        return Prompted().TakeMessages().value(1);
    };
    EXPECT_EQ(import("Firewall.mir"), "");
    Prompted().AnswerNext(QMessageBox::Yes);
    EXPECT_EQ(import("Firewall.mir"), "The model device type \"Firewall\" already exists. Do you want to replace it?");
    EXPECT_TRUE(import("junk/Firewall.mir").endsWith("is not a model device type."));
    // One child is the import entry and the other is "Firewall": replacing it added no second
    // item, and the junk file of the same name added none either.
    EXPECT_EQ(Request("Model Device Types").childCount(), 2);

    NameNextFile("My Firewall", "OK");
    ChooseOn(Request("Model Device Types/Firewall"), "Copy Model Device Type As...");
    // The import is locked by its kind, while the copy made from it is an ordinary device type at
    // the top level.
    EXPECT_EQ(CMibTree::GetKind(&Request("Model Device Types/Firewall")), ItemKind::LockedDeviceType);
    EXPECT_EQ(CMibTree::GetKind(&Request("My Firewall")), ItemKind::DeviceType);
}

TEST_F(FileEditing, FilesFollowTheirRenamedFolder)
{
    ASSERT_TRUE(Files::CreateFolderPath(Path("Model Device Types/Old")));
    ASSERT_TRUE(CMibTree::CreateEmptyRequestFile(Path("Model Device Types/Old/Hub.mir")));
    // The list is left unsaved across the rename of the folder, so the later Save has to write to
    // the new path and not to the one that the file was read from.
    Create("Model Device Types/Old/Hub/Lists", "New List", "Status");
    ChooseOn(Request("Model Device Types/Old"), "Rename");
    // "Router" only gives access to the tree; the open label editor belongs to the folder "Old".
    TypeLabel(Request("Router"), "New");
    Save("Model Device Types/New/Hub");
    Reopen();
    EXPECT_EQ(ChildTexts(Request("Model Device Types/New/Hub/Lists")), QStringList{"Status"});
}

TEST_F(FileEditing, AddsATemplateUnderAFreeName)
{
    ASSERT_TRUE(Files::CreateFolderPath(Path("__ModelRequestFiles/Office")));
    ASSERT_TRUE(CMibTree::CreateEmptyRequestFile(Path("__ModelRequestFiles/Office/Printer.mir")));
    OnNextDialog([](QWidget& sheet) {
        auto& tabs = Find<QTabWidget>(sheet);
        tabs.setCurrentIndex(1);
        // Searching in the current page rather than in the whole sheet keeps fields of the other
        // tabs out of the lookup.
        const QWidget& page = *tabs.currentWidget();
        auto& models = Find<QTreeWidget>(page);
        models.setCurrentItem(&ItemAt(models, {"Office", "Printer"}));
        Screenshot(sheet, "add-model");
        // An empty name, "ROUTER", which is taken apart from letter case, and a name that leads
        // out of the folder are refused with one message each. "Laser" is accepted, which leaves
        // three messages in all.
        for (const char* name : {"", "ROUTER", "../Out", "Laser"}) {
            Type(page, "addAs", name);
            Click(page, "Add");
        }
        Click(sheet, "Close");
    });
    Trigger(*m_frame, "Add Model MIB/Request Files...");
    EXPECT_EQ(Prompted().TakeMessages().size(), 3);
    EXPECT_EQ(ChildTexts(Request("Laser")).size(), 6);
}

TEST_F(FileEditing, SavesBranchesWithTheirAncestorsAsANewFile)
{
    NameNextFile("Part", "OK");
    Select({&Mib("ifTable"), &Mib("events")});
    ChooseOn(Mib("ifTable"), "Save To File...");
    // The ancestors come along, so the numbers stay the same: iso 1, org 3, ifTable 2, ifEntry 1,
    // ifInOctets 10. The unselected siblings "system" and "atTable" are left out.
    EXPECT_EQ(CMibTree::GetMibPath(&Mib("ifInOctets", "Part")), "1.3.2.1.10");
    EXPECT_EQ(ChildTexts(Mib("org", "Part")), (QStringList{"2 - ifTable", "4 - events"}));
    EXPECT_EQ(ChildTexts(Mib("events", "Part")), (QStringList{"2 - linkDown", "3 - linkUp"}));

    NameNextFile("Mixed", "OK");
    // "private" is a plain integer object and not a branch. It is skipped with a message, but
    // "Mixed" is still written with the other selection.
    Select({&Mib("system", "Other"), &Mib("private", "Other")});
    ChooseOn(Mib("system", "Other"), "Save To File...");
    EXPECT_EQ(
        Prompted().TakeMessages(),
        QStringList{"\"9 - private\" is not a MIB branch and will be skipped in this \"branch copy\" operation."});
    EXPECT_EQ(Files::ListFiles(Path(""), "*.mic"), (QStringList{"Mixed.mic", "Other.mic", "Part.mic", "Sample.mic"}));
}

TEST_F(FileEditing, MergesBranchesIntoAnotherFile)
{
    // A file takes no branches from itself.
    EXPECT_FALSE(Drag({&Mib("system")}, MibFile("Sample")));
    ASSERT_TRUE(Drag({&Mib("system"), &Mib("ifTable")}, MibFile("Other")));
    // Nodes are matched by number: org and "organisation" are both 1.3, so their children are
    // joined and the target keeps its own label. The new branch 2 is put between 1 and 9.
    EXPECT_EQ(ChildTexts(Mib("organisation", "Other")), (QStringList{"1 - system", "2 - ifTable", "9 - private"}));
    // Below "system" the children of both files are joined in numeric order, so 10 comes after 5
    // and not after 1.
    EXPECT_EQ(ChildTexts(Mib("system", "Other")),
              (QStringList{"1 - sysDescr", "3 - sysUpTime", "5 - sysName", "10 - sysServices"}));
    EXPECT_EQ(Mib("ifDescr", "Other").parent()->text(0), "1 - ifEntry");
}

TEST_F(FileEditing, MergesNothingIntoAFileOfTheOldLayout)
{
    {
        const StoragePlace tree = GetStorageByPath(Path("Other.mic"), StorageMode::ReadWrite);
        // A folder named by a whole OID at the top of the storage is what makes the file count as
        // old format. Without Commit the change would not be in the file.
        ASSERT_TRUE(tree.storage->CreateFolder("1.3.6") && tree.file->Commit());
    }
    const QByteArray before = ReadFile(Path("Other.mic"));
    ChooseOn(Mib("ifTable"), "Copy");
    ChooseOn(MibFile("Other"), "Paste Subtree(s)");
    EXPECT_TRUE(Prompted().TakeMessages().value(0).startsWith("The file " + Path("Other.mic") + " is in old format."));
    EXPECT_EQ(ReadFile(Path("Other.mic")), before);
}

TEST_F(FileEditing, DeletesBranchesAndSingleTraps)
{
    Select({&Mib("system"), &Mib("ifTable"), &Mib("atTable")});
    // The branches are asked about one after the other: Yes deletes "system", No keeps "ifTable"
    // and Cancel leaves "atTable" alone.
    for (const char* button : {"Yes", "No", "Cancel"})
        AnswerNextDialog(button);
    PressOn(Mib("system"), Qt::Key_Delete);
    AnswerNextDialog("Yes");
    ChooseOn(Mib("linkDown"), "Delete MIB Branch");

    // No save comes before this, so the new editor shows that deleting changes the file at once.
    Reopen();
    EXPECT_EQ(ChildTexts(Mib("org")), (QStringList{"2 - ifTable", "3 - atTable", "4 - events"}));
    EXPECT_EQ(ChildTexts(Mib("events")), QStringList{"3 - linkUp"});
}

TEST_F(FileEditing, SaveAsWritesAlsoWhatWasNeverExpanded)
{
    Select({&MibFile("Sample")});
    // The chosen path has no extension, yet the result must be listed as a compiled MIB after
    // Reopen.
    Prompted().ChooseNext({Path("Copy")});
    Trigger(*m_frame, "Save Compiled MIB As...");
    Reopen();
    // Nothing below "Sample" was opened before saving, so this deep node (1, 3, 3, 1, 1) is
    // present only if the whole file was copied.
    EXPECT_EQ(CMibTree::GetMibPath(&Mib("atIndex", "Copy")), "1.3.3.1.1");
}

TEST_F(FileEditing, TheFrameKeepsItsSplitAndFindsRequests)
{
    Create("Router/Lists", "New List", "Status");
    Save("Router");
    Find<QSplitter>(*m_frame).setSizes({200, 600});
    const int width = m_frame->MibView().width();
    // Makes sure that the split is far from even; otherwise a new editor with an even split could
    // pass the check below by chance.
    ASSERT_LT(width * 2, m_frame->RequestsView().width());
    Reopen();
    EXPECT_EQ(m_frame->MibView().width(), width);

    // The path is matched without regard to letter case. A request that does not exist falls back
    // to the item of its file, and an unknown file gives null and a message.
    const Item* found = m_frame->SelectRequestTree(Path("router.mir"), "Lists/Status");
    EXPECT_EQ(found, &Request("Router/Lists/Status"));
    EXPECT_EQ(m_frame->SelectRequestTree(Path("Router.mir"), "Lists/Gone"), &Request("Router"));
    EXPECT_EQ(m_frame->SelectRequestTree("/gone.mir", {}), nullptr);
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Request file /gone.mir is not in the active request file list!"});
}

} // namespace
