#pragma once

#include <platform/widgets/PropertySheet.h>
#include <zusnmp/ChartProperties.h>

class CChartItemsPage;

namespace Ui {
class Chart1Page;
}

/// "Chart Properties": a chart's title, polling, scaling and appearance.
class CChart1Page : public PropertyPage {
public:
    CChart1Page(const CChartProperties& chart, CChartItemsPage& itemsPage);
    ~CChart1Page() override;

    /// Lets the user change the title, but not into the name of a neighbour in the chart's folder.
    void AllowNewTitle(QStringList folderNames);

    /// Where Apply sends ChartApplyEvent; may be null.
    void SetChartView(QObject* view) { m_pChartView = view; }

    const ChartSettings& Settings() const { return m_settings; }
    const QString& Title() const { return m_strTitle; }
    const ChartItems& Items() const;

    bool OnKillActive() override;
    bool OnApply() override;

private:
    void ShowSettings();
    void WatchControls();
    void UpdateTypeControls();
    void UpdateEnabledControls();
    void ReadControls();
    void OnControlChanged();
    void OnTypeChanged(int type);
    void OnDefaults();
    bool ValidateTitle();

    std::unique_ptr<Ui::Chart1Page> m_ui;
    CChartItemsPage& m_itemsPage;
    QObject* m_pChartView = nullptr;
    ChartSettings m_settings;
    QString m_strTitle;
    QStringList m_otherNames;
};
