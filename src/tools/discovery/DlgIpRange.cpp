#include "tools/discovery/DlgIpRange.h"

#include "core/AddressRules.h"

#include "ui_DlgIpRange.h"

#include <platform/snmp/Ipv4.h>
#include <platform/system/Prompts.h>

CDlgIpRange::CDlgIpRange(QWidget* parent, std::optional<CIpRange> range)
    : QDialog(parent), m_ui(std::make_unique<Ui::DlgIpRange>())
{
    m_ui->setupUi(this);
    if (range) {
        m_ui->startAddress->setText(Ipv4ToString(range->start));
        m_ui->endAddress->setText(Ipv4ToString(range->end));
    }
    m_ui->startAddress->setFocus();
}

CDlgIpRange::~CDlgIpRange() = default;

void CDlgIpRange::accept()
{
    const std::optional<quint32> start = ReadAddress(*m_ui->startAddress);
    const std::optional<quint32> end = start ? ReadAddress(*m_ui->endAddress) : std::nullopt;
    if (!start || !end)
        return;
    if (*end < *start)
        return Refuse(*m_ui->startAddress, "Enter a valid IP Range.");
    m_range = {*start, *end};
    QDialog::accept();
}

std::optional<quint32> CDlgIpRange::ReadAddress(QLineEdit& field)
{
    if (const quint32 address = StringToIpv4(field.text().trimmed()).value_or(0))
        return address;
    Refuse(field, HasPort(field.text()) ? PortRefusal() : "Enter a valid IP Address.");
    return std::nullopt;
}

void CDlgIpRange::Refuse(QLineEdit& field, const QString& message)
{
    Prompts::Warning(this, message);
    field.setFocus();
    field.selectAll();
}
