#pragma once
// Scale breaks of a value axis: the breaks an application gives, the settings of the automatic
// ones, and the segments either kind is cut into. Each segment shows its own value range with its
// own units on its own share of the axis length.

#include "uilib/chart/model/ZUVIChartFormats.h"
#include "uilib/graphics/types/ZUVISize.h"

#include <cfloat>

// A break given by the application: the values from..to are left out, and the axis is cut at the
// position (percent of its length).
class CZUVIChartAxisScaleBreak
{
public:
    CZUVIChartAxisScaleBreak() { m_fill.m_outline.m_dblWidth = -1.; }
    CZUVIChartAxisScaleBreak(double from, double to, double positionPercent) : CZUVIChartAxisScaleBreak()
    {
        m_dblFrom = from;
        m_dblTo = to;
        m_dblPosition = positionPercent;
    }

    double m_dblFrom = 0.;
    double m_dblTo = 0.;
    double m_dblPosition = 60.;
    int m_nGap = 8;
    // 0 no mark, 1 to 5 the marks of the chart's scale-break painter.
    int m_nStyle = 2;
    ZUVIChartFormatArea m_fill;
};

// How the automatic breaks are found: clusters of values farther apart than the threshold percent
// of the data range become segments, at most the maximum number of breaks + 1 of them.
class CZUVIChartAxisScaleBreakOptions
{
public:
    BOOL m_bZeroBased = TRUE;
    BOOL m_bAutomatic = TRUE;
    int m_nMaxBreaks = 2;
    BOOL m_bMergeIntoLast = TRUE;
    int m_nGap = 8;
    double m_dblThresholdPercent = 25.;
    double m_dblFirstSegmentPercent = 70.;
    int m_nStyle = 2;
    ZUVIChartFormatArea m_fill;
};

// One piece of a broken axis: its values, its share of the axis, the gap and mark before the next
// piece, and what the layout computed for it.
class CZUVIChartAxisSegment
{
public:
    // A negative outline width takes the options' line.
    CZUVIChartAxisSegment() { m_fill.m_outline.m_dblWidth = -1.; }
    double GetLowerBound() const { return m_dblComputedMin != DBL_MAX ? m_dblComputedMin : m_dblMinimum; }
    double GetUpperBound() const { return m_dblComputedMax != DBL_MAX ? m_dblComputedMax : m_dblMaximum; }
    BOOL ContainsValue(double value) const { return value >= GetLowerBound() && value <= GetUpperBound(); }

    BOOL m_bValid = FALSE;
    double m_dblMinimum = 0.;
    double m_dblMaximum = 0.;
    double m_dblStartPercent = 0.;
    double m_dblEndPercent = 100.;
    int m_nGap = 8;
    int m_nStyle = 2;
    ZUVIChartFormatArea m_fill;
    // DBL_MAX: the value range stands.
    double m_dblComputedMin = DBL_MAX;
    double m_dblComputedMax = DBL_MAX;
    double m_dblMajorUnit = 0.;
    double m_dblMinorUnit = 0.;
    double m_dblScreenStart = 0.;
    double m_dblScreenEnd = 0.;
    // The data values that fell into it (automatic breaks).
    int m_nPointCount = 1;
    CZUVISize m_sizeLabel{16., 16.};
};
