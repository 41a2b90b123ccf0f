// New names for files, folders and requests.

#include <zusnmp/PadView.h>

#include "core/NameRules.h"
#include "core/Paths.h"
#include "editor/mib/EditorItems.h"
#include "editor/mib/PadForms.h"
#include "editor/mib/TreePaste.h"
#include "mib/dialogs/FileNames.h"
#include "mib/tree/MibTreeLoader.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>

#include <QFileInfo>

#include <algorithm>

// Starts the label editor on the selected item and applies the name that comes back.
// OnEndlabeleditedMibTree checks the name and then picks one of three routes. Files and
// directories are renamed on disk first, and the tree follows only if that succeeds. Folders and
// requests inside a device type change in memory alone and mark the file as modified. Renaming a
// referenced expression also updates the forms that use its path.
void CPadView::OnRename()
{
    if (Item* item = SelectionToChange(); item && CanEditLabel(item, true)) {
        m_tree->scrollToItem(item);
        m_tree->editItem(item);
    }
}

// Some items are renamed only through the command, for which byCommand is true. Request folders
// below the request root may be edited either way.
bool CPadView::CanEditLabel(const Item* item, bool byCommand) const
{
    if (CMibTree::IsLocked(item) || IsTopLevelDirectory(item) || CMibTree::IsKind(item, ItemKind::Import))
        return false;
    if ((CMibTree::IsDirectory(item) && CMibTree::IsFolderItem(item)) || m_tree->IsRootItem(item))
        return byCommand;
    // Requests can be renamed only where device types are shown. Trap requests and referenced
    // expressions keep their names even then.
    if (CMibTree::IsRequestObject(item))
        return byCommand && ShowsDeviceTypes() && !CMibTree::IsTrapRequest(item) && !IsReferencedExpression(item);
    return IsRequestFolder(item) && !CMibTree::IsRequestRoot(item);
}

void CPadView::OnEndlabeleditMibTree(Item* item, QString name)
{
    // An unchanged or blank name ends the edit without a message.
    if (name == item->text(0) || name.trimmed().isEmpty())
        return;
    // Items below the top level are cut to the limit before the checks that follow, since a
    // shortened name may equal a sibling's even when the typed one did not.
    if (item->parent())
        name.truncate(MaxNameLength);
    if (!CheckItemName(this, name))
        return;
    // The item itself is excluded, and names that differ only in case count as different.
    const auto isNamesake = [&](const Item* sibling) { return sibling != item && sibling->text(0) == name; };
    if (std::ranges::any_of(m_tree->Children(item->parent()), isNamesake)) {
        Prompts::Error(
            this, QString("An object with the name \"%1\"\nalready exists. Please choose a different name.").arg(name));
    } else if (m_tree->IsRootItem(item)) {
        RenameFile(item, name);
    } else if (CMibTree::IsDirectory(item)) {
        RenameDirectory(item, name);
    } else {
        RenameInDeviceType(item, name);
    }
}

void CPadView::RenameFile(Item* root, const QString& name)
{
    CRootNode& file = *CMibTree::Data<CRootNode>(root);
    // The extension stays as the file has it: ".MIR" as a new device type gets it, or as it was imported.
    const QString path = CombinePath(GetFolderOfPath(file.m_path), name + '.' + QFileInfo(file.m_path).suffix());
    // Nothing in the node or the tree has changed yet, so a failure needs no undoing.
    // "/mibs/Router.MIR" renamed to "Core" becomes "/mibs/Core.MIR".
    if (!Files::Rename(file.m_path, path)) {
        Prompts::Error(this, QString("Failed to rename file from %1 to %2").arg(file.m_path, path));
        return;
    }
    file.m_path = path;
    // The subtype tree carries the file's name on its top node and has to follow. Not every file
    // has one.
    if (file.m_subtypes)
        file.m_subtypes->m_name = name;
    root->setText(0, name);
}

void CPadView::RenameDirectory(Item* directory, const QString& name)
{
    // The only folders that the panes list are the model folders.
    const QString from = Files::Resolve(CombinePath(ZuCWinApp::GetDefSnmpPath(), CMibTree::GetDirectory(directory)));
    // Only the last part of the path changes: "/snmp/Models/Old" becomes "/snmp/Models/New".
    const QString to = CombinePath(GetFolderOfPath(from), name);
    if (!Files::Rename(from, to)) {
        Prompts::Error(this, QString("Failed to rename directory from %1 to %2").arg(from, to));
        return;
    }
    directory->setText(0, name);
    // Each file below remembers its full path, which would still point into the old directory.
    MibTreeLoader::RepathFilesBelow(directory, from, to);
    // The other pane may list files from the same directory, so its paths are brought up to date
    // as well.
    if (m_otherPane)
        m_otherPane->Tree().Loader().SynchronizeOtherTree(from, to);
}

void CPadView::RenameInDeviceType(Item* item, const QString& name)
{
    const bool isReferenced = CMibTree::IsExpressionSubObject(item);
    // Forms refer to expressions by path. Open ones are settled before the rename, and if the user
    // cancels or that fails, the old name stays.
    if (isReferenced && !m_forms->EditedForms().isEmpty()) {
        const auto answer = Prompts::Message(this, QMessageBox::Question,
                                             "The open forms must be closed before renaming expression/path. "
                                             "You can choose to keep or drop modifications to the forms.",
                                             QMessageBox::Ok | QMessageBox::Cancel);
        if (answer != QMessageBox::Ok || !SaveRegisteredForms())
            return;
    }
    // What is still in the file would not be found under the new name.
    m_tree->LoadAllRequests(CMibTree::GetParentRootItem(item));
    // Must be read before SetRequestName, because afterwards the item only yields its new path,
    // and the forms are searched by the old one.
    const QString oldPath = CMibTree::GetExprPath(item);
    SetRequestName(item, name);
    if (isReferenced)
        TreePaste{*m_tree}.RenameExpressionsInForms(item, oldPath, CMibTree::GetExprPath(item));
    // The new name reaches the disk only when the file is saved.
    CMibTree::SetModified(item);
}
