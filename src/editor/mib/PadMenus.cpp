// QMenu drops separators that have nothing to separate.

#include "editor/mib/PadMenus.h"

#include "editor/mib/EditorItems.h"
#include "editor/mib/PadEdits.h"
#include "editor/mib/PadFiles.h"
#include "editor/mib/PadForms.h"
#include "editor/mib/PadPaste.h"
#include "editor/mib/RequestClipboard.h"

#include <platform/mibmodel/RootNode.h>
#include <zusnmp/PadView.h>

#include <QMenu>

#include <functional>

namespace {

QString CountedNoun(RequestType type, size_t count)
{
    return RequestNoun(type) + (count > 1 ? "s" : "");
}

} // namespace

template <typename Commands>
void PadMenus::AddCommand(QMenu& menu, const QString& text, Commands& commands, void (Commands::*command)())
{
    menu.addAction(text, &m_view, [&commands, command] { std::invoke(command, commands); });
}

void PadMenus::PopupMenu(Item* item, const QPoint& globalPosition)
{
    QMenu menu(&m_view);
    if (CMibTree::IsKind(item, ItemKind::Import)) {
        AddCommand(menu, "&Import...", m_view.Files(), &PadFiles::OnModelImport);
    } else if (!CMibTree::UnreadableFile(item).isEmpty()) {
        // Nothing else can be done with a file that cannot be read.
        AddCommand(menu, "&Delete", m_view.Edits(), &PadEdits::OnDelete);
    } else if (CMibTree::IsDirectory(item)) {
        if (m_view.ShowsDeviceTypes() && item->parent() && CMibTree::IsFolderItem(item))
            AddCommand(menu, "&Rename", m_view.Edits(), &PadEdits::OnRename);
    } else if (m_view.Tree().IsRootItem(item)) {
        AddFileEntries(menu, item);
    } else if (!m_view.ShowsDeviceTypes()) {
        AddMibEntries(menu, item);
    } else if (IsReferencedExpression(item)) {
        AddCommand(menu, "Proper&ties", m_view, &CPadView::OnProperties);
    } else {
        AddNewRequestEntries(menu, item);
        AddCopyEntries(menu, item);
        AddPasteEntries(menu, item);
        AddEditEntries(menu, item);
    }
    if (!menu.isEmpty())
        menu.exec(globalPosition);
}

void PadMenus::AddFileEntries(QMenu& menu, const Item* root)
{
    if (m_view.Paste().CanPasteBranch())
        AddCommand(menu, "&Paste Subtree(s)", m_view.Paste(), &PadPaste::OnPasteBranch);
    if (m_view.Files().CanSaveRequestFile()) {
        AddCommand(menu, "&Save file", m_view.Files(), &PadFiles::OnSaveRequestFile);
        menu.addSeparator();
    }
    if (!CMibTree::IsLocked(root)) {
        AddCommand(menu, "&Rename", m_view.Edits(), &PadEdits::OnRename);
        AddCommand(menu, "&Delete", m_view.Edits(), &PadEdits::OnDelete);
    }
    if (m_view.ShowsDeviceTypes())
        menu.addSeparator();
    if (m_view.Files().IsModelFile(root)) {
        AddCommand(menu, m_view.ShowsDeviceTypes() ? "&Copy Model Device Type As..." : "&Copy Model Compiled MIB As...",
                   m_view.Files(), &PadFiles::OnSaveModelAs);
    }
    if (!m_view.ShowsDeviceTypes())
        menu.addSeparator();
    AddCommand(menu, "Proper&ties", m_view, &CPadView::OnProperties);
}

void PadMenus::AddMibEntries(QMenu& menu, const Item* item)
{
    if (IsConventionItem(item))
        return;
    AddCommand(menu, "&Copy", m_view.Paste(), &PadPaste::RememberSelectedItems);
    AddCommand(menu, "&Save To File...", m_view.Paste(), &PadPaste::OnSaveBranch);
    if (CMibTree::IsFolderItem(item)) {
        menu.addSeparator();
        AddCommand(menu, "&Find...", m_view, &CPadView::OnFind);
    }
    menu.addSeparator();
    if (!CMibTree::IsLocked(item))
        AddCommand(menu, "&Delete MIB Branch", m_view.Edits(), &PadEdits::OnDeleteMibBranch);
    AddCommand(menu, "Proper&ties", m_view, &CPadView::OnProperties);
}

void PadMenus::AddNewRequestEntries(QMenu& menu, const Item* item)
{
    if (!m_view.Edits().CanAddFolder())
        return;
    AddCommand(menu, "New &Folder", m_view.Edits(), &PadEdits::OnNewFolder);
    if (m_view.Edits().CanAddRequest())
        AddCommand(menu, "&New " + RequestNoun(CMibTree::GetRequestType(item)), m_view.Edits(),
                   &PadEdits::OnNewRequestObject);
    if (CMibTree::IsTrapRequestRoot(item))
        AddCommand(menu, "New Trap...", m_view.Edits(), &PadEdits::OnNewTrapObject);
    menu.addSeparator();
}

void PadMenus::AddCopyEntries(QMenu& menu, const Item* item)
{
    if (IsRequestFolder(item))
        return;
    const RequestType type = CMibTree::GetRequestType(item);
    if (CMibTree::IsRequestObject(item))
        AddCommand(menu, "&Copy " + CountedNoun(type, m_view.Tree().selectedItems().size()), m_view.Paste(),
                   &PadPaste::OnCopyRequest);
    else
        AddCommand(menu, "Copy &MIB Object(s)", m_view.Paste(), &PadPaste::RememberSelectedItems);
    if (CMibTree::IsLocked(item))
        return;
    if (type == RequestType::Trap)
        AddCommand(menu, "New Trap...", m_view.Edits(), &PadEdits::OnNewTrapObject);
    else
        AddCommand(menu, "New MIB Object...", m_view.Edits(), &PadEdits::OnNewMibObject);
}

void PadMenus::AddPasteEntries(QMenu& menu, const Item* item)
{
    const RequestType type = CMibTree::GetRequestType(item);
    if (m_view.Paste().CanPasteRequest())
        AddCommand(menu, "&Paste " + CountedNoun(type, RequestClipboard::Get().Count(type)), m_view.Paste(),
                   &PadPaste::OnPasteRequest);
    if (m_view.Paste().CanPasteTrap())
        AddCommand(menu, "Paste &Trap Object(s)", m_view.Paste(), &PadPaste::OnPasteTrap);
    else if (type != RequestType::Trap && m_view.Paste().RemembersMibObjects())
        AddCommand(menu, "Paste &MIB Object(s)", m_view.Paste(), &PadPaste::OnPaste);
}

void PadMenus::AddEditEntries(QMenu& menu, const Item* item)
{
    const bool locked = CMibTree::IsLocked(item);
    const bool isObject = CMibTree::IsMibObject(item) || CMibTree::IsTrapRequest(item);
    menu.addSeparator();
    if (!locked && !CMibTree::IsRequestRoot(item)) {
        AddCommand(menu, "&Delete", m_view.Edits(), &PadEdits::OnDelete);
        if (!isObject)
            AddCommand(menu, "&Rename", m_view.Edits(), &PadEdits::OnRename);
    }
    menu.addSeparator();
    if (CMibTree::IsFormRequest(item)) {
        AddCommand(menu, locked ? "View Form Controls" : "Edit Form Controls", m_view, &CPadView::OnProperties);
        AddCommand(menu, "Form Properties", m_view.Forms(), &PadForms::OnFormProperties);
    } else if (CMibTree::IsExpressionRequest(item)) {
        AddCommand(menu, locked ? "View Expression" : "Edit Expression", m_view.Forms(), &PadForms::OnExprProperties);
    } else if (isObject || CMibTree::IsChartRequest(item)) {
        AddCommand(menu, "Proper&ties", m_view, &CPadView::OnProperties);
    }
}
