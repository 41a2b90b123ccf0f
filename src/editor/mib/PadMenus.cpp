// The popup menus of a pane. They offer what the pane's parts say they can do. QMenu drops separators that have
// nothing to separate.

#include <zusnmp/PadView.h>

#include "editor/mib/EditorItems.h"
#include "editor/mib/PadEdits.h"
#include "editor/mib/PadFiles.h"
#include "editor/mib/PadForms.h"
#include "editor/mib/PadPaste.h"
#include "editor/mib/PadTree.h"
#include "editor/mib/RequestClipboard.h"

#include <platform/mibmodel/RootNode.h>

#include <QMenu>

#include <functional>

namespace {

using Item = QTreeWidgetItem;

// Adds the "s" from two upwards; a count of 0 or 1 keeps the singular.
QString CountedNoun(RequestType type, size_t count)
{
    return RequestNoun(type) + (count > 1 ? "s" : "");
}

/// Adds an entry that runs a command of one of the pane's parts.
template <typename Part>
void AddCommand(QMenu& menu, const QString& text, Part& part, void (Part::*command)())
{
    // The part is captured by reference and must outlive the menu. It does, since PopupMenu() runs
    // the menu as a local object.
    menu.addAction(text, &menu, [&part, command] { std::invoke(command, part); });
}

void AddFileEntries(QMenu& menu, const Item* root, const CPadView& pane)
{
    const bool showsDeviceTypes = pane.Tree().IsRequestSide();
    if (pane.Paste().CanPasteBranch())
        AddCommand(menu, "&Paste Subtree(s)", pane.Paste(), &PadPaste::OnPasteBranch);
    if (pane.Files().CanSaveRequestFile()) {
        AddCommand(menu, "&Save file", pane.Files(), &PadFiles::OnSaveRequestFile);
        menu.addSeparator();
    }
    // A lock takes away Rename and Delete, while copying a model file and the properties stay
    // available.
    if (!CMibTree::IsLocked(root)) {
        AddCommand(menu, "&Rename", pane.Edits(), &PadEdits::OnRename);
        AddCommand(menu, "&Delete", pane.Edits(), &PadEdits::OnDelete);
    }
    // The separator's place depends on the side: a device type has it before the model copy entry,
    // a compiled MIB after it, just above Properties.
    if (showsDeviceTypes)
        menu.addSeparator();
    if (pane.Files().IsModelFile(root)) {
        AddCommand(menu, showsDeviceTypes ? "&Copy Model Device Type As..." : "&Copy Model Compiled MIB As...",
                   pane.Files(), &PadFiles::OnSaveModelAs);
    }
    if (!showsDeviceTypes)
        menu.addSeparator();
    AddCommand(menu, "Proper&ties", pane.Forms(), &PadForms::OnProperties);
}

void AddMibEntries(QMenu& menu, const Item* item, const CPadView& pane)
{
    // Conventions get no entries, which leaves the menu empty, and PopupMenu() then shows nothing.
    if (IsConventionItem(item))
        return;
    AddCommand(menu, "&Copy", pane.Paste(), &PadPaste::RememberSelectedItems);
    AddCommand(menu, "&Save To File...", pane.Paste(), &PadPaste::OnSaveBranch);
    if (CMibTree::IsFolderItem(item)) {
        menu.addSeparator();
        AddCommand(menu, "&Find...", pane.Tree(), &PadTree::OnFind);
    }
    menu.addSeparator();
    // Only the deletion changes the file, so it alone depends on the lock.
    if (!CMibTree::IsLocked(item))
        AddCommand(menu, "&Delete MIB Branch", pane.Edits(), &PadEdits::OnDeleteMibBranch);
    AddCommand(menu, "Proper&ties", pane.Forms(), &PadForms::OnProperties);
}

void AddNewRequestEntries(QMenu& menu, const Item* item, PadEdits& edits)
{
    // Being able to add a folder is the condition for all entries here, New Trap included.
    if (!edits.CanAddFolder())
        return;
    AddCommand(menu, "New &Folder", edits, &PadEdits::OnNewFolder);
    if (edits.CanAddRequest())
        AddCommand(menu, "&New " + RequestNoun(CMibTree::GetRequestType(item)), edits, &PadEdits::OnNewRequestObject);
    if (CMibTree::IsTrapRequestRoot(item))
        AddCommand(menu, "New Trap...", edits, &PadEdits::OnNewTrapObject);
    menu.addSeparator();
}

void AddCopyEntries(QMenu& menu, const Item* item, const CPadView& pane)
{
    // Folders are left out altogether, so they get neither the copy entries nor the entries for
    // new objects.
    if (IsRequestFolder(item))
        return;
    const RequestType type = CMibTree::GetRequestType(item);
    // A request is copied as a whole, and the noun follows the size of the selection: three
    // selected requests give the plural. Anything below a request is copied as MIB objects
    // instead.
    if (CMibTree::IsRequestObject(item))
        AddCommand(menu, "&Copy " + CountedNoun(type, pane.Tree().selectedItems().size()), pane.Paste(),
                   &PadPaste::OnCopyRequest);
    else
        AddCommand(menu, "Copy &MIB Object(s)", pane.Paste(), &PadPaste::RememberSelectedItems);
    // Copying leaves a locked file unchanged, so it is offered above; what follows would add to
    // the file.
    if (CMibTree::IsLocked(item))
        return;
    if (type == RequestType::Trap)
        AddCommand(menu, "New Trap...", pane.Edits(), &PadEdits::OnNewTrapObject);
    else
        AddCommand(menu, "New MIB Object...", pane.Edits(), &PadEdits::OnNewMibObject);
}

void AddPasteEntries(QMenu& menu, const Item* item, PadPaste& paste)
{
    const RequestType type = CMibTree::GetRequestType(item);
    // The count is that of the copied requests of this item's type, not of the selection, so two
    // copied requests give the plural even with one item selected.
    if (paste.CanPasteRequest())
        AddCommand(menu, "&Paste " + CountedNoun(type, RequestClipboard::Get().Count(type)), paste,
                   &PadPaste::OnPasteRequest);
    // At most one of the two object pastes is offered. The type test keeps MIB objects from being
    // offered to a trap request when no trap can be pasted.
    if (paste.CanPasteTrap())
        AddCommand(menu, "Paste &Trap Object(s)", paste, &PadPaste::OnPasteTrap);
    else if (type != RequestType::Trap && paste.RemembersMibObjects())
        AddCommand(menu, "Paste &MIB Object(s)", paste, &PadPaste::OnPaste);
}

void AddEditEntries(QMenu& menu, const Item* item, const CPadView& pane)
{
    const bool locked = CMibTree::IsLocked(item);
    // Objects and traps can be deleted but not renamed; ShowMibObject(), for one, writes an
    // object's label from its node.
    const bool isObject = CMibTree::IsMibObject(item) || CMibTree::IsTrapRequest(item);
    menu.addSeparator();
    if (!locked && !CMibTree::IsRequestRoot(item)) {
        AddCommand(menu, "&Delete", pane.Edits(), &PadEdits::OnDelete);
        if (!isObject)
            AddCommand(menu, "&Rename", pane.Edits(), &PadEdits::OnRename);
    }
    menu.addSeparator();
    // A lock only changes the wording from Edit to View; the same command runs, and the entry
    // stays so that locked content can still be looked at.
    if (CMibTree::IsFormRequest(item)) {
        AddCommand(menu, locked ? "View Form Controls" : "Edit Form Controls", pane.Forms(), &PadForms::OnProperties);
        AddCommand(menu, "Form Properties", pane.Forms(), &PadForms::OnFormProperties);
    } else if (CMibTree::IsExpressionRequest(item)) {
        AddCommand(menu, locked ? "View Expression" : "Edit Expression", pane.Forms(), &PadForms::OnExprProperties);
    } else if (isObject || CMibTree::IsChartRequest(item)) {
        AddCommand(menu, "Proper&ties", pane.Forms(), &PadForms::OnProperties);
    }
}

} // namespace

// The first matching test decides, so the special kinds come before the general ones: unreadable
// files before directories and roots, and referenced expressions before the request entries, which
// would offer editing commands. Only the last branch combines several groups of entries.
void CPadView::PopupMenu(Item* item, const QPoint& globalPosition)
{
    QMenu menu(this);
    if (CMibTree::IsKind(item, ItemKind::Import)) {
        AddCommand(menu, "&Import...", *m_files, &PadFiles::OnModelImport);
    } else if (!CMibTree::UnreadableFile(item).isEmpty()) {
        // Nothing else can be done with a file that cannot be read.
        AddCommand(menu, "&Delete", *m_edits, &PadEdits::OnDelete);
    } else if (CMibTree::IsDirectory(item)) {
        // Only folders below the top level on the device type side can be renamed; other
        // directories get an empty menu.
        if (m_tree->IsRequestSide() && item->parent() && CMibTree::IsFolderItem(item))
            AddCommand(menu, "&Rename", *m_edits, &PadEdits::OnRename);
    } else if (m_tree->IsRootItem(item)) {
        AddFileEntries(menu, item, *this);
    } else if (!m_tree->IsRequestSide()) {
        AddMibEntries(menu, item, *this);
    } else if (IsReferencedExpression(item)) {
        AddCommand(menu, "Proper&ties", *m_forms, &PadForms::OnProperties);
    } else {
        AddNewRequestEntries(menu, item, *m_edits);
        AddCopyEntries(menu, item, *this);
        AddPasteEntries(menu, item, *m_paste);
        AddEditEntries(menu, item, *this);
    }
    // Several branches may add nothing, and then no popup appears. The menu runs modally, so its
    // local lifetime covers the chosen command.
    if (!menu.isEmpty())
        menu.exec(globalPosition);
}
