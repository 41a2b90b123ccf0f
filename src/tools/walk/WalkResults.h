#pragma once

#include "tools/walk/WalkRowsModel.h"

#include <QObject>

class CWalkStatusDlg;
class QTreeWidgetItem;

namespace Ui {
class WalkStatusDlg;
}

/// The results of the walk window: its rows as a list and as a tree, the value of the selected one, and what the
/// tree's items offer. The widgets are the window's; the commands that the items offer go through the window.
class WalkResults : public QObject {
    Q_OBJECT

public:
    WalkResults(CWalkStatusDlg& window, Ui::WalkStatusDlg& form);
    ~WalkResults() override;

    int RowCount() const { return m_rows.rowCount(); }
    const WalkRows& Rows() const { return m_rows.Rows(); }
    const WalkRowsModel& Model() const { return m_rows; }
    bool IsListMode() const;
    bool HasTree() const;
    /// The window is idle, and a walked object is selected.
    bool CanSetValue() const;

    void AppendRows(const WalkRows& rows);
    void Clear();
    /// Shows the list or the tree, and gives it the focus.
    void SetListMode(bool listMode);
    void ShowSelectedValue();

    /// Asks for a value of the selected object and sets it on the device that was walked.
    void SetWalkValue(const WalkTarget& target);

signals:
    /// The rows, or the value shown, changed.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Item = QTreeWidgetItem;

    void SetUpList();
    void SetUpTree();
    /// The row from which the selected item was made, or -1.
    int GetSelectedRow() const;
    void UpdateValue(const SnmpVarBind& binding);
    void OnTreeRClick(const QPoint& position);
    void ShowNodeProperties(const Item* item);

    CWalkStatusDlg& m_window;
    Ui::WalkStatusDlg& m_form;
    WalkRowsModel m_rows;
};
