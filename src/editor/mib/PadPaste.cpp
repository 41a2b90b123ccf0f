#include "editor/mib/PadPaste.h"

#include "devicewindow/forms/FormLayout.h"
#include "editor/mib/BranchCopy.h"
#include "editor/mib/DropRules.h"
#include "editor/mib/EditorItems.h"
#include "editor/mib/PadFiles.h"
#include "editor/mib/PadTree.h"
#include "editor/mib/RememberedItems.h"
#include "editor/mib/RequestClipboard.h"
#include "editor/mib/TreePaste.h"
#include "mib/dialogs/NewMirDlg.h"
#include "mib/tree/FormNodeTree.h"
#include "model/forms/FormNode.h"
#include "ui/FlashScreenDlg.h"

#include <platform/mibmodel/RootNode.h>
#include <platform/system/Prompts.h>

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>

#include <algorithm>

namespace {

constexpr int DragIconSize = 16;

bool CanBeDragged(const QTreeWidgetItem* item)
{
    if (CMibTree::IsMibObject(item))
        return true;
    return item->childCount() == 0 && !CMibTree::IsChartRequest(item) && !CMibTree::IsFormRequest(item) &&
           !IsReferencedExpression(item);
}

QPixmap DragImage(const QIcon& icon, const QString& text)
{
    QWidget image;
    auto* picture = new QLabel;
    picture->setPixmap(icon.pixmap(DragIconSize));
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    auto* layout = new QHBoxLayout(&image);
    layout->setContentsMargins({});
    layout->addWidget(picture);
    layout->addWidget(label);
    return image.grab();
}

bool IsCursorOverMibTree()
{
    const QWidget* viewport = QApplication::widgetAt(QCursor::pos());
    return viewport && dynamic_cast<const CMibTree*>(viewport->parentWidget());
}

/// The user is told about the items that are left out.
QList<QTreeWidgetItem*> BranchesAmong(QWidget* parent, const QList<QTreeWidgetItem*>& items)
{
    QList<QTreeWidgetItem*> branches;
    for (QTreeWidgetItem* item : items) {
        if (!CMibTree::IsFolderItem(item)) {
            Prompts::Information(
                parent, QString("\"%1\" is not a MIB branch and will be skipped in this \"branch copy\" operation.")
                            .arg(item->text(0)));
        } else if (CMibTree::IsMibObject(item)) {
            branches << item;
        }
    }
    return branches;
}

} // namespace

PadPaste::PadPaste(PadTree& tree, PadFiles& files, RememberedItems& remembered)
    : m_tree(tree), m_files(files), m_remembered(remembered)
{
    m_dragBegun = QObject::connect(&m_tree, &CMibTree::DragBegun, &m_tree, [this](Item* item) { BeginDrag(item); });
    m_dropped = QObject::connect(&m_tree, &PadTree::Dropped, &m_tree, [this](Item* item) { Drop(item); });
    m_rowsLeaving = QObject::connect(m_tree.model(), &QAbstractItemModel::rowsAboutToBeRemoved, &m_tree,
                                     [this](const QModelIndex& parent, int first, int last) {
                                         for (int row = first; row <= last; ++row) {
                                             const QModelIndex index = m_tree.model()->index(row, 0, parent);
                                             m_remembered.ForgetIfWithin(m_tree.itemFromIndex(index));
                                         }
                                     });
}

PadPaste::~PadPaste()
{
    QObject::disconnect(m_dragBegun);
    QObject::disconnect(m_dropped);
    QObject::disconnect(m_rowsLeaving);
    if (m_remembered.Tree() == &m_tree)
        m_remembered.Forget();
}

void PadPaste::RememberSelectedItems()
{
    m_remembered.Remember(m_tree, m_tree.GetSelectedItems());
}

bool PadPaste::RemembersMibObjects() const
{
    return std::ranges::any_of(m_remembered.Items(), &CMibTree::IsMibObject);
}

bool PadPaste::CanCopyObjects() const
{
    return CMibTree::IsMibObject(m_tree.Selection()) || CMibTree::IsTrapObject(m_tree.Selection());
}

bool PadPaste::CanCopyRequest() const
{
    const Item* item = m_tree.Selection();
    return m_tree.IsRequestSide() && CMibTree::IsRequestObject(item) && !IsReferencedExpression(item);
}

void PadPaste::OnCopyRequest()
{
    RequestClipboard::Get().Copy(m_tree, m_tree.GetSelectedItems());
}

bool PadPaste::CanPasteRequest() const
{
    const Item* item = m_tree.Selection();
    return RequestClipboard::Get().Count(CMibTree::GetRequestType(item)) > 0 &&
           !CMibTree::IsRequestObject(item->parent()) && !CMibTree::IsLocked(item);
}

void PadPaste::OnPasteRequest()
{
    if (Item* item = m_tree.SelectionToChange())
        RequestClipboard::Get().Paste(m_tree, CMibTree::IsRequestObject(item) ? item->parent() : item);
}

bool PadPaste::CanPaste() const
{
    return m_tree.IsRequestSide() && RequestOf(m_tree.Selection()) && RemembersMibObjects();
}

void PadPaste::OnPaste()
{
    Item* item = m_tree.SelectionToChange();
    if (!item)
        return;
    if (!AllowDrop(ReceiverOf(item), m_remembered.Items())) {
        Prompts::Error(&m_tree, "Selected MIB object(s) cannot be pasted to this request.");
        return;
    }
    PasteAndForget(item);
}

bool PadPaste::CanPasteTrap() const
{
    return CMibTree::IsTrapSubObject(m_tree.Selection()) &&
           std::ranges::any_of(m_remembered.Items(), &CMibTree::IsTrapObject);
}

void PadPaste::OnPasteTrap()
{
    if (Item* item = m_tree.SelectionToChange())
        PasteAndForget(item);
}

void PadPaste::PasteAndForget(Item* target)
{
    TreePaste{m_tree}.PasteRememberedItems(m_remembered.Items(), target);
    m_remembered.Forget();
}

void PadPaste::BeginDrag(Item* item)
{
    m_remembered.Forget();
    if (!CanBeDragged(item))
        return;
    RememberSelectedItems();
    auto* drag = new QDrag(&m_tree);
    drag->setMimeData(RememberedItems::CreateDragData().release());
    drag->setPixmap(
        DragImage(item->icon(0), m_remembered.Items().size() > 1 ? "  Dragging multiple nodes..." : item->text(0)));
    drag->setHotSpot({-DragIconSize, 0}); // Beside the cursor, where it does not hide the target.
    if (drag->exec(Qt::CopyAction) == Qt::IgnoreAction && IsCursorOverMibTree())
        Prompts::Beep();
}

void PadPaste::Drop(Item* item)
{
    if (!m_tree.AcceptsDrop(item)) {
        Prompts::Beep();
        return;
    }
    m_tree.setFocus(); // The toolbar's commands are those of the pane that has it.
    if (!m_tree.IsRequestSide()) {
        PasteSelectedBranch(item);
        return;
    }
    m_tree.LoadAllRequests(CMibTree::GetParentRootItem(item));
    if (Item* receiver = ReceiverOf(item); CMibTree::IsFormRequest(receiver))
        DropOnForm(receiver);
    else
        PasteAndForget(item);
}

void PadPaste::DropOnForm(Item* form)
{
    CMibTree& sourceTree = *m_remembered.Tree();
    const QList<Item*> items = m_remembered.Items();
    auto* model = CMibTree::Data<CFormNode>(form);
    if (!model || items.front()->parent() == form)
        return;
    for (Item* item : items) {
        if (!CMibTree::IsMibObject(item))
            continue;
        item->setSelected(false);
        if (auto node = DetachedCopyOf(item); node->m_type != MibType::Table && !CMibTree::HasSameChild(form, *node)) {
            m_tree.Insert(ItemKind::MibObject, form, std::move(node));
            ShowAddedChildren(form);
        }
    }
    if (sourceTree.IsRequestSide() ||
        !Prompts::Confirm(&m_tree, "Do you want to create form controls for the inserted MIB objects?"))
        return;
    const int controls = AddControlsForMibNodes(*model, m_tree, sourceTree, items);
    if (InsertPendingNodes(*model, m_tree, form) > 0 || controls > 0)
        ShowAddedChildren(form);
}

void PadPaste::OnSaveBranch()
{
    CNewMirDlg dialog(&m_tree, CNewMirDlg::Mode::SaveCompiledMib);
    if (dialog.exec() != QDialog::Accepted)
        return;
    RememberSelectedItems();
    if (CopyBranches(&BranchCopy::SaveAs, dialog.Path()))
        m_files.ShowFile(nullptr, dialog.Path());
}

bool PadPaste::CanPasteBranch() const
{
    return AllowBranchDrop(m_tree.Selection(), m_remembered.Items());
}

void PadPaste::OnPasteBranch()
{
    if (CanPasteBranch())
        PasteSelectedBranch(m_tree.Selection());
    else
        Prompts::Beep();
}

void PadPaste::PasteSelectedBranch(Item* root)
{
    const QString path = CMibTree::Data<CRootNode>(root)->m_path;
    if (BranchCopy::IsOldLayout(path)) {
        Prompts::Error(&m_tree, QString("The file %1 is in old format.\nPlease save the MIB tree root of this file\n"
                                        "into a new file and try again.")
                                    .arg(path));
    } else if (CopyBranches(&BranchCopy::MergeInto, path)) {
        m_files.UnloadItem(root);
        CMibTree::ItemHasChildren(root);
    }
}

bool PadPaste::CopyBranches(bool (BranchCopy::*write)(const QString&), const QString& path)
{
    const QList<Item*> branches = BranchesAmong(&m_tree, m_remembered.Items());
    if (branches.isEmpty())
        return false;
    BranchCopy copy(branches);
    if (CFlashScreenDlg::Run(&m_tree, CFlashScreenDlg::CopyingText, [&] { return (copy.*write)(path); }))
        return true;
    Prompts::Error(&m_tree, QString("Failed to copy the MIB branch(es) to %1.").arg(path));
    return false;
}
