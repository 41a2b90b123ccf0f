#include "tools/walk/WalkRun.h"

#include "tools/walk/OidBox.h"
#include "tools/walk/WalkProfileListDlg.h"
#include "tools/walk/WalkStatusDlg.h"
#include "ui_WalkStatusDlg.h"

#include <platform/app/Settings.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/Prompts.h>
#include <zusnmp/EventRecord.h>

#include <QRegularExpression>

namespace {

constexpr auto LastProfileValue = "WalkProfileProfile";
/// Each batch of rows lays the list out again and paints it, at a cost that does not depend on the rows in it: at a
/// device's pace of some hundred replies a second, two batches a second took a third as much processor time as the
/// walk itself.
constexpr std::chrono::milliseconds CollectInterval(1000);

} // namespace

WalkRun::WalkRun(CWalkStatusDlg& window, Ui::WalkStatusDlg& form, WalkResults& results, ShowWalkStatus showStatus)
    : m_window(window), m_form(form), m_results(results), m_showStatus(std::move(showStatus)), m_walkEnded(window),
      m_walk([this] { m_walkEnded.Post([this] { CollectProgress(); }); })
{
    m_form.oidBox->setCompleter(nullptr);
    LoadOidHistory(*m_form.oidBox);
    FillDeviceBox(RegistryKey::Tarvenor("MIB").GetString(LastProfileValue));
    ApplyWalkProfile(m_form.deviceBox->currentIndex());

    m_collectTimer.setInterval(CollectInterval);
    connect(&m_collectTimer, &QTimer::timeout, this, &WalkRun::CollectProgress);
    connect(m_form.deviceBox, &QComboBox::activated, this, &WalkRun::ApplyWalkProfile);
}

void WalkRun::EditWalkSettings()
{
    const int chosen = m_form.deviceBox->currentIndex();
    const QString chosenName = chosen < 0 ? QString() : m_profiles[chosen].m_name;
    CWalkProfileListDlg dialog(&m_window);
    const bool accepted = dialog.exec() == QDialog::Accepted;

    // Also after Cancel, which does not undo edits.
    FillDeviceBox(accepted ? dialog.SelectedName() : chosenName);
    if (accepted)
        ApplyWalkProfile(m_form.deviceBox->currentIndex());
}

void WalkRun::FillDeviceBox(const QString& chosenName)
{
    m_profiles = CWalkProfile::File().LoadAllProfiles<CWalkProfile>();
    m_form.deviceBox->clear();
    for (const CWalkProfile& profile : m_profiles)
        m_form.deviceBox->addItem(profile.DeviceText(), profile.m_name);
    m_form.deviceBox->setCurrentIndex(m_form.deviceBox->findData(chosenName));
}

void WalkRun::ApplyWalkProfile(int index)
{
    if (index < 0)
        return;
    SelectOid(*m_form.oidBox, m_profiles[index].m_initialOid);
    RegistryKey::Tarvenor("MIB").SetString(LastProfileValue, m_profiles[index].m_name);
}

std::optional<AsnObjectIdentifier> WalkRun::ReadInitialOid()
{
    // An entry may name its OID in brackets: "1.3.6.1.2.1 (mib-2)".
    const QString text = m_form.oidBox->currentText().section('(', 0, 0).trimmed();
    static const QRegularExpression digitsAndDots("^[0-9.]+$");
    const bool wellFormed = digitsAndDots.match(text).hasMatch();
    if (wellFormed && !text.startsWith("1.")) {
        Prompts::Warning(&m_window, "Valid OID must begin with \"1.\"\nPlease specify correct OID.");
        return std::nullopt;
    }
    const auto oid = CSnmp::StringToAsnAny(text.endsWith('.') ? text.chopped(1) : text, AsnType::ObjectIdentifier);
    if (!oid) {
        Prompts::Warning(&m_window, "Wrong syntax! Please specify correct OID.");
        return std::nullopt;
    }
    SaveOidHistory(*m_form.oidBox, text);
    SelectOid(*m_form.oidBox, text);
    return oid->Oid();
}

void WalkRun::StartWalk()
{
    if (m_form.deviceBox->currentIndex() < 0)
        EditWalkSettings();
    if (m_form.deviceBox->currentIndex() < 0)
        return;
    const CWalkProfile& profile = m_profiles[m_form.deviceBox->currentIndex()];
    const std::optional<AsnObjectIdentifier> oid = ReadInitialOid();
    if (!oid)
        return;
    const std::optional<quint32> address = ParseAgentAddress(profile.m_address);
    if (!address)
        return Prompts::Error(&m_window, "Invalid network device address: " + profile.m_address);

    m_window.SetListMode(true);
    m_window.ClearWalkResults();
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
    m_showStatus("Walking...", WalkStatusImage::Working);
}

void WalkRun::StopWalk()
{
    if (!IsWalking())
        return;
    m_collectTimer.stop();
    m_results.AppendRows(m_walk.Stop());
    m_showStatus("Stopped!", WalkStatusImage::None);
    m_form.list->setFocus();
}

void WalkRun::CollectProgress()
{
    const MibWalk::Progress progress = m_walk.TakeProgress();
    m_results.AppendRows(progress.rows);
    if (progress.end) {
        m_collectTimer.stop();
        WalkFinished(*progress.end);
    }
}

void WalkRun::WalkFinished(const MibWalk::End& end)
{
    using Kind = MibWalk::End::Kind;
    switch (end.kind) {
    case Kind::TimedOut:
        return m_showStatus(("Timed Out! " + end.explanation).trimmed(), WalkStatusImage::Failure);
    case Kind::Failed:
        return m_showStatus("Failed! " + end.explanation, WalkStatusImage::Failure);
    case Kind::RowLimit:
        return WalkCutShort();
    case Kind::RmonLimit:
        m_showStatus("Finished!", WalkStatusImage::Success);
        return Prompts::Error(
            &m_window, QString("WALK terminated! A maximum allowed number (%1) of RMON objects has been received.")
                           .arg(m_rmonLimit));
    case Kind::Finished:
        return m_showStatus("Finished!", WalkStatusImage::Success);
    }
}

void WalkRun::WalkCutShort()
{
    const QString status = QString("Stopped at %1 rows, the most that a walk takes.").arg(m_results.RowCount());
    PostSnmpEvent(SnmpEventSeverity, EventCode::Error, NoAgentId,
                  QString("SNMP WALK: Request to \"%1\": %2 The device's replies did not come to an end.")
                      .arg(m_target.addressText, status));
    m_showStatus(status, WalkStatusImage::Failure);
}
