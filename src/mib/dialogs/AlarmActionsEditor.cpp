#include "mib/dialogs/AlarmActionsEditor.h"

#include "mib/dialogs/SoundList.h"
#include "ui_AlarmActionsEditor.h"

#include <QSignalBlocker>

#include <array>

namespace {

struct Action {
    const char* name;
    const char* caption;
    bool CAlarmResponse::*flag;
    QString CAlarmResponse::*text;
};

constexpr std::array AllActions{
    Action{"Send e-mail message", "E-mail message:", &CAlarmResponse::m_bSendEmail, &CAlarmResponse::m_strEmailText},
    Action{"Page phone number", "Pager message:", &CAlarmResponse::m_bPage, &CAlarmResponse::m_strPagerText},
    Action{"Play sound file", "Play sound:", &CAlarmResponse::m_bPlaySound, &CAlarmResponse::m_strSound},
    Action{"Execute command line", "Command line:", &CAlarmResponse::m_bRunCommand, &CAlarmResponse::m_strCommandLine},
    Action{"Add to event log", "Log comment:", &CAlarmResponse::m_bLogEvent, &CAlarmResponse::m_strLogComment},
};

} // namespace

AlarmActionsEditor::AlarmActionsEditor(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::AlarmActionsEditor>())
{
    m_ui->setupUi(this);
    FillSoundCombo(*m_ui->sounds);
}

AlarmActionsEditor::~AlarmActionsEditor() = default;

void AlarmActionsEditor::Edit(const CAlarmResponse& response, Actions actions)
{
    m_response = response;
    for (const Action& action : AllActions) {
        if (actions == Actions::OfTrap && action.flag == &CAlarmResponse::m_bLogEvent)
            continue;
        auto* item = new QListWidgetItem(action.name, m_ui->actions);
        item->setCheckState(m_response.*action.flag ? Qt::Checked : Qt::Unchecked);
    }
    connect(m_ui->actions, &QListWidget::currentRowChanged, this, &AlarmActionsEditor::ShowAction);
    connect(m_ui->actions, &QListWidget::itemChanged, this, &AlarmActionsEditor::OnChecked);
    connect(m_ui->text, &QPlainTextEdit::textChanged, this, [this] { SetActionText(m_ui->text->toPlainText()); });
    connect(m_ui->sounds, &QListWidget::currentRowChanged, this,
            [this] { SetActionText(QString::number(SelectedSound(*m_ui->sounds))); });
    m_ui->actions->setCurrentRow(0);
}

void AlarmActionsEditor::SetReadOnly()
{
    const QSignalBlocker notChecked(m_ui->actions);
    for (int row = 0; row < m_ui->actions->count(); ++row)
        m_ui->actions->item(row)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    m_ui->text->setEnabled(false);
    m_ui->sounds->setEnabled(false);
}

void AlarmActionsEditor::ShowAction(int row)
{
    if (row < 0)
        return;
    const Action& action = AllActions[row];
    const QString text = m_response.*action.text;
    const bool isSound = action.text == &CAlarmResponse::m_strSound;
    if (isSound)
        SelectSoundComboItem(*m_ui->sounds, text.toInt());
    else
        m_ui->text->setPlainText(text);
    m_ui->caption->setText(action.caption);
    m_ui->text->setVisible(!isSound);
    m_ui->sounds->setVisible(isSound);
}

void AlarmActionsEditor::OnChecked(QListWidgetItem* item)
{
    m_response.*AllActions[m_ui->actions->row(item)].flag = item->checkState() == Qt::Checked;
    m_ui->actions->setCurrentItem(item);
}

void AlarmActionsEditor::SetActionText(const QString& text)
{
    m_response.*AllActions[m_ui->actions->currentRow()].text = text;
}
