#pragma once

#include <platform/app/BaseChildFrame.h>

class CAgentTree;
class LogView;
class QTreeWidgetItem;

/// The window in which the user looks at what was recorded: the devices that have logs, the logs of one of them,
/// and the chosen log.
class TrendingLogsFrame : public CBaseChildFrame {
public:
    /// Opens the console's one such window, or brings it to the front.
    static void Show();

    ~TrendingLogsFrame() override;

protected:
    void OnClose() override;

private:
    TrendingLogsFrame();

    void CreateCommands();
    void ListDevices();
    void ListLogs();
    void ShowLog();

    /// Reads the folders and the log again, and keeps as much of the user's choice as is still there.
    void Refresh();

    CAgentTree* m_devices;
    CAgentTree* m_logs;
    LogView* m_view;
};
