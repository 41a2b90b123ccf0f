/*
 * Holds the samples of a chart and works out what is to be drawn of them. They lie in one flat
 * buffer, row after row, each with one number per item and then its time. The scroll position is
 * the first visible row. Picture brings all together: ShownItems picks the series, Maximum the
 * scale, and CreateData or CreatePieData the values and labels.
 */
#include "charts/window/SnmpChartData.h"

#include "charts/window/ChartPalette.h"
#include "charts/window/ChartTypes.h"

#include <zusnmp/ChartProperties.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

// Indexed by the transparency setting, 0 to 3, where 255 is opaque.
constexpr std::array Opacities{255, 225, 195, 155};
constexpr double SmallestSlicePercent = 0.1;

int LineWidthOf(const ChartSettings& settings)
{
    if (settings.m_nChartType == ChartType::Lines3D)
        return std::clamp(settings.m_nLineWidth3D, 1, ChartSettings::MaxLineWidth);
    const int width = settings.m_nLineWidth2D;
    return width > 0 ? std::min(width, ChartSettings::MaxLineWidth) : ChartSettings::MaxLineWidth;
}

/// An expression may yield what no axis can show.
double Finite(double value)
{
    return std::isfinite(value) ? value : 0;
}

bool HasFixedScale(const ChartSettings& settings)
{
    return settings.m_nYScaling == YScaling::Fixed;
}

// The end is left out: 2 and 5 give 2, 3, 4. An end at or before the first gives an empty list.
std::vector<int> Range(int first, int end)
{
    std::vector<int> indexes(std::max(0, end - first));
    std::iota(indexes.begin(), indexes.end(), first);
    return indexes;
}

} // namespace

void SnmpChart::SetModel(const CChartProperties& model)
{
    // The row length depends on the number of items, so the old rows could no longer be read. This
    // must be checked before m_items is refilled.
    if (model.ItemCount() != ItemCount())
        SetRows({});
    // Asked before the settings change, since the last position depends on the samples per page.
    const bool following = m_scrollPos == LastScrollPos();

    m_settings = model;
    m_title = model.m_strTitle;
    m_items.clear();
    for (const auto& item : model.m_Items)
        m_items.push_back({item->m_strLabel, FillOf(*item), item->m_bChecked});
    // Also brings a position that the new settings put out of range back into it.
    ScrollTo(following ? LastScrollPos() : m_scrollPos);
}

std::span<const double> SnmpChart::Rows(int first, int count) const
{
    // A view into the buffer, valid only until that changes. With 3 items a row has 4 numbers, so
    // row 2 starts at number 8.
    return std::span(m_buffer.constData(), m_buffer.size()).subspan(first * RowLength(), count * RowLength());
}

qint64 SnmpChart::Time(int row) const
{
    constexpr double Latest = std::numeric_limits<quint32>::max();
    // The limits keep the conversion to an integer defined whatever number the row holds.
    return static_cast<qint64>(std::clamp(Finite(Value(row, ItemCount())), 0.0, Latest));
}

void SnmpChart::AppendRow(std::span<const double> values, double time)
{
    // A view at the end moves along with new rows; one that was scrolled back stays where it is.
    const bool following = m_scrollPos == LastScrollPos();
    for (std::size_t item = 0; item < m_items.size(); ++item)
        m_buffer << (item < values.size() ? values[item] : 0);
    m_buffer << time;
    if (following)
        m_scrollPos = LastScrollPos();
}

void SnmpChart::DropOldestRows(int count)
{
    m_buffer.remove(0, std::min(count, RowCount()) * RowLength());
    // The view goes to the end, even if it was scrolled back.
    m_scrollPos = LastScrollPos();
}

void SnmpChart::SetRows(QList<double> rows)
{
    m_buffer = std::move(rows);
    m_scrollPos = 0;
}

int SnmpChart::SamplesPerPage() const
{
    return std::max(1, m_settings.m_nSamplesPerPage);
}

int SnmpChart::LastScrollPos() const
{
    // With 100 rows and 30 to a page this is 70; when all rows fit, it is 0.
    return std::max(0, RowCount() - RowsPerPage());
}

void SnmpChart::ScrollTo(int row)
{
    m_scrollPos = std::clamp(row, 0, LastScrollPos());
}

int SnmpChart::ShownRowCount() const
{
    return std::min(RowsPerPage(), RowCount());
}

int SnmpChart::DrawableItemCount() const
{
    return std::min(ItemCount(), MaxDrawnItems);
}

bool SnmpChart::HasItemPages() const
{
    return !IsPie() && m_settings.m_nShowItems == ShowItems::All && PageSize() < ItemCount();
}

int SnmpChart::PageSize() const
{
    // The outer limit comes last, so that a chart without items has a page size of 0 and not 1.
    return std::min(std::max(1, m_settings.m_nPageSize), ItemCount());
}

int SnmpChart::FirstItem() const
{
    return m_settings.m_nFirstItem < ItemCount() ? std::max(0, m_settings.m_nFirstItem) : 0;
}

std::vector<int> SnmpChart::ShownItems() const
{
    if (IsPie())
        return Range(0, DrawableItemCount());
    // The last page may be short: from item 8 of 10, a page of 4 shows only 8 and 9.
    if (m_settings.m_nShowItems == ShowItems::All)
        return Range(FirstItem(), std::min(FirstItem() + PageSize(), DrawableItemCount()));
    if (m_settings.m_nShowItems == ShowItems::Largest)
        return GetTopItems();

    std::vector<int> items = Range(0, DrawableItemCount());
    std::erase_if(items, [this](int item) { return !m_items[item].checked; });
    return items;
}

std::vector<int> SnmpChart::ValueTipItems() const
{
    // With item pages, the list starts at the page's first item but runs on past its end.
    std::vector<int> items = Range(m_settings.m_nShowItems == ShowItems::All ? FirstItem() : 0, DrawableItemCount());
    std::erase_if(items, [this](int item) { return !m_items[item].checked; });
    return items;
}

std::vector<int> SnmpChart::GetTopItems() const
{
    std::vector<int> items = Range(0, DrawableItemCount());
    // Peaks start at 0, so items with only negative values count as 0. Items are numbered from 0
    // without gaps here, which lets them index this list.
    std::vector<double> peaks(items.size());
    for (int row = m_scrollPos; row < m_scrollPos + ShownRowCount(); ++row) {
        for (const int item : items)
            peaks[item] = std::max(peaks[item], Finite(Value(row, item)));
    }
    // The stable sort lets the earlier item win a tie. For peaks 5, 9, 5, 7 and three items the
    // order is 1, 3, 0, 2; items 1, 3 and 0 are kept, then put back in chart order as 0, 1, 3.
    std::ranges::stable_sort(items, std::greater(), [&peaks](int item) { return peaks[item]; });
    items.resize(std::clamp(m_settings.m_nLargestItems, 0, DrawableItemCount()));
    std::ranges::sort(items);
    return items;
}

double SnmpChart::Maximum() const
{
    if (HasFixedScale(m_settings))
        return m_settings.m_dScaleTo > 0 ? m_settings.m_dScaleTo : 1;

    const bool visibleOnly = m_settings.m_nYScaling == YScaling::AutoVisible;
    const bool stacked = m_settings.m_nChartType == ChartType::Stack3D;
    const int first = visibleOnly ? m_scrollPos : 0;
    const int end = visibleOnly ? first + ShownRowCount() : RowCount();
    // Starting at 1 keeps the scale above zero for a chart that is empty or has only zeros.
    double maximum = 1;
    for (int row = first; row < end; ++row) {
        double sum = 0;
        // Leaves out the time at the end of the row, which would dwarf the values.
        for (const double value : Rows(row, 1).first(m_items.size())) {
            const double height = std::max(0.0, Finite(value));
            sum += height;
            // A row of 3, -2 and 4 needs a height of 7 when stacked and 4 otherwise.
            maximum = std::max(maximum, stacked ? sum : height);
        }
    }
    return maximum;
}

ChartPicture SnmpChart::Picture() const
{
    const Chart3DSettings appearance = m_settings.Appearance();
    ChartPicture picture;
    picture.mode = ChartTypeOf(m_settings.m_nChartType).mode;
    picture.title = m_title;
    picture.samplesPerPage = SamplesPerPage();
    picture.maximum = Maximum();
    picture.fixedMaximum = HasFixedScale(m_settings);
    picture.depth = appearance.nDepth;
    picture.angle = appearance.nAngle;
    picture.gap = appearance.nGap;
    picture.opacity = Opacities[appearance.nTransparency];
    picture.lineWidth = LineWidthOf(m_settings);
    picture.gradient = m_settings.m_bGradient;

    const std::vector<int> items = ShownItems();
    for (const int item : items)
        picture.series.push_back(m_items[item].fill);
    if (!IsPie())
        CreateData(picture, items);
    else if (RowCount() > 0)
        CreatePieData(picture, items);
    return picture;
}

void SnmpChart::CreateData(ChartPicture& picture, const std::vector<int>& items) const
{
    // Values go in row by row, and within a row in the order of the series.
    for (int row = m_scrollPos; row < m_scrollPos + ShownRowCount(); ++row) {
        picture.labels << FormatTime(row, "HH:mm:ss");
        for (const int item : items)
            picture.values.push_back(Value(row, item));
    }
}

void SnmpChart::CreatePieData(ChartPicture& picture, const std::vector<int>& items) const
{
    double sum = 0;
    // Sums all items, even those beyond the drawable ones, so the slices shown may come to less
    // than 100 percent.
    for (int item = 0; item < ItemCount(); ++item)
        sum += Finite(Value(m_scrollPos, item));

    for (const int item : items) {
        // A value of 30 in a sum of 120 gives 25, labelled "25.00%". A share below 0.1, such as 1
        // in 2000 or a negative one, becomes 0 but keeps its label.
        const double share = sum == 0 ? 0 : Finite(Value(m_scrollPos, item) * 100 / sum);
        const double percent = share < SmallestSlicePercent ? 0 : share;
        picture.values.push_back(percent);
        picture.labels << m_items[item].label + " is " + QString::number(percent, 'f', 2) + '%';
    }
}
