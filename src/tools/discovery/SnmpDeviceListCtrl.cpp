#include "tools/discovery/SnmpDeviceListCtrl.h"

#include <zusnmp/SnmpDevice.h>

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

constexpr int AddressColumn = 0;
constexpr int IfTableColumn = 3;
constexpr int CaptionMargin = 30;

class DeviceRow : public QTreeWidgetItem {
public:
    explicit DeviceRow(const CSnmpDevice& device)
        : QTreeWidgetItem(QStringList{Ipv4ToString(device.Address), device.SysName, device.SysOid,
                                      device.IfTable ? "Yes" : "No", device.Description}),
          m_address(device.Address)
    {
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setCheckState(IfTableColumn, device.IfTable ? Qt::Checked : Qt::Unchecked);
    }

    quint32 Address() const { return m_address; }

    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget()->sortColumn();
        if (column == AddressColumn)
            return m_address < static_cast<const DeviceRow&>(other).m_address;
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }

private:
    quint32 m_address;
};

/// Shows a cell's box alone. Its text is there for sorting, copying and printing.
class BoxOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant&, const QLocale&) const override { return {}; }
};

} // namespace

CSnmpDeviceListCtrl::CSnmpDeviceListCtrl(QWidget* parent) : ReportList(parent)
{
    QList<Column> columns;
    for (const char* caption : {"IpAddress", "SysName", "SysOID", "ifTable", "SysDescription"})
        columns.append({caption, fontMetrics().horizontalAdvance(caption) + CaptionMargin});
    SetColumns(columns);
    setItemDelegateForColumn(IfTableColumn, new BoxOnlyDelegate(this));
    setContextMenuPolicy(Qt::ActionsContextMenu);
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
}

void CSnmpDeviceListCtrl::AppendDevice(const CSnmpDevice& device)
{
    AppendRow(new DeviceRow(device));
}

std::optional<quint32> CSnmpDeviceListCtrl::SelectedAddress() const
{
    const auto* row = static_cast<const DeviceRow*>(SelectedRow());
    return row ? std::optional(row->Address()) : std::nullopt;
}
