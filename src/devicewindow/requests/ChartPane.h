#pragma once

#include "devicewindow/requests/ChartPoller.h"
#include "devicewindow/requests/RequestPane.h"

class ChartPanel;
class CListRequestView;
class CSnmpChart;

/// Shows a chart request: the chart window above its legend and the scroll bar through its items.
class ChartPane : public RequestPane {
public:
    /// The request's data must be `model`.
    ChartPane(CListRequestView& view, const LTreeNode& request, const CChartProperties& model, bool recording);

    /// Null unless there is a view and it shows a chart.
    static ChartPane* Of(const ZuRFormView* view);

    CSnmpChart& Chart() const { return *m_chart; }
    const CChartProperties& Model() const { return m_poller.Model(); }

    /// Goes on with other settings or items. Without a node, the request is looked up among the device's.
    void SetModel(const LTreeNode& request, const CChartProperties& model);
    void SetModel(const CChartProperties& model);
    void SetChartType(ChartType type);

    /// Logs below the trending folder that is set now.
    void UpdateLogFolder();

    bool IsRecording() const;
    /// What keeps the chart from being drawn: "timed out", or why its polls cannot be sent. Empty while it is drawn.
    QString Trouble() const;
    void ResetAlarmCounters() { m_poller.ResetAlarmCounters(); }

    RequestKind Kind() const override { return RequestKind::Chart; }
    QString Title() const override { return Model().m_strTitle; }
    bool IsRunning() const override { return m_poller.GetState() != ChartPoller::State::Stopped; }
    void Start() override;
    void Stop() override;
    void Restart() override;
    const CMibNode* FindNodeByOid(const QString& oid) const override { return m_poller.FindNodeByOid(oid); }
    CommandState GetCommandState(ViewCommand command) const override;
    void RunCommand(ViewCommand command) override;
    void FillMenu(QMenu& menu) override;

private:
    void CreateChartWnd();
    void OnChartSettings();
    void UpdateChartStatus();
    void SwitchRecording();
    bool ConfirmRecording(bool on) const;
    void OnLegendClicked(int index);

    CListRequestView& m_view;
    const QString m_name;
    ChartPoller m_poller;
    ChartPanel* m_panel = nullptr;
    CSnmpChart* m_chart = nullptr;
};
