#pragma once

#include <QDialog>

class LogTreeItem;
class QTreeWidget;
struct EraseCommand;

/// Shows how much devices and charts have logged, and erases logs by age.
class CLogManagerDlg : public QDialog {
public:
    explicit CLogManagerDlg(QWidget* parent = nullptr);

    void done(int result) override;

private:
    void ShowMenu(QPoint position);
    void Erase(LogTreeItem& node, const EraseCommand& command);

    QTreeWidget* m_Tree;
};
