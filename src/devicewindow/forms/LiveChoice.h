#pragma once

#include "LiveControl.h"

/// A live list or combo.
class LiveChoice : public LiveControl {
public:
    static std::unique_ptr<LiveChoice> Create(const CCtrlRectTracker& control, QWidget* parent);

    /// Replaces the lines and selects the first of them, wherever sorting puts it.
    virtual void SetLines(const QStringList& lines) = 0;

    /// The position that the selected line had in SetLines(); -1 when there is none.
    virtual int SelectedPosition() const = 0;

    /// Lines hold whole numbers.
    void ShowNumber(double value) override;
};
