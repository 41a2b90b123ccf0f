#pragma once

#include <platform/storage/zuStorage.h>
#include <zusnmp/AgentId.h>
#include <zusnmp/ChartProperties.h>
#include <zusnmp/LastUpdate.h>
#include <zusnmp/PollPeriod.h>

#include <QDate>

#include <atomic>
#include <functional>
#include <optional>
#include <span>

/// The trending log of one chart, a folder with these files:
///
///     2026-03-07.CHT    the polls of a local day, in one stream per five minutes
///     D2026-03-07.CHT   their statistics per five minutes
///     M2026-03.CHT      the month's statistics per two hours and per day
///     Settings.CHT      the chart model under which they were logged
///
/// A row is the values of all items followed by the poll's time in seconds since 1970, all as doubles.
class ZUSNMP_EXPORT CSnmpLogFile {
public:
    static constexpr int PeriodsPerDay = 288;

    enum class FileInfo { Valid = 0, NotALog = 1, BadModel = 2, Newer = 3 };

    /// `device` is the one in whose name a failed write is reported.
    explicit CSnmpLogFile(AgentId device = NoAgentId) : m_device(device) {}

    // Writing.

    /// Appends whole rows to the files of their days in the model's log folder, and leaves no file open. False
    /// when some could not be written; the first of a run of such failures posts an event. A day that has ended
    /// gets its complete statistics at the first row of a later day, and again after rows that come late for it.
    bool WriteChartData(const CChartProperties& props, std::span<const double> rows);

    /// Makes the data file of a day the open one, for appending; a missing one is created. False for a file that
    /// is foreign, newer, or has another number of items.
    bool OpenLogFile(const CChartProperties& props, QDate day);

    /// The open file's stream of a period, created when it is missing, positioned for appending. Null on failure.
    zuStreamPtr Open5minStream(int period);
    static bool WritePoll(zuStream& stream, quint32 time, std::span<const double> values);

    /// Stores what was appended to the open file; Close() alone drops it.
    [[nodiscard]] bool Commit();

    /// Writes "Settings.CHT" into the model's log folder unless there is one. False when there is none afterwards.
    static bool CreateLogSettingFile(const CChartProperties& props);

    /// Replaces a settings file.
    static bool SaveLogSettingsFile(const QString& path, const CChartProperties& props);
    static QString SettingsPath(const QString& logFolder);

    // Reading.

    /// Opens a daily data file, converting one of the old layout first, and reads the folder's model.
    bool Open(const QString& path);
    void Close();
    int ItemCount() const { return m_nItems; }

    /// Checks the open file, and reads its number of items.
    FileInfo LoadFileInfo();

    /// Reads the model of a settings file into m_ChartProps. A file that is missing is no failure, and changes nothing.
    FileInfo LoadLogSettingInfo(const QString& path);

    /// Appends the rows of a daily data file to Polls(). False when it does not open, or has another number of
    /// items than the rows loaded before. It may run in a worker, and then calls `reached` there, about once per
    /// half hour of data, with the five-minute period reached.
    bool LoadRawPolls(const QString& path, const std::function<void(int period)>& reached = {});

    /// Ends this and every later LoadRawPolls(), from any thread.
    void AbortLoad() { m_bAbortLoad = true; }

    void MakeRoomForPolls(int rows);
    void AddPollToData(const SnmpLogPoll& poll);
    const QList<double>& Polls() const { return m_polls; }
    QList<double> TakePolls() { return std::exchange(m_polls, {}); }

    /// Opens the first data stream of the open file from period `index` on, and moves `index` behind it.
    bool OpenNextStream(int& index);

    /// False at the end of that stream.
    bool GetNextPoll(SnmpLogPoll& poll);
    void CloseNextStream() { m_pNextStream.reset(); }

    /// Reads as many values as the poll has. False at the end, and for a record that is cut.
    static bool ReadPoll(zuStream& stream, SnmpLogPoll& poll);

    /// Rewrites a daily data file of the old layout. False leaves it as it was.
    static bool Convert(const QString& path);

    // Statistics.

    /// Adds the open file's periods below `endPeriod` to its daily statistics. PeriodsPerDay completes the day
    /// and adds it to its month.
    bool UpdateDailyFile(int endPeriod);

    /// Adds the open file's day, from its daily statistics, to its month, unless it is in there.
    bool UpdateMonthlyFile(const zuStorage& daily) const;

    /// Writes a record into a statistics file: a daily one's five minutes, or a monthly one's two hours.
    static bool RecordPeriod(zuStorage& file, int index, const tagPollPeriod& period);

    /// The record of a day that is not begun, when the file holds none.
    static tagLAST_UPDATE_DAILY ReadLastUpdate(const zuStorage& daily);

    /// A monthly statistics file, open for writing. One that does not open is begun anew.
    struct MonthlyFile {
        zuStoragePtr storage; ///< Null when it cannot be created either.
        tagLAST_UPDATE_MONTHLY lastUpdate;
    };
    static MonthlyFile GetMonthlyStg(const QString& path);

    /// Completes the day of a daily data file, unless it is closed already and `force` is not set.
    static bool TestDailyStatsClosed(const QString& path, bool force = false);

    /// Completes the days of a month that lie before today, and closes the month once it is over.
    static bool TestMonthlyStatsClosed(const QString& monthlyPath);
    static bool IsMonthClosed(const QString& monthlyPath);

    // The names of a folder's files.

    static QString LogPathToDailyPath(const QString& path);
    static QString LogPathToMonthlyPath(const QString& path);

    /// The day of a daily data file, and the first day of a monthly statistics file. Invalid for another name.
    static QDate TimeFromPath(const QString& path);
    static QDate MmYyyyFromMonthlyPath(const QString& path);

    /// -1 for a name that is no daily data file's.
    static int LogPathToDayOfMonth(const QString& path);

    CChartProperties m_ChartProps;

private:
    /// Completes the statistics of the day of the last row written, when `day` is a later one.
    void CompleteDayBefore(const CChartProperties& props, QDate day);
    bool WriteDay(const CChartProperties& props, QDate day, std::span<const double> rows);
    bool AddPeriodToDay(zuStorage& daily, int period) const;
    static void DiscardStatistics(const QString& path);

    AgentId m_device;
    bool m_failureReported = false;
    qint64 m_tLastPoll = 0; ///< Of the last row written, in any call.
    QString m_szPath;
    zuStoragePtr m_pStorage;
    zuStreamPtr m_pNextStream;
    int m_nItems = 0;
    QList<double> m_polls;
    std::atomic<bool> m_bAbortLoad = false;
};
