/*
 * Turns a few theme colours into the full set of chart brushes and into series colours for any
 * series index. FillChartThemeColors looks up the theme's row, derives the element brushes, writes
 * the base sets and last has the series array copy them. GetSeriesColors then asks that array for
 * a set, which is generated on first request and shared by the series that map to the same slot.
 * The references it hands out point into the array's sets, so they hold only until the next fill
 * or the end of the theme set.
 */
#include "uilib/chart/model/ZUVIChartThemeSet.h"

#include "uilib/chart/model/ZUVIChartColors.h"
#include "uilib/chart/model/ZUVIChartThemeTable.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <cmath>

namespace
{
// The type a base set's Fill is made with; Get puts the requested gradient type in its place.
constexpr int kThemeGradientUnset = -1;
constexpr int kThemeGradientMarker = 3;
constexpr int kThemeGradientLinear = 2;
constexpr int kThemeGradientReverse = 1;
constexpr int kThemeGradientWallSide = 13;
constexpr int kThemeGradientWallFloor = 14;

// The colour is taken by value in these helpers, so the caller's colour stays unchanged.
CZUVIColor ThemeLighter(CZUVIColor color, double ratio)
{
    color.MakeLighter(ratio);
    return color;
}

CZUVIColor ThemeDarker(CZUVIColor color, double ratio)
{
    color.MakeDarker(ratio);
    return color;
}

CZUVIColor ThemePale(CZUVIColor color, double value)
{
    color.MakePale(value);
    return color;
}

// The target is emptied before the source is read, so the two must be different brushes: copying a
// brush onto itself would lose it.
void ThemeCopyBrush(CZUVIBrush& target, const CZUVIBrush& source)
{
    target.Empty();
    target.CopyFrom(source);
}
}  // namespace

// The array owns its sets, and deleting a null entry does nothing. With the base count at zero,
// Get answers -1 until the next Build.
void CZUVIChartSeriesColorArray::RemoveAll()
{
    for (int i = 0; i < m_arSets.GetSize(); ++i)
        delete m_arSets[i];
    m_arSets.RemoveAll();
    m_nBaseCount = 0;
}

// Starts over, deleting generated sets too, so brush pointers taken from the array before this
// call are no longer valid.
void CZUVIChartSeriesColorArray::Build(ZUVISeriesColors* pBaseSets, int count, double step)
{
    RemoveAll();
    m_dblStep = step;
    for (int i = 0; i < count; ++i)
    {
        const ZUVISeriesColors& base = pBaseSets[i];
        // The first set without fill, line and marker colours ends the list: if sets 0, 1 and 3
        // are given, only 0 and 1 are used. This keeps the base sets at the front without gaps, as
        // the modulo in Generate needs.
        if (base.Fill.IsEmpty() && base.Line.IsEmpty() && base.MarkerFill.IsEmpty() && base.MarkerLine.IsEmpty())
            break;
        auto* pSet = new ZUVISeriesColors(base);
        // A set given by its fill alone draws its line in the fill's brush.
        if (pSet->Line.GetColor().IsEmpty() && pSet->Line.GetTexture().IsEmpty())
            ThemeCopyBrush(pSet->Line, pSet->Fill);
        pSet->DeriveFillShades();
        m_arSets.Add(pSet);
        ++m_nBaseCount;
    }
}

ZUVISeriesColors* CZUVIChartSeriesColorArray::GetAt(int index) const
{
    return index >= 0 && index < m_arSets.GetSize() ? m_arSets[index] : nullptr;
}

// The returned index is a slot, which can be lower than the series index when passes share a set.
// A set that already exists is given the new gradient type in place, so the latest request decides
// it for every series on that slot.
int CZUVIChartSeriesColorArray::Get(int seriesIndex, int gradientType)
{
    if (m_nBaseCount == 0 || m_arSets.IsEmpty() || seriesIndex < 0)
        return -1;
    const int slot = SlotOf(seriesIndex);
    if (ZUVISeriesColors* pSet = GetAt(slot))
    {
        pSet->SetFillGradientType(gradientType);
        return slot;
    }
    ZUVISeriesColors* pNew = Generate(slot, gradientType);
    // Sets are made only on request: with five base sets, asking for series 12 first grows the
    // array to 13 entries and leaves 5 to 11 null.
    if (slot >= m_arSets.GetSize())
        m_arSets.SetSize(slot + 1);
    m_arSets[slot] = pNew;
    return slot;
}

// Darkening by the step saturates at black once a pass reaches a whole step: later passes draw
// the same, and so do passes beyond the kept ones.
int CZUVIChartSeriesColorArray::SlotOf(int seriesIndex) const
{
    // With a step of .15 the last pass is 7, the first whose darkening reaches 1 (1.05). With five
    // base sets, series 43 would be in pass 8, so it is held to pass 7 and gets slot 7 * 5 + 3 =
    // 38. A step of zero takes the other branch and is never divided by.
    const int lastPass = m_dblStep > 1. / kMaxColorPasses ? int(std::ceil(1. / m_dblStep)) : kMaxColorPasses;
    return std::min(seriesIndex / m_nBaseCount, lastPass) * m_nBaseCount + seriesIndex % m_nBaseCount;
}

// A further pass over the base sets: the same colours, darker by the step once per pass.
ZUVISeriesColors* CZUVIChartSeriesColorArray::Generate(int seriesIndex, int gradientType) const
{
    const ZUVISeriesColors& source = *m_arSets[seriesIndex % m_nBaseCount];
    // Index 12 with five base sets and a step of .15 takes base set 2 and darkens it by 2 * .15 =
    // .3.
    const double darkening = (seriesIndex / m_nBaseCount) * m_dblStep;
    auto* pSet = new ZUVISeriesColors(source);
    pSet->Fill.SetColors(source.Fill.GetColor(), source.Fill.GetGradientColor(), gradientType,
                         source.Fill.GetOpacity());
    // The fill is copied before it is darkened, because the loop below darkens the line as well;
    // copied later, it would be darkened twice.
    if (pSet->Line.IsEmpty())
        ThemeCopyBrush(pSet->Line, pSet->Fill);
    pSet->Fill.MakeDarker(darkening);
    pSet->DeriveFillShades();
    for (CZUVIBrush* pBrush : {&pSet->Line, &pSet->SecondFill, &pSet->SecondLine, &pSet->MarkerFill, &pSet->MarkerLine,
                               &pSet->DataLabelFill, &pSet->DataLabelLine, &pSet->DataLabelText})
        pBrush->MakeDarker(darkening);
    // Made pale again after the darkening, so the label's background does not go dark with its
    // series on later passes.
    pSet->DataLabelFill.MakePale(.97);
    return pSet;
}

// Entries not yet requested are null and skipped. A set generated later takes its Fill opacity
// from its base set, which is changed here too.
void CZUVIChartSeriesColorArray::SetOpacity(double opacity)
{
    for (int i = 0; i < m_arSets.GetSize(); ++i)
    {
        if (ZUVISeriesColors* pSet = m_arSets[i])
        {
            for (CZUVIBrush* pBrush :
                 {&pSet->Fill, &pSet->FillLight, &pSet->FillDark, &pSet->FillDarker, &pSet->SecondFill})
                pBrush->SetOpacity(opacity);
        }
    }
}

// The visual-manager flag is still FALSE here, so the first fill uses the row's own colours. After
// SetVisualManagerTheme the theme has to be filled again for the flag to take effect.
CZUVIChartThemeSet::CZUVIChartThemeSet(int themeId)
{
    FillChartThemeColors(themeId);
    m_dblOpacity = 1.;
}

void CZUVIChartThemeSet::FillChartThemeColors(int themeId)
{
    m_nThemeId = themeId;
    // Cleared first, so that a theme with fewer series than the last one does not keep the old
    // colours in its remaining sets.
    for (ZUVISeriesColors& set : m_BaseSets)
        set.EmptyAll();
    m_dblColorStep = .15;
    m_bFlat = FALSE;
    if (const ZUVIChartThemeRow* pRow = FindChartThemeRow(themeId))
    {
        SetBaseColors(ChartThemeColor(pRow->background), ChartThemeColor(pRow->axis), ChartThemeColor(pRow->text),
                      ChartThemeColor(pRow->selection), ChartThemeColor(pRow->plot), pRow->ratio, pRow->dark);
        m_bFlat = themeId >= 22;
        for (int i = 0; i < pRow->seriesCount; ++i)
        {
            const ZUVIChartThemeSeries& series = pRow->series[i];
            // A row with its own line or label text colour goes this way, and its second colour is
            // then not used. Indexes past the last base set are ignored by the setters.
            if (series.line != kThemeNoColor || series.labelText != kThemeNoColor)
                SetSeriesColorsEx(i, ChartThemeColor(series.main), CZUVIColor(), ChartThemeColor(series.labelText),
                                  ChartThemeColor(series.line));
            else
                SetSeriesColors(i, ChartThemeColor(series.main), ChartThemeColor(series.second));
        }
    }
    // Runs also for an unknown id: the base sets are empty then, so no series set remains and
    // GetSeriesColors returns -1.
    m_SeriesColors.Build(m_BaseSets, BaseSetCount, m_dblColorStep);
}

// The order of steps matters, as later brushes are copied from earlier ones: the stripe fill
// before the plot fill, the plot fill before walls and legend, the major axis line before the plot
// and legend outlines, and the selection fill before its outline and gradient.
void CZUVIChartThemeSet::SetBaseColors(const CZUVIColor& background, const CZUVIColor& axis, const CZUVIColor& text,
                                       const CZUVIColor& selection, const CZUVIColor& plot, double ratio, BOOL dark)
{
    CZUVIColor B = background, A = axis, T = text, S = selection, P = plot, G1, G2;
    double r = ratio;
    BOOL d = dark;
    // Replaces all the arguments, including the ratio and the dark flag. Only here do the two
    // gradient colours get a value; otherwise they stay empty and the gradient is derived from the
    // selection fill.
    if (m_bVisualManagerTheme)
    {
        CZUVIChartColors vm;
        CZUVIVisualManager* pManager = CZUVIVisualManager::GetCurrentManager();
        pManager->GetChartColors(vm);
        B = vm.m_clrBackground;
        T = vm.m_clrText;
        A = vm.m_clrAxis;
        P = vm.m_clrPlot;
        S = vm.m_clrSelection;
        G1 = vm.m_clrGradientFirst;
        G2 = vm.m_clrGradientSecond;
        r = vm.m_dblRatio;
        d = pManager->IsDarkTheme() || ZUVIGlobalData.isHighContrastBlack;
    }
    // Checked after the visual manager has answered, so the axis colour stands in for a missing
    // text colour from either source.
    if (T.IsEmpty())
        T = A;
    CZUVIChartThemeColors& c = m_Colors;
    c.ChartFill.SetColor(B);
    c.ChartOutline.Empty();
    for (CZUVIBrush* pBrush : {&c.AxisLine, &c.AxisLineMajor, &c.AxisLineMinor})
        pBrush->SetColor(A);
    // In a dark theme the stripe is the plot colour, or the background without one, lightened by
    // the ratio. In a light theme it is the axis colour, with the ratio passed to SetColor.
    if (d)
    {
        for (CZUVIBrush* pBrush : {&c.AxisLine, &c.AxisLineMajor, &c.AxisLineMinor})
            pBrush->MakeDarker(.2);
        c.InterlaceFill.SetColor(P.IsEmpty() ? B : P);
        c.InterlaceFill.MakeLighter(r);
    }
    else
    {
        c.AxisLine.MakeLighter(.2);
        c.AxisLineMajor.MakePale(.85);
        c.AxisLineMinor.MakePale(.9);
        c.InterlaceFill.SetColor(A, r);
    }
    if (!P.IsEmpty())
    {
        c.PlotFill.SetColor(P);
        c.InterlaceFillAlt.SetColor(ThemeLighter(P, .1));
    }
    else
    {
        // Without a plot colour the plot area is a paler version of the stripe, so the stripe must
        // be set by now.
        ThemeCopyBrush(c.PlotFill, c.InterlaceFill);
        c.PlotFill.MakePale(.99);
        c.InterlaceFillAlt.SetColor(ThemePale(A, .97));
    }
    ThemeCopyBrush(c.InterlaceOutline, c.InterlaceFill);
    ThemeCopyBrush(c.InterlaceOutlineAlt, c.InterlaceFillAlt);
    // Outlines start as copies of their fills and are moved slightly away from them: lighter by
    // half the ratio in a dark theme (.05 for a ratio of .1), darker by .04 in a light one.
    for (CZUVIBrush* pBrush : {&c.InterlaceOutline, &c.InterlaceOutlineAlt})
    {
        if (d)
            pBrush->MakeLighter(r * .5);
        else
            pBrush->MakeDarker(.04);
    }
    SetWallColors(c.PlotFill, d);
    ThemeCopyBrush(c.PlotOutline, c.AxisLineMajor);
    c.TitleFill.Empty();
    c.TitleOutline.Empty();
    c.TitleText.SetColor(T);
    c.LabelText.SetColor(T);
    // Only the plot's colour is passed on, so a texture in the plot fill does not reach the
    // legend.
    c.LegendEntryFill.SetColor(c.PlotFill.GetColor(), .75);
    c.LegendEntryOutline.Empty();
    c.LegendFill.SetColor(c.PlotFill.GetColor(), .75);
    ThemeCopyBrush(c.LegendOutline, c.AxisLineMajor);
    c.LegendEntryText.SetColor(T);
    if (!S.IsEmpty())
    {
        c.SelectionFill.SetColor(S, .5);
    }
    else
    {
        c.SelectionFill.SetColor(A, .5);
        c.SelectionFill.MakePale(.8);
    }
    ThemeCopyBrush(c.SelectionOutline, c.SelectionFill);
    c.SelectionOutline.MakeDarker(.5);
    for (CZUVIBrush* pBrush : {&c.AxisLabelFill, &c.AxisLabelOutline, &c.AxisTitleFill, &c.AxisTitleOutline})
        pBrush->Empty();
    c.AxisLabelText.SetColor(T);
    c.AxisTitleText.SetColor(T);
    SetSelectionGradient(G1, G2);
}

void CZUVIChartThemeSet::SetSelectionGradient(CZUVIColor first, CZUVIColor second)
{
    CZUVIChartThemeColors& c = m_Colors;
    // Both colours are needed; if one is missing, the other is dropped too and the pair comes from
    // the selection fill.
    if (first.IsEmpty() || second.IsEmpty())
    {
        first = c.SelectionFill.GetColor();
        second = ThemePale(first, .97);
    }
    c.SelectionGradient.SetColors(second, first, kThemeGradientLinear, 1.);
    c.SelectionGradientReverse.SetColors(first, second, kThemeGradientReverse, 1.);
}

// Derives the three walls from the plot fill, by copying its image or by building gradients from a
// darker and a lighter shade. The plot fill belongs to the same record, so it must not be written
// here while the walls are read from it.
void CZUVIChartThemeSet::SetWallColors(const CZUVIBrush& plotFill, BOOL dark)
{
    CZUVIChartThemeColors& c = m_Colors;
    const BOOL hasImage = !plotFill.GetTexture().IsEmpty();
    CZUVIColor first = ThemeDarker(plotFill.GetColor(), .1);
    const CZUVIColor second = ThemeLighter(plotFill.GetColor(), .1);
    if (hasImage)
    {
        ThemeCopyBrush(c.Wall1Fill, plotFill);
        c.Wall1Fill.MakeDarker(.1);
        ThemeCopyBrush(c.Wall2Fill, plotFill);
        c.Wall2Fill.MakeLighter(.1);
    }
    else
    {
        c.Wall1Fill.SetColors(first, second, kThemeGradientWallSide, 1.);
        c.Wall2Fill.SetColors(first, second, kThemeGradientWallSide, 1.);
    }
    if (dark)
    {
        c.Wall1Fill.MakeLighter(.015);
        // Walls 1 and 2 already have their fills, so this second shift of the first colour reaches
        // only the gradient of wall 0 and the light shade of wall 1 below.
        first.MakeLighter(.12);
    }
    else
    {
        c.Wall1Fill.MakeDarker(.015);
        first.MakeDarker(.12);
    }
    if (hasImage)
        ThemeCopyBrush(c.Wall0Fill, plotFill);
    else
        c.Wall0Fill.SetColors(first, second, kThemeGradientWallFloor, 1.);

    struct WallGroup
    {
        CZUVIBrush *pFill, *pLight, *pDark, *pDarker;
    };
    const WallGroup groups[] = {{&c.Wall0Fill, &c.Wall0Light, &c.Wall0Dark, &c.Wall0Darker},
                                {&c.Wall1Fill, &c.Wall1Light, &c.Wall1Dark, &c.Wall1Darker},
                                {&c.Wall2Fill, &c.Wall2Light, &c.Wall2Dark, &c.Wall2Darker}};
    // Runs after all three fills are final, since each shade is a copy of its wall's fill.
    for (const WallGroup& group : groups)
    {
        ThemeCopyBrush(*group.pLight, *group.pFill);
        group.pLight->MakeLighter(.25);
        ThemeCopyBrush(*group.pDark, *group.pFill);
        group.pDark->MakeDarker(.15);
        ThemeCopyBrush(*group.pDarker, *group.pFill);
        group.pDarker->MakeDarker(.25);
    }
    // Replaces the light shades the loop gave walls 1 and 2, so it must come after it; wall 0
    // keeps the loop's shade and is only darkened a little below.
    if (hasImage)
    {
        ThemeCopyBrush(c.Wall1Light, plotFill);
        ThemeCopyBrush(c.Wall2Light, plotFill);
    }
    else
    {
        c.Wall1Light.SetColor(first);
        c.Wall2Light.SetColor(second);
    }
    c.Wall1Light.MakeLighter(.1);
    c.Wall2Light.MakeLighter(.1);
    c.Wall0Light.MakeDarker(.07);
}

void CZUVIChartThemeSet::SetSeriesColors(int set, const CZUVIColor& main, const CZUVIColor& second)
{
    // Fills the whole set from the main colour, including the second brushes, which are then
    // overwritten if a second colour is given. In the reverse order they would be lost.
    SetSeriesColorsEx(set, main, CZUVIColor(), CZUVIColor(), CZUVIColor());
    // The range is tested again because the set is written directly below.
    if (second.IsEmpty() || set < 0 || set >= BaseSetCount)
        return;
    ZUVISeriesColors& s = m_BaseSets[set];
    s.SecondFill.SetColors(second, ThemeLighter(second, .5), kThemeGradientUnset, 1.);
    s.SecondLine.SetColor(ThemeDarker(second, .1));
}

// An empty colour is derived from the main one: gradient lighter by .3, line darker by .1, label
// text darker by .2. An index outside the base sets changes nothing.
void CZUVIChartThemeSet::SetSeriesColorsEx(int set, const CZUVIColor& main, const CZUVIColor& gradient,
                                           const CZUVIColor& labelText, const CZUVIColor& line)
{
    if (set < 0 || set >= BaseSetCount)
        return;
    ZUVISeriesColors& s = m_BaseSets[set];
    const CZUVIColor G = gradient.IsEmpty() ? ThemeLighter(main, .3) : gradient;
    const CZUVIColor Y = line.IsEmpty() ? ThemeDarker(main, .1) : line;
    const CZUVIColor X = labelText.IsEmpty() ? ThemeDarker(main, .2) : labelText;
    s.Fill.SetColors(main, G, kThemeGradientUnset, 1.);
    s.DeriveFillShades();
    s.Line.SetColor(Y);
    s.MarkerLine.SetColor(Y);
    s.DataLabelLine.SetColor(Y);
    s.MarkerFill.SetColors(main, G, kThemeGradientMarker, 1.);
    s.MarkerFill.MakeLighter(.15);
    s.DataLabelFill.SetColor(ThemePale(main, .97));
    // The second brushes default to the first ones darkened by .2, so Fill and Line must be set
    // before this.
    ThemeCopyBrush(s.SecondFill, s.Fill);
    s.SecondFill.MakeDarker(.2);
    ThemeCopyBrush(s.SecondLine, s.Line);
    s.SecondLine.MakeDarker(.2);
    s.DataLabelText.SetColor(X);
}

// A reference to a brush that is not empty is kept, so reusing references filled for one series
// leaves them on that series' colours; reset them to null first. The brushes are the shared set's
// own, not copies: writing through a filled reference changes each series on the same slot.
int CZUVIChartThemeSet::GetSeriesColors(ZUVISeriesColorRefs& refs, int seriesIndex, int gradientType)
{
    const int index = m_SeriesColors.Get(seriesIndex, gradientType);
    // Get's -1 is accepted by GetAt, which answers null, so one test covers the case without base
    // sets.
    ZUVISeriesColors* pSet = m_SeriesColors.GetAt(index);
    if (pSet == nullptr)
        return -1;
    for (int i = 0; i < ZUVISeriesColorRefs::BrushCount; ++i)
    {
        CZUVIBrush*& pRef = refs.Ref(i);
        if (pRef == nullptr || pRef->IsEmpty())
            pRef = &pSet->Brush(i);
    }
    return index;
}

void CZUVIChartThemeSet::SetOpacity(double opacity)
{
    m_SeriesColors.SetOpacity(opacity);
    m_dblOpacity = opacity;
}
