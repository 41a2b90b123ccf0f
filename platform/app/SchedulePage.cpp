#include "ui_SchedulePage.h"

#include <platform/app/SchedulePage.h>

#include <QCheckBox>
#include <QTimeEdit>

namespace {

using Mode = AlarmSchedule::Mode;

constexpr AlarmSchedule::Day WholeDay{.enabled = 0, .begin = 0, .end = 24 * 60 - 1};

QTimeEdit* NewTimeEdit(const QString& name, int minute, QCheckBox& day)
{
    auto* edit = new QTimeEdit(QTime(minute / 60, minute % 60));
    edit->setObjectName(name);
    edit->setDisplayFormat("HH:mm");
    edit->setEnabled(day.isChecked());
    QObject::connect(&day, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    return edit;
}

quint16 MinuteOf(const QTimeEdit& edit)
{
    return static_cast<quint16>(edit.time().hour() * 60 + edit.time().minute());
}

} // namespace

CSchedulePage::CSchedulePage(const QString& title, const QString& caption, const AlarmSchedule& schedule)
    : m_ui(std::make_unique<Ui::SchedulePage>()), m_schedule(schedule)
{
    m_ui->setupUi(this);
    setWindowTitle(title);
    m_ui->caption->setTitle(caption);
    for (int day = 0; day < std::ssize(schedule.days); ++day)
        m_rows.push_back(AddDayRow(day));
    m_ui->dayGrid->setColumnStretch(m_ui->dayGrid->columnCount(), 1);

    m_ui->always->setChecked(true);
    m_ui->never->setChecked(schedule.mode == Mode::Never);
    m_ui->weekly->setChecked(schedule.mode == Mode::Weekly);
    m_ui->week->setEnabled(m_ui->weekly->isChecked());
    connect(m_ui->weekly, &QRadioButton::toggled, m_ui->week, &QWidget::setEnabled);
}

CSchedulePage::~CSchedulePage() = default;

CSchedulePage::DayRow CSchedulePage::AddDayRow(int index)
{
    const AlarmSchedule::Day& stored = m_schedule.days.at(index);
    const AlarmSchedule::Day day = stored == AlarmSchedule::Day{} ? WholeDay : stored;
    const QString name = QLocale::c().dayName(index + 1);

    auto* enabled = new QCheckBox(name);
    enabled->setObjectName("on" + name);
    enabled->setChecked(day.enabled);
    const DayRow row{enabled, NewTimeEdit("begin" + name, day.begin, *enabled),
                     NewTimeEdit("end" + name, day.end, *enabled)};
    m_ui->dayGrid->addWidget(row.enabled, index, 0);
    m_ui->dayGrid->addWidget(row.begin, index, 1);
    m_ui->dayGrid->addWidget(new QLabel("to"), index, 2);
    m_ui->dayGrid->addWidget(row.end, index, 3);
    return row;
}

bool CSchedulePage::OnApply()
{
    if (m_ui->weekly->isChecked())
        m_schedule.mode = Mode::Weekly;
    else
        m_schedule.mode = m_ui->never->isChecked() ? Mode::Never : Mode::Always;
    std::ranges::transform(m_rows, m_schedule.days.begin(), [](const DayRow& row) {
        return AlarmSchedule::Day{row.enabled->isChecked(), MinuteOf(*row.begin), MinuteOf(*row.end)};
    });
    return true;
}
