#include "tools/discovery/SnmpDevProfileDlg.h"

#include "core/DiscoverySettings.h"
#include "mib/devicetypes/DeviceTypeChooser.h"
#include "tools/discovery/DlgIpRange.h"
#include "tools/discovery/DlgSnmpCredential.h"
#include "ui_SnmpDevProfileDlg.h"

#include <platform/registry/RegistryKey.h>
#include <platform/system/Prompts.h>
#include <zusnmp/HelpTopics.h>

#include <QHeaderView>

namespace {

// Each row knows the index of its record, since not every credential has a row.
constexpr int IndexRole = Qt::UserRole;

void AddRow(QTreeWidget& list, size_t index, const QStringList& cells)
{
    (new QTreeWidgetItem(&list, cells))->setData(0, IndexRole, qulonglong(index));
}

std::optional<size_t> SelectedIndex(const ReportList& list)
{
    const QTreeWidgetItem* row = list.SelectedRow();
    return row ? std::optional<size_t>(row->data(0, IndexRole).toULongLong()) : std::nullopt;
}

void Select(QTreeWidget& list, size_t index)
{
    for (QTreeWidgetItemIterator row(&list); *row; ++row) {
        if ((*row)->data(0, IndexRole).toULongLong() == index)
            list.setCurrentItem(*row);
    }
    list.setFocus();
}

} // namespace

CSnmpDevProfileDlg::CSnmpDevProfileDlg(QWidget* parent, DiscoveryProfile profile)
    : QDialog(parent), m_ui(std::make_unique<Ui::SnmpDevProfileDlg>()), m_profile(std::move(profile))
{
    m_ui->setupUi(this);
    Prompts::SetHelpTopic(this, DiscoveryHelpTopic);
    m_ui->timeout->setValue(DiscoverySettings::Timeout.Get());
    m_ui->attempts->setValue(DiscoverySettings::Attempts.Get());
    m_ui->threads->setValue(DiscoverySettings::PoolSize.Get());
    m_ui->deviceType->setText(DiscoverySettings::DeviceType.Get());
    for (const ReportList* list : {m_ui->ranges, m_ui->credentials}) {
        list->header()->setSectionResizeMode(QHeaderView::Stretch);
        connect(list, &QTreeWidget::itemSelectionChanged, this, &CSnmpDevProfileDlg::UpdateButtons);
    }
    ShowRanges();
    ShowCredentials();
    UpdateButtons();

    connect(m_ui->addRange, &QPushButton::clicked, this, &CSnmpDevProfileDlg::OnAddRange);
    connect(m_ui->editRange, &QPushButton::clicked, this, &CSnmpDevProfileDlg::OnEditRange);
    connect(m_ui->ranges, &QTreeView::doubleClicked, this, &CSnmpDevProfileDlg::OnEditRange);
    connect(m_ui->deleteRange, &QPushButton::clicked, this, &CSnmpDevProfileDlg::OnDeleteRange);
    connect(m_ui->addCredential, &QPushButton::clicked, this, &CSnmpDevProfileDlg::OnAddCredential);
    connect(m_ui->editCredential, &QPushButton::clicked, this, &CSnmpDevProfileDlg::OnEditCredential);
    connect(m_ui->credentials, &QTreeView::doubleClicked, this, &CSnmpDevProfileDlg::OnEditCredential);
    connect(m_ui->deleteCredential, &QPushButton::clicked, this, &CSnmpDevProfileDlg::OnDeleteCredential);
    connect(m_ui->chooseDeviceType, &QPushButton::clicked, this, &CSnmpDevProfileDlg::OnChooseDeviceType);
}

CSnmpDevProfileDlg::~CSnmpDevProfileDlg() = default;

DiscoveryProfile CSnmpDevProfileDlg::Profile() const
{
    DiscoveryProfile profile{.credentials = m_profile.credentials};
    for (const CIpRange range : m_profile.ranges)
        AddRange(profile.ranges, range);
    return profile;
}

void CSnmpDevProfileDlg::accept()
{
    if (m_ui->deviceType->text().trimmed().isEmpty())
        Refuse(*m_ui->deviceType, "Please enter the default device type.");
    else if (m_ui->ranges->topLevelItemCount() == 0)
        Refuse(*m_ui->addRange, "Please enter at least one IP Range.");
    else if (m_ui->credentials->topLevelItemCount() == 0)
        Refuse(*m_ui->addCredential, "Please enter at least one credential.");
    else if (!SaveOptions())
        Prompts::Error(this, Registry::WithWriteError("Unable to save the discovery settings."));
    else
        QDialog::accept();
}

void CSnmpDevProfileDlg::ShowRanges()
{
    m_ui->ranges->clear();
    for (size_t index = 0; const CIpRange range : m_profile.ranges)
        AddRow(*m_ui->ranges, index++, {Ipv4ToString(range.start), Ipv4ToString(range.end)});
}

void CSnmpDevProfileDlg::OnAddRange()
{
    CDlgIpRange dialog(this);
    if (dialog.exec() != Accepted)
        return;
    m_profile.ranges.push_back(dialog.Range());
    ShowRanges();
    Select(*m_ui->ranges, m_profile.ranges.size() - 1);
}

void CSnmpDevProfileDlg::OnEditRange()
{
    const std::optional<size_t> index = SelectedIndex(*m_ui->ranges);
    if (!index)
        return;
    CDlgIpRange dialog(this, m_profile.ranges[*index]);
    if (dialog.exec() == Accepted) {
        m_profile.ranges[*index] = dialog.Range();
        ShowRanges();
    }
    Select(*m_ui->ranges, *index);
}

void CSnmpDevProfileDlg::OnDeleteRange()
{
    const std::optional<size_t> index = SelectedIndex(*m_ui->ranges);
    if (index && Prompts::Confirm(this, "Are you sure you want delete this ip range?")) {
        m_profile.ranges.erase(m_profile.ranges.begin() + *index);
        ShowRanges();
    }
}

void CSnmpDevProfileDlg::ShowCredentials()
{
    const QStringList versions{"SNMPv1", "SNMPv2", "SNMPv3"};
    m_ui->credentials->clear();
    for (size_t index = 0; index < m_profile.credentials.size(); ++index) {
        const CSnmpCredentialElement& credential = m_profile.credentials[index];
        if (credential.SnmpVer <= SnmpVersion::V3)
            AddRow(*m_ui->credentials, index, {credential.Name, versions[int(credential.SnmpVer)]});
    }
}

QStringList CSnmpDevProfileDlg::CredentialNames() const
{
    QStringList names;
    for (const CSnmpCredentialElement& credential : m_profile.credentials)
        names << credential.Name;
    return names;
}

void CSnmpDevProfileDlg::OnAddCredential()
{
    CDlgSnmpCredential dialog(this, CDlgSnmpCredential::NewCredential(), CredentialNames());
    if (dialog.exec() != Accepted)
        return;
    m_profile.credentials.push_back(dialog.Credential());
    ShowCredentials();
    Select(*m_ui->credentials, m_profile.credentials.size() - 1);
}

void CSnmpDevProfileDlg::OnEditCredential()
{
    const std::optional<size_t> index = SelectedIndex(*m_ui->credentials);
    if (!index)
        return;
    QStringList otherNames = CredentialNames();
    otherNames.removeAt(qsizetype(*index));
    CDlgSnmpCredential dialog(this, m_profile.credentials[*index], otherNames);
    if (dialog.exec() == Accepted) {
        m_profile.credentials[*index] = dialog.Credential();
        ShowCredentials();
    }
    Select(*m_ui->credentials, *index);
}

void CSnmpDevProfileDlg::OnDeleteCredential()
{
    const std::optional<size_t> index = SelectedIndex(*m_ui->credentials);
    if (index && Prompts::Confirm(this, "Are you sure you want delete this SNMP credential?")) {
        m_profile.credentials.erase(m_profile.credentials.begin() + *index);
        ShowCredentials();
    }
}

void CSnmpDevProfileDlg::OnChooseDeviceType()
{
    if (const std::optional<QString> chosen = AskForDeviceType(this, m_ui->deviceType->text()))
        m_ui->deviceType->setText(*chosen);
}

void CSnmpDevProfileDlg::UpdateButtons()
{
    for (QPushButton* button : {m_ui->editRange, m_ui->deleteRange})
        button->setEnabled(m_ui->ranges->SelectedRow() != nullptr);
    for (QPushButton* button : {m_ui->editCredential, m_ui->deleteCredential})
        button->setEnabled(m_ui->credentials->SelectedRow() != nullptr);
}

void CSnmpDevProfileDlg::Refuse(QWidget& field, const QString& message)
{
    Prompts::Warning(this, message);
    field.setFocus();
}

bool CSnmpDevProfileDlg::SaveOptions() const
{
    Registry::Batch batch;
    return DiscoverySettings::PoolSize.Set(m_ui->threads->value()) &&
           DiscoverySettings::DeviceType.Set(m_ui->deviceType->text().trimmed()) &&
           DiscoverySettings::Timeout.Set(m_ui->timeout->value()) &&
           DiscoverySettings::Attempts.Set(m_ui->attempts->value()) && batch.Commit();
}
