// The remembered items and the request clipboard: copying, pasting, dragging and dropping.

#include <zusnmp/PadView.h>

#include "devicewindow/forms/FormLayout.h"
#include "editor/mib/DropRules.h"
#include "editor/mib/EditorItems.h"
#include "editor/mib/RequestClipboard.h"
#include "editor/mib/TreePaste.h"
#include "mib/tree/FormNodeTree.h"
#include "model/forms/FormNode.h"

#include <platform/system/Prompts.h>

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>

#include <algorithm>

namespace {

// Moves items by way of a remembered list, m_DraggedItems, and the tree it came from, which
// copying, pasting and dragging share. A drag carries only this process's id, and the items
// themselves are taken from the list. Because the list holds plain pointers, it must be reset
// before a remembered branch leaves its tree. Whole requests take another way, through
// RequestClipboard. Drops are judged by the pane: one takes MIB branches, the other takes items
// for a request, with forms handled apart.
constexpr auto DragMimeType = "application/x-zusnmp-remembered-items";
constexpr int DragIconSize = 16;

QByteArray ProcessId()
{
    return QByteArray::number(QCoreApplication::applicationPid());
}

// MIB objects can be dragged with or without children. Other items must be childless, and charts,
// forms and referenced expressions are excluded even then.
bool CanBeDragged(const QTreeWidgetItem* item)
{
    if (CMibTree::IsMibObject(item))
        return true;
    return item->childCount() == 0 && !CMibTree::IsChartRequest(item) && !CMibTree::IsFormRequest(item) &&
           !IsReferencedExpression(item);
}

QPixmap DragImage(const QIcon& icon, const QString& text)
{
    // This widget is never shown, only grabbed. The layout makes it the parent of both labels, so
    // they are freed with it.
    QWidget image;
    auto* picture = new QLabel;
    picture->setPixmap(icon.pixmap(DragIconSize));
    auto* label = new QLabel;
    // Plain text keeps a name that contains markup characters from being rendered as rich text.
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
    // The widget under the cursor is the tree's viewport, so the tree itself is found as its
    // parent.
    const QWidget* viewport = QApplication::widgetAt(QCursor::pos());
    return viewport && dynamic_cast<const CMibTree*>(viewport->parentWidget());
}

} // namespace

void CPadView::RememberSelectedItems()
{
    // The tree is kept along with the items because a drop may come from the other pane, and
    // DropOnForm needs to know which.
    m_pDraggedTree = m_tree;
    m_DraggedItems = m_tree->GetSelectedItems();
}

void CPadView::ForgetRememberedItems()
{
    m_pDraggedTree = nullptr;
    m_DraggedItems.clear();
}

void CPadView::NeedResetDraggedItems(const Item* leaving)
{
    // One remembered item inside the leaving branch is enough to forget the entire list, including
    // items that stay.
    if (std::ranges::any_of(m_DraggedItems, [leaving](const Item* item) { return IsWithin(item, leaving); }))
        ForgetRememberedItems();
}

bool CPadView::CanCopyObjects() const
{
    return CMibTree::IsMibObject(Selection()) || CMibTree::IsTrapObject(Selection());
}

bool CPadView::CanCopyRequest() const
{
    return ShowsDeviceTypes() && CMibTree::IsRequestObject(Selection()) && !IsReferencedExpression(Selection());
}

void CPadView::OnCopyRequest()
{
    RequestClipboard::Get().Copy(*m_tree, m_tree->GetSelectedItems());
}

bool CPadView::CanPasteRequest() const
{
    const Item* item = Selection();
    // The clipboard must hold requests of the selection's own type. The selection may be a folder
    // or a request, but not something inside a request.
    return RequestClipboard::Get().Count(CMibTree::GetRequestType(item)) > 0 &&
           !CMibTree::IsRequestObject(item->parent()) && !CMibTree::IsLocked(item);
}

void CPadView::OnPasteRequest()
{
    // With a request selected, the paste goes beside it, into its parent.
    if (Item* item = SelectionToChange())
        RequestClipboard::Get().Paste(*m_tree, CMibTree::IsRequestObject(item) ? item->parent() : item);
}

bool CPadView::CanPaste() const
{
    // One MIB object among the remembered items enables the command. Whether the request takes the
    // list is decided by AllowDrop in OnPaste.
    return ShowsDeviceTypes() && RequestOf(Selection()) && std::ranges::any_of(m_DraggedItems, &CMibTree::IsMibObject);
}

void CPadView::OnPaste()
{
    Item* item = SelectionToChange();
    if (!item)
        return;
    // The rules are checked against the receiver, but the paste gets the selected item itself as
    // its target.
    if (!AllowDrop(ReceiverOf(item), m_DraggedItems)) {
        Prompts::Error(this, "Selected MIB object(s) cannot be pasted to this request.");
        return;
    }
    PasteAndForget(item);
}

bool CPadView::CanPasteTrap() const
{
    return CMibTree::IsTrapSubObject(Selection()) && std::ranges::any_of(m_DraggedItems, &CMibTree::IsTrapObject);
}

void CPadView::OnPasteTrap()
{
    if (Item* item = SelectionToChange())
        PasteAndForget(item);
}

void CPadView::PasteAndForget(Item* target)
{
    TreePaste{*m_tree}.PasteRememberedItems(m_DraggedItems, target);
    // Remembered items serve for one paste, after which they must be copied again.
    ForgetRememberedItems();
}

std::unique_ptr<QMimeData> CPadView::CreateDragData()
{
    auto data = std::make_unique<QMimeData>();
    data->setData(DragMimeType, ProcessId());
    return data;
}

bool CPadView::IsDragOfRememberedItems(const QMimeData* data)
{
    // The id ensures that the drag began in this process, since the remembered pointers mean
    // nothing in another one.
    return data && data->data(DragMimeType) == ProcessId() && !m_DraggedItems.isEmpty();
}

void CPadView::BeginDragMibTree(Item* item)
{
    // Done before the test, so that an item that cannot be dragged does not leave an older list
    // ready to drop.
    ForgetRememberedItems();
    if (!CanBeDragged(item))
        return;
    RememberSelectedItems();
    auto* drag = new QDrag(m_tree);
    // QDrag takes ownership of the data, hence the release.
    drag->setMimeData(CreateDragData().release());
    drag->setPixmap(
        DragImage(item->icon(0), m_DraggedItems.size() > 1 ? "  Dragging multiple nodes..." : item->text(0)));
    // A hot spot of -16 lies left of the picture, so the picture starts 16 pixels to the right of
    // the cursor.
    drag->setHotSpot({-DragIconSize, 0}); // Beside the cursor, where it does not hide the target.
    // An ignored drop beeps only over a tree. Letting go elsewhere counts as giving up and stays
    // silent.
    if (drag->exec(Qt::CopyAction) == Qt::IgnoreAction && IsCursorOverMibTree())
        Prompts::Beep();
}

bool CPadView::AcceptsDrop(Item* item) const
{
    if (!ShowsDeviceTypes())
        return AllowBranchDrop(item, m_DraggedItems);
    return item && !IsReferencedExpression(item) && AllowDrop(ReceiverOf(item), m_DraggedItems);
}

void CPadView::Drop(Item* item)
{
    if (!AcceptsDrop(item)) {
        Prompts::Beep();
        return;
    }
    m_tree->setFocus(); // The toolbar's commands are those of the pane that has it.
    if (!ShowsDeviceTypes()) {
        PasteSelectedBranch(item);
        return;
    }
    // Requests of the target's file that are not loaded yet are brought in before anything is
    // inserted.
    m_tree->LoadAllRequests(CMibTree::GetParentRootItem(item));
    if (Item* receiver = ReceiverOf(item); CMibTree::IsFormRequest(receiver))
        DropOnForm(receiver);
    else
        PasteAndForget(item);
}

void CPadView::DropOnForm(Item* form)
{
    // The source tree must be set, which RememberSelectedItems does together with the list.
    CMibTree& sourceTree = *m_pDraggedTree;
    // A copy, so the list stays whole even if the remembered items are cleared while the question
    // below is open.
    const QList<Item*> items = m_DraggedItems;
    auto* model = CMibTree::Data<CFormNode>(form);
    // Dropping items on the form they already belong to changes nothing.
    if (!model || items.front()->parent() == form)
        return;
    for (Item* item : items) {
        if (!CMibTree::IsMibObject(item))
            continue;
        item->setSelected(false);
        // A detached copy is inserted, so the source keeps its node. Tables are left out, and so
        // are duplicates, even two within one drag, since the first is already a child when the
        // second is tested.
        if (auto node = DetachedCopyOf(item); node->m_type != MibType::Table && !CMibTree::HasSameChild(form, *node)) {
            m_tree->Insert(ItemKind::MibObject, form, std::move(node));
            ShowAddedChildren(form);
        }
    }
    if (sourceTree.IsRequestSide() ||
        !Prompts::Confirm(this, "Do you want to create form controls for the inserted MIB objects?"))
        return;
    // All the dragged items are passed on, including those that the loop skipped as tables or as
    // already present.
    const int controls = AddControlsForMibNodes(*model, *this, sourceTree, items);
    // InsertPendingNodes stands first so that it runs even when no control was added.
    if (InsertPendingNodes(*model, *m_tree, form) > 0 || controls > 0)
        ShowAddedChildren(form);
}
