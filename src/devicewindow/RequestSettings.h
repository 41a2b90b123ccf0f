#pragma once

class CChartProperties;
class CFormNode;
class QString;
class ZuRFormView;

// These write the changed settings of the request that a view runs into its device's type, and pass them on to the
// other open windows of that type. When the type is locked they offer to save it under a new name, for this device
// and then for all that share it. That reloads the device's requests: no node of them is valid afterwards.

void SaveChartSettings(ZuRFormView& view, const CChartProperties& chart);
void SaveFormSettings(ZuRFormView& view, const CFormNode& form);

/// The MIB editor writes a whole device type from what it has loaded, so a request that it has loaded takes the
/// chart settings saved into its file meanwhile, lest the next save there put back the old ones.
void PassChartToEditor(const QString& fullRequestPath, const CChartProperties& chart);
