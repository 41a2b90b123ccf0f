// The two stored forms of a chart.

#include <zusnmp/ChartProperties.h>

#include <platform/archive/FieldExchange.h>

#include <algorithm>

namespace {

constexpr quint16 ChartTag = 0xFC08;
constexpr quint16 ChartVersion = 5;
constexpr int FirstVersionWithScaling = 4;
constexpr int FirstArchiveWithRenderFlag = 3;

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
template <typename Exchange>
void SkipRenderFlag(Exchange& io)
{
    if constexpr (Exchange::Reading)
        io.Target().template Read<quint16>();
}

template <typename Exchange, typename Chart>
void ExchangePolling(Exchange& io, Chart& chart)
{
    io.template As<quint16>(chart.m_nExtraSetting);
    if (io.Version() >= ChartVersion) {
        io.template As<quint16>(chart.m_nPollInterval, chart.m_nSamplesPerPage, chart.m_nChartType, chart.m_bGradient);
        return;
    }
    if constexpr (Exchange::Reading) {
        bool threeD = false;
        bool alternate = false;
        OldChartType type{};
        SkipRenderFlag(io);
        io.template As<quint16>(threeD, alternate, chart.m_nPollInterval, chart.m_nSamplesPerPage, type);
        SkipRenderFlag(io);
        chart.m_nChartType = ConvertOldType(type, threeD, alternate);
    }
}

template <typename Exchange, typename Chart>
void ExchangeLineWidths(Exchange& io, Chart& chart)
{
    io.template As<quint16>(chart.m_nLineWidth2D);
    if constexpr (Exchange::Reading) {
        if (chart.m_nLineWidth2D == 0 || chart.m_nLineWidth2D > ChartSettings::MaxLineWidth)
            chart.m_nLineWidth2D = ChartSettings::MaxLineWidth;
    }
    if (io.Version() >= ChartVersion)
        io.template As<quint16>(chart.m_nLineWidth3D);
}

template <typename Exchange, typename Chart>
void ExchangePaging(Exchange& io, Chart& chart)
{
    io.template As<qint32>(chart.m_bShowAll);
    io.template As<quint16>(chart.m_nPageSize, chart.m_nFirstItem);
}

template <typename Exchange, typename Chart>
void ExchangeScalingAndLooks(Exchange& io, Chart& chart)
{
    if (io.Version() < FirstVersionWithScaling)
        return;
    io.template As<qint32>(chart.m_nLargestItems, chart.m_nShowItems, chart.m_nYScaling);
    io(chart.m_dScaleTo);
    if constexpr (Exchange::Reading)
        chart.m_bShowAll = chart.m_nShowItems == ShowItems::All;

    if (io.Version() < ChartVersion)
        return;
    for (auto* looks : {&chart.m_Columns3D, &chart.m_Stack3D, &chart.m_Alternate3D})
        io.template As<qint32>(looks->nDepth, looks->nAngle, looks->nGap, looks->nTransparency);
    io.template As<qint32>(chart.m_nLineDepth, chart.m_nLineAngle, chart.m_nLineTransparency, chart.m_nPieDepth,
                           chart.m_nPieAngle, chart.m_nColumnGap);
}

/// A stream holds each item as a record with its tag; one with a wrong tag keeps its place. An archive holds each as
/// an object of its class.
template <typename Exchange, typename Items>
void ExchangeItems(Exchange& io, Items& items)
{
    const quint32 count = io.Count(items.size());
    if constexpr (!Exchange::Reading) {
        for (const auto& item : items) {
            if constexpr (Exchange::InArchive)
                io.Target().WriteObject(item.get());
            else
                item->Save(io.Target());
        }
    } else if constexpr (Exchange::InArchive) {
        items.clear();
        for (quint32 left = count; left > 0; --left) {
            auto item = io.Target().template ReadObject<CChItPr>();
            if (!item)
                throw CArchiveException(CArchiveException::Cause::BadData);
            items.push_back(std::move(item));
        }
    } else {
        items.clear();
        for (quint32 left = count; left > 0 && io.Good(); --left) {
            if (!items.emplace_back(std::make_unique<CChItPr>())->Load(io.Target()))
                io.Target().SetFailed();
        }
    }
}

} // namespace

const ArchiveClass CChartProperties::Class = ArchiveClass::Of<CChartProperties>("CChartProperties", ChartVersion);

/// The line widths and the paging follow the items. The stream form has had them from its first version on, and
/// both forms hold the renderer's last switch below version 5, but an archive only from version 3 on.
template <typename Exchange, typename Chart>
void CChartProperties::ExchangeFields(Exchange& io, Chart& chart)
{
    const int version = io.Version();
    io(chart.m_strTitle);
    ExchangePolling(io, chart);
    ExchangeItems(io, chart.m_Items);
    if (!Exchange::InArchive || version > 0)
        ExchangeLineWidths(io, chart);
    if (!Exchange::InArchive || version > 1)
        ExchangePaging(io, chart);
    if (version < ChartVersion && (!Exchange::InArchive || version >= FirstArchiveWithRenderFlag))
        SkipRenderFlag(io);
    ExchangeScalingAndLooks(io, chart);
}

bool CChartProperties::Save(zuStream& stream) const
{
    stream << ChartTag << ChartVersion;
    WriteFields(stream, *this, ChartVersion);
    return stream.Good();
}

bool CChartProperties::Load(zuStream& stream)
{
    if (stream.Read<quint16>() != ChartTag)
        return false;
    const std::optional<int> version = ReadKnownVersion(stream, ChartVersion);
    if (!version)
        return false;
    CChartProperties chart;
    ReadFields(stream, chart, *version);
    chart.m_nLineWidth3D = std::min(chart.m_nLineWidth3D, MaxLineWidth);
    if (stream.Good())
        *this = chart;
    return stream.Good();
}

void CChartProperties::Serialize(CArchive& archive)
{
    ExchangeInArchive(archive, *this, archive.GetObjectSchema(ChartVersion));
}
