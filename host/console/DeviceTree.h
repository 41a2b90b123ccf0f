#pragma once

#include <QTreeWidget>

/// The tree of the devices and, below each open one, its requests. The module makes the items; the tree gives
/// them their images and passes the user's commands on.
class DeviceTree : public QTreeWidget {
public:
    explicit DeviceTree(QWidget* parent = nullptr);
    ~DeviceTree() override;

    /// Has the module insert the loaded devices.
    void ListDevices();

    QTreeWidgetItem& Root() const { return *m_root; }

    /// The item of the device that is selected or holds the selection; null for the root.
    QTreeWidgetItem* CurrentDevice() const;

    /// Opens a device or brings its window to the front, runs a request, or folds a folder.
    void Activate(QTreeWidgetItem& item);

    /// Asks first.
    void Delete(QTreeWidgetItem& device);

    // DeviceTreeFile.cpp

    /// Writes the devices, and which of them are open, to a device-tree file. False, the user told, when it could
    /// not be written.
    bool SaveToFile(const QString& path);

    /// Adds the devices of a device-tree file, those in its folders too, each under a name of its own, and opens
    /// those that were open when it was saved.
    void LoadFromFile(const QString& path);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void Open(QTreeWidgetItem& device);
    bool ConfirmDelete(const QTreeWidgetItem& device);

    QTreeWidgetItem* m_root;
};
