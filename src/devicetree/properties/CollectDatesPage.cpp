/*
 * Edits the schedule by which a device's data is logged: a time window, the days of the week and
 * two flags. The schedule holds times as minutes since midnight and days as bits, while the page
 * shows hour and minute fields and a box for each day. ReadWindow turns the fields back into
 * minutes for both OnKillActive and OnApply. OnApply writes nothing until the window has been read
 * and found in order.
 */
#include "devicetree/properties/CollectDatesPage.h"

#include "ui/widgets/Note.h"
#include "ui_CollectDatesPage.h"

#include <platform/system/Prompts.h>
#include <zusnmp/HelpTopics.h>

namespace {

void ShowTime(QLineEdit& hour, QLineEdit& minute, int minuteOfDay)
{
    // Minute 510 of the day is shown as "08" and "30".
    hour.setText(QString::asprintf("%02d", minuteOfDay / 60));
    minute.setText(QString::asprintf("%02d", minuteOfDay % 60));
}

std::optional<quint16> ReadTime(const QLineEdit& hourField, const QLineEdit& minuteField)
{
    bool isHour = false;
    bool isMinute = false;
    const uint hour = hourField.text().toUInt(&isHour);
    const uint minute = minuteField.text().toUInt(&isMinute);
    // An empty field, a sign or letters fail the conversion, and 24:00 is refused as well.
    if (!isHour || !isMinute || hour >= 24 || minute >= 60)
        return std::nullopt;
    // The highest result is 23 * 60 + 59 = 1439, which fits the 16 bits.
    return static_cast<quint16>(hour * 60 + minute);
}

quint32 WithFlag(quint32 flags, quint32 flag, bool set)
{
    return set ? flags | flag : flags & ~flag;
}

} // namespace

CCollectDatesPage::CCollectDatesPage(LoggingSchedule& schedule)
    : m_ui(std::make_unique<Ui::CollectDatesPage>()), m_schedule(schedule)
{
    m_ui->setupUi(this);
    ShowAsNote(*m_ui->note);
    SetHelpTopic(LoggingHelpTopic);

    m_ui->logAlways->setChecked(schedule.flags & LoggingSchedule::LogAlways);
    m_ui->keepPolling->setChecked(schedule.flags & LoggingSchedule::KeepPolling);
    ShowTime(*m_ui->beginHour, *m_ui->beginMinute, schedule.begin);
    ShowTime(*m_ui->endHour, *m_ui->endMinute, schedule.end);
    // The position in DayBoxes is the bit number: Sunday is 1, Monday 2 and Saturday 64.
    // Reordering that list would change the meaning of stored schedules.
    for (int day = 0; QCheckBox * box : DayBoxes())
        box->setChecked(schedule.weekDays & (1 << day++));

    // The fields start disabled only when the stored window really is the whole day. A narrower
    // one stored along with LogAlways remains editable until the box is toggled.
    const bool wholeDay = schedule.begin == 0 && schedule.end == LoggingSchedule::LastMinute;
    m_ui->window->setDisabled(wholeDay && m_ui->logAlways->isChecked());
    connect(m_ui->logAlways, &QCheckBox::toggled, m_ui->window, &QWidget::setDisabled);
}

CCollectDatesPage::~CCollectDatesPage() = default;

QList<QCheckBox*> CCollectDatesPage::DayBoxes() const
{
    return {m_ui->sunday, m_ui->monday, m_ui->tuesday, m_ui->wednesday, m_ui->thursday, m_ui->friday, m_ui->saturday};
}

quint16 CCollectDatesPage::ReadDays() const
{
    quint16 days = 0;
    // Monday and Wednesday checked give 2 + 8 = 10.
    for (int day = 0; const QCheckBox* box : DayBoxes())
        days |= box->isChecked() << day++;
    return days;
}

std::optional<CCollectDatesPage::Window> CCollectDatesPage::ReadWindow()
{
    const std::optional<quint16> begin = ReadTime(*m_ui->beginHour, *m_ui->beginMinute);
    const std::optional<quint16> end = ReadTime(*m_ui->endHour, *m_ui->endMinute);
    if (begin && end)
        return Window{*begin, *end};
    Prompts::Error(this, "Error in the Begin or End Station Statistics time");
    return std::nullopt;
}

bool CCollectDatesPage::OnKillActive()
{
    // Tests only that both times can be read; their order is tested in OnApply.
    return ReadWindow().has_value();
}

bool CCollectDatesPage::OnApply()
{
    const bool always = m_ui->logAlways->isChecked();
    // Logging always stands for the whole day, and the time fields are not read then.
    const std::optional<Window> window = always ? Window{0, LoggingSchedule::LastMinute} : ReadWindow();
    if (!window)
        return false;
    // Equal times are refused too, and so is a window across midnight: 22:00 to 06:00 is 1320 to
    // 360.
    if (window->begin >= window->end) {
        Prompts::Error(this, "Begin Station Statistics time is higher than End time");
        return false;
    }
    m_schedule.begin = window->begin;
    m_schedule.end = window->end;
    m_schedule.weekDays = always ? LoggingSchedule::AllDays : ReadDays();
    // Each call changes one bit, so flags that this page does not show are kept.
    m_schedule.flags = WithFlag(m_schedule.flags, LoggingSchedule::LogAlways, always);
    m_schedule.flags = WithFlag(m_schedule.flags, LoggingSchedule::KeepPolling, m_ui->keepPolling->isChecked());
    return true;
}
