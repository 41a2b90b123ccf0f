#pragma once

#include "devicewindow/forms/LiveControl.h"

class CSnmpTableData;

/// A live list or combo.
class LiveChoice : public LiveControl {
public:
    static std::unique_ptr<LiveChoice> Create(const CCtrlRectTracker& control, QWidget* parent);

    virtual void SetLines(const QStringList& lines) = 0;

    /// A position is that which a line had in SetLines(), wherever sorting has put it.
    virtual void Select(int position) = 0;

    /// -1 when no line is selected.
    virtual int SelectedPosition() const = 0;

    /// Lines hold whole numbers.
    void ShowNumber(double value) override;

    /// The rows that a row selector lists; null until its table has been read.
    const CSnmpTableData* TableData() const { return m_tableData; }
    void SetTableData(const CSnmpTableData& data) { m_tableData = &data; }

private:
    const CSnmpTableData* m_tableData = nullptr;
};
