#pragma once

#include <zusnmp/ChartProperties.h>

#include <QPointer>
#include <QWidget>

#include <span>

class CAgentNode;
class CButtonStripeLgnd;
class ChartRecorder;
class CSnmpLogFile;
class QIODevice;
class QScrollBar;
class QTimer;
class RegistryKey;
class SnmpChart;

/// The window of a chart. It keeps the rows that were polled or loaded, draws a page of them, and logs them.
///
/// Where a function takes the owner's model as `props`, that model says where the log is.
class ZUSNMP_EXPORT CSnmpChart : public QWidget {
public:
    /// The logging schedule of `agent`, which must outlive the window, decides which rows are logged.
    explicit CSnmpChart(QWidget* parent = nullptr, const CAgentNode* agent = nullptr);

    /// Writes the rows that are not logged yet.
    ~CSnmpChart() override;

    /// The window keeps that legend current from now on.
    void SetLegend(CButtonStripeLgnd* legend);

    /// Copies the model and shows it. The rows stay unless they were values of other items.
    void InitChart(const CChartProperties& props);

    /// Shows what was changed in m_Props.
    void ReInitChart();

    /// Takes only the chart type and its appearance.
    void OnViewChange(const ChartSettings& settings);
    void SetChartType(ChartType type);

    void SetTitle(const QString& title);

    /// The status follows the title.
    void SetStatusText(const QString& text);
    void SetStatusColor(const QColor& color);
    const QString& StatusText() const { return m_strSubTitle; }
    const QColor& StatusColor() const { return m_statusColor; }

    // For the owner's scroll bar through the items, which runs from 0 to ItemCount() - PageSize().
    bool HasItemPages() const;
    int ItemCount() const;
    int PageSize() const;
    int FirstItem() const;
    void SetFirstItem(int item);

    /// Appends a poll: a value for each item, and the device's uptime in hundredths of a second. A poll whose uptime
    /// ran ahead of the clock is dropped.
    void AddValues(const CChartProperties& props, std::span<const double> values, quint64 uptime);

    /// Makes the next poll a first one, which is not compared with the uptime of the one before.
    void ClearLastSample();

    /// Logs what is pending and discards all rows.
    void Clear();

    int RowCount() const;
    double Value(int row, int item) const;
    const SnmpChart& Data() const { return *m_Chart; }

    /// Rows that are shown already when logging starts are not logged.
    void SetLogging(const CChartProperties& props, bool on);
    void FlushLogData(const CChartProperties& props);
    bool IsLogging() const;

    /// Whether rows wait to be logged.
    bool HasLogData() const;

    void ResetAlarmCounters() { m_Props.ResetAlarmCounters(); }

    /// Shows the rows that `log` has loaded, as values of the items of the last InitChart(). The first takes them
    /// from the log, the second leaves them there too.
    void LoadLog(CSnmpLogFile& log);
    void LoadLogPeek(const CSnmpLogFile& log);

    /// Shows a log in the old layout, with its own model. False when it cannot be read.
    bool LoadLogData(const QString& path);

    /// Shows those hour streams of such a log with the present model.
    void LoadLogData(const CompoundElement& storage, const QStringList& streams);

    /// Takes the samples per page and the fill colours from the value "ChartData" of a key, if it has one.
    void LoadPropertiesFromRegistry(const RegistryKey& key);

    /// For rows that are no polls: the X axis has no labels, or their times are seconds since midnight.
    void SetStationChartDefaults();
    void SetTimeChartDefaults();

    /// Asks for a file and saves the rows in it as comma-delimited text.
    void OnSaveLogAsComma();
    void OnSaveLogAsComma(const QString& path);

    /// Empty when the user cancels.
    QString GetLogCommaInfo();

    /// False, after a message, when there is nothing to write or the writing fails.
    bool WriteChartToFile(QIODevice& file);

    void OnPrint();

    /// The tool tip of a point; empty where no row is drawn.
    QString OnToolHitTest(QPoint point) const;

    /// Opens the value tip after a second, unless the mouse is moved or clicked before. Each move of the mouse over
    /// the window starts it again.
    void SetMouseMoveTimer();
    void KillMouseMoveTimer();

    /// Opens the value tip of the row at a point. A double click does so too.
    void ShowValueTip(QPoint point);

    /// Where the last painting put the columns.
    QRect PlotRect() const { return m_rcPlot; }

    QSize sizeHint() const override;

    CChartProperties m_Props; ///< The window's own copy of the model.

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// Brings the scroll bar, the legend and the picture in line with the rows that are shown.
    void RescaleOnScroll();
    void ScrollTo(int row);
    void OnScrollAction(int action);
    void MakeRoomForRow();
    void LoadValues(const QByteArray& records);
    void ShowLoadedRows(QList<double> rows, int items);
    bool CheckForData();
    std::optional<int> RowAt(QPoint point) const;
    bool HandleTipEvent(QEvent* event);

    std::unique_ptr<SnmpChart> m_Chart;
    std::unique_ptr<ChartRecorder> m_recorder;
    QScrollBar* m_ScrollBar;
    QTimer* m_tipTimer;
    QPointer<CButtonStripeLgnd> m_pLegend;
    qsizetype m_nBufferLimit; ///< In bytes.
    std::optional<quint64> m_nLastUptime;
    qint64 m_tLastPoll = 0;
    qint64 m_tLogDay = 0;
    QString m_strSubTitle;
    QColor m_statusColor;
    QRect m_rcPlot;
    QPoint m_ptLastMouse;
};
