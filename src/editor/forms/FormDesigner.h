#pragma once

#include "editor/forms/FormEditor.h"

#include <QWidget>

class RememberedItems;

/// The surface of the forms designer: it draws the form, and turns mouse, keys and drops into editing commands.
class FormDesigner : public QWidget {
    Q_OBJECT

public:
    /// Pastes and takes drops of the MIB editor's remembered items.
    FormDesigner(CEditFormDoc& document, const RememberedItems& remembered, QWidget* parent = nullptr);

    FormEditor& Editor() { return m_editor; }

    /// None for selecting.
    void SetKindToPlace(ControlKind kind);

    // These act on the current control.

    void OnProperties();
    bool CanPasteMib() const;

    /// Attaches the last of the MIB objects that the MIB editor remembers.
    void OnPastemib();
    bool CanClearMib() const;
    void OnClearmib();

signals:
    void ControlPlaced();
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// What the left button is doing: dragging the current control by a handle or, with none, a rubber band.
    struct Drag {
        zuCRectTracker::Hit hit;
        QPoint from;
        QPoint to;

        bool IsRubberBand() const { return hit == zuCRectTracker::Hit::Nothing; }
    };

    QRect DraggedRect() const;
    void DrawDrag(QPainter& painter) const;
    void EndDrag();
    void UpdateCursor(const QPoint& point);
    void OnDocumentChanged();
    void OnSelectionChanged();

    FormEditor m_editor;
    const RememberedItems& m_remembered;
    ControlKind m_kindToPlace = ControlKind::None;
    std::optional<Drag> m_drag;
    bool m_rightButtonEndedDrag = false;
};
