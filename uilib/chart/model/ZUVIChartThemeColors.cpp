/*
 * Gives numbered access to brushes that are otherwise named members, through constant tables of
 * member pointers. Copying, emptying and the emptiness test run over these tables, so a brush
 * missing from its table would be passed over by them. The series brushes and the series
 * references use two tables with the same order of roles, which lets a caller pair them by index.
 * The shades of a series fill are not independent: they are computed from Fill and have to be
 * derived again whenever it changes.
 */
#include "uilib/chart/model/ZUVIChartThemeColors.h"

#include <array>

namespace
{
using ThemeMember = CZUVIBrush CZUVIChartThemeColors::*;
using ThemeRecord = CZUVIChartThemeColors;

// The record's fixed order: descriptions and user colour themes address brushes by it.
constexpr std::array<ThemeMember, CZUVIChartThemeColors::BrushCount> kThemeOrder = {
    &ThemeRecord::ChartFill,         &ThemeRecord::ChartOutline,
    &ThemeRecord::PlotFill,          &ThemeRecord::PlotOutline,
    &ThemeRecord::TitleText,         &ThemeRecord::TitleFill,
    &ThemeRecord::TitleOutline,      &ThemeRecord::LabelText,
    &ThemeRecord::LegendEntryFill,   &ThemeRecord::LegendEntryOutline,
    &ThemeRecord::LegendFill,        &ThemeRecord::LegendOutline,
    &ThemeRecord::LegendEntryText,   &ThemeRecord::SelectionFill,
    &ThemeRecord::SelectionOutline,  &ThemeRecord::AxisLine,
    &ThemeRecord::AxisLineMajor,     &ThemeRecord::AxisLineMinor,
    &ThemeRecord::InterlaceFill,     &ThemeRecord::InterlaceOutline,
    &ThemeRecord::InterlaceFillAlt,  &ThemeRecord::InterlaceOutlineAlt,
    &ThemeRecord::Wall0Fill,         &ThemeRecord::Wall1Fill,
    &ThemeRecord::Wall2Fill,         &ThemeRecord::Wall0Light,
    &ThemeRecord::Wall0Dark,         &ThemeRecord::Wall0Darker,
    &ThemeRecord::Wall1Light,        &ThemeRecord::Wall1Dark,
    &ThemeRecord::Wall1Darker,       &ThemeRecord::Wall2Light,
    &ThemeRecord::Wall2Dark,         &ThemeRecord::Wall2Darker,
    &ThemeRecord::AxisLabelFill,     &ThemeRecord::AxisLabelOutline,
    &ThemeRecord::AxisLabelText,     &ThemeRecord::AxisTitleFill,
    &ThemeRecord::AxisTitleOutline,  &ThemeRecord::AxisTitleText,
    &ThemeRecord::SelectionGradient, &ThemeRecord::SelectionGradientReverse};

using SeriesMember = CZUVIBrush ZUVISeriesColors::*;
using SeriesRecord = ZUVISeriesColors;
// Must keep the same order of roles as kRefOrder: CZUVIChartThemeSet::GetSeriesColors joins Ref(i)
// to Brush(i), so swapping two entries in one table alone would, for example, draw lines with a
// fill brush.
constexpr std::array<SeriesMember, ZUVISeriesColors::BrushCount> kSeriesOrder = {
    &SeriesRecord::Fill,          &SeriesRecord::Line,          &SeriesRecord::FillLight,
    &SeriesRecord::FillDark,      &SeriesRecord::FillDarker,    &SeriesRecord::SecondFill,
    &SeriesRecord::SecondLine,    &SeriesRecord::MarkerFill,    &SeriesRecord::MarkerLine,
    &SeriesRecord::DataLabelFill, &SeriesRecord::DataLabelLine, &SeriesRecord::DataLabelText};

using RefMember = CZUVIBrush* ZUVISeriesColorRefs::*;
using RefRecord = ZUVISeriesColorRefs;
// The array size is fixed by BrushCount, so an entry left out would still compile and leave a null
// member pointer at the end.
constexpr std::array<RefMember, ZUVISeriesColorRefs::BrushCount> kRefOrder = {
    &RefRecord::Fill,       &RefRecord::Line,          &RefRecord::FillLight,     &RefRecord::FillDark,
    &RefRecord::FillDarker, &RefRecord::SecondFill,    &RefRecord::SecondLine,    &RefRecord::MarkerFill,
    &RefRecord::MarkerLine, &RefRecord::DataLabelFill, &RefRecord::DataLabelLine, &RefRecord::DataLabelText};

// Copies the element brushes before the derived wall shades, as the user colour themes expect.
constexpr std::array<int, CZUVIChartThemeColors::BrushCount> kCopyOrder = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 34, 35, 36,
    37, 38, 39, 40, 41, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
}  // namespace

// The index is checked by at(), which throws std::out_of_range; a negative index becomes a huge
// size_t and is refused the same way.
CZUVIBrush& CZUVIChartThemeColors::Brush(int index)
{
    return this->*kThemeOrder.at(size_t(index));
}

const CZUVIBrush& CZUVIChartThemeColors::Brush(int index) const
{
    return this->*kThemeOrder.at(size_t(index));
}

void CZUVIChartThemeColors::CopyFrom(const CZUVIChartThemeColors& src, BOOL skipEmptySource, BOOL skipEmptyTarget)
{
    if (&src == this)
        return;
    // Both records are addressed by the same index, so the order decides only when a brush is
    // copied, not where it goes.
    for (const int index : kCopyOrder)
        Brush(index).CopyFrom(src.Brush(index), skipEmptySource, skipEmptyTarget);
}

BOOL CZUVIChartThemeColors::IsEmpty() const
{
    for (int i = 0; i < BrushCount; ++i)
    {
        if (!Brush(i).IsEmpty())
            return FALSE;
    }
    return TRUE;
}

CZUVIBrush& ZUVISeriesColors::Brush(int index)
{
    return this->*kSeriesOrder.at(size_t(index));
}

void ZUVISeriesColors::EmptyAll()
{
    for (const SeriesMember member : kSeriesOrder)
        (this->*member).Empty();
}

// Each shade starts from a fresh copy of Fill, so repeated calls do not add up. Call it after the
// last change to Fill, since earlier shades are overwritten.
void ZUVISeriesColors::DeriveFillShades()
{
    FillLight.CopyFrom(Fill);
    FillLight.MakeLighter(.25);
    FillDark.CopyFrom(Fill);
    FillDark.MakeDarker(.15);
    FillDarker.CopyFrom(Fill);
    FillDarker.MakeDarker(.25);
}

// Each brush is set again from its own colours, so the shades stay as derived and need no new
// derivation. Line, marker and label brushes keep their gradient type.
void ZUVISeriesColors::SetFillGradientType(int gradientType)
{
    for (CZUVIBrush* pBrush : {&Fill, &FillLight, &FillDark, &FillDarker, &SecondFill})
        pBrush->SetColors(pBrush->GetColor(), pBrush->GetGradientColor(), gradientType, pBrush->GetOpacity());
}

// Returns the pointer itself by reference, so the caller can aim it at another brush as well as
// read it.
CZUVIBrush*& ZUVISeriesColorRefs::Ref(int index)
{
    return this->*kRefOrder.at(size_t(index));
}
