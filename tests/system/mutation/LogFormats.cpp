// The files of a chart's log folder.

#include "MutationTest.h"

#include "core/Paths.h"
#include "support/TestEnvironment.h"

#include <platform/system/Clock.h>
#include <zusnmp/ButtonStripeLgnd.h>
#include <zusnmp/Documents.h>
#include <zusnmp/SnmpChart.h>
#include <zusnmp/SnmpLogFile.h>

#include <QBuffer>

namespace {

// The log folder holds several files for this one day. This one has the polls, the same name with
// a D in front has the day's statistics, and the next constant names the month's.
constexpr auto DataFile = "2026-03-07.CHT";
constexpr auto MonthFile = "M2026-03.CHT";
constexpr int RowCount = 12;
// Serves as the modulus for a checksum, so the remainder is a valid chart type, from 0 up to the
// value of Lines3D.
constexpr int ChartTypes = static_cast<int>(ChartType::Lines3D) + 1;
const QDateTime Morning({2026, 3, 7}, {9, 0});

QString InLogFolder(const QString& name)
{
    return CombinePath(GetTrendingDir(), "__A/Lab~~/__C/Traffic~~/" + name);
}

/// Assigning and copying a model leave its log folder behind.
std::unique_ptr<CChartProperties> Model()
{
    auto model = std::make_unique<CChartProperties>();
    model->m_strTitle = "Traffic";
    model->m_strLogDir = GetFolderOfPath(InLogFolder(DataFile));
    for (const char* name : {"in", "out"}) {
        model->m_Items.push_back(std::make_unique<CChItPr>(name, model->ItemCount() + 1, 0, CChItPr::SolidFill));
        model->m_Items.back()->m_strSource = name;
    }
    return model;
}

// A flat list of three numbers for each row: a value for "in", a value for "out" and the time in
// seconds. Row 2 is 3.0, 98 and 09:03:20. The twelve rows end at 09:18:20, so all of them fall
// into one hour.
QList<double> Polls()
{
    QList<double> rows;
    for (int row = 0; row < RowCount; ++row)
        rows << row * 1.5 << 100 - row << static_cast<double>(Morning.toSecsSinceEpoch() + row * 100);
    return rows;
}

// Each call writes the whole log, whatever the name is. The name only selects the file whose path
// is returned, which is the one that gets damaged.
QString WriteLog(const QString& name)
{
    // The clock stands one day after the polls, so their day is over when they are written and
    // summarised.
    Clock::Freeze(Morning.addDays(1));
    const auto model = Model();
    model->LogChartProp();
    const bool written =
        CSnmpLogFile().WriteChartData(*model, Polls()) && CSnmpLogFile::TestMonthlyStatsClosed(InLogFolder(MonthFile));
    return written ? InLogFolder(name) : QString();
}

/// As the chart's own type and as one more, which depends on the damage.
bool DrawAndExport(CSnmpChart& chart, const QString& path)
{
    CButtonStripeLgnd legend;
    chart.SetLegend(&legend);
    chart.resize(240, 160);
    chart.grab();
    chart.OnToolHitTest(chart.PlotRect().center());
    // The checksum of the file picks the type, so a seed that fails draws the same chart again
    // when it is repeated.
    chart.SetChartType(static_cast<ChartType>(qChecksum(ReadFile(path)) % ChartTypes));
    chart.grab();
    QBuffer text;
    return text.open(QIODevice::WriteOnly) && chart.WriteChartToFile(text) && chart.RowCount() == RowCount;
}

// The polls come from the day's file even when path is the settings file. In that case path only
// decides the second chart type.
bool ShowLog(const QString& path)
{
    CSnmpLogFile log;
    log.LoadRawPolls(InLogFolder(DataFile));
    CSnmpChart chart;
    chart.InitChart(log.m_ChartProps);
    chart.LoadLog(log);
    return DrawAndExport(chart, path);
}

bool Summarise(const QString& path)
{
    // Kept in a variable, so that the month is summarised even if the day's statistics fail.
    const bool ofTheDay = CSnmpLogFile::TestDailyStatsClosed(InLogFolder(DataFile), true);
    // Removes the statistics file that is not under test. For the month's file that is
    // D2026-03-07.CHT, for the day's file it is M2026-03.CHT. The month is then summed with the
    // damaged file still in place.
    QFile::remove(InLogFolder(path == InLogFolder(MonthFile) ? 'D' + QString(DataFile) : QString(MonthFile)));
    return CSnmpLogFile::TestMonthlyStatsClosed(InLogFolder(MonthFile)) && ofTheDay;
}

bool LoadAndContinueLog(const QString& path)
{
    // The result is only looked at in the end, since new polls must also be written to a log that
    // did not load.
    const bool loaded = CSnmpLogFile().LoadRawPolls(path);
    return CSnmpLogFile().WriteChartData(*Model(), Polls()) && CSnmpLogFile::TestDailyStatsClosed(path) && loaded;
}

bool LoadSettings(const QString& path)
{
    CSnmpLogFile log;
    return log.LoadLogSettingInfo(path) == CSnmpLogFile::FileInfo::Valid &&
           !log.m_ChartProps.ItemValuesDifferent(Model()->m_Items);
}

bool StartLogging(const QString& path)
{
    const bool loaded = CChartProperties::LoadChartProperties(path) != nullptr;
    Model()->LogChartProp();
    // An expectation and not part of the result, because the result counts for the sound file
    // only, while this must hold for the damaged ones too.
    EXPECT_TRUE(QFile::exists(InLogFolder(DataFile))) << "a damaged note must not cost the log";
    return loaded;
}

QString WriteOldLog()
{
    const QString path = InLogFolder(DataFile);
    WriteFile(path, {});
    const auto document = CreateDoc(path);
    CArchive(document->CreateStream("ChartProp")->Data(), CArchive::Store).WriteObject(Model().get());
    // The day is stored as its local midnight, in seconds and 32 bits wide. The polls follow in a
    // stream of their own, "09", as they all lie between 09:00 and 10:00.
    CArchive(document->CreateStream("Date")->Data(), CArchive::Store)
        << static_cast<quint32>(Morning.date().startOfDay().toSecsSinceEpoch());
    CArchive hour(document->CreateStream("09")->Data(), CArchive::Store);
    for (const double value : Polls())
        hour << value;
    return document->Commit() ? path : QString();
}

bool ShowOldLog(const QString& path)
{
    CSnmpChart chart;
    return chart.LoadLogData(path) && DrawAndExport(chart, path);
}

// The lambdas capture nothing, so they convert to the plain function pointers of StoredFormat.
// Some files appear twice, because reading and drawing take different paths through the code.
constexpr StoredFormat LogFormats[] = {
    {"Polls", [] { return WriteLog(DataFile); }, LoadAndContinueLog, 40},
    {"PollsDrawn", [] { return WriteLog(DataFile); }, ShowLog, 30},
    {"LogSettings", [] { return WriteLog("Settings.CHT"); }, LoadSettings, 200},
    {"LogSettingsDrawn", [] { return WriteLog("Settings.CHT"); }, ShowLog, 30},
    {"DailyStatistics", [] { return WriteLog('D' + QString(DataFile)); }, Summarise, 40},
    {"MonthlyStatistics", [] { return WriteLog(MonthFile); }, Summarise, 40},
    {"LoggedItems", [] { return WriteLog("~RqPr~.dat"); }, StartLogging, 60},
    {"OldLog", WriteOldLog, CSnmpLogFile::Convert, 60},
    {"OldLogDrawn", WriteOldLog, ShowOldLog, 30},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Logs, Mutation, testing::ValuesIn(LogFormats), Mutation::Name);
