#pragma once

class CChartProperties;
class CFormNode;
class ZuRFormView;

// These write the changed settings of the request that a view runs into its device's type, and pass them on to the
// other open windows of that type. When the type is locked they offer to save it under a new name, for this device
// and then for all that share it. That reloads the device's requests: no node of them is valid afterwards.

void SaveChartSettings(ZuRFormView& view, const CChartProperties& chart);
void SaveFormSettings(ZuRFormView& view, const CFormNode& form);
