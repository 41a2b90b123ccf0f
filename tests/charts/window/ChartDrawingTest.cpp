/*
 * Grabs the chart as an image and judges it by its pixels: where the blue and red series lie,
 * where the axis text stands, and whether the chart types differ. Tests set up the model first,
 * hand it to the chart with InitChart and then poll rows of values; SetChartType switches the type
 * of a chart that already has values. The last two tests try extreme input and take screenshots in
 * a light and a dark palette.
 */
#include "ChartFixture.h"

#include "support/Widgets.h"

#include <QBoxLayout>
#include <QStyle>

#include <cmath>

namespace {

// The valid types are 0 to 6.
constexpr int TypeCount = 7;

class ChartDrawing : public ChartFixture {
protected:
    /// The box around the pixels in which blue, or red, clearly prevails.
    QRect Extent(Qt::GlobalColor color)
    {
        const QImage image = chart.grab().toImage();
        QRect extent;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Grey, black and white have equal red and blue and never count, so axes, text and
                // background stay out of the box. The factor swaps the sign when red is sought. If
                // no pixel qualifies, the rectangle stays empty.
                if ((qBlue(pixel) - qRed(pixel)) * (color == Qt::blue ? 1 : -1) > 100)
                    extent |= QRect(x, y, 1, 1);
            }
        }
        return extent;
    }

    void SetBlueAndRedItems()
    {
        SetItems({"Blue", "Red"});
        model.m_Items[1]->m_nColor = 12;
        // Comes after the colour is set, so that the chart is built from the final model.
        chart.InitChart(model);
    }
};

QPalette DarkPalette()
{
    QPalette palette(QColor(0x35, 0x39, 0x3f));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x21, 0x25));
    return palette;
}

} // namespace

TEST_F(ChartDrawing, ColumnsAreAsTallAsTheirValuesAndEndAtAFixedTop)
{
    model.m_nYScaling = YScaling::Fixed;
    SetBlueAndRedItems();
    // The scale ends at 100, so 25 fills a quarter of the plot and 400 is cut off at its top edge.
    Poll({25, 400});
    const QRect blue = Extent(Qt::blue);
    const QRect red = Extent(Qt::red);
    const QRect plot = chart.PlotRect();
    EXPECT_NEAR(blue.height(), plot.height() / 4.0, 2);
    EXPECT_NEAR(red.top(), plot.top(), 2);
    EXPECT_LT(blue.right(), red.left());
    EXPECT_LT(red.right(), plot.left() + plot.width() / 10);

    chart.Clear();
    Poll({-50, 50});
    // The negative column hangs from the zero line and the positive one stands on it, so the two
    // meet there.
    EXPECT_NEAR(Extent(Qt::blue).top(), Extent(Qt::red).bottom(), 2);
}

TEST_F(ChartDrawing, TheValueAxisLabelsItsTopLineAlsoInDepth)
{
    SetBlueAndRedItems();
    for (int row = 0; row < 10; ++row)
        Poll({4e6 + row * 8e5, 3e6});
    for (const ChartType type : {ChartType::Lines2D, ChartType::Lines3D, ChartType::Columns3D}) {
        chart.SetChartType(type);
        const QImage image = chart.grab().toImage();
        const QRect plot = chart.PlotRect();
        // The rows of the first label from the top, in the strip left of the plot.
        const auto hasText = [&](int y) {
            // Stops 8 pixels short of the plot, so that dark pixels close to its edge are not
            // taken for text.
            for (int x = 0; x < plot.left() - 8; ++x) {
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
            }
            return false;
        };
        int first = 0;
        while (first < plot.bottom() && !hasText(first))
            ++first;
        // Follows the label down to the first row without text. The middle of the rows found must
        // lie level with the top of the plot.
        int last = first;
        while (hasText(last + 1))
            ++last;
        ASSERT_LT(first, plot.bottom()) << int(type);
        EXPECT_NEAR((first + last) / 2.0, plot.top(), 3) << int(type);
    }
}

TEST_F(ChartDrawing, EveryTypeShowsEverySeriesInAPictureOfItsOwn)
{
    SetBlueAndRedItems();
    // The values run from 10 to 14 and from 30 to 26, so the two series never meet.
    for (int row = 0; row < 5; ++row)
        Poll({10.0 + row, 30.0 - row});

    QList<QImage> pictures;
    for (int type = 0; type < TypeCount; ++type) {
        chart.SetChartType(static_cast<ChartType>(type));
        EXPECT_GT(Extent(Qt::blue).width(), 100) << type;
        EXPECT_GT(Extent(Qt::red).width(), 100) << type;
        const QImage picture = chart.grab().toImage();
        // Compared with the pictures of all earlier types, so two types that draw alike fail here.
        EXPECT_FALSE(pictures.contains(picture)) << type;
        pictures << picture;
    }
}

TEST_F(ChartDrawing, SurvivesAbsurdSettingsValuesAndSizes)
{
    SetItems({"A", "B", "C"});
    model.m_Items[0]->m_nColor = model.m_Items[0]->m_nPatternColor = 65535;
    model.m_Items[1]->m_nHatch = 254;
    model.m_Columns3D = {-1, 0, 99, 9999};
    model.m_Alternate3D = {999, 80, 3, 50};
    // Far beyond the three items there are.
    model.m_nFirstItem = 60000;
    model.m_dScaleTo = NAN;
    for (const int samples : {0, 65535}) {
        // Goes one past the last valid type on purpose.
        for (int type = 0; type <= TypeCount; ++type) {
            model.m_nSamplesPerPage = samples;
            model.m_nChartType = static_cast<ChartType>(type);
            model.m_nYScaling = static_cast<YScaling>(type % 3);
            chart.InitChart(model);
            chart.Clear();
            // Adding 0.0 turns the float NAN into a double, as the list needs one common type. The
            // two huge values lie so far apart that their difference overflows to infinity, and
            // 1e-320 is below the smallest normal double.
            for (const double value : {NAN + 0.0, 1.7e308, -1.7e308, 1e-320}) {
                Poll({value, value, INFINITY});
                for (const QSize size : {QSize(1, 1), QSize(90, 70), QSize(400, 200)}) {
                    chart.resize(size);
                    chart.grab();
                    // A widget of one pixel may have no room for a plot; an empty rectangle is
                    // fine, one that sticks out is not.
                    EXPECT_TRUE(chart.PlotRect().isEmpty() || chart.rect().contains(chart.PlotRect()));
                    chart.OnToolHitTest(chart.rect().center());
                }
            }
        }
    }
}

TEST_F(ChartDrawing, FollowsALightOrDarkPalette)
{
    model.m_nSamplesPerPage = 12;
    model.m_strTitle = "Charts/Uplink traffic";
    const std::tuple<const char*, int, int> items[] = {
        {"Gi0/1 in", 9, 255}, {"Gi0/1 out", 3, 255}, {"Gi0/2 in", 12, 255}, {"Gi0/2 out", 8, 1}};
    for (const auto& [label, color, hatch] : items)
        model.m_Items.push_back(std::make_unique<CChItPr>(label, color, 15, hatch));

    // Uses a window of its own, with the legend below the chart, so that the screenshots show
    // both. The layout makes the window the parent of both widgets, which deletes them with it.
    QWidget window;
    auto* shown = new CSnmpChart;
    auto* shownLegend = new CButtonStripeLgnd;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(shown);
    layout->addWidget(shownLegend);
    window.resize(860, 440);
    window.show();
    shown->SetLegend(shownLegend);
    shown->InitChart(model);
    shown->SetStatusText("(logging)");
    shown->SetStatusColor(Qt::darkGreen);
    for (int row = 0; row < 12; ++row) {
        // Moves the time on before each row, so that the samples lie five seconds apart.
        Clock::Advance(std::chrono::seconds(5));
        std::vector<double> values;
        // The sine and cosine parts stay within -1.4 and 1.4, so the values run from at least
        // 0.6e7 for the first item to at most 8.2e7 for the last and are never negative.
        for (int item = 0; item < 4; ++item)
            values.push_back(1e7 *
                             (2 + 1.6 * item + std::sin(row * 0.7 + item * 2) + 0.4 * std::cos(row * 1.9 + item)));
        shown->AddValues(model, values, 0);
    }

    // The light one is the style's own, not the desktop's, which may be dark.
    for (const bool dark : {false, true}) {
        // Set on the window; the chart and the legend inherit it.
        window.setPalette(dark ? DarkPalette() : window.style()->standardPalette());
        for (int type = 0; type < TypeCount; ++type) {
            const QString name = QString("chart-%1-%2").arg(dark ? "dark" : "light").arg(type);
            SCOPED_TRACE(qPrintable(name));
            shown->SetChartType(static_cast<ChartType>(type));
            // Samples the background near the corner, which must be dark exactly when the palette
            // is.
            EXPECT_EQ(qGray(shown->grab().toImage().pixel(1, 1)) < 128, dark);
            Screenshot(window, name);
        }
    }
}
