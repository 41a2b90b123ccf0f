#pragma once

#include "tools/walk/MibWalk.h"

class QTreeView;
class QTreeWidget;
class QWidget;

/// Writes and prints the walk window's results: the list as a text file, the tree as a compiled MIB that the open
/// editor then shows.
class WalkFiles {
public:
    /// The window asks and warns; the list and the tree are the results it shows.
    WalkFiles(QWidget& window, const QTreeView& list, QTreeWidget& tree) : m_window(window), m_list(list), m_tree(tree)
    {}

    /// Asks where the results of the walk go: the list's rows when listMode is set, else the tree.
    void Save(const WalkTarget& target, int rowCount, bool listMode);
    void Print(const WalkTarget& target, bool listMode);

private:
    void WriteListFile(const QString& path, const WalkTarget& target, int rowCount);
    void SaveTreeAsCompiledMib();

    QWidget& m_window;
    const QTreeView& m_list;
    QTreeWidget& m_tree;
};
