#pragma once

#include "editor/forms/EditFormDoc.h"

#include <functional>

#include <QFontMetrics>

/// The selection and the editing commands of the forms designer. A command that changes something is one undo step.
class FormEditor {
public:
    /// The text height gives the smallest size of the controls that show text.
    FormEditor(CEditFormDoc& document, int textHeight);

    CEditFormDoc& Document() const { return m_document; }

    /// The topmost selected control, or null.
    CCtrlRectTracker* Current() const;

    /// From the top down.
    std::vector<CCtrlRectTracker*> Selection() const;

    /// The topmost active control there, or else the innermost passive one.
    CCtrlRectTracker* ControlAt(const QPoint& point) const;

    /// Also brings it to the top.
    void Select(CCtrlRectTracker& control, bool keepOthers);
    void SelectInside(const QRect& rect);
    void DeselectAll();

    /// Moves the selection on to the next or previous control in stacking order.
    void SelectNeighbour(bool forward);

    void PlaceControl(ControlKind kind, const QPoint& point);
    void AddControlsForMibNodes(const QFontMetrics& font, CMibTree& tree, const QList<QTreeWidgetItem*>& items);

    /// False when nothing is selected.
    bool OnDelete();

    /// Gives the current control a new rectangle; the other selected controls follow its top left corner.
    void OffsetSelectedTrackers(const QRect& currentRect);

    // A series of these two is one undo step, until another command or a change of the selection.
    void MoveByKey(const QPoint& offset);
    void SizeByKey(const QPoint& offset);

    void Align(Qt::Edge edge);
    void SizeSame(Qt::Orientations directions);

    /// Replaces the current control by an edited copy.
    void ReplaceCurrent(CCtrlRectTracker control);

    void OnEditCopy() const;
    static bool CanPaste();
    void OnEditPaste();

    /// Adds a copy as the only selected control; beside the original while snapping is on, else on top of it.
    void PasteTracker(const CCtrlRectTracker& control);

    void OnUndoForm();
    void OnRedoForm();

private:
    using Reshaper = std::function<QRect(const CCtrlRectTracker&)>;
    enum class Step { Own, PartOfKeySeries };

    CCtrlRectTrackerList& Controls() const { return m_document.Controls(); }
    void Edit(const std::function<void()>& change, Step step = Step::Own);
    void ClipboardPasteTracker(CCtrlRectTracker control);
    void Reshape(const Reshaper& newRect, Step step = Step::Own);
    QPoint KeptOnForm(QPoint offset) const;

    CEditFormDoc& m_document;
    int m_textHeight;
    bool m_inKeySeries = false;
};
