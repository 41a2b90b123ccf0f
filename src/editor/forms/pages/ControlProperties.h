#pragma once

#include <optional>

class CCtrlRectTracker;
class CEditFormDoc;
class QWidget;

/// Runs the "Control Properties" sheet on a copy of one of the document's controls. Nothing when the user cancels.
std::optional<CCtrlRectTracker> EditControlProperties(QWidget* parent, const CEditFormDoc& document,
                                                      CCtrlRectTracker control);
