#pragma once

#include <QString>

class QTreeView;
class QWidget;

/// Asks for a printer and prints the window's picture on one page, under the title. False when nothing was printed.
bool PrintWindow(QWidget* window, const QString& title);

/// Puts the window's picture on the clipboard.
void CopyToClipboard(QWidget* window);

/// Prints a flat list as text: as many pages as its rows need, each with the title and the column headers.
class CListCtrlPrint {
public:
    CListCtrlPrint(QWidget* parent, const QTreeView& list) : m_parent(parent), m_list(list) {}

    /// Asks for a printer first. False when nothing was printed.
    bool DoPrint(const QString& title) const;

private:
    QWidget* m_parent;
    const QTreeView& m_list;
};
