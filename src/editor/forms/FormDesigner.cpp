/*
 * Turns mouse, key and drop events on the design surface into calls to m_editor, and paints the
 * controls with the grid and the outline of a drag. A drag lives in m_drag from press to release
 * and moves nothing until the release; DraggedRect() serves both the outline and the final edit,
 * so the two agree. A change of the document ends a running drag, and selection changes made here
 * are announced through OnSelectionChanged().
 */
#include "editor/forms/FormDesigner.h"

#include "core/Reversed.h"
#include "devicewindow/forms/ControlPainter.h"
#include "devicewindow/forms/FormLayout.h"
#include "editor/forms/pages/ControlProperties.h"
#include "editor/mib/RememberedItems.h"
#include "ui/LogFont.h"

#include <platform/app/Settings.h>
#include <platform/system/Prompts.h>

#include <QMenu>
#include <QMouseEvent>

#include <span>

namespace {

using Hit = zuCRectTracker::Hit;

QFont FormFont()
{
    return CreateDefaultDialogFont().ToFont();
}

// Searches from the newest item backwards and skips those that yield no node: of A, B and an item
// without a node, B is returned.
std::optional<CMibNode> LastMibNode(const RememberedItems& remembered)
{
    for (const QTreeWidgetItem* item : Reversed(remembered.Items())) {
        if (std::optional<CMibNode> node = DetachedMibNode(item))
            return node;
    }
    return std::nullopt;
}

// Left gives (-1, 0) and Down gives (0, 1). Any other key gives (0, 0), by which keyPressEvent()
// knows that it is no arrow.
QPoint ArrowOffset(int key)
{
    return {(key == Qt::Key_Right) - (key == Qt::Key_Left), (key == Qt::Key_Down) - (key == Qt::Key_Up)};
}

} // namespace

FormDesigner::FormDesigner(CEditFormDoc& document, const RememberedItems& remembered, QWidget* parent)
    : QWidget(parent), m_editor(document, QFontMetrics(FormFont()).height()), m_remembered(remembered)
{
    // The editor was given the height of this same font, so the two must stay alike.
    setFont(FormFont());
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is down, and the cursor would not change
    // over the handles.
    setMouseTracking(true);
    setAcceptDrops(true);
    connect(&document, &CEditFormDoc::Changed, this, &FormDesigner::OnDocumentChanged);
    OnDocumentChanged();
}

void FormDesigner::SetKindToPlace(ControlKind kind)
{
    m_kindToPlace = kind;
    // Choosing a tool does not move the mouse, so the cursor is set for where the pointer is now.
    UpdateCursor(mapFromGlobal(QCursor::pos()));
}

void FormDesigner::OnProperties()
{
    if (!m_editor.Current())
        return;
    if (std::optional<CCtrlRectTracker> edited = EditControlProperties(this, m_editor.Document(), *m_editor.Current()))
        m_editor.ReplaceCurrent(std::move(*edited));
}

bool FormDesigner::CanPasteMib() const
{
    return m_editor.Current() && LastMibNode(m_remembered);
}

void FormDesigner::OnPastemib()
{
    // Checked again because the context menu offers the command whenever anything is remembered,
    // even if no item yields a node.
    if (!CanPasteMib())
        return Prompts::Beep();
    CCtrlRectTracker control = *m_editor.Current();
    control.SetMibNode(*LastMibNode(m_remembered));
    // Follows SetMibNode(), as it reads the new object: 0 for one from a table column, -1 for any
    // other.
    control.m_tableColumn = control.m_mibNode.m_tableColumn ? 0 : -1;
    m_editor.ReplaceCurrent(std::move(control));
}

bool FormDesigner::CanClearMib() const
{
    return m_editor.Current() && !m_editor.Current()->m_mibNode.m_oid.isEmpty();
}

void FormDesigner::OnClearmib()
{
    if (!CanClearMib())
        return;
    CCtrlRectTracker control = *m_editor.Current();
    const QString question = "Do you want to clear the MIB object\nfor the control labeled \"%1\"?";
    if (!Prompts::Confirm(this, question.arg(control.m_caption)))
        return;
    // Both must go: with the name left, BindMibNode() could find the object again.
    control.m_mibNode.Clear();
    control.m_valueName.clear();
    m_editor.ReplaceCurrent(std::move(control));
}

void FormDesigner::paintEvent(QPaintEvent* event)
{
    ControlPainter painter(*this);
    if (Settings::DrawGrid.Get())
        painter.DrawGrid(event->rect());
    painter.DrawDesign(m_editor.Document().Controls());
    // A press that has not moved yet shows no outline.
    if (m_drag && m_drag->to != m_drag->from)
        DrawDrag(painter.Painter());
}

void FormDesigner::DrawDrag(QPainter& painter) const
{
    painter.setPen(QPen(palette().windowText(), 1, Qt::DotLine));
    const QRect dragged = DraggedRect();
    // A one-pixel pen draws one pixel past the right and bottom edges, so 100 by 20 is passed as
    // 99 by 19 to cover exactly the rectangle.
    painter.drawRect(dragged.adjusted(0, 0, -1, -1));
    if (m_drag->IsRubberBand())
        return;
    const std::vector<CCtrlRectTracker*> selection = m_editor.Selection();
    // The others follow the top left corner of the first control: if it goes from (10, 10) to (16,
    // 10), they shift by (6, 0). Dragging a right or bottom edge without snapping leaves them in
    // place.
    const QPoint offset = dragged.topLeft() - selection.front()->m_rect.topLeft();
    for (const CCtrlRectTracker* other : std::span(selection).subspan(1))
        painter.drawRect(other->m_rect.translated(offset).adjusted(0, 0, -1, -1));
}

QRect FormDesigner::DraggedRect() const
{
    // span() takes the corners in any order, so the band can also be drawn upwards or to the left.
    if (m_drag->IsRubberBand())
        return QRect::span(m_drag->from, m_drag->to);
    const QRect rect = m_editor.Current()->AdjustRect(m_drag->hit, m_drag->to - m_drag->from);
    // The resulting rectangle is snapped, not the mouse movement.
    return Settings::SnapToGrid.Get() ? zuCRectTracker::SnapToGrid(rect) : rect;
}

void FormDesigner::mousePressEvent(QMouseEvent* event)
{
    // Read before EndDrag() clears m_drag. A right click during a drag only cancels it, and the
    // flag holds back the context menu that follows.
    m_rightButtonEndedDrag = m_drag && event->button() == Qt::RightButton;
    EndDrag();
    if (event->button() != Qt::LeftButton)
        return;

    const QPoint point = event->pos();
    const bool extend = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (m_kindToPlace != ControlKind::None) {
        // The kind is reset as it is used, so one choice in the palette places one control.
        m_editor.PlaceControl(std::exchange(m_kindToPlace, ControlKind::None), point);
        emit ControlPlaced();
    } else if (CCtrlRectTracker* control = m_editor.ControlAt(point)) {
        // Handles that were not to be seen are not grabbed.
        const Hit hit = control->HitTest(point);
        m_editor.Select(*control, extend);
        m_drag = {hit, point, point};
    } else {
        m_editor.DeselectAll();
        if (!extend)
            m_drag = {Hit::Nothing, point, point};
    }
    OnSelectionChanged();
    UpdateCursor(point);
}

void FormDesigner::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag)
        return UpdateCursor(event->pos());
    m_drag->to = event->pos();
    update();
}

void FormDesigner::mouseReleaseEvent(QMouseEvent* event)
{
    // Escape or another button may have ended the drag, and then the release does nothing.
    if (!m_drag || event->button() != Qt::LeftButton)
        return;
    m_drag->to = event->pos();
    if (m_drag->IsRubberBand())
        m_editor.SelectInside(DraggedRect());
    else if (m_drag->to != m_drag->from)
        m_editor.OffsetSelectedTrackers(DraggedRect());
    // A change of the document may already have ended the drag through OnDocumentChanged(); ending
    // it twice does no harm.
    EndDrag();
    OnSelectionChanged();
}

void FormDesigner::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so selecting and hit testing are done here
    // first. If that press placed a control, m_drag is empty and no properties open.
    mousePressEvent(event);
    if (m_drag && !m_drag->IsRubberBand()) {
        // Ended before the properties open, since the release might not reach this widget and the
        // drag would hang on.
        EndDrag();
        OnProperties();
    }
}

void FormDesigner::contextMenuEvent(QContextMenuEvent* event)
{
    if (std::exchange(m_rightButtonEndedDrag, false))
        return;
    QMenu menu(parentWidget());
    CEditFormDoc& document = m_editor.Document();
    if (CCtrlRectTracker* control =
            event->reason() == QContextMenuEvent::Keyboard ? m_editor.Current() : m_editor.ControlAt(event->pos())) {
        m_editor.Select(*control, false);
        OnSelectionChanged();
        if (!m_remembered.Items().isEmpty()) {
            menu.addAction("&Paste MIB Object", this, &FormDesigner::OnPastemib);
            menu.addSeparator();
        }
        menu.addAction("Proper&ties", this, &FormDesigner::OnProperties);
    } else if (!document.IsLocked()) {
        menu.addAction("Save Form", &document, &CEditFormDoc::SaveNoAsk)->setEnabled(document.IsModified());
    }
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

void FormDesigner::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Keys other than Escape are swallowed during a drag, so they cannot alter the controls being
    // dragged.
    if (m_drag) {
        if (key == Qt::Key_Escape)
            EndDrag();
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // Backtab and Shift+Tab both go backwards.
        m_editor.SelectNeighbour(key == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        OnSelectionChanged();
    } else if (key == Qt::Key_Delete) {
        if (!m_editor.OnDelete())
            Prompts::Beep();
    } else if (ArrowOffset(key).isNull() || !m_editor.Current()) {
        // The base class ignores the key, which passes it to the parent; with no current control,
        // the arrows can thus scroll the surrounding area.
        QWidget::keyPressEvent(event);
    } else if (event->modifiers() & Qt::ShiftModifier) {
        // Shift+Right sizes by (1, 0), while Right alone moves by (1, 0).
        m_editor.SizeByKey(ArrowOffset(key));
    } else {
        m_editor.MoveByKey(ArrowOffset(key));
    }
}

bool FormDesigner::focusNextPrevChild(bool)
{
    // Tab goes from control to control, in keyPressEvent().
    return false;
}

void FormDesigner::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_remembered.AreCarriedBy(event->mimeData()) && LastMibNode(m_remembered))
        event->acceptProposedAction();
}

void FormDesigner::dropEvent(QDropEvent* event)
{
    if (!m_remembered.Tree())
        return;
    m_editor.AddControlsForMibNodes(fontMetrics(), *m_remembered.Tree(), QList(m_remembered.Items()));
    event->acceptProposedAction();
}

void FormDesigner::EndDrag()
{
    m_drag.reset();
    update();
}

void FormDesigner::UpdateCursor(const QPoint& point)
{
    // Handle cursors appear only over selected controls, in line with what a press can grab.
    const CCtrlRectTracker* control = m_editor.ControlAt(point);
    if (m_kindToPlace != ControlKind::None)
        setCursor(Qt::CrossCursor);
    else
        setCursor(zuCRectTracker::CursorFor(control && control->m_selected ? control->HitTest(point) : Hit::Nothing));
}

void FormDesigner::OnDocumentChanged()
{
    // A shortcut may have taken away the control that was being dragged.
    EndDrag();
    // Keeps the widget large enough for its controls, so that the scroll area can reach them all.
    setMinimumSize(m_editor.Document().Controls().GetExtent());
}

void FormDesigner::OnSelectionChanged()
{
    update();
    emit SelectionChanged();
}
