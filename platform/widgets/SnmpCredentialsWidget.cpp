#include <platform/widgets/SnmpCredentialsWidget.h>

#include "ui_SnmpCredentialsWidget.h"

#include <platform/system/Prompts.h>

#include <algorithm>

namespace {

/// A stored number that the list lacks shows as its first entry.
void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
}

/// A stored password that could not be opened is shown as it is stored, which may be longer than one can type;
/// cut, it would be saved as a new password.
void SetWholeText(QLineEdit* edit, const QString& text)
{
    edit->setMaxLength(std::max(edit->maxLength(), static_cast<int>(text.size())));
    edit->setText(text);
}

} // namespace

SnmpCredentialsWidget::SnmpCredentialsWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::SnmpCredentialsWidget>())
{
    m_ui->setupUi(this);
    setFocusProxy(m_ui->version);
    SetCredentials(SnmpVersion::V1, {}, {});

    for (QComboBox* list : {m_ui->version, m_ui->authProtocol, m_ui->privProtocol})
        connect(list, &QComboBox::currentIndexChanged, this, &SnmpCredentialsWidget::UpdateFields);
    for (QCheckBox* box : {m_ui->autoDiscover, m_ui->hexEngineId, m_ui->localizeKeys})
        connect(box, &QCheckBox::toggled, this, &SnmpCredentialsWidget::UpdateFields);
    connect(m_ui->localizeKeys, &QCheckBox::clicked, this, [this](bool localize) {
        if (!localize) {
            m_ui->authPassword->clear();
            m_ui->privPassword->clear();
        }
    });
}

SnmpCredentialsWidget::~SnmpCredentialsWidget() = default;

void SnmpCredentialsWidget::SetCredentials(SnmpVersion version, const QString& community, const SnmpV3Settings& v3)
{
    Choose(m_ui->version, int(version > SnmpVersion::V3 ? SnmpVersion::V2c : version));
    Choose(m_ui->authProtocol, int(v3.authProtocol));
    Choose(m_ui->privProtocol, int(v3.privProtocol));
    m_ui->autoDiscover->setChecked(v3.autoDiscoverEngineId);
    m_ui->hexEngineId->setChecked(v3.hexEngineId);
    m_ui->localizeKeys->setChecked(v3.localizeKeys);
    m_ui->timeWindow->setValue(v3.timeWindow);
    UpdateFields(); // The edits must be in their modes before they get their texts.

    m_ui->community->setText(community);
    m_ui->userName->setText(v3.userName);
    m_ui->contextEngineId->setText(v3.contextEngineId);
    SetWholeText(m_ui->authPassword, v3.authPassword);
    SetWholeText(m_ui->privPassword, v3.privPassword);
}

SnmpVersion SnmpCredentialsWidget::Version() const
{
    return SnmpVersion(m_ui->version->currentIndex());
}

QString SnmpCredentialsWidget::Community() const
{
    return m_ui->community->text();
}

SnmpV3Settings SnmpCredentialsWidget::V3Settings() const
{
    const bool localize = m_ui->localizeKeys->isChecked();
    const auto password = [localize](const QLineEdit* edit) {
        return localize ? edit->text() : edit->text().trimmed();
    };
    return {.userName = m_ui->userName->text(),
            .authProtocol = AuthProtocol(m_ui->authProtocol->currentIndex()),
            .authPassword = password(m_ui->authPassword),
            .privProtocol = PrivProtocol(m_ui->privProtocol->currentIndex()),
            .privPassword = password(m_ui->privPassword),
            .localizeKeys = localize,
            .autoDiscoverEngineId = m_ui->autoDiscover->isChecked(),
            .hexEngineId = m_ui->hexEngineId->isChecked(),
            .contextEngineId = m_ui->contextEngineId->text().trimmed(),
            .timeWindow = m_ui->timeWindow->value()};
}

bool SnmpCredentialsWidget::Validate()
{
    const QString fault = Version() == SnmpVersion::V3 ? V3Settings().Check() : QString();
    if (!fault.isEmpty())
        Prompts::Error(this, fault);
    return fault.isEmpty();
}

void SnmpCredentialsWidget::UpdateFields()
{
    const SnmpV3Settings v3 = V3Settings();
    const bool isV3 = Version() == SnmpVersion::V3;
    const bool authenticates = v3.authProtocol != AuthProtocol::None;

    m_ui->communityLabel->setText(isV3 ? "Context name:" : "Community string:");
    m_ui->security->setEnabled(isV3);
    m_ui->contextEngineId->setEnabled(!v3.autoDiscoverEngineId);
    m_ui->hexEngineId->setEnabled(!v3.autoDiscoverEngineId);
    m_ui->authPassword->setEnabled(authenticates);
    m_ui->privProtocol->setEnabled(authenticates);
    m_ui->timeWindow->setEnabled(authenticates);
    m_ui->privPassword->setEnabled(authenticates && v3.privProtocol != PrivProtocol::None);

    m_ui->contextEngineId->SetHexMode(v3.hexEngineId);
    m_ui->authPassword->SetHexMode(!v3.localizeKeys);
    m_ui->privPassword->SetHexMode(!v3.localizeKeys);
}
