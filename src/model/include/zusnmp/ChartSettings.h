#pragma once

#include <zusnmp/Export.h>

enum class ChartType { Columns2D, Columns3D, Alternate3D, Stack3D, Pie3D, Lines2D, Lines3D };
/// A new type comes last, and takes the place of Lines3D here. Its texts, drawing and fields are in ChartTypes.
inline constexpr int ChartTypeCount = static_cast<int>(ChartType::Lines3D) + 1;
enum class ShowItems { All, Largest, Checked };
enum class YScaling { AutoVisible, AutoAll, Fixed };

struct Chart3DSettings {
    static constexpr int MinDepth = 5;
    static constexpr int MaxDepth = 999;
    static constexpr int MinAngle = 10;
    static constexpr int MaxAngle = 80;
    static constexpr int MaxTransparency = 3;
    static constexpr int MaxGap = 50;

    int nDepth = 20;
    int nAngle = 45;
    int nTransparency = 0; ///< 0 is opaque.
    int nGap = 0;

    bool operator==(const Chart3DSettings&) const = default;
};

/// How a chart is polled and drawn. Each type keeps an appearance of its own.
struct ZUSNMP_EXPORT ChartSettings {
    static constexpr int MaxLineWidth = 10;

    /// The settings of the current type: defaults for those that it lacks, and for those out of range.
    Chart3DSettings Appearance() const;

    /// Takes those of the settings that the current type has.
    void SetAppearance(const Chart3DSettings& appearance);

    bool operator==(const ChartSettings&) const = default;

    int m_nExtraSetting = 15; ///< Stored, but without effect.
    int m_nPollInterval = 5;  ///< In seconds.
    int m_nSamplesPerPage = 10;
    ChartType m_nChartType = ChartType::Columns2D;
    int m_nLineWidth2D = 1;
    int m_nLineWidth3D = 4;
    bool m_bShowAll = false; ///< Stored for older readers; m_nShowItems decides.
    int m_nPageSize = 999;
    int m_nFirstItem = 0;
    ShowItems m_nShowItems = ShowItems::All;
    int m_nLargestItems = 10;
    YScaling m_nYScaling = YScaling::AutoAll;
    double m_dScaleTo = 100;
    Chart3DSettings m_Columns3D;
    Chart3DSettings m_Stack3D;
    Chart3DSettings m_Alternate3D;
    int m_nLineDepth = 20;
    int m_nLineAngle = 45;
    int m_nLineTransparency = 0;
    int m_nPieDepth = 20;
    int m_nPieAngle = 45;
    int m_nColumnGap = 0;
    bool m_bGradient = true;
};
