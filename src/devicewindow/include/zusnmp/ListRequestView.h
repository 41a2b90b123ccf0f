#pragma once

#include <zusnmp/LogImage.h>
#include <zusnmp/ZuRFormView.h>

#include <QIcon>

#include <memory>

class ChartPane;
class CMibNode;
class CTrapEntry;
class CTrapNode;
class EventLogFile;
class LTreeNode;
class QTreeWidgetItem;
class ReportList;
class RequestPane;
struct SNMP_PACKET;

/// The view of all that is not a form: a list, a table or a chart request, a device's event log, and the
/// console's global event log.
class ZUSNMP_EXPORT CListRequestView : public ZuRFormView {
public:
    enum class Role { Request, DeviceEventLog, GlobalEventLog };

    /// Only the global event log has no document.
    explicit CListRequestView(Role role, CPadDoc* document = nullptr, QWidget* parent = nullptr);
    ~CListRequestView() override;

    bool IsEventLog() const { return m_role != Role::Request; }

    /// The rows of a list, a table or an event log.
    ReportList& GetListCtrl() const { return *m_list; }

    /// Sets the view up for a list, table or chart request, from which it copies what it needs. Called again, it
    /// only takes over a chart's model. False for any other node.
    bool InitiateRequest(const LTreeNode& request, bool start = true, bool recording = false);

    /// Reads a list or table again, whatever is under way.
    void Refresh();

    /// Null unless the request is a chart.
    ChartPane* GetChartPane() const;
    bool IsRecording() const;
    void ResetAlarmCounters();

    /// The request's object that a binding of that name answers, or null.
    const CMibNode* FindNodeByOid(const QString& oid) const;

    /// Whether the selected row shows something writable.
    bool AllowSnmpSet() const;

    /// Appends a line to an event log, which then owns the trap. A log keeps its last 401 lines.
    void AddMessage(LogImage image, const QString& text);
    void AddMessage(LogImage image, const QString& text, std::unique_ptr<CTrapEntry> trap);

    /// Null for a row that has none.
    static const CTrapEntry* GetTrapEntry(const QTreeWidgetItem& row);

    /// Appends a device event log's new lines to the day's file. False when they could not be written, and for
    /// any other view.
    bool WriteLogMessages();
    void ClearList();

    /// Hands a received trap to the windows of the device that sent it, logs it, and posts it to the console.
    /// That event carries the trap only when no window has posted one that does.
    void ShowTrapResults(const SNMP_PACKET& trap);

    /// Lists the trap's bindings below a row "V2-Trap": the OID, the type and the value of each, in the columns of
    /// a list request.
    void ShowV2Trap(const SNMP_PACKET& trap);

    /// Completes the trap from the device window's definitions and logs it. Gives the definition, or null.
    CTrapNode* AddTrapMessage(CTrapEntry& trap, const QString& source);

    RequestKind GetKind() const override;
    bool IsRunning() const override;
    void StopRequest() override;
    void RestartRequest() override;
    QString GetCaption() const override;

protected:
    CommandState GetRequestCommandState(ViewCommand command) const override;
    void RunRequestCommand(ViewCommand command) override;
    void FillMenu(QMenu& menu) override;

private:
    void InitEventLog();
    void AppendLogRow(QTreeWidgetItem* row);
    void OnSaverequest();

    const Role m_role;
    ReportList* m_list;
    QList<QIcon> m_images;
    std::unique_ptr<EventLogFile> m_logFile; ///< Only a device event log has one.
    std::unique_ptr<RequestPane> m_pane;     ///< Null until a request is initiated.
};
