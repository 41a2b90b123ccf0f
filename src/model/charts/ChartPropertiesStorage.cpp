// The two stored forms of a chart. Their numbers are laid out alike, so both go through the same functions.

#include <zusnmp/ChartProperties.h>

#include <algorithm>

namespace {

constexpr quint16 ChartTag = 0xFC08;
constexpr quint16 ChartVersion = 5;
constexpr int FirstVersionWithScaling = 4;

enum class OldChartType : quint16 { Columns, Pie, Lines, FlatColumns };

ChartType ConvertOldType(OldChartType type, bool threeD, bool alternate)
{
    switch (type) {
    case OldChartType::Columns:
        if (!threeD)
            return ChartType::Columns2D;
        return alternate ? ChartType::Alternate3D : ChartType::Columns3D;
    case OldChartType::Pie:
        return ChartType::Pie3D;
    case OldChartType::Lines:
        return ChartType::Lines2D;
    case OldChartType::FlatColumns:
        return ChartType::Columns2D;
    }
    return static_cast<ChartType>(type);
}

/// Old versions hold switches of a renderer that is gone.
void SkipRenderFlag(CArchive& archive)
{
    archive.Read<quint16>();
}

void ExchangePolling(CArchive& archive, ChartSettings& chart, int version)
{
    archive.ExchangeAs<quint16>(chart.m_nExtraSetting);
    if (version >= ChartVersion) {
        archive.ExchangeAs<quint16>(chart.m_nPollInterval, chart.m_nSamplesPerPage, chart.m_nChartType,
                                    chart.m_bGradient);
        return;
    }
    bool threeD = false;
    bool alternate = false;
    OldChartType type{};
    SkipRenderFlag(archive);
    archive.ExchangeAs<quint16>(threeD, alternate, chart.m_nPollInterval, chart.m_nSamplesPerPage, type);
    SkipRenderFlag(archive);
    chart.m_nChartType = ConvertOldType(type, threeD, alternate);
}

void ExchangeLineWidths(CArchive& archive, ChartSettings& chart, int version)
{
    archive.ExchangeAs<quint16>(chart.m_nLineWidth2D);
    if (archive.IsLoading() && (chart.m_nLineWidth2D == 0 || chart.m_nLineWidth2D > ChartSettings::MaxLineWidth))
        chart.m_nLineWidth2D = ChartSettings::MaxLineWidth;
    if (version >= ChartVersion)
        archive.ExchangeAs<quint16>(chart.m_nLineWidth3D);
}

void ExchangePaging(CArchive& archive, ChartSettings& chart)
{
    archive.ExchangeAs<qint32>(chart.m_bShowAll);
    archive.ExchangeAs<quint16>(chart.m_nPageSize, chart.m_nFirstItem);
}

void ExchangeScalingAndLooks(CArchive& archive, ChartSettings& chart, int version)
{
    if (version < FirstVersionWithScaling)
        return;
    archive.ExchangeAs<qint32>(chart.m_nLargestItems, chart.m_nShowItems, chart.m_nYScaling);
    archive.Exchange(chart.m_dScaleTo);
    if (archive.IsLoading())
        chart.m_bShowAll = chart.m_nShowItems == ShowItems::All;

    if (version < ChartVersion)
        return;
    for (Chart3DSettings* looks : {&chart.m_Columns3D, &chart.m_Stack3D, &chart.m_Alternate3D})
        archive.ExchangeAs<qint32>(looks->nDepth, looks->nAngle, looks->nGap, looks->nTransparency);
    archive.ExchangeAs<qint32>(chart.m_nLineDepth, chart.m_nLineAngle, chart.m_nLineTransparency, chart.m_nPieDepth,
                               chart.m_nPieAngle, chart.m_nColumnGap);
}

/// What follows the items in the "Chart Properties" stream.
void ExchangeStreamTail(CArchive& archive, ChartSettings& chart, int version)
{
    ExchangeLineWidths(archive, chart, version);
    ExchangePaging(archive, chart);
    if (version < ChartVersion)
        SkipRenderFlag(archive);
    ExchangeScalingAndLooks(archive, chart, version);
}

void ExchangeItems(CArchive& archive, ChartItems& items)
{
    if (archive.IsStoring()) {
        archive.WriteCount(items.size());
        for (const auto& item : items)
            archive.WriteObject(item.get());
        return;
    }
    items.clear();
    for (quint32 count = archive.ReadCount(); count > 0; --count) {
        auto item = archive.ReadObject<CChItPr>();
        if (!item)
            throw CArchiveException(CArchiveException::Cause::BadData);
        items.push_back(std::move(item));
    }
}

} // namespace

const ArchiveClass CChartProperties::Class = ArchiveClass::Of<CChartProperties>("CChartProperties", ChartVersion);

bool CChartProperties::Save(zuStream& stream) const
try {
    CArchive numbers(stream, CArchive::Store);
    ChartSettings settings = *this;
    stream << ChartTag << ChartVersion << m_strTitle;
    ExchangePolling(numbers, settings, ChartVersion);
    stream << quint16(m_Items.size());
    for (const auto& item : m_Items)
        item->Save(stream);
    ExchangeStreamTail(numbers, settings, ChartVersion);
    return stream.Good();
} catch (const CArchiveException&) {
    return false;
}

bool CChartProperties::Load(zuStream& stream)
try {
    if (stream.Read<quint16>() != ChartTag)
        return false;

    CArchive numbers(stream, CArchive::Load);
    CChartProperties chart;
    const int version = stream.Read<quint16>();
    stream >> chart.m_strTitle;
    ExchangePolling(numbers, chart, version);
    for (int count = stream.Read<quint16>(); count > 0 && stream.Good(); --count)
        chart.m_Items.emplace_back(std::make_unique<CChItPr>())->Load(stream); // One with a wrong tag keeps its place.
    ExchangeStreamTail(numbers, chart, version);
    chart.m_nLineWidth3D = std::min(chart.m_nLineWidth3D, MaxLineWidth);

    if (stream.Good())
        *this = chart;
    return stream.Good();
} catch (const CArchiveException&) {
    return false;
}

void CChartProperties::Serialize(CArchive& archive)
{
    const int schema = archive.GetObjectSchema(ChartVersion);
    archive.Exchange(m_strTitle);
    ExchangePolling(archive, *this, schema);
    ExchangeItems(archive, m_Items);
    if (schema > 0)
        ExchangeLineWidths(archive, *this, schema);
    if (schema > 1)
        ExchangePaging(archive, *this);
    if (schema == 3 || schema == 4)
        SkipRenderFlag(archive);
    ExchangeScalingAndLooks(archive, *this, schema);
}
