#pragma once

#include <platform/charting/ChartGraphics.h>
#include <zusnmp/ChartSettings.h>

#include <span>

class CChartProperties;

/// What a chart window shows, without the window: its rows, and which of them and of the items are in view.
///
/// A row is a value for each item and then the time of the poll, in seconds since 1970.
class SnmpChart {
public:
    /// Items beyond these are kept, logged and exported, but not drawn.
    static constexpr int MaxDrawnItems = 256;

    enum class TimeLabels { LocalTime, TimeOfDay, None };

    struct Item {
        QString label;
        ChartFill fill;
        bool checked = true;
    };

    /// Rows of another number of items are discarded.
    void SetModel(const CChartProperties& model);

    const std::vector<Item>& Items() const { return m_items; }
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    bool IsPie() const { return m_settings.m_nChartType == ChartType::Pie3D; }
    const QString& Title() const { return m_title; }
    void SetTimeLabels(TimeLabels labels) { m_timeLabels = labels; }

    int RowCount() const { return static_cast<int>(m_buffer.size() / RowLength()); }
    qsizetype RowLength() const { return ItemCount() + 1; }
    std::span<const double> Rows(int first, int count) const;
    double Value(int row, int item) const { return m_buffer[row * RowLength() + item]; }
    qint64 Time(int row) const;

    /// A view that shows the newest row goes on doing so. Values that are missing are 0.
    void AppendRow(std::span<const double> values, double time);

    /// The view moves to the newest row.
    void DropOldestRows(int count);

    /// The view moves to the oldest row.
    void SetRows(QList<double> rows);

    int SamplesPerPage() const;
    int RowsPerPage() const { return IsPie() ? 1 : SamplesPerPage(); }
    int ScrollPos() const { return m_scrollPos; }
    int LastScrollPos() const;
    void ScrollTo(int row);

    // In the mode "All items", the items are shown a page at a time.
    bool HasItemPages() const;
    int PageSize() const;
    int FirstItem() const;

    /// The indexes of the items that are drawn, in the order of the model.
    std::vector<int> ShownItems() const;

    /// The top of the Y axis.
    double Maximum() const;

    ChartPicture Picture() const;

    /// The time of a row as tips show it.
    QString FormatTimeLabel(int row) const;
    QString ToolTipText(int row) const;

    /// The items whose values the value tip lists.
    std::vector<int> ValueTipItems() const;

    /// A line of the comma-delimited export.
    QByteArray ExportHeader() const;
    QByteArray ExportRow(int row) const;

private:
    int DrawableItemCount() const;
    int ShownRowCount() const;
    std::vector<int> GetTopItems() const;
    QString FormatTime(int row, const QString& localFormat) const;
    void CreateData(ChartPicture& picture, const std::vector<int>& items) const;
    void CreatePieData(ChartPicture& picture, const std::vector<int>& items) const;

    ChartSettings m_settings;
    QString m_title = "Chart Title";
    std::vector<Item> m_items;
    TimeLabels m_timeLabels = TimeLabels::LocalTime;
    QList<double> m_buffer;
    int m_scrollPos = 0;
};
