#pragma once

class CMibTree;
class QTreeWidgetItem;

// When the user saves the edited chart under a new name, these two put it beside the chart that was opened, which
// keeps its former items and so its logs.

/// Runs the "Chart Properties" sheet on a chart request.
void EditChartRequest(CMibTree& tree, QTreeWidgetItem* request);

/// Lets the user make a chart item of a MIB object that has just been put into a chart request. False when that
/// request has no use for the object after all.
bool AddObjectToChart(CMibTree& tree, QTreeWidgetItem* object);
