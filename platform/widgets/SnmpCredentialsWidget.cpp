#include <platform/widgets/SnmpCredentialsWidget.h>

#include "ui_SnmpCredentialsWidget.h"

#include <platform/system/Prompts.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QStyle>

#include <algorithm>
#include <vector>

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

/// The labels of a form's rows; rows that span both columns have none.
QList<QWidget*> Labels(const QFormLayout& form)
{
    QList<QWidget*> labels;
    for (int row = 0; row < form.rowCount(); ++row)
        if (const QLayoutItem* label = form.itemAt(row, QFormLayout::LabelRole); label && label->widget())
            labels.append(label->widget());
    return labels;
}

/// The width that the form gives its label column: the widest label, or the width that a label is held to.
int LabelColumnWidth(const QFormLayout& form)
{
    int widest = 0;
    for (const QWidget* label : Labels(form))
        widest = std::max({widest, label->sizeHint().width(), label->minimumWidth()});
    return widest;
}

/// Where the form's fields begin, from the left edge of its label column.
int FieldOffset(const QFormLayout& form)
{
    QWidget& holder = *form.parentWidget();
    const int spacing = form.horizontalSpacing();
    return LabelColumnWidth(form) +
           (spacing >= 0 ? spacing
                         : holder.style()->combinedLayoutSpacing(QSizePolicy::Label, QSizePolicy::LineEdit,
                                                                 Qt::Horizontal, nullptr, &holder));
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

void SnmpCredentialsWidget::AlignWith(QFormLayout& host)
{
    m_host = &host;
}

QString SnmpCredentialsWidget::AuthPasswordLabel() const
{
    return m_ui->authPasswordLabel->text();
}

void SnmpCredentialsWidget::SetAuthPasswordLabel(const QString& text)
{
    m_ui->authPasswordLabel->setText(text);
}

void SnmpCredentialsWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    AlignFields();
}

/// The host's labels, like this widget's own, begin at its left edge, and those in the group as far in as the frame
/// and margins of the group. A form's fields move by as much as its label column widens, so each form is widened by
/// the distance between its fields and those furthest to the right. The window then widens as far as the fields
/// need; this happens before it first appears, since the children are shown before their window.
void SnmpCredentialsWidget::AlignFields()
{
    const int groupInset = m_ui->security->contentsMargins().left() + m_ui->securityForm->contentsMargins().left();
    std::vector<std::pair<QFormLayout*, int>> forms{{m_ui->form, 0}, {m_ui->securityForm, groupInset}};
    if (m_host)
        forms.emplace_back(m_host, 0);
    int furthest = 0;
    for (const auto& [form, inset] : forms)
        furthest = std::max(furthest, inset + FieldOffset(*form));
    for (const auto& [form, inset] : forms) {
        const int width = LabelColumnWidth(*form) + furthest - inset - FieldOffset(*form);
        for (QWidget* label : Labels(*form))
            label->setMinimumWidth(width);
    }
    QWidget& frame = *window();
    frame.resize(frame.size().expandedTo(frame.sizeHint()));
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
