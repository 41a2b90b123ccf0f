#pragma once

#include <QTreeWidgetItem>

/// A node of the log manager: a folder below the trending root, with the size of the logs in it.
class LogTreeItem : public QTreeWidgetItem {
public:
    /// The numbers are those of the images.
    enum class Kind { Root = 0, Folder = 2, Device = 4, EventLogs = 5, Chart = 6 };

    struct Scope {
        bool eventLogs = false;
        bool trending = false;
    };

    /// The whole tree, as it is on disk now. The caller owns it.
    static LogTreeItem* ScanTrendingRoot();

    Kind GetKind() const { return m_kind; }

    /// Erases at and below this node, and brings all sizes up to date. Returns the files that could not be deleted.
    QStringList Erase(const Scope& scope, int daysKept);

private:
    LogTreeItem(LogTreeItem* parent, Kind kind, QString name, QString folder);

    /// Grouping folders lead to nodes of the kind `leaf`: devices or charts.
    void ScanFolders(const QString& folder, Kind leaf);
    void Scan(Kind leaf);
    QStringList EraseBelow(const Scope& scope, int daysKept);
    QList<LogTreeItem*> Children() const;
    void ShowEventLogs();
    void ShowChartFiles();
    void ShowChartFilesLeft();
    void UpdateFolderSize();

    Kind m_kind;
    QString m_name;
    QString m_folder;
    qint64 m_kilobytes = 0;
};
