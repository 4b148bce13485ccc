#pragma once
// The brushes a chart draws its own elements with, and the colours of one series. An empty brush
// means "not given": the chart's drawing falls back to the theme's brush of the same role.

#include "uilib/graphics/resources/ZUVIBrush.h"

class CZUVIChartThemeColors
{
public:
    static constexpr int BrushCount = 42;

    // The brush at a position of the record's fixed order (0 to 41).
    CZUVIBrush& Brush(int index);
    const CZUVIBrush& Brush(int index) const;

    // Copies brush by brush; with the flags, only brushes the source has or the target already has.
    void CopyFrom(const CZUVIChartThemeColors& src, BOOL skipEmptySource = FALSE, BOOL skipEmptyTarget = FALSE);
    BOOL IsEmpty() const;

    CZUVIBrush ChartFill, ChartOutline;
    CZUVIBrush PlotFill, PlotOutline;
    CZUVIBrush TitleText, TitleFill, TitleOutline;
    CZUVIBrush LabelText;
    CZUVIBrush LegendEntryFill, LegendEntryOutline;
    CZUVIBrush LegendFill, LegendOutline;
    CZUVIBrush LegendEntryText;
    CZUVIBrush SelectionFill, SelectionOutline;
    CZUVIBrush AxisLine, AxisLineMajor, AxisLineMinor;
    CZUVIBrush InterlaceFill, InterlaceOutline, InterlaceFillAlt, InterlaceOutlineAlt;
    CZUVIBrush Wall0Fill, Wall1Fill, Wall2Fill;
    CZUVIBrush Wall0Light, Wall0Dark, Wall0Darker;
    CZUVIBrush Wall1Light, Wall1Dark, Wall1Darker;
    CZUVIBrush Wall2Light, Wall2Dark, Wall2Darker;
    CZUVIBrush AxisLabelFill, AxisLabelOutline, AxisLabelText;
    CZUVIBrush AxisTitleFill, AxisTitleOutline, AxisTitleText;
    CZUVIBrush SelectionGradient, SelectionGradientReverse;
};

// The twelve brushes of one series.
class ZUVISeriesColors
{
public:
    static constexpr int BrushCount = 12;

    CZUVIBrush& Brush(int index);
    void EmptyAll();
    // Fill's shades, derived again from Fill.
    void DeriveFillShades();
    // Fill, its shades and SecondFill take the gradient type, keeping colours and opacity.
    void SetFillGradientType(int gradientType);

    CZUVIBrush Fill, Line, FillLight, FillDark, FillDarker, SecondFill, SecondLine;
    CZUVIBrush MarkerFill, MarkerLine, DataLabelFill, DataLabelLine, DataLabelText;
};

// Where a series wants its twelve brushes; null or empty targets are filled from the theme.
class ZUVISeriesColorRefs
{
public:
    static constexpr int BrushCount = 12;

    CZUVIBrush*& Ref(int index);

    CZUVIBrush* Fill = nullptr;
    CZUVIBrush* Line = nullptr;
    CZUVIBrush* FillLight = nullptr;
    CZUVIBrush* FillDark = nullptr;
    CZUVIBrush* FillDarker = nullptr;
    CZUVIBrush* SecondFill = nullptr;
    CZUVIBrush* SecondLine = nullptr;
    CZUVIBrush* MarkerFill = nullptr;
    CZUVIBrush* MarkerLine = nullptr;
    CZUVIBrush* DataLabelFill = nullptr;
    CZUVIBrush* DataLabelLine = nullptr;
    CZUVIBrush* DataLabelText = nullptr;
};
