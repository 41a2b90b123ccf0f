// How long a full page takes to repaint, in each chart type.

#include "BenchCase.h"

#include <zusnmp/SnmpChart.h>

#include <QImage>
#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace {

constexpr int Items = 50;
constexpr int Samples = 50;
// Odd, so that the median is a measured time: of 31 sorted times, index 15 has 15 on either side.
constexpr int Repaints = 31;
constexpr QSize WindowSize(1024, 600);
// The position of a name is cast to ChartType in RunChart, so the order must follow the values of
// that enumeration.
constexpr std::array TypeNames{"columns_2d", "columns_3d", "alternate_3d", "stack_3d",
                               "pie_3d",     "lines_2d",   "lines_3d"};

/// Every fourth item is hatched, and each value is unrelated to the one before, which makes the lines long.
void Fill(CSnmpChart& chart)
{
    CChartProperties model;
    model.m_strTitle = "Benchmark";
    model.m_nSamplesPerPage = Samples;
    for (int item = 0; item < Items; ++item) {
        // Items 3, 7, 11 and so on are hatched, with item % 7 as the style: item 3 gets 3, item 7
        // gets 0 and item 11 gets 4.
        model.m_Items.push_back(std::make_unique<CChItPr>(QString("Port %1").arg(item + 1), item % 15, 15,
                                                          item % 4 == 3 ? item % 7 : CChItPr::SolidFill));
    }
    chart.InitChart(model);

    // The fixed seed gives the same values on each run, so that times of different runs can be
    // compared.
    QRandomGenerator random(1);
    std::vector<double> values(Items);
    for (int sample = 0; sample < Samples; ++sample) {
        std::ranges::generate(values, [&random] { return random.bounded(1e6); });
        chart.AddValues(model, values, 0);
    }
}

double MedianRepaint(CSnmpChart& chart)
{
    // Painting goes to an image in memory that is made once, outside the timed part.
    QImage screen(chart.size(), QImage::Format_RGB32);
    std::array<double, Repaints> times{};
    for (double& time : times) {
        QElapsedTimer timer;
        timer.start();
        chart.render(&screen);
        time = Milliseconds(timer);
    }
    std::ranges::sort(times);
    return times[Repaints / 2];
}

int RunChart(const QStringList& arguments)
{
    if (!arguments.isEmpty())
        return BenchCase::BadUsage;

    CSnmpChart chart;
    chart.resize(WindowSize);
    // Filled once, before the loop: the types then differ only in how they draw the same data.
    Fill(chart);
    for (std::size_t type = 0; type < TypeNames.size(); ++type) {
        chart.SetChartType(static_cast<ChartType>(type));
        PrintFigure(QString("%1_ms").arg(TypeNames[type]), MedianRepaint(chart));
    }
    return 0;
}

const BenchCase chartCase("chart", "", RunChart);

} // namespace
