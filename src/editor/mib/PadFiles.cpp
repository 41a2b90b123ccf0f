/*
 * Moves whole files between the disk and one pane, which holds device types or compiled MIBs as
 * IsRequestSide tells. A file comes in through ShowFile, which finds or loads its root item, and
 * its content goes through UnloadItem, which on the request side first settles open forms and
 * unsaved changes. NewRequestFile and ImportModel call DiscardFileItem before they write, so that
 * no item shows the content of a replaced file. Device types are written by WriteDeviceType, which
 * clears the modified mark only after a successful save.
 */
#include "editor/mib/PadFiles.h"

#include "core/Paths.h"
#include "devicewindow/OpenFrames.h"
#include "editor/mib/BranchCopy.h"
#include "editor/mib/PadForms.h"
#include "editor/mib/PadTree.h"
#include "mib/dialogs/FileNames.h"
#include "mib/dialogs/NewMirDlg.h"
#include "mib/tree/MibTreeLoader.h"
#include "mib/tree/MibTreeModel.h"
#include "mib/tree/MibTreePaths.h"
#include "mib/tree/RequestBranch.h"
#include "mibcompiler/wizard/CompileWizard.h"
#include "model/mibfiles/CompiledMibFile.h"
#include "model/mibfiles/RequestFiles.h"
#include "ui/FlashScreenDlg.h"
#include "ui/Refusals.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/registry/RegistryKey.h>
#include <platform/storage/zuStorage.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <zusnmp/Documents.h>
#include <zusnmp/MibFiles.h>
#include <zusnmp/MibTree.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

bool MayWrite(QWidget* parent, const QString& path)
{
    return !Files::Exists(path) ||
           Prompts::Confirm(parent, QString("The file %1 already exists. Do you want to replace it?").arg(path));
}

bool CopyDefaultRequests(const QString& path)
{
    const QString name = RegistryKey::Tarvenor("MIB").GetString("DefaultRequests", "Standard (RFC1213).MIR");
    const QString source = CombinePath(GetCompiledDir(), name);
    // The file is opened as a device type first, so that a wrong or missing default is not copied.
    // Replacing needs no question here, since NewRequestFile has already asked.
    return OpenMir(source) && Files::Copy(source, path, Files::Existing::Replace);
}

ItemKind KindOfFile(const CRootNode& file, bool isDeviceType)
{
    if (!isDeviceType)
        return file.m_locked ? ItemKind::LockedCompiledMib : ItemKind::CompiledMib;
    // The lock outweighs the modified mark: a file with both gets the kind of a saved one.
    return file.m_modified && !file.m_locked ? ItemKind::ModifiedDeviceType : MibTreeModel::SavedDeviceTypeKind(file);
}

} // namespace

void PadFiles::LoadFiles()
{
    if (m_tree.IsRequestSide()) {
        m_tree.Loader().LoadModelRequestDirectory(nullptr, ZuCWinApp::GetDefSnmpPath());
        m_tree.Loader().LoadRequestDirectory(nullptr, GetRequestsDir());
    } else {
        BranchCopy::DeleteTemporaryFile();
        m_tree.Loader().LoadModelMicDirectory(nullptr, ZuCWinApp::GetDefSnmpPath());
        m_tree.Loader().LoadMicDirectory(nullptr, GetCompiledDir());
    }
}

bool PadFiles::IsFileSelected() const
{
    return m_tree.IsRootItem(m_tree.Selection());
}

bool PadFiles::IsModelFile(const Item* item) const
{
    // Model files lie in a folder item, while other files stand at the top level; having a parent
    // is the whole difference.
    return m_tree.IsRootItem(item) && item->parent();
}

PadFiles::Item* PadFiles::OpenFolder(const QString& folder)
{
    // An empty name, like a folder that cannot be opened, gives null, which the callers take as
    // the top level.
    Item* item = folder.isEmpty() ? nullptr : m_tree.Loader().OpenDirectory(nullptr, folder);
    if (item)
        OpenFolderItem(item);
    return item;
}

PadFiles::Item* PadFiles::ShowFile(Item* folder, const QString& path)
{
    // Opening the folder may have listed the file already.
    Item* root = m_tree.FindRequestFileRoot(path);
    if (!root)
        root = m_tree.IsRequestSide() ? m_tree.LoadMirFile(folder, path) : m_tree.LoadMicFile(folder, path);
    if (root)
        m_tree.setCurrentItem(root);
    return root;
}

bool PadFiles::DiscardFileItem(const QString& path)
{
    // A file that the pane does not list needs no discarding, so the result is true. False means
    // that unsaved changes held it back, and the caller must leave the file alone.
    Item* root = m_tree.FindRequestFileRoot(path);
    if (!root)
        return true;
    // Comes before DeleteItem, because the changes can be saved only while the item still has its
    // content.
    if (!UnloadItem(root))
        return false;
    CMibTree::DeleteItem(root);
    return true;
}

void PadFiles::OnFileImport()
{
    const auto show = [this](const QString& path) {
        if (Item* root = ShowFile(nullptr, path))
            root->setExpanded(true);
    };
    // The two callbacks serve different panes: the first lists a compiled MIB here, the second
    // creates a device type in the other pane.
    CompileWizard(&m_tree, {show, std::bind_front(&PadFiles::NewRequestFile, m_otherPane)}).exec();
}

void PadFiles::OnFileNewrequests()
{
    CNewMirDlg dialog(&m_tree, CNewMirDlg::Mode::NewDeviceType);
    dialog.OfferDefaultRequests();
    if (dialog.exec() == QDialog::Accepted)
        NewRequestFile({}, dialog.Path(), dialog.AddDefaultRequests());
}

QString PadFiles::FolderOnDisk(const Item* folder) const
{
    // The only folders that the panes list are the model folders.
    return folder ? CombinePath(ZuCWinApp::GetDefSnmpPath(), MibTreePaths::GetFilePath(folder))
                  : m_tree.GetBaseDirectory();
}

bool PadFiles::NewRequestFile(const QString& folder, const QString& path, bool withDefaultRequests)
{
    Item* folderItem = OpenFolder(folder);
    // Just the file name of `path` is used; the folder comes from the item. If the folder did not
    // open, the file lands in the base directory of the tree.
    const QString filePath =
        Files::Resolve(CombinePath(FolderOnDisk(folderItem), QFileInfo(Files::ToNative(path)).fileName()));
    // The question comes first, so that a No leaves the tree untouched; the old item must be gone
    // before its file is overwritten.
    if (!MayWrite(&m_tree, filePath) || !DiscardFileItem(filePath))
        return false;
    // If the default requests cannot be copied, the device type starts with an empty file instead
    // of failing.
    const bool created =
        (withDefaultRequests && CopyDefaultRequests(filePath)) || CMibTree::CreateEmptyRequestFile(filePath);
    Item* root = created ? ShowFile(folderItem, filePath) : nullptr;
    if (!root) {
        ReportUnwritableFile(&m_tree, filePath);
        return false;
    }

    // Of the default file only the requests are wanted: not its lock, its description or its subtypes.
    auto file = std::make_shared<CRootNode>(filePath);
    file->m_subtypes = std::make_shared<LTreeNode>(ItemKind::SubtypeTop, root->text(0));
    // The requests have been listed from the file by now, so the file data can be exchanged
    // without losing them. The write at the end brings the file in line with it.
    CMibTree::SetItemData(root, std::move(file));
    CMibTree::SetKind(root, ItemKind::DeviceType);
    root->setExpanded(true);
    return WriteDeviceType(root);
}

bool PadFiles::CanSaveRequestFile() const
{
    const CRootNode* file = CMibTree::GetParentRootObj(m_tree.Selection());
    return m_tree.IsRequestSide() && file && file->m_modified && !file->m_locked;
}

void PadFiles::OnSaveRequestFile()
{
    Item* root = CMibTree::GetParentRootItem(m_tree.Selection());
    // A lock is reported, whereas a missing root or a compiled MIB passes without a message.
    if (CMibTree::IsLocked(root))
        ReportLockedRequestFile(&m_tree);
    else if (root && m_tree.IsRequestSide())
        OnSaveTree(root);
}

bool PadFiles::WriteDeviceType(Item* root)
{
    const QString path = CMibTree::Data<CRootNode>(root)->m_path;
    // A write-protected file is refused before a save is tried. A path at which nothing exists yet
    // is not protected.
    const bool isProtected = QFileInfo::exists(path) && !QFileInfo(path).isWritable();
    if (!isProtected && m_tree.SaveRequestsToFile(root)) {
        CMibTree::SetModified(root, false);
        return true;
    }
    // The save tells just that it failed, so the tree is searched for a damaged request to give
    // the user the cause that can be mended here.
    if (const Item* damaged = RequestBranch::FindDamagedRequest(root)) {
        Prompts::Error(&m_tree, QString("The request \"%1\" is damaged, so the file\n%2\nwas not saved.\n"
                                        "Delete that request and save again.")
                                    .arg(CMibTree::GetRequestPath(damaged), path));
    } else {
        ReportUnwritableFile(&m_tree, path);
    }
    return false;
}

bool PadFiles::OnSaveTree(Item* root)
{
    if (!WriteDeviceType(root))
        return false;
    const QString path = CMibTree::Data<CRootNode>(root)->m_path;
    // The question comes up only if an agent window has this file open. The result stays true
    // whatever the answer, as the file is already written.
    if (IsMirOpenInAgentFrame(path) &&
        Prompts::Confirm(&m_tree,
                         QString("Do you want to refresh requests for the agents that are using \n%1 ?").arg(path)))
        RefreshAgentFramesUsingMir(path, path);
    Prompts::Beep();
    return true;
}

void PadFiles::OnFileSaveAs()
{
    // Serves compiled MIBs alone: on the request side there is no file to copy, and the command
    // ends with a beep.
    const CRootNode* file = m_tree.IsRequestSide() ? nullptr : CMibTree::GetParentRootObj(m_tree.Selection());
    if (!file) {
        Prompts::Beep();
        return;
    }
    const QString source = file->m_path;
    const QString chosen =
        Prompts::SaveFile(&m_tree, "Save MIB Document", GetCompiledDir(), "MIB Documents(*.mic);;All Files (*)");
    if (chosen.isEmpty())
        return;
    // The file dialog has asked about the name as it was typed.
    const QString path = Files::Resolve(QFileInfo(chosen).suffix().isEmpty() ? chosen + ".mic" : chosen);
    // If the user typed "router", the dialog asked about "router" but the file becomes
    // "router.mic", so that name needs a question of its own.
    if (path != chosen && !MayWrite(&m_tree, path))
        return;
    const auto save = [&] {
        // The source is read as a whole before the target is opened for writing, and nothing is
        // written if reading fails.
        const auto whole = ReadCompiledMib(source);
        return whole && WriteCompiledMib(*whole, path);
    };
    if (!CFlashScreenDlg::Run(&m_tree, CFlashScreenDlg::SavingText, save))
        ReportUnwritableFile(&m_tree, path);
    else if (Item* replaced = m_tree.FindRequestFileRoot(path))
        UnloadItem(replaced);
}

void PadFiles::OnLockMicFile()
{
    if (IsFileSelected())
        ToggleLock(m_tree.Selection());
}

void PadFiles::ToggleLock(Item* root)
{
    CRootNode& file = *CMibTree::Data<CRootNode>(root);
    // The lock is stored in the file, so that is changed first; on failure the data and the kind
    // of the item keep showing the old state.
    if (!SetRequestFileLock(file.m_path, !file.m_locked)) {
        ReportUnwritableFile(&m_tree, file.m_path);
        return;
    }
    file.m_locked = !file.m_locked;
    CMibTree::SetKind(root, KindOfFile(file, m_tree.IsRequestSide()));
}

bool PadFiles::UnloadItem(Item* item)
{
    // Compiled MIBs have no unsaved changes to ask about. The item itself stays in the tree, and
    // just what is below it is cleared.
    if (m_tree.IsRequestSide() && !CanDeleteTree(item))
        return false;
    m_tree.ClearCollapsingSubtree(item);
    return true;
}

bool PadFiles::CanDeleteTree(Item* item)
{
    const auto* file = CMibTree::Data<CRootNode>(item);
    // An item without file data is a folder, for which each file below must agree. The first
    // refusal ends the walk.
    if (!file)
        return std::ranges::all_of(m_tree.Children(item), [this](Item* child) { return CanDeleteTree(child); });
    // Forms are settled before m_modified is read, so that a change which they hand to the tree is
    // still noticed.
    if (!m_forms.SaveRegisteredForms())
        return false;
    if (!file->m_modified)
        return true;

    const auto answer =
        Prompts::YesNoCancel(&m_tree, QString("Do you want to save changes to %1 before closing?").arg(file->m_path));
    // Yes counts only if the save succeeds; Cancel and a failed save both give false and keep the
    // file open.
    if (answer != QMessageBox::No)
        return answer == QMessageBox::Yes && OnSaveTree(item);
    // The changes go at once: the user may yet cancel at another file, and they would stay unmarked.
    CMibTree::SetModified(item, false);
    m_tree.ClearCollapsingSubtree(item);
    return true;
}

bool PadFiles::CloseAllRequestFiles()
{
    if (!m_tree.IsRequestSide())
        return true;
    // Stops at the first file that the user keeps open; the ones before it are unloaded by then
    // but still listed.
    return m_forms.SaveRegisteredForms() &&
           std::ranges::all_of(m_tree.Children(nullptr), [this](Item* item) { return UnloadItem(item); });
}

void PadFiles::OnSaveModelAs()
{
    const Item* model = m_tree.Selection();
    CNewMirDlg dialog(&m_tree,
                      m_tree.IsRequestSide() ? CNewMirDlg::Mode::CopyDeviceType : CNewMirDlg::Mode::CopyCompiledMib);
    dialog.SetName(model->text(0));
    if (dialog.exec() == QDialog::Accepted)
        AddCopyOfModel(CMibTree::Data<CRootNode>(model)->m_path, dialog.Path(), nullptr);
}

bool PadFiles::AddCopyOfModel(const QString& model, const QString& path, Item* folder)
{
    if (Files::Copy(model, path)) {
        // A model may be locked and its copy would be too, so the lock is taken off in the file
        // before the pane reads it.
        if (SetRequestFileLock(path, false) && ShowFile(folder, path))
            return true;
        QFile::remove(path); // Its name would stay taken by a file that the pane does not list.
    }
    ReportUnwritableFile(&m_tree, path);
    return false;
}

void PadFiles::OnModelImport()
{
    Item* folder = m_tree.Selection()->parent();
    const QString files = m_tree.IsRequestSide() ? "Device Types" : "Compiled MIBs";
    Prompts::Information(&m_tree,
                         QString("You can import Model %1 from your Tarvenor CD, \"\\SNMP\\Model %1\" directory,\n"
                                 "or from the location where you downloaded SNMP %1.")
                             .arg(files));
    const QString filter = files + (m_tree.IsRequestSide() ? "(*.mir *.MIR)" : "(*.mic *.MIC)");
    // Each file is judged by itself, so one that is refused does not keep the others out.
    for (const QString& source : Prompts::OpenFiles(&m_tree, "Import " + files, GetCompiledDir(), filter))
        ImportModel(source, folder);
}

void PadFiles::ImportModel(const QString& source, Item* folder)
{
    const QString kind = m_tree.IsRequestSide() ? "model device type" : "model compiled MIB";
    const QFileInfo name(source);
    // Tested before the existing model is touched: a file that neither call can open ends the
    // import with the old one intact.
    if (!zuStorage::Open(source) && !OpenDoc(source)) {
        Prompts::Error(&m_tree, QString("The file %1 is not a %2.").arg(source, kind));
        return;
    }
    const QString directory = CombinePath(ZuCWinApp::GetDefSnmpPath(), CMibTree::GetDirectory(folder));
    const QString path = Files::Resolve(CombinePath(directory, name.fileName()));
    if (Files::Exists(path) &&
        !Prompts::Confirm(
            &m_tree,
            QString("The %1 \"%2\" already exists. Do you want to replace it?").arg(kind, name.completeBaseName())))
        return;
    // After the question and before the copy: unsaved changes in the listed file can still stop
    // the import here.
    if (!DiscardFileItem(path))
        return;

    const bool copied = Files::CreateFolderPath(directory) && Files::Copy(source, path, Files::Existing::Replace);
    // Done even if the copy failed, because the old item has been discarded and a file still at
    // the path must be listed again.
    Item* root = ShowFile(folder, path);
    // An imported model ends up locked. ToggleLock reverses the state, so it must not be called
    // for a file that came with its lock.
    if (!copied)
        ReportUnwritableFile(&m_tree, path);
    else if (root && !CMibTree::IsLocked(root))
        ToggleLock(root);
}
