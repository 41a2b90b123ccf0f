#include "tools/walk/WalkStatusDlg.h"

#include "tools/walk/OidBox.h"
#include "tools/walk/WalkFiles.h"
#include "tools/walk/WalkProfileListDlg.h"
#include "ui_WalkStatusDlg.h"

#include <platform/app/Settings.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/Prompts.h>
#include <zusnmp/EventRecord.h>

#include <QRegularExpression>

namespace {

constexpr auto LastProfileValue = "WalkProfileProfile";
constexpr std::chrono::milliseconds CollectInterval(300);

std::unique_ptr<Ui::WalkStatusDlg> SetUpForm(QWidget& widget)
{
    auto form = std::make_unique<Ui::WalkStatusDlg>();
    form->setupUi(&widget);
    return form;
}

} // namespace

CWalkStatusDlg::CWalkStatusDlg(QWidget* parent)
    : QWidget(parent), m_ui(SetUpForm(*this)), m_results(*this, *m_ui), m_walkEnded(*this),
      m_walk([this] { m_walkEnded.Post([this] { CollectProgress(); }); }),
      m_treeJobs(*this, *m_ui->tree, std::bind_front(&CWalkStatusDlg::SetStatus, this))
{
    m_ui->hint->setForegroundRole(QPalette::Link);
    m_ui->oidBox->setCompleter(nullptr);
    connect(&m_results, &WalkResults::Changed, this, &CWalkStatusDlg::StateChanged);
    m_results.ShowSelectedValue();
    LoadOidHistory(*m_ui->oidBox);
    FillDeviceBox(RegistryKey::Tarvenor("MIB").GetString(LastProfileValue));
    ApplyWalkProfile(m_ui->deviceBox->currentIndex());
    setFocusProxy(m_ui->list);

    m_collectTimer.setInterval(CollectInterval);
    connect(&m_collectTimer, &QTimer::timeout, this, &CWalkStatusDlg::CollectProgress);
    connect(m_ui->deviceBox, &QComboBox::activated, this, &CWalkStatusDlg::ApplyWalkProfile);
}

CWalkStatusDlg::~CWalkStatusDlg() = default;

void CWalkStatusDlg::SetStatus(const QString& text, StatusImage image)
{
    m_statusText = text;
    m_image = image;
    m_ui->deviceBox->setEnabled(!IsWalking());
    m_ui->oidBox->setEnabled(!IsWalking());
    if (!IsWalking())
        m_collectTimer.stop();
    m_results.ShowSelectedValue();
}

void CWalkStatusDlg::EditWalkSettings()
{
    const int chosen = m_ui->deviceBox->currentIndex();
    const QString chosenName = chosen < 0 ? QString() : m_profiles[chosen].m_name;
    CWalkProfileListDlg dialog(this);
    const bool accepted = dialog.exec() == QDialog::Accepted;

    // Also after Cancel, which does not undo edits.
    FillDeviceBox(accepted ? dialog.SelectedName() : chosenName);
    if (accepted)
        ApplyWalkProfile(m_ui->deviceBox->currentIndex());
}

void CWalkStatusDlg::FillDeviceBox(const QString& chosenName)
{
    m_profiles = CWalkProfile::File().LoadAllProfiles<CWalkProfile>();
    m_ui->deviceBox->clear();
    for (const CWalkProfile& profile : m_profiles)
        m_ui->deviceBox->addItem(profile.DeviceText(), profile.m_name);
    m_ui->deviceBox->setCurrentIndex(m_ui->deviceBox->findData(chosenName));
}

void CWalkStatusDlg::ApplyWalkProfile(int index)
{
    if (index < 0)
        return;
    SelectOid(*m_ui->oidBox, m_profiles[index].m_initialOid);
    RegistryKey::Tarvenor("MIB").SetString(LastProfileValue, m_profiles[index].m_name);
}

std::optional<AsnObjectIdentifier> CWalkStatusDlg::ReadInitialOid()
{
    // An entry may name its OID in brackets: "1.3.6.1.2.1 (mib-2)".
    const QString text = m_ui->oidBox->currentText().section('(', 0, 0).trimmed();
    static const QRegularExpression digitsAndDots("^[0-9.]+$");
    const bool wellFormed = digitsAndDots.match(text).hasMatch();
    if (wellFormed && !text.startsWith("1.")) {
        Prompts::Warning(this, "Valid OID must begin with \"1.\"\nPlease specify correct OID.");
        return std::nullopt;
    }
    const auto oid = CSnmp::StringToAsnAny(text.endsWith('.') ? text.chopped(1) : text, AsnType::ObjectIdentifier);
    if (!oid) {
        Prompts::Warning(this, "Wrong syntax! Please specify correct OID.");
        return std::nullopt;
    }
    SaveOidHistory(*m_ui->oidBox, text);
    SelectOid(*m_ui->oidBox, text);
    return oid->Oid();
}

void CWalkStatusDlg::StartWalk()
{
    if (m_ui->deviceBox->currentIndex() < 0)
        EditWalkSettings();
    if (m_ui->deviceBox->currentIndex() < 0)
        return;
    const CWalkProfile& profile = m_profiles[m_ui->deviceBox->currentIndex()];
    const std::optional<AsnObjectIdentifier> oid = ReadInitialOid();
    if (!oid)
        return;
    const std::optional<quint32> address = ParseAgentAddress(profile.m_address);
    if (!address)
        return Prompts::Error(this, "Invalid network device address: " + profile.m_address);

    SetListMode(true);
    ClearWalkResults();
    m_target = {.deviceText = profile.DeviceText(),
                .addressText = profile.m_address,
                .address = *address,
                .version = GetSnmpProtocolVersion(profile.m_version),
                .community = profile.m_community.toUtf8(),
                .v3 = profile.m_v3.InitSNMPv3Params(profile.m_community),
                .initialOid = *oid};
    m_rmonLimit = Settings::MaxRmonObjects.Get();
    m_walk.Start(m_target, m_rmonLimit);
    m_collectTimer.start();
    SetStatus("Walking...", StatusImage::Working);
}

void CWalkStatusDlg::StopWalk()
{
    if (!IsWalking())
        return;
    m_results.AppendRows(m_walk.Stop());
    SetStatus("Stopped!", StatusImage::None);
    m_ui->list->setFocus();
}

void CWalkStatusDlg::CollectProgress()
{
    MibWalk::Progress progress = m_walk.TakeProgress();
    m_results.AppendRows(std::move(progress.rows));
    if (progress.end)
        WalkFinished(*progress.end);
}

void CWalkStatusDlg::WalkFinished(const MibWalk::End& end)
{
    using Kind = MibWalk::End::Kind;
    switch (end.kind) {
    case Kind::TimedOut:
        return SetStatus(("Timed Out! " + end.explanation).trimmed(), StatusImage::Failure);
    case Kind::Failed:
        return SetStatus("Failed! " + end.explanation, StatusImage::Failure);
    case Kind::RowLimit:
        return WalkCutShort();
    case Kind::RmonLimit:
        SetStatus("Finished!", StatusImage::Success);
        return Prompts::Error(
            this, QString("WALK terminated! A maximum allowed number (%1) of RMON objects has been received.")
                      .arg(m_rmonLimit));
    case Kind::Finished:
        return SetStatus("Finished!", StatusImage::Success);
    }
}

void CWalkStatusDlg::WalkCutShort()
{
    const QString status = QString("Stopped at %1 rows, the most that a walk takes.").arg(RowCount());
    PostSnmpEvent(SnmpEventSeverity, EventCode::Error, NoAgentId,
                  QString("SNMP WALK: Request to \"%1\": %2 The device's replies did not come to an end.")
                      .arg(m_target.addressText, status));
    SetStatus(status, StatusImage::Failure);
}

void CWalkStatusDlg::SetListMode(bool listMode)
{
    m_results.SetListMode(listMode);
    setFocusProxy(m_ui->results->currentWidget());
    if (!listMode && HasResults() && !m_results.HasTree())
        m_treeJobs.StartBuilding(m_target, m_results.Rows());
    m_results.ShowSelectedValue();
}

void CWalkStatusDlg::ClearWalkResults()
{
    m_results.Clear();
    SetStatus("Cleared", StatusImage::None);
}

void CWalkStatusDlg::SetWalkValue()
{
    m_results.SetWalkValue(m_target);
}

void CWalkStatusDlg::IdentifyNodes()
{
    m_treeJobs.IdentifyNodes();
}

void CWalkStatusDlg::SaveWalkResults()
{
    WalkFiles(*this, *m_ui->list, *m_ui->tree).Save(m_target, RowCount(), IsListMode());
}

void CWalkStatusDlg::PrintWalkResults()
{
    WalkFiles(*this, *m_ui->list, *m_ui->tree).Print(m_target, IsListMode());
}
