#pragma once

#include <platform/charting/ChartGraphics.h>
#include <zusnmp/ChartSettings.h>

#include <array>
#include <cstddef>

/// The appearance fields of the chart sheet that a type of chart has.
enum ChartField : unsigned {
    DepthField = 1U << 0U,
    AngleField = 1U << 1U,
    GapField = 1U << 2U,
    TransparencyField = 1U << 3U,
    LineWidthField = 1U << 4U,
};

/// What the console shows and draws of a type of chart.
struct ChartTypeInfo {
    ChartType type;
    const char* sheetName; ///< In the chart sheet's list of types.
    const char* menuName;  ///< In the device window's View menu.
    ChartPicture::Mode mode;
    unsigned fields; ///< ChartField values.
};

/// Every type of chart, in the order of ChartType, which the sheet and the View menu offer as they stand here.
inline constexpr std::array<ChartTypeInfo, ChartTypeCount> ChartTypes{{
    {ChartType::Columns2D, "2D Columns", "2-D Columns Chart", ChartPicture::Mode::Columns, GapField},
    {ChartType::Columns3D, "3D Columns", "3-D Columns Chart", ChartPicture::Mode::Columns3D,
     DepthField | AngleField | GapField | TransparencyField},
    {ChartType::Alternate3D, "3D Columns Alternate", "3-D Columns Alternate Chart", ChartPicture::Mode::Layers3D,
     DepthField | AngleField | GapField | TransparencyField},
    {ChartType::Stack3D, "3D Stack", "3-D Stack Chart", ChartPicture::Mode::Stack3D,
     DepthField | AngleField | GapField | TransparencyField},
    {ChartType::Pie3D, "3D Pie", "3-D Pie Chart", ChartPicture::Mode::Pie3D, DepthField | AngleField},
    {ChartType::Lines2D, "2D Lines", "2-D Lines Chart", ChartPicture::Mode::Lines, LineWidthField},
    {ChartType::Lines3D, "3D Lines", "3-D Lines Chart", ChartPicture::Mode::Lines3D,
     DepthField | AngleField | TransparencyField | LineWidthField},
}};

static_assert(
    [] {
        for (std::size_t index = 0; index < ChartTypes.size(); ++index) {
            if (static_cast<std::size_t>(ChartTypes[index].type) != index || !ChartTypes[index].sheetName ||
                !ChartTypes[index].menuName)
                return false;
        }
        return true;
    }(),
    "each type of chart has its texts, at the place of its number");

/// That of a type; a number that is no type is taken as the first type.
constexpr const ChartTypeInfo& ChartTypeOf(ChartType type)
{
    const auto index = static_cast<std::size_t>(type);
    return ChartTypes[index < ChartTypes.size() ? index : 0];
}
