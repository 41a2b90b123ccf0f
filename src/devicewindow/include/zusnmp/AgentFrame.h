#pragma once

#include <platform/app/BaseChildFrame.h>
#include <zusnmp/PadDoc.h>
#include <zusnmp/ZuRFormView.h>

#include <map>
#include <memory>

class CTrapEntry;
class CTrapNode;
class DeviceTraps;
class QHostInfo;
class QStackedWidget;
class QTabWidget;

/// The window of an open device: a toolbar, and a tab for each running request.
///
/// Whoever opens it hands it to ZuCWinApp (AddFrame(), AddAgentFrame()), restores its placement and calls
/// ResolveAddress(). Closing it is the user's doing; deleting it unclosed makes the device open at the next start.
class ZUSNMP_EXPORT CAgentFrame : public CBaseChildFrame {
public:
    /// The window takes the device's name as its title. `tree` and `item` are the device's place in the console's tree.
    explicit CAgentFrame(CAgentNode& agent, QTreeWidget* tree = nullptr, QTreeWidgetItem* item = nullptr);
    ~CAgentFrame() override;

    CPadDoc& GetDocument() { return m_document; }
    const CPadDoc& GetDocument() const { return m_document; }

    /// Its lines go to the device's daily files, whether it is shown or not.
    CEventLogView& GetEventLog() const { return *m_eventLog; }

    /// The log has no tab until it is asked for, and its tab is not remembered.
    void ShowEventLog(bool show);

    /// Gives the document and the device their address: at once for a dotted one, after a look-up for a host name.
    void ResolveAddress();

    /// The views of the requests, in the order of their tabs.
    QList<ZuRFormView*> GetViews() const;

    /// Null without a tab.
    ZuRFormView* GetActiveView() const;

    /// Takes the view as the last tab, and selects it.
    void AddTab(ZuRFormView* view, const QString& title);
    void SelectTab(ZuRFormView* view);
    void CloseTab(ZuRFormView* view);

    /// Leaves the event log's tab.
    void RemoveRequestTabs();

    /// The event log only loses its tab.
    void RemoveAndDeleteAllTabs();

    /// A line for each tab, as the device stores them.
    QStringList RememberActiveRequests() const;

    void StopAllRequests();
    void RestartAllRequests();

    /// Gives the device that type, and reopens the tabs from it. False when the window has closed.
    bool RefreshRequests(const QString& deviceType);

    /// Reads the trap definitions of the device's type.
    void LoadTraps();
    CTrapNode* FindTrapByOid(const QString& key) const;

    /// Completes the trap from its definition, posts a copy to the console, runs the definition's actions and logs
    /// the trap. Gives the definition, or null.
    CTrapNode* AddTrapMessage(CTrapEntry& trap, const QString& source);

    /// Lets the actions of traps and chart items that have reached their limit run again.
    void ResetAlarmCounters();

    /// Closes the window if the user agrees.
    void OnCloseagent();

protected:
    void OnClose() override;

private:
    void CreateToolBar();
    void CreateDeviceMenu();
    QAction* AddCommand(QWidget& owner, const QString& icon, const QString& text, ViewCommand command);
    void UpdateCommands();
    void OnTabMenu(const QPoint& position);
    void OnSockNameNotify(const QHostInfo& answer);
    void PrepareClose(bool byUser);

    CPadDoc m_document;
    std::unique_ptr<DeviceTraps> m_traps;
    QStackedWidget* m_pages; ///< The tabs, or a hint while there are none.
    QTabWidget* m_tabs;
    CEventLogView* m_eventLog;
    std::map<ViewCommand, QAction*> m_commands;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QAction* m_showEventLog = nullptr;
    QAction* m_saveEventLog = nullptr;
    int m_lookupId = -1;
};

/// The open device windows.
ZUSNMP_EXPORT QList<CAgentFrame*> GetAgentFrames();

/// The window of the device with that name and address text, or null.
ZUSNMP_EXPORT CAgentFrame* FindAgentFrame(const CAgentNode& agent, bool activate = false);

/// The windows of the devices that have that address, as their text or as what their host name resolved to.
ZUSNMP_EXPORT QList<CAgentFrame*> FindAgentFrames(const QString& address);

/// Null when the request has no tab in that window.
ZUSNMP_EXPORT ZuRFormView* FindRequestTab(const CAgentFrame& frame, const QString& requestPath);

/// Whether it is the console's active window.
ZUSNMP_EXPORT bool IsMDIActive(const QWidget& window);

/// Makes the running charts log below the trending folder that is set now.
ZUSNMP_EXPORT void SetNewSnmpTrendingDir();
