#include "editor/forms/FormEditor.h"

#include "core/Reversed.h"
#include "devicewindow/forms/FormLayout.h"

#include <platform/app/Settings.h>
#include <platform/app/ZuCWinApp.h>

#include <QClipboard>
#include <QGuiApplication>

namespace {

constexpr auto ControlsFormat = ZuCWinApp::ClipboardFormat::FormControls;
constexpr QPoint PasteOffset(16, 16);

/// A new control lies under the pointer, not beside it.
constexpr QPoint PlacingOffset(-16, -10);

/// Edges are stored without a sign.
QRect OnForm(const QRect& rect)
{
    return rect.translated(std::max(0, -rect.left()), std::max(0, -rect.top()));
}

/// Empty when the data are not wholly a list of controls; any program may have put them on the clipboard.
std::vector<CCtrlRectTracker> ReadControls(QByteArray data)
{
    std::vector<CCtrlRectTracker> controls;
    try {
        CArchive archive(data, CArchive::Load);
        for (auto count = archive.Read<quint32>(); count > 0; --count)
            controls.emplace_back().SerializeForClipboard(archive);
    } catch (const CArchiveException&) {
        controls.clear();
    }
    return controls;
}

} // namespace

FormEditor::FormEditor(CEditFormDoc& document, int textHeight) : m_document(document), m_textHeight(textHeight)
{
    Controls().SetMinTrackSizes(textHeight);
}

CCtrlRectTracker* FormEditor::Current() const
{
    const std::vector<CCtrlRectTracker*> selection = Selection();
    return selection.empty() ? nullptr : selection.front();
}

std::vector<CCtrlRectTracker*> FormEditor::Selection() const
{
    std::vector<CCtrlRectTracker*> selection;
    for (const auto& control : Reversed(Controls())) {
        if (control->m_selected)
            selection.push_back(control.get());
    }
    return selection;
}

CCtrlRectTracker* FormEditor::ControlAt(const QPoint& point) const
{
    CCtrlRectTracker* passive = nullptr;
    for (const auto& control : Reversed(Controls())) {
        if (control->HitTest(point) == zuCRectTracker::Hit::Nothing)
            continue;
        if (!control->IsPassive())
            return control.get();
        if (!passive || (passive->m_rect.contains(control->m_rect) && passive->m_rect != control->m_rect))
            passive = control.get();
    }
    return passive;
}

void FormEditor::Select(CCtrlRectTracker& control, bool keepOthers)
{
    if (!keepOthers)
        DeselectAll();
    m_inKeySeries = false;
    control.m_selected = true;
    const auto place = std::ranges::find(Controls(), &control, &std::unique_ptr<CCtrlRectTracker>::get);
    if (place + 1 != Controls().end()) {
        std::rotate(place, place + 1, Controls().end());
        m_document.SetModified();
    }
}

void FormEditor::SelectInside(const QRect& rect)
{
    for (const auto& control : Controls())
        control->m_selected |= rect.contains(control->m_rect);
}

void FormEditor::DeselectAll()
{
    m_inKeySeries = false;
    for (const auto& control : Controls())
        control->m_selected = false;
}

void FormEditor::SelectNeighbour(bool forward)
{
    CCtrlRectTrackerList& controls = Controls();
    if (controls.empty())
        return;
    if (Current())
        std::rotate(controls.begin(), forward ? controls.begin() + 1 : controls.end() - 1, controls.end());
    Select(*controls.back(), false);
}

void FormEditor::PlaceControl(ControlKind kind, const QPoint& point)
{
    DeselectAll();
    Edit([&] {
        CCtrlRectTracker& control = Controls().Add(CCtrlRectTracker::WithDefaults(kind, point + PlacingOffset));
        control.m_rect = OnForm(control.m_rect);
        control.m_selected = true;
    });
}

void FormEditor::AddControlsForMibNodes(const QFontMetrics& font, CMibTree& tree, const QList<QTreeWidgetItem*>& items)
{
    CCtrlRectTrackerList extended = Controls();
    FormLayout layout(extended, font);
    layout.AddItems(tree, items);
    if (layout.Count() > 0)
        Edit([&] { Controls() = std::move(extended); });
}

bool FormEditor::OnDelete()
{
    if (!Current())
        return false;
    Edit([this] { std::erase_if(Controls(), [](const auto& control) { return control->m_selected; }); });
    return true;
}

void FormEditor::OffsetSelectedTrackers(const QRect& currentRect)
{
    const CCtrlRectTracker* current = Current();
    const QPoint offset = KeptOnForm(currentRect.topLeft() - current->m_rect.topLeft());
    Reshape([&](const CCtrlRectTracker& control) {
        return QRect(control.m_rect.topLeft() + offset, (&control == current ? currentRect : control.m_rect).size());
    });
}

void FormEditor::MoveByKey(const QPoint& offset)
{
    const QPoint allowed = KeptOnForm(offset);
    Reshape([&](const CCtrlRectTracker& control) { return control.m_rect.translated(allowed); }, Step::PartOfKeySeries);
}

void FormEditor::SizeByKey(const QPoint& offset)
{
    using Hit = zuCRectTracker::Hit;
    Reshape(
        [&, current = Current()](const CCtrlRectTracker& control) {
            return &control == current ? control.AdjustRect(offset.x() ? Hit::Right : Hit::Bottom, offset)
                                       : control.m_rect;
        },
        Step::PartOfKeySeries);
}

void FormEditor::Align(Qt::Edge edge)
{
    QRect bounds;
    for (const CCtrlRectTracker* control : Selection())
        bounds |= control->m_rect;
    Reshape([&](const CCtrlRectTracker& control) {
        QRect rect = control.m_rect;
        if (edge == Qt::LeftEdge)
            rect.moveLeft(bounds.left());
        else if (edge == Qt::RightEdge)
            rect.moveRight(bounds.right());
        else if (edge == Qt::TopEdge)
            rect.moveTop(bounds.top());
        else
            rect.moveBottom(bounds.bottom());
        return rect;
    });
}

void FormEditor::SizeSame(Qt::Orientations directions)
{
    Reshape([&, current = Current()](const CCtrlRectTracker& control) {
        QRect rect = control.m_rect;
        if (directions & Qt::Horizontal)
            rect.setWidth(current->m_rect.width());
        if (directions & Qt::Vertical)
            rect.setHeight(current->m_rect.height());
        return rect;
    });
}

void FormEditor::ReplaceCurrent(CCtrlRectTracker control)
{
    Edit([&] { *Current() = std::move(control); });
}

void FormEditor::OnEditCopy() const
{
    const std::vector<CCtrlRectTracker*> selection = Selection();
    QByteArray data;
    {
        CArchive archive(data, CArchive::Store);
        archive << static_cast<quint32>(selection.size());
        for (CCtrlRectTracker* control : selection)
            control->SerializeForClipboard(archive);
    }
    QGuiApplication::clipboard()->setMimeData(ZuCWinApp::BuildClipboardData(data, ControlsFormat));
}

bool FormEditor::CanPaste()
{
    return ZuCWinApp::IsClipboardDataAvailable(ControlsFormat);
}

void FormEditor::OnEditPaste()
{
    std::vector<CCtrlRectTracker> pasted = ReadControls(ZuCWinApp::ClipboardPaste(ControlsFormat));
    if (pasted.empty())
        return;
    DeselectAll();
    Edit([&] {
        for (CCtrlRectTracker& control : pasted)
            ClipboardPasteTracker(std::move(control));
    });
    ZuCWinApp::EmptyClipboardFormat(ControlsFormat);
}

void FormEditor::ClipboardPasteTracker(CCtrlRectTracker control)
{
    control.m_rect.translate(PasteOffset);
    m_document.BindMibNode(control);
    Controls().Add(std::move(control));
}

void FormEditor::PasteTracker(const CCtrlRectTracker& control)
{
    CCtrlRectTracker copy = control;
    copy.m_selected = true;
    if (Settings::SnapToGrid.Get())
        copy.m_rect.translate(PasteOffset);
    DeselectAll();
    Edit([&] { Controls().Add(std::move(copy)); });
}

void FormEditor::OnUndoForm()
{
    m_inKeySeries = false;
    m_document.Undo();
}

void FormEditor::OnRedoForm()
{
    m_inKeySeries = false;
    m_document.Redo();
}

void FormEditor::Edit(const std::function<void()>& change, Step step)
{
    CCtrlRectTrackerList before = Controls();
    change();
    Controls().SetMinTrackSizes(m_textHeight);
    const bool isKeyStep = step == Step::PartOfKeySeries;
    if (std::exchange(m_inKeySeries, isKeyStep) && isKeyStep)
        m_document.SetModified();
    else
        m_document.RecordEdit(std::move(before));
}

void FormEditor::Reshape(const Reshaper& newRect, Step step)
{
    const std::vector<CCtrlRectTracker*> selection = Selection();
    if (std::ranges::all_of(selection, [&](const auto* control) { return newRect(*control) == control->m_rect; }))
        return;
    Edit(
        [&] {
            for (CCtrlRectTracker* control : selection)
                control->m_rect = newRect(*control);
        },
        step);
}

QPoint FormEditor::KeptOnForm(QPoint offset) const
{
    for (const CCtrlRectTracker* control : Selection())
        offset = OnForm(control->m_rect.translated(offset)).topLeft() - control->m_rect.topLeft();
    return offset;
}
