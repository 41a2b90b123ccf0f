#include <zusnmp/ChartSettings.h>

namespace {

Chart3DSettings Repaired(const Chart3DSettings& stored)
{
    using Limits = Chart3DSettings;
    const auto within = [](int value, int low, int high, int fallback) {
        return value >= low && value <= high ? value : fallback;
    };
    const Chart3DSettings defaults;
    return {within(stored.nDepth, Limits::MinDepth, Limits::MaxDepth, defaults.nDepth),
            within(stored.nAngle, Limits::MinAngle, Limits::MaxAngle, defaults.nAngle),
            within(stored.nTransparency, 0, Limits::MaxTransparency, defaults.nTransparency),
            within(stored.nGap, 0, Limits::MaxGap, defaults.nGap)};
}

} // namespace

Chart3DSettings ChartSettings::Appearance() const
{
    switch (m_nChartType) {
    case ChartType::Columns2D:
        return Repaired({.nGap = m_nColumnGap});
    case ChartType::Columns3D:
        return Repaired(m_Columns3D);
    case ChartType::Alternate3D:
        return Repaired(m_Alternate3D);
    case ChartType::Stack3D:
        return Repaired(m_Stack3D);
    case ChartType::Pie3D:
        return Repaired({m_nPieDepth, m_nPieAngle});
    case ChartType::Lines3D:
        return Repaired({m_nLineDepth, m_nLineAngle, m_nLineTransparency});
    case ChartType::Lines2D:
        break;
    }
    return {};
}

void ChartSettings::SetAppearance(const Chart3DSettings& appearance)
{
    switch (m_nChartType) {
    case ChartType::Columns2D:
        m_nColumnGap = appearance.nGap;
        break;
    case ChartType::Columns3D:
        m_Columns3D = appearance;
        break;
    case ChartType::Alternate3D:
        m_Alternate3D = appearance;
        break;
    case ChartType::Stack3D:
        m_Stack3D = appearance;
        break;
    case ChartType::Pie3D:
        m_nPieDepth = appearance.nDepth;
        m_nPieAngle = appearance.nAngle;
        break;
    case ChartType::Lines3D:
        m_nLineDepth = appearance.nDepth;
        m_nLineAngle = appearance.nAngle;
        m_nLineTransparency = appearance.nTransparency;
        break;
    case ChartType::Lines2D:
        break;
    }
}
