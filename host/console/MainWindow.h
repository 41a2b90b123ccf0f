#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>

class CBaseChildFrame;
class CEventLogView;
class DeviceTree;
class EventList;
class QMdiArea;
class QTreeWidgetItem;

/// The console's window: the device tree, the area of the module's windows, and the event log.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow();

    DeviceTree& Devices() const { return *m_devices; }
    EventList& Events() const { return *m_events; }

    /// The module's global event log, which is also what takes received traps.
    CEventLogView& SnmpLog() const { return *m_snmpLog; }

    QMdiArea& MdiArea() const { return *m_mdiArea; }

    /// For the shut-down: remembers the layout and deletes the frames without closing them.
    void DeleteFrames();

signals:
    void OptionsChanged();

protected:
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Button { None, OnToolBar };

    // MainWindow.cpp
    QDockWidget* AddPane(const QString& title, QWidget* content, Qt::DockWidgetArea area);
    void CreatePanes();
    void RestoreLayout();
    QList<CBaseChildFrame*> OpenFrames() const;
    void ShowFrameMenus();

    // MainWindowMenus.cpp
    void CreateFileMenu();
    QAction* AddDeviceCommand(QMenu& menu, const QString& text, const QString& icon,
                              const std::function<void(QTreeWidgetItem&)>& run);
    void LoadDeviceTree();
    void SaveDeviceTree();
    void CreateOptionsMenu();
    void CreateWindowMenu();
    void CreateHelpMenu();
    void ListWindows();
    void ChooseWindow();
    void UpdateCommands();

    // MainWindowTools.cpp
    void CreateToolsMenu();
    QAction* AddTool(const QString& text, const QString& icon, Button button, const std::function<void()>& run);

    QMdiArea* m_mdiArea;
    DeviceTree* m_devices;
    EventList* m_events;
    CEventLogView* m_snmpLog;
    QToolBar* m_toolBar;
    QMenu* m_toolsMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
    QAction* m_closeDevice = nullptr;
    QList<QAction*> m_deviceCommands; ///< They need a selected device.
    QList<QAction*> m_frameCommands;  ///< They need an open frame.
    QList<QAction*> m_windowEntries;
    QList<QPointer<QAction>> m_frameMenus; ///< Those of the active frame, which owns them.
};
