#pragma once

#include <zusnmp/ZuRFormView.h>

#include <memory>

class ChartPane;
class CMibNode;
class LTreeNode;
class ReportList;
class RequestPane;

/// The view of a list, a table or a chart request. The event logs have a view of their own, `CEventLogView`.
class ZUSNMP_EXPORT CListRequestView : public ZuRFormView {
public:
    explicit CListRequestView(QWidget* parent = nullptr);
    ~CListRequestView() override;

    /// The rows of a list or a table.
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
    ReportList* m_list;
    std::unique_ptr<RequestPane> m_pane; ///< Null until a request is initiated.
};
