// A chart's rows as text: for the axis, the tips and the export.

#include "charts/window/SnmpChartData.h"

#include <QDateTime>

#include <algorithm>

namespace {

constexpr auto TimeAndDateFormat = "HH:mm:ss dd/MM/yyyy";
constexpr int TipValueWidth = 11;

/// A tool tip grows sideways rather than beyond this many lines.
qsizetype MaxTipLines(qsizetype entries)
{
    if (entries <= 24)
        return 8;
    if (entries <= 48)
        return 12;
    return entries <= 64 ? 16 : 32;
}

QString QuotedIfNeeded(QString field)
{
    if (std::ranges::none_of(field, [](QChar c) { return QStringView(u",\"\r\n").contains(c); }))
        return field;
    return '"' + field.replace('"', "\"\"") + '"';
}

} // namespace

QString SnmpChart::FormatTime(int row, const QString& localFormat) const
{
    const qint64 time = Time(row);
    switch (m_timeLabels) {
    case TimeLabels::LocalTime:
        return QDateTime::fromSecsSinceEpoch(time).toString(localFormat);
    case TimeLabels::TimeOfDay:
        return QString::asprintf("%02lld:%02lld", time / 3600, time % 3600 / 60);
    case TimeLabels::None:
        break;
    }
    return {};
}

QString SnmpChart::FormatTimeLabel(int row) const
{
    return FormatTime(row, TimeAndDateFormat);
}

QString SnmpChart::ToolTipText(int row) const
{
    std::vector<int> items = ShownItems();
    if (m_settings.m_nShowItems != ShowItems::All)
        std::erase_if(items, [this](int item) { return !m_items[item].checked; });

    qsizetype labelWidth = 0;
    for (const int item : items)
        labelWidth = std::max(labelWidth, m_items[item].label.size() + 1);

    const auto count = std::ssize(items);
    const qsizetype perLine = (count + MaxTipLines(count) - 1) / MaxTipLines(count);
    QString text = m_title + "\nTime: " + FormatTimeLabel(row);
    for (qsizetype entry = 0; entry < count; ++entry) {
        const int item = items[entry];
        text += entry == 0 ? "\n\n" : entry % perLine == 0 ? "\n" : "    ";
        text += (m_items[item].label + ':').leftJustified(labelWidth);
        text += QString::number(Value(row, item), 'f', 2).rightJustified(TipValueWidth);
    }
    return text;
}

QByteArray SnmpChart::ExportHeader() const
{
    QString line;
    for (const Item& item : m_items)
        line += QuotedIfNeeded(item.label) + ',';
    return line.toUtf8() + "Time\r\n";
}

QByteArray SnmpChart::ExportRow(int row) const
{
    QByteArray line;
    for (int item = 0; item < ItemCount(); ++item)
        line += QByteArray::number(Value(row, item), 'f', 3) + ',';
    return line + QDateTime::fromSecsSinceEpoch(Time(row)).toString(TimeAndDateFormat).toUtf8() + "\r\n";
}
