#pragma once

// What a chart model does with the "Chart Properties" sheet and with the tree that holds its request.

#include <platform/mibmodel/ExprRequestObj.h>
#include <platform/system/UserEvent.h>
#include <zusnmp/ChartProperties.h>

#include <memory>

class CChart1Page;
class CMibTree;
class QTreeWidgetItem;
class QWidget;

/// Sent to the view of a running chart when Apply is pressed; the payload is for ApplyChartPage().
using ChartApplyEvent = UserEvent<230, const CChart1Page*>;

/// Runs the "Chart Properties" sheet on `chart`; true when it changed. Items and title can be edited only when
/// `editable`, for which `item` is the chart request in `tree`. `newItem` goes straight into the item wizard.
bool DoChartPropertiesDialog(CChartProperties& chart, QWidget* parent, bool editable = false, CMibTree* tree = nullptr,
                             QTreeWidgetItem* item = nullptr, std::unique_ptr<CChItPr> newItem = {});

/// Runs the sheet on the settings of a running chart, whose view gets a ChartApplyEvent at each Apply.
bool DoRunningChartPropertiesDialog(CChartProperties& chart, QWidget* parent, QObject& chartView);

/// Gives `chart` the settings and items of the open sheet.
void ApplyChartPage(CChartProperties& chart, const CChart1Page& page);

/// Lets the user add an item for the MIB object `item`, a child of the chart's request in `tree`. False when none
/// was added.
bool AddChartItem(CChartProperties& chart, CMibTree& tree, QTreeWidgetItem* item);

/// Appends copies of the expression requests that the chart's items use and `list` lacks. Throws std::runtime_error
/// when `item` lies in no device type.
void CopyExpressions(const CChartProperties& chart, CExprRequestObjList& list, CMibTree& tree, QTreeWidgetItem* item);
