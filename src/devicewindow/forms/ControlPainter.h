#pragma once

#include <QPainter>
#include <QPalette>

class CCtrlRectTracker;
class CCtrlRectTrackerList;

/// Paints the controls of a form on a widget, in that widget's font and palette.
class ControlPainter {
public:
    explicit ControlPainter(QWidget& form);

    QPainter& Painter() { return m_painter; }

    void DrawGrid(const QRect& area);

    /// Every control, with stand-ins for those that are windows in a running form, and the selection.
    void DrawDesign(const CCtrlRectTrackerList& controls);

    /// Only the kinds that have no window.
    void DrawRunning(const CCtrlRectTrackerList& controls);

private:
    void DrawPasses(const CCtrlRectTrackerList& controls);
    void DrawTracker(const CCtrlRectTracker& control);
    void DrawTrackerText(const CCtrlRectTracker& control);
    void DrawTrackerList(const CCtrlRectTracker& control);
    void DrawTrackerCombo(const CCtrlRectTracker& control);
    void DrawTrackerGroup(const CCtrlRectTracker& control);
    void DrawTrackerBitmap(const CCtrlRectTracker& control);
    void DrawBitmapLabel(const CCtrlRectTracker& control);
    void DrawTrackerButton(const CCtrlRectTracker& control);
    void DrawTrackerDrawing(const CCtrlRectTracker& control);
    void DrawTrackerDial(const CCtrlRectTracker& control);

    void DrawField(const QRect& rect, const QBrush& background, const QString& text);
    void DrawRaisedButton(const QRect& rect);
    QBrush ListBackground(const CCtrlRectTracker& control) const;
    int TextHeight() const { return m_painter.fontMetrics().height(); }

    QPainter m_painter;
    QPalette m_palette;
    bool m_designing = false;
};
