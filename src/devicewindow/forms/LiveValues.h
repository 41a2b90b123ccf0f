#pragma once

#include <QString>

class CCtrlRectTracker;
class CSnmpTableData;

// The rows of a table on a running form, shown through the window of its row selector.

/// Makes a row selector list the rows that were read, and shows the first. `data` must outlive that use.
void SetTableData(const CCtrlRectTracker& selector, const CSnmpTableData& data);

/// Gives the values of the selected row to the other controls of this row selector's table.
void ShowTableRow(const CCtrlRectTracker& selector);

/// The instance of the row that this row selector shows, without a leading dot; empty when there is none.
QString SelectedInstance(const CCtrlRectTracker& selector);
