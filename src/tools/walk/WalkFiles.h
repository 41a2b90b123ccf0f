#pragma once

#include "tools/walk/MibWalk.h"

class QTreeView;
class QTreeWidget;
class QWidget;

/// Saves and prints the walk window's results: the tree as a compiled MIB that the open editor then shows; the list
/// it asks a path for, and the list's job writes it there.
class WalkFiles {
public:
    /// The window asks and warns; the list and the tree are the results it shows.
    WalkFiles(QWidget& window, const QTreeView& list, QTreeWidget& tree) : m_window(window), m_list(list), m_tree(tree)
    {}

    /// The first line of a saved list.
    static QString ListHeader(const WalkTarget& target, int rowCount);

    /// Where the list is to be saved; empty when the user did not choose.
    QString AskListPath();
    void SaveTreeAsCompiledMib();
    void Print(const WalkTarget& target, bool listMode);

private:
    QWidget& m_window;
    const QTreeView& m_list;
    QTreeWidget& m_tree;
};
