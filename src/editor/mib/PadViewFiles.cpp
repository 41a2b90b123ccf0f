// Creating, saving, locking and closing files.

#include <zusnmp/PadView.h>

#include "core/FlashScreenDlg.h"
#include "core/Paths.h"
#include "core/Refusals.h"
#include "devicewindow/OpenFrames.h"
#include "mib/dialogs/FileNames.h"
#include "mib/dialogs/NewMirDlg.h"
#include "mib/tree/MibTreeLoader.h"
#include "mib/tree/MibTreeModel.h"
#include "mib/tree/MibTreePaths.h"
#include "mib/tree/RequestBranch.h"
#include "mibcompiler/wizard/CompileWizard.h"
#include "model/mibfiles/CompiledMibFile.h"
#include "model/mibfiles/RequestFiles.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <zusnmp/MibFiles.h>
#include <zusnmp/MibTree.h>

#include <QFileInfo>

#include <algorithm>

namespace {

// Takes files through their life in a pane, with the path, modified flag and lock in each root's
// CRootNode as the shared state. A new file is cleared of any older item, written to disk, listed
// by ShowFile and then saved again with fresh root data. Saving goes through WriteDeviceType,
// which clears the modified flag only on success. Before closing, CanDeleteTree settles unsaved
// changes with the user, and a cancel or a failed save stops the closing.
bool MayWrite(QWidget* parent, const QString& path)
{
    return !Files::Exists(path) ||
           Prompts::Confirm(parent, QString("The file %1 already exists. Do you want to replace it?").arg(path));
}

bool CopyDefaultRequests(const QString& path)
{
    const QString name = RegistryKey::Tarvenor("MIB").GetString("DefaultRequests", "Standard (RFC1213).MIR");
    const QString source = CombinePath(GetCompiledDir(), name);
    // The source is opened first, so a file that cannot be read as requests is not copied.
    // Replacing needs no question here because NewRequestFile has already asked.
    return OpenMir(source) && Files::Copy(source, path, Files::Existing::Replace);
}

ItemKind KindOfFile(const CRootNode& file, bool isDeviceType)
{
    // For compiled MIBs the lock alone decides the kind.
    if (!isDeviceType)
        return file.m_locked ? ItemKind::LockedCompiledMib : ItemKind::CompiledMib;
    // The modified kind needs an unlocked file. One that is both modified and locked gets the same
    // kind as a saved one.
    return file.m_modified && !file.m_locked ? ItemKind::ModifiedDeviceType : MibTreeModel::SavedDeviceTypeKind(file);
}

} // namespace

CPadView::Item* CPadView::OpenFolder(const QString& folder)
{
    // An empty folder name gives null, which FolderOnDisk turns into the base directory.
    Item* item = folder.isEmpty() ? nullptr : m_tree->Loader().OpenDirectory(nullptr, folder);
    if (item)
        OpenFolderItem(item);
    return item;
}

// Returns the item already listed for the path if there is one, so a file does not appear twice,
// and null if it cannot be loaded.
CPadView::Item* CPadView::ShowFile(Item* folder, const QString& path)
{
    // Opening the folder may have listed the file already.
    Item* root = m_tree->FindRequestFileRoot(path);
    if (!root)
        root = ShowsDeviceTypes() ? m_tree->LoadMirFile(folder, path) : m_tree->LoadMicFile(folder, path);
    if (root)
        m_tree->setCurrentItem(root);
    return root;
}

// True means that no item stands for the path any more. Callers that replace a file need this,
// because ShowFile would otherwise hand back the old item with its old contents.
bool CPadView::DiscardFileItem(const QString& path)
{
    Item* root = m_tree->FindRequestFileRoot(path);
    if (!root)
        return true;
    if (!UnloadItem(root))
        return false;
    CMibTree::DeleteItem(root);
    return true;
}

void CPadView::OnFileImport()
{
    const auto show = [this](const QString& path) {
        if (Item* root = ShowFile(nullptr, path))
            root->setExpanded(true);
    };
    // The wizard gets two callbacks: compiled files are shown in this pane, while a new request
    // file is created in the other one.
    CompileWizard(this, {show, std::bind_front(&CPadView::NewRequestFile, m_otherPane)}).exec();
}

void CPadView::OnFileNewrequests()
{
    CNewMirDlg dialog(this, CNewMirDlg::Mode::NewDeviceType);
    dialog.OfferDefaultRequests();
    if (dialog.exec() == QDialog::Accepted)
        NewRequestFile({}, dialog.Path(), dialog.AddDefaultRequests());
}

QString CPadView::FolderOnDisk(const Item* folder) const
{
    // The only folders that the panes list are the model folders.
    return folder ? CombinePath(ZuCWinApp::GetDefSnmpPath(), MibTreePaths::GetFilePath(folder))
                  : m_tree->GetBaseDirectory();
}

bool CPadView::NewRequestFile(const QString& folder, const QString& path, bool withDefaultRequests)
{
    Item* folderItem = OpenFolder(folder);
    // Only the file name of the given path counts, the directory comes from the folder. With no
    // folder, "/tmp/Router.MIR" becomes Router.MIR in the base directory.
    const QString filePath =
        Files::Resolve(CombinePath(FolderOnDisk(folderItem), QFileInfo(Files::ToNative(path)).fileName()));
    // The question comes before the discard, so a refusal leaves the listed file as it was.
    if (!MayWrite(this, filePath) || !DiscardFileItem(filePath))
        return false;
    // If the default requests cannot be copied, an empty file is created instead of giving up.
    const bool created =
        (withDefaultRequests && CopyDefaultRequests(filePath)) || CMibTree::CreateEmptyRequestFile(filePath);
    Item* root = created ? ShowFile(folderItem, filePath) : nullptr;
    if (!root) {
        ReportUnwritableFile(this, filePath);
        return false;
    }

    // Of the default file only the requests are wanted: not its lock, its description or its subtypes.
    auto file = std::make_shared<CRootNode>(filePath);
    // The subtype tree starts again with just its top node, named like the item. RenameFile keeps
    // that name in step.
    file->m_subtypes = std::make_shared<LTreeNode>(ItemKind::SubtypeTop, root->text(0));
    CMibTree::SetItemData(root, std::move(file));
    CMibTree::SetKind(root, ItemKind::DeviceType);
    root->setExpanded(true);
    // Written at once, since a copied default file still holds on disk what was just replaced in
    // memory.
    return WriteDeviceType(root);
}

bool CPadView::CanSaveRequestFile() const
{
    const CRootNode* file = CMibTree::GetParentRootObj(Selection());
    return ShowsDeviceTypes() && file && file->m_modified && !file->m_locked;
}

// Unlike CanSaveRequestFile this does not ask for changes, so an unmodified file is written too. A
// locked one gets a message.
void CPadView::OnSaveRequestFile()
{
    Item* root = CMibTree::GetParentRootItem(Selection());
    if (CMibTree::IsLocked(root))
        ReportLockedRequestFile(this);
    else if (root && ShowsDeviceTypes())
        OnSaveTree(root);
}

bool CPadView::WriteDeviceType(Item* root)
{
    const QString path = CMibTree::Data<CRootNode>(root)->m_path;
    // A file that does not exist yet is not writable either, so existence is tested first to let a
    // new file be created.
    const bool isProtected = QFileInfo::exists(path) && !QFileInfo(path).isWritable();
    if (!isProtected && m_tree->SaveRequestsToFile(root)) {
        CMibTree::SetModified(root, false);
        return true;
    }
    // The failure is explained after the fact: a damaged request is named if there is one, and
    // otherwise the file is reported as unwritable.
    if (const Item* damaged = RequestBranch::FindDamagedRequest(root)) {
        Prompts::Error(this, QString("The request \"%1\" is damaged, so the file\n%2\nwas not saved.\n"
                                     "Delete that request and save again.")
                                 .arg(CMibTree::GetRequestPath(damaged), path));
    } else {
        ReportUnwritableFile(this, path);
    }
    return false;
}

// Adds to WriteDeviceType what follows a save by the user. NewRequestFile calls WriteDeviceType
// directly and so skips the refresh question and the beep.
bool CPadView::OnSaveTree(Item* root)
{
    if (!WriteDeviceType(root))
        return false;
    const QString path = CMibTree::Data<CRootNode>(root)->m_path;
    if (IsMirOpenInAgentFrame(path) &&
        Prompts::Confirm(this,
                         QString("Do you want to refresh requests for the agents that are using \n%1 ?").arg(path)))
        RefreshAgentFramesUsingMir(path, path);
    // Here the beep signals success, whereas most other commands use it for a refusal.
    Prompts::Beep();
    return true;
}

void CPadView::OnFileSaveAs()
{
    // Device types give null here, so the command works only on compiled MIBs.
    const CRootNode* file = ShowsDeviceTypes() ? nullptr : CMibTree::GetParentRootObj(Selection());
    if (!file) {
        Prompts::Beep();
        return;
    }
    const QString source = file->m_path;
    const QString chosen =
        Prompts::SaveFile(this, "Save MIB Document", GetCompiledDir(), "MIB Documents(*.mic);;All Files (*)");
    if (chosen.isEmpty())
        return;
    // The file dialog has asked about the name as it was typed.
    const QString path = Files::Resolve(QFileInfo(chosen).suffix().isEmpty() ? chosen + ".mic" : chosen);
    if (path != chosen && !MayWrite(this, path))
        return;
    // The source is read completely before the target is written, so its contents are in memory
    // even when both are the same file.
    const auto save = [&] {
        const auto whole = ReadCompiledMib(source);
        return whole && WriteCompiledMib(*whole, path);
    };
    // If the target was listed in the tree, its loaded contents no longer match the disk and are
    // unloaded.
    if (!CFlashScreenDlg::Run(this, CFlashScreenDlg::SavingText, save))
        ReportUnwritableFile(this, path);
    else if (Item* replaced = m_tree->FindRequestFileRoot(path))
        UnloadItem(replaced);
}

bool CPadView::SetLock(const QString& path, bool lock)
{
    return SetRequestFileLock(path, lock);
}

void CPadView::OnLockMicFile()
{
    if (IsFileSelected())
        ToggleLock(Selection());
}

void CPadView::ToggleLock(Item* root)
{
    CRootNode& file = *CMibTree::Data<CRootNode>(root);
    // The file is changed before the node, so a failure leaves both the flag and the displayed
    // kind as they were.
    if (!SetLock(file.m_path, !file.m_locked)) {
        ReportUnwritableFile(this, file.m_path);
        return;
    }
    file.m_locked = !file.m_locked;
    // The kind depends on the lock just changed: a modified device type loses its modified kind
    // when it is locked.
    CMibTree::SetKind(root, KindOfFile(file, ShowsDeviceTypes()));
}

bool CPadView::CanDeleteTree(Item* item)
{
    const auto* file = CMibTree::Data<CRootNode>(item);
    // An item without file data is treated as a folder: every file below must agree, and the first
    // refusal ends the search. An empty folder agrees.
    if (!file)
        return std::ranges::all_of(m_tree->Children(item), [this](Item* child) { return CanDeleteTree(child); });
    // Forms are saved before the modified flag is read, so that changes they bring in are counted.
    if (!SaveRegisteredForms())
        return false;
    if (!file->m_modified)
        return true;

    const auto answer =
        Prompts::YesNoCancel(this, QString("Do you want to save changes to %1 before closing?").arg(file->m_path));
    // Yes permits closing only if the save succeeds. Any answer other than Yes or No, such as
    // Cancel, keeps the file open.
    if (answer != QMessageBox::No)
        return answer == QMessageBox::Yes && OnSaveTree(item);
    // The changes go at once: the user may yet cancel at another file, and they would stay unmarked.
    CMibTree::SetModified(item, false);
    m_tree->ClearCollapsingSubtree(item);
    return true;
}

bool CPadView::CloseAllRequestFiles()
{
    if (!ShowsDeviceTypes())
        return true;
    // Stops at the first file that refuses. Files unloaded before it stay unloaded.
    return SaveRegisteredForms() &&
           std::ranges::all_of(m_tree->Children(nullptr), [this](Item* item) { return UnloadItem(item); });
}
