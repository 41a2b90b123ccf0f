#pragma once

#include <platform/widgets/PropertySheet.h>
#include <zusnmp/ChartProperties.h>

class ChartRequestEdit;
class QTreeWidgetItem;

namespace Ui {
class ChartItemsPage;
}

/// "Chart Items": works on copies of a chart's items.
class CChartItemsPage : public PropertyPage {
public:
    /// Without `request` only the check marks can be changed. Both must outlive the page.
    CChartItemsPage(const CChartProperties& chart, ChartRequestEdit* request);
    ~CChartItemsPage() override;

    const ChartItems& Items() const { return m_items; }

    /// The name under which the user wants the chart kept as a new one; else empty.
    const QString& NewName() const { return m_strNewName; }

    void SetCheckMode(bool on);

    /// Runs the item wizard on a new item and appends it. False when the user cancels.
    bool AddItem(std::unique_ptr<CChItPr> item, const QStringList& takenLabels);
    QStringList Labels() const;

    bool OnApply() override;

private:
    void OnNew();
    void OnEdit();
    void OnDelete();
    void MoveBy(int step);
    void OnCheckChanged(QTreeWidgetItem* row);
    bool DoItemPropertySheet(CChItPr& item, const QStringList& labels, bool isNew);
    void AttachObject(CChItPr& item, const CMibNode& edited);
    void ApplyTrapSettingsOf(const CChItPr& item);
    bool CanCheckAnother() const;

    std::unique_ptr<Ui::ChartItemsPage> m_ui;
    const CChartProperties& m_origChart;
    ChartRequestEdit* m_request;
    ChartItems m_items;
    QString m_strNewName;
};
