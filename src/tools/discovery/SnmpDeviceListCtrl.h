#pragma once

#include <platform/widgets/ReportList.h>

#include <optional>

struct CSnmpDevice;

/// The devices that discovery found: in the order of their finding, until the user sorts them by a column.
class CSnmpDeviceListCtrl : public ReportList {
public:
    explicit CSnmpDeviceListCtrl(QWidget* parent = nullptr);

    void AppendDevice(const CSnmpDevice& device);
    std::optional<quint32> SelectedAddress() const;
};
