/*
 * Edits a chart item's rising and falling thresholds and opens a dialog for the response to each.
 * Check marks and numbers reach the item in validatePage(), but a response changes as soon as its
 * dialog is accepted. Whoever opens the page must therefore give it an item that can be thrown
 * away on Cancel.
 */
#include "charts/pages/ChItem5Page.h"

#include "charts/pages/ChItemAlarmDlg.h"
#include "charts/pages/NumberField.h"
#include "ui_ChItem5Page.h"

#include <zusnmp/ChItPr.h>
#include <zusnmp/HelpTopics.h>

namespace {

void ShowThreshold(QCheckBox& check, QLineEdit& field, bool enabled, double threshold)
{
    check.setChecked(enabled);
    // The toggled connection comes last and reports later changes only, so the initial state is
    // set by hand.
    field.setEnabled(enabled);
    ShowNumber(field, threshold);
    QObject::connect(&check, &QCheckBox::toggled, &field, &QWidget::setEnabled);
}

} // namespace

CChItem5Page::CChItem5Page(CChItPr& item)
    : CWzPropPage(ThresholdsHelpTopic), m_ui(std::make_unique<Ui::ChItem5Page>()), m_item(item)
{
    m_ui->setupUi(this);
    ShowThreshold(*m_ui->rising, *m_ui->risingThreshold, item.m_bRisingAlarm, item.m_dRisingThreshold);
    ShowThreshold(*m_ui->falling, *m_ui->fallingThreshold, item.m_bFallingAlarm, item.m_dFallingThreshold);
    connect(m_ui->risingResponse, &QPushButton::clicked, this,
            [this] { EditResponse(m_item.m_RisingResponse, m_item.m_FallingResponse); });
    connect(m_ui->fallingResponse, &QPushButton::clicked, this,
            [this] { EditResponse(m_item.m_FallingResponse, m_item.m_RisingResponse); });
}

CChItem5Page::~CChItem5Page() = default;

void CChItem5Page::initializePage()
{
    m_ui->chartItem->setText(m_item.m_strLabel);
}

bool CChItem5Page::validatePage()
{
    const std::optional<double> rising = ReadNumber(*m_ui->risingThreshold);
    // Both numbers must be readable, even where the alarm is off, since both are stored. The
    // falling one is read only after the rising one succeeds, so a single test below covers either
    // failure.
    const std::optional<double> falling = rising ? ReadNumber(*m_ui->fallingThreshold) : std::nullopt;
    if (!falling)
        return false;
    m_item.m_bRisingAlarm = m_ui->rising->isChecked();
    m_item.m_bFallingAlarm = m_ui->falling->isChecked();
    m_item.m_dRisingThreshold = *rising;
    m_item.m_dFallingThreshold = *falling;
    return true;
}

void CChItem5Page::EditResponse(CAlarmResponse& response, CAlarmResponse& other)
{
    if (CChItemAlarmDlg(this, response).exec() == QDialog::Accepted)
        ShareTrapSettings(response, other);
}

void ShareTrapSettings(const CAlarmResponse& edited, CAlarmResponse& other)
{
    // Clearing the flag here keeps the other response from still claiming that its settings hold
    // for all alarms.
    if (edited.m_bApplyTrapToAll)
        other.ApplyTrapSettings(edited);
    else
        other.m_bApplyTrapToAll = false;
}
