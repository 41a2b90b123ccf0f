/*
 * Fills the page's fields from an SnmpPreferences when it is built and reads them back in
 * Preferences(). The fields are the page's only copy of the values, so a later edit shows in the
 * next call. A count that is disabled keeps its number and is still returned.
 */
#include "ui_GlobalPref2Page.h"

#include <zusnmp/GlobalPref2Page.h>
#include <zusnmp/HelpTopics.h>

CGlobalPref2Page::CGlobalPref2Page(const SnmpPreferences& preferences) : m_ui(std::make_unique<Ui::GlobalPref2Page>())
{
    m_ui->setupUi(this);
    SetHelpTopic(OptionsHelpTopic);
    // Connected before the boxes are set below: setChecked(true) emits toggled(), which disables
    // the matching count from the start.
    connect(m_ui->alarmsAlways, &QCheckBox::toggled, m_ui->alarmRepeats, &QWidget::setDisabled);
    connect(m_ui->trapsAlways, &QCheckBox::toggled, m_ui->trapRepeats, &QWidget::setDisabled);

    m_ui->trapRepeats->setValue(preferences.trapRepeats);
    m_ui->alarmRepeats->setValue(preferences.alarmRepeats);
    // The default, -1, leaves no version selected, and currentIndex() gives it back as -1.
    m_ui->version->setCurrentIndex(preferences.defaultVersion);
    m_ui->timeout->setValue(preferences.timeout);
    m_ui->retries->setValue(preferences.retries);
    m_ui->sourceEditor->setText(preferences.sourceEditor);
    m_ui->chartBuffer->setValue(preferences.chartBuffer);
    m_ui->stopOnError->setChecked(preferences.stopCompilingOnError);
    m_ui->alarmsAlways->setChecked(preferences.alwaysRepeatAlarms);
    m_ui->trapsAlways->setChecked(preferences.alwaysRepeatTraps);
    m_ui->rmonLimit->setValue(preferences.rmonLimit);
}

// Defined where Ui::GlobalPref2Page is complete, since the unique_ptr must delete it.
CGlobalPref2Page::~CGlobalPref2Page() = default;

SnmpPreferences CGlobalPref2Page::Preferences() const
{
    return {
        .trapRepeats = m_ui->trapRepeats->value(),
        .alarmRepeats = m_ui->alarmRepeats->value(),
        .defaultVersion = m_ui->version->currentIndex(),
        .timeout = m_ui->timeout->value(),
        .retries = m_ui->retries->value(),
        .sourceEditor = m_ui->sourceEditor->text(),
        .chartBuffer = m_ui->chartBuffer->value(),
        .stopCompilingOnError = m_ui->stopOnError->isChecked(),
        .alwaysRepeatAlarms = m_ui->alarmsAlways->isChecked(),
        .alwaysRepeatTraps = m_ui->trapsAlways->isChecked(),
        .rmonLimit = m_ui->rmonLimit->value(),
    };
}
