// The chart object: its series and axes, colour themes, element brushes and layout rectangles.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "uilib/chart/renderers/ZUVIBarChartImpl.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/renderers/ZUVIPieChartImpl.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::AddLine;
using charttest::CMeasuredChart;

// Walks one chart through adding, removing and refilling series. Each step depends on the entries
// and the colour counter left by the step before, so the order of the calls matters.
TEST(ChartObject, SeriesEntriesAndTheColourCounter)
{
    CMeasuredChart chart;
    // Asking for entry 0 creates that series and uses colour 0. Entries 1 and -1 create nothing.
    CZUVIChartSeries* pFirst = chart.GetSeries(0);
    ASSERT_NE(nullptr, pFirst) << "the first series is made on demand";
    EXPECT_EQ(1, pFirst->GetCategory());
    EXPECT_EQ(nullptr, chart.GetSeries(1));
    EXPECT_EQ(nullptr, chart.GetSeries(-1));

    AddLine(chart, {1.});
    AddLine(chart, {2.});
    // With FALSE the entry stays behind empty: the count that includes empty entries is still 3,
    // while the plain count drops to 2.
    chart.RemoveSeries(1, FALSE);
    EXPECT_EQ(3, chart.GetSeriesCount(TRUE));
    EXPECT_EQ(2, chart.GetSeriesCount());
    // The refill goes into entry 1 but takes colour 3, because colours 0, 1 and 2 were already
    // handed out and a removed series does not give its colour back.
    auto* pRefill = new CZUVIChartSeries(&chart, 1);
    EXPECT_EQ(1, chart.AddSeries(pRefill)) << "the empty entry is filled first";
    EXPECT_EQ(3, pRefill->GetColorIndex());
    EXPECT_EQ(2, chart.FindSeries(chart.GetSeries(2)));

    // Index -1 removes the whole list, empty entries included, and this also sets the colour
    // counter back to 0.
    chart.RemoveSeries(-1);
    EXPECT_EQ(0, chart.GetSeriesCount(TRUE));
    EXPECT_EQ(0, AddLine(chart, {1.})->GetColorIndex()) << "the colour counter restarts";
    EXPECT_EQ(-1, chart.AddSeries(nullptr));
}

// Adding a series the chart already holds must change nothing: it stays at entry 0 with its points
// and its colour, whatever index is asked for.
TEST(ChartObject, SeriesAddedAgainKeepsItsOneEntry)
{
    CMeasuredChart chart;
    CZUVIChartSeries* pSeries = AddLine(chart, {1., 2.});
    AddLine(chart, {3.});
    // The indices stand for the series' own entry, an entry held by another series, a negative
    // index and one past the end.
    for (const int index : {0, 1, -1, 5})
    {
        EXPECT_EQ(0, chart.AddSeries(pSeries, index)) << index;
        ASSERT_EQ(pSeries, chart.GetSeries(0)) << index;
        EXPECT_EQ(2, pSeries->GetDataPointCount()) << index;
        EXPECT_EQ(0, pSeries->GetColorIndex()) << index;
    }
    // Counting empty entries too shows that index 5 did not stretch the list. The colour count of
    // 2 shows that none of the repeated calls used up a colour.
    EXPECT_EQ(2, chart.GetSeriesCount(TRUE)) << "no second entry owns the same series";
    EXPECT_EQ(2, chart.GetSeriesColorCount());
}

TEST(ChartObject, NewScaleRatioMeasuresThe3DLabelMarginsAgain)
{
    CMeasuredChart chart;
    // The type has to be set first, because the 3-D diagram is used on the next line without a
    // null check.
    chart.SetChartType(21, 1, FALSE);
    // A nonzero value is planted so that the reset by the new scale ratio can be seen.
    chart.GetDiagram3D()->m_sizeLabelMargins = CZUVISize(30., 20.);
    chart.SetScaleRatio(CZUVISize(2., 2.));
    EXPECT_EQ(CZUVISize(), chart.GetDiagram3D()->m_sizeLabelMargins);
}

// Fixed axes have low ids, and axes added without an id are numbered from 11. The chart keeps the
// axes it accepts, while a refused one still belongs to the caller, which is why only the refused
// ones are deleted here.
TEST(ChartObject, AxisIds)
{
    CMeasuredChart chart;
    EXPECT_EQ(nullptr, chart.GetChartAxis(-1));
    // TRUE selects the X axis of a pair, so the primary pair is ids 2 and 0, and the secondary X
    // axis is id 3.
    EXPECT_EQ(chart.GetChartAxis(2), chart.GetPrimaryAxis(TRUE));
    EXPECT_EQ(chart.GetChartAxis(0), chart.GetPrimaryAxis(FALSE));
    EXPECT_EQ(chart.GetChartAxis(3), chart.GetSecondaryAxis(TRUE));
    EXPECT_EQ(11, chart.AddAxis(new CZUVIChartAxisY));
    // Taking id 15 directly leaves 12, 13 and 14 empty. The next axis without an id therefore gets
    // 12, and 13 is then the first free one.
    auto* pFifteen = new CZUVIChartAxisY(15, CZUVIChartAxis::PositionLeft, &chart);
    EXPECT_EQ(15, chart.AddAxis(pFifteen));
    EXPECT_EQ(12, chart.AddAxis(new CZUVIChartAxisY)) << "an empty entry above 10 is reused first";
    EXPECT_EQ(13, chart.GetFreeAxisId());
    auto* pTaken = new CZUVIChartAxisY(15, CZUVIChartAxis::PositionLeft, &chart);
    EXPECT_EQ(-1, chart.AddAxis(pTaken)) << "a taken id";
    delete pTaken;
    auto* pFar = new CZUVIChartAxisY(CZUVIChartVisualObject::MaxAxisId + 1, CZUVIChartAxis::PositionLeft, &chart);
    EXPECT_EQ(-1, chart.AddAxis(pFar)) << "ids are bounded";
    delete pFar;
    EXPECT_EQ(-1, chart.AddAxis(nullptr));
}

// Covers the two limits of the theme list: the theme in use can't be removed, and the list can't
// grow past its maximum.
TEST(ChartObject, ColourThemeListIsBounded)
{
    CMeasuredChart chart;
    chart.SetColorThemeCount(3);
    ASSERT_TRUE(chart.SetColorTheme(2));
    EXPECT_FALSE(chart.RemoveColorTheme(2)) << "the current theme stays";
    // Removing theme 0 moves the later ones down by one, so the current index goes from 2 to 1 and
    // still points at the same theme.
    EXPECT_TRUE(chart.RemoveColorTheme(0));
    EXPECT_EQ(1, chart.GetColorTheme()) << "the current index follows";
    EXPECT_FALSE(chart.RemoveColorTheme(5));
    // A count that is too large is cut to the maximum instead of being refused. The list is then
    // full, so adding one more theme returns -1.
    chart.SetColorThemeCount(100000);
    EXPECT_EQ(CZUVIChartVisualObject::MaxColorThemes, chart.GetColorThemeCount());
    EXPECT_EQ(-1, chart.AddColorTheme(0));
}

// Fill and outline are resolved separately: each comes from the format if set there, otherwise
// from the theme colours that belong to the element kind.
TEST(ChartObject, ElementBrushesFallBackToTheThemeByKind)
{
    CMeasuredChart chart;
    ZUVIChartFormatArea format;
    CZUVIBrush* pFill = nullptr;
    CZUVIBrush* pLine = nullptr;
    ASSERT_TRUE(chart.GetElementBrushes(format, 1, pFill, pLine));
    EXPECT_EQ(&chart.GetThemeSet().GetColors().PlotFill, pFill);
    EXPECT_EQ(&chart.GetThemeSet().GetColors().PlotOutline, pLine);
    ASSERT_TRUE(chart.GetElementBrushes(format, 7, pFill, pLine));
    EXPECT_EQ(&format.m_brFill, pFill) << "kind 7 keeps the format's own brushes";
    // Only the fill gets a colour. Kind 3 then returns the format's own fill together with the
    // theme's legend outline, which shows that one brush does not decide for the other.
    format.m_brFill.SetColor(CZUVIColor(RGB(1, 2, 3)));
    ASSERT_TRUE(chart.GetElementBrushes(format, 3, pFill, pLine));
    EXPECT_EQ(&format.m_brFill, pFill);
    EXPECT_EQ(&chart.GetThemeSet().GetColors().LegendOutline, pLine);
    EXPECT_FALSE(chart.GetElementBrushes(format, 8, pFill, pLine));
    // Kind 4 yields no colour here, reported as COLORREF(-1), while kind 1 reports the theme's
    // plot fill.
    EXPECT_EQ(COLORREF(-1), chart.GetColorAtPoint(CZUVIPoint(), 4));
    EXPECT_EQ(COLORREF(chart.GetThemeSet().GetColors().PlotFill.GetColor()), chart.GetColorAtPoint(CZUVIPoint(), 1));
}

// A 600 x 400 chart with one named series; texts measure 6 per character and 12 high.
struct LaidOutChart : testing::Test
{
    // The graphics manager already exists when this body runs, since member initialisers come
    // first. The chart is only filled here, so a test can still change settings before it calls
    // Layout().
    LaidOutChart()
    {
        chart.SetRect(CZUVIRect(0., 0., 600., 400.));
        chart.m_strTitle = _T("Sales");
        AddLine(chart, {3., 87., 40.})->SetName(_T("North"));
    }
    void Layout() { chart.RecalcLayout(pGM.get()); }

    CMeasuredChart chart;
    // Declared after the chart, so it is destroyed before it.
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

TEST_F(LaidOutChart, TitleLegendAndPlotRectangles)
{
    Layout();
    // A completed layout clears the dirty flag. Without a graphics manager the flag stays set.
    EXPECT_FALSE(chart.IsDirty());
    // Title: 5 characters plus the padding (3, 3) once: 33 x 15, centred 5 below the inner top.
    EXPECT_EQ(CZUVIRect(283.5, 8., 316.5, 23.), chart.GetTitleRect());
    // Legend on the right: the line's key 28 x 7, the key gap 3 and "North" 30 x 12, plus twice the
    // padding (10, 10), centred on the plot.
    const CZUVIRect& legend = chart.GetLegendRect();
    // The width is 28 + 3 + 30 + 20 = 81. The height is that of the label, 12, plus 20, as the key
    // is only 7 high.
    EXPECT_DOUBLE_EQ(81., legend.Width());
    EXPECT_DOUBLE_EQ(32., legend.Height());
    // The legend's right edge stays 6 inside the inner right edge of 597, and the plot must end at
    // least another 6 before the legend.
    EXPECT_DOUBLE_EQ(597. - 6. - 81., legend.left);
    const CZUVIRect& plot = chart.GetPlotAreaRect();
    EXPECT_LE(plot.right, legend.left - 6.);
    // The title ends at 23, followed by a gap of 5 and the top margin of 4, so the plot can't
    // start above 32.
    EXPECT_GE(plot.top, 23. + 5. + 4.);
    // The primary axes sit on the diagram's left and bottom edges with their labels between it and
    // the plot area's edges.
    const CZUVIRect& diagram = chart.GetDiagramRect();
    const CZUVIChartAxis& y = *chart.GetChartAxis(0);
    const CZUVIChartAxis& x = *chart.GetChartAxis(2);
    EXPECT_DOUBLE_EQ(diagram.left, y.GetStartPoint().x);
    EXPECT_DOUBLE_EQ(diagram.bottom, x.GetStartPoint().y);
    EXPECT_LT(y.GetLabelsRect().right, diagram.left);
    EXPECT_GE(y.GetLabelsRect().left, 3.) << "inside the chart area's padding";
    EXPECT_GT(x.GetLabelsRect().top, diagram.bottom);
    EXPECT_LE(x.GetLabelsRect().bottom, plot.bottom);
    // The values run from 3 to 87, but the axis is widened to the round range 0 to 100.
    EXPECT_DOUBLE_EQ(0., y.GetMinDisplayedValue());
    EXPECT_DOUBLE_EQ(100., y.GetMaxDisplayedValue());
}

// On the side where the legend stands, its size and a gap of 6 on either side replace the plot
// margin. Without a legend the margin of 8 applies.
TEST_F(LaidOutChart, LegendSideTakesNoMargin)
{
    struct Case
    {
        int position;
        // A pointer to member lets each case name the one plot edge it checks.
        double CZUVIRect::*edge;
        double expected;
    };
    // Inner rectangle 3..597 x 3..397; margins 8 left and right, 4 at the bottom.
    const Case cases[] = {
        {CZUVIChartVisualObject::LegendBottom, &CZUVIRect::bottom, 397. - 2. * 6. - 32.},
        {CZUVIChartVisualObject::LegendLeft, &CZUVIRect::left, 3. + 2. * 6. + 81.},
        {CZUVIChartVisualObject::LegendNone, &CZUVIRect::right, 597. - 8.},
    };
    for (const Case& test : cases)
    {
        chart.m_nLegendPosition = test.position;
        // Label position 0 keeps the axis labels from taking room, so that the plot edge depends
        // on the legend and the margins alone.
        chart.GetChartAxis(0)->m_nLabelPosition = 0;
        chart.GetChartAxis(2)->m_nLabelPosition = 0;
        // The fields above are written directly and the previous pass cleared the dirty flag, so
        // it has to be set again before the next layout.
        chart.SetDirty();
        Layout();
        EXPECT_DOUBLE_EQ(test.expected, chart.GetPlotAreaRect().*test.edge) << "legend position " << test.position;
    }
}

TEST_F(LaidOutChart, AxisTitlesStandOutsideTheLabels)
{
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    // Titles have to be switched on before the layout, which is what reserves their room and
    // places them.
    y.m_bShowTitle = x.m_bShowTitle = TRUE;
    y.m_strTitle = _T("Units");
    x.m_strTitle = _T("Month");
    Layout();
    // Despite its name this is the diagram rectangle, without the axis labels. The titles are
    // centred on it and not on the larger plot area.
    const CZUVIRect& plot = chart.GetDiagramRect();
    // Title and labels may overlap by up to 1, hence the tolerance here and on the next line.
    EXPECT_LE(y.GetTitleRect().right, y.GetLabelsRect().left + 1.);
    EXPECT_GE(x.GetTitleRect().top, x.GetLabelsRect().bottom - 1.);
    EXPECT_NEAR((plot.left + plot.right) / 2., (x.GetTitleRect().left + x.GetTitleRect().right) / 2., 1e-9);
    EXPECT_NEAR((plot.top + plot.bottom) / 2., (y.GetTitleRect().top + y.GetTitleRect().bottom) / 2., 1e-9);
}

// Whatever shows the chart as a thumbnail.
class CThumbnailOwner : public CObject
{
};

TEST_F(LaidOutChart, ThumbnailModeShrinksFontsAndDropsMarginsUntilItEnds)
{
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    // The sizes are read before the mode starts, as they are the reference both for the shrinking
    // and for the exact restore at the end.
    const float labelSize = y.m_formatLabel.m_textFormat.GetFontSize();
    const float titleSize = chart.m_formatTitle.m_textFormat.GetFontSize();
    CThumbnailOwner owner;
    // The second call with the same owner must not scale again: a size of 12 would become 8, and
    // not 5.33.
    chart.SetThumbnailMode(&owner, 0);
    chart.SetThumbnailMode(&owner, 0);
    EXPECT_FLOAT_EQ(labelSize * 2.f / 3.f, y.m_formatLabel.m_textFormat.GetFontSize()) << "shrunk once, not twice";
    EXPECT_FLOAT_EQ(titleSize * 2.f / 3.f, chart.m_formatTitle.m_textFormat.GetFontSize());
    EXPECT_EQ(CZUVISize(2., 0.), y.m_formatLabel.m_sizePadding);
    EXPECT_DOUBLE_EQ(3., y.GetMajorTickLength());
    EXPECT_FALSE(chart.CanShowDataTable());

    // Neither title nor legend, and no margins: the plot area is the chart area's inside.
    Layout();
    EXPECT_TRUE(chart.GetTitleRect().IsRectNull());
    EXPECT_TRUE(chart.GetLegendRect().IsRectNull());
    EXPECT_EQ(CZUVIRect(3., 3., 597., 397.), chart.GetPlotAreaRect());
    // The labels still get a rectangle although the plot area fills the whole inside, so in this
    // mode they take no room from it.
    EXPECT_FALSE(y.GetLabelsRect().IsRectEmpty());

    // The flags bring the title back and can hide the axis labels.
    chart.SetThumbnailMode(&owner,
                           CZUVIChartVisualObject::ThumbnailTitle | CZUVIChartVisualObject::ThumbnailHideAxisLabels);
    chart.SetDirty();
    Layout();
    EXPECT_FALSE(chart.GetTitleRect().IsRectNull());
    // Only the title gap of 5 lies between title and plot. The usual top margin of 4 is still
    // dropped.
    EXPECT_DOUBLE_EQ(chart.GetTitleRect().bottom + 5., chart.GetPlotAreaRect().top);
    EXPECT_TRUE(y.GetLabelsRect().IsRectEmpty());

    // An axis added later follows the chart; leaving gives back the exact sizes.
    auto* pExtra = new CZUVIChartAxisY(-1, CZUVIChartAxis::PositionLeft, &chart);
    chart.AddAxis(pExtra);
    EXPECT_TRUE(pExtra->IsThumbnailMode());
    // A null owner ends the mode, for the chart's own formats as well as for its axes, including
    // the one added meanwhile.
    chart.SetThumbnailMode(nullptr, 0);
    EXPECT_FALSE(pExtra->IsThumbnailMode());
    EXPECT_FLOAT_EQ(labelSize, y.m_formatLabel.m_textFormat.GetFontSize());
    EXPECT_FLOAT_EQ(titleSize, chart.m_formatTitle.m_textFormat.GetFontSize());
    EXPECT_EQ(CZUVISize(2., 2.), y.m_formatLabel.m_sizePadding);
    EXPECT_DOUBLE_EQ(6., y.GetMajorTickLength());
}

TEST_F(LaidOutChart, AxisHitTestsByPart)
{
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    y.m_bShowTitle = TRUE;
    Layout();
    const CZUVIRect labels = y.GetLabelsRect();
    const CZUVIPoint onLabels((labels.left + labels.right) / 2., (labels.top + labels.bottom) / 2.);
    // Lies 1 beside the line and halfway along it, so the line answers a little off its exact
    // position.
    const CZUVIPoint onLine(y.GetStartPoint().x + 1., (y.GetStartPoint().y + y.GetEndPoint().y) / 2.);
    const CZUVIRect title = y.GetTitleRect();
    const CZUVIPoint onTitle((title.left + title.right) / 2., (title.top + title.bottom) / 2.);
    const CZUVIRect diagram = chart.GetDiagramRect();
    const CZUVIPoint inPlot((diagram.left + diagram.right) / 2., (diagram.top + diagram.bottom) / 2.);
    struct Case
    {
        CZUVIPoint point;
        // The flags are a filter: a part is reported only if its kind was asked for.
        DWORD flags;
        BOOL hit;
        UINT type;
    };
    const Case cases[] = {
        {onLabels, ZUVIChartHitInfo::HitAxis, TRUE, ZUVIChartHitInfo::HitAxis},
        {onLabels, ZUVIChartHitInfo::HitScrollBar, FALSE, ZUVIChartHitInfo::HitNone},
        {onLine, ZUVIChartHitInfo::HitAxis, TRUE, ZUVIChartHitInfo::HitAxis},
        {onTitle, ZUVIChartHitInfo::HitAxisTitle | ZUVIChartHitInfo::HitAxis, TRUE, ZUVIChartHitInfo::HitAxisTitle},
        {onTitle, ZUVIChartHitInfo::HitAxis, FALSE, ZUVIChartHitInfo::HitNone},
        {inPlot, ZUVIChartHitInfo::HitAxis, FALSE, ZUVIChartHitInfo::HitNone},
    };
    for (const Case& test : cases)
    {
        ZUVIChartHitInfo hit;
        EXPECT_EQ(test.hit, y.HitTest(test.point, hit, test.flags)) << test.point.x << ", " << test.point.y;
        EXPECT_EQ(test.type, hit.m_nHitType);
        // A hit stores 0, which is also the id of this axis. A miss leaves the index at -1.
        EXPECT_EQ(test.hit ? 0 : -1, hit.m_nIndex1);
    }
    EXPECT_TRUE(y.HitTestAxisLabels(onLabels));
    EXPECT_FALSE(y.HitTestAxisLine(onLabels));

    // Grid lines answer where the painter recorded them, major before minor, only while shown.
    y.AddGridRect(TRUE, CZUVIRect(100., 200., 300., 202.));
    y.AddGridRect(FALSE, CZUVIRect(100., 250., 300., 251.));
    ZUVIChartHitInfo grid;
    EXPECT_TRUE(y.HitTestGridLines(CZUVIPoint(150., 201.), grid));
    EXPECT_EQ(ZUVIChartHitInfo::HitGridLine, grid.m_nHitType);
    EXPECT_EQ(1, grid.m_nExtra);
    EXPECT_FALSE(y.HitTestGridLines(CZUVIPoint(150., 250.5), grid)) << "minor grid lines are off";
    // The flag is looked at when the hit test runs, not when the line is recorded: the minor line
    // stored earlier starts to answer without being added again.
    y.m_bMinorGrid = TRUE;
    EXPECT_TRUE(y.HitTestGridLines(CZUVIPoint(150., 250.5), grid));
    EXPECT_EQ(0, grid.m_nExtra);
    y.ClearGridRects();
    EXPECT_FALSE(y.HitTestGridLines(CZUVIPoint(150., 201.), grid));
}

TEST_F(LaidOutChart, SplitAxisResizeBandAnswersOnlyWhereResizingIsAllowed)
{
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    // The axis gets no offset at its start and 50 at its end, so only the end has a resize band.
    y.SetAxisOffsets(0., 50., 10);
    Layout();
    const CZUVIRect bounds = y.GetBoundingRect();
    ASSERT_FALSE(bounds.IsRectEmpty());
    // One unit above the bounding rectangle, where the band of the upper end lies but no part of
    // the axis itself.
    const CZUVIPoint aboveEnd((bounds.left + bounds.right) / 2., bounds.top - 1.);
    ZUVIChartHitInfo hit;
    EXPECT_FALSE(y.HitTest(aboveEnd, hit, 0));
    chart.m_bAxisResizeAllowed = TRUE;
    EXPECT_TRUE(y.HitTest(aboveEnd, hit, 0));
    EXPECT_EQ(ZUVIChartHitInfo::HitAxisResize, hit.m_nHitType);
    // The value 1 stands for the band at the end of the axis.
    EXPECT_EQ(1, hit.m_nExtra);
    EXPECT_FALSE(y.HitTest(CZUVIPoint(aboveEnd.x, bounds.bottom + 1.), hit, 0)) << "no start offset, no start band";
}

TEST_F(LaidOutChart, BoundingRectsAreThoseOfTheCrossingAxes)
{
    Layout();
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    const CZUVIRect xRect = chart.GetChartAxis(2)->GetBoundingRect();
    ASSERT_FALSE(xRect.IsRectEmpty());
    // Looks for an exactly equal rectangle, so the order in which the axes are visited does not
    // matter.
    auto contains = [](const std::vector<CZUVIRect>& rects, const CZUVIRect& rect)
    { return std::find(rects.begin(), rects.end(), rect) != rects.end(); };
    CZUVIRect united;
    std::vector<CZUVIRect> rects;
    y.GetBoundingRects(united, rects);
    EXPECT_TRUE(contains(rects, xRect));
    EXPECT_EQ(xRect, united) << "the depth axis of a 2-D chart adds only an empty rect";

    // A second X axis crossing the same Y axis adds its rect; the union spans both.
    auto* pUpper = new CZUVIChartAxisX(-1, CZUVIChartAxis::PositionBottom, &chart);
    // The link to the crossed axis is what makes the Y axis find this one. It is set before the
    // axis is added.
    pUpper->m_pPerpendicularAxis = &y;
    chart.AddAxis(pUpper);
    const CZUVIRect diagram = chart.GetDiagramRect();
    // No layout follows, so the end points are set by hand. They reach 40 to the left of the
    // diagram to make the union visibly wider.
    pUpper->SetEndPoints(CZUVIPoint(diagram.left - 40., 50.), CZUVIPoint(diagram.left + 40., 50.));
    const CZUVIRect upperRect = pUpper->GetBoundingRect();
    // The rectangle does not go past the plot area: its left edge is cut there if the axis starts
    // further left.
    EXPECT_DOUBLE_EQ(std::max(diagram.left - 40., chart.GetPlotAreaRect().left), upperRect.left);
    // Both outputs are emptied so that nothing from the first call is left in the second result.
    rects.clear();
    united = CZUVIRect();
    y.GetBoundingRects(united, rects);
    EXPECT_TRUE(contains(rects, upperRect));
    // Only the left edge comes from the new axis. Top, right and bottom are still those of the
    // primary X axis.
    EXPECT_EQ(CZUVIRect(upperRect.left, xRect.top, xRect.right, xRect.bottom), united);
    CZUVIChartAxis* pFirst = nullptr;
    CZUVIChartAxis* pSecond = nullptr;
    y.GetPerpendicularAxes(pFirst, pSecond);
    EXPECT_EQ(chart.GetChartAxis(2), pFirst);
    // The pair consists of the fixed X axes 2 and 3. The added axis is not part of it, although it
    // crosses the same Y axis.
    EXPECT_EQ(chart.GetChartAxis(3), pSecond);
}

// The labels rect hook has the last word.
class CNarrowLabelsAxis : public CZUVIChartAxisY
{
public:
    using CZUVIChartAxisY::CZUVIChartAxisY;
    // Leaves the right edge, which faces the diagram, and forces a width of 1 that no measured
    // label would give.
    void OnCalcLabelsRect(double, CZUVIRect& labels, const CZUVIRect&, const CZUVITextFormat&) override
    {
        labels.left = labels.right - 1.;
    }
};

TEST_F(LaidOutChart, LabelsRectHookRunsLast)
{
    auto* pAxis = new CNarrowLabelsAxis(-1, CZUVIChartAxis::PositionLeft, &chart);
    chart.AddAxis(pAxis);
    pAxis->m_bAlwaysVisible = TRUE;
    Layout();
    // Calling the calculation directly shows that the hook's change survives it: a later step
    // would have widened the rectangle again.
    pAxis->CalcLabelsRect(chart.GetPlotAreaRect());
    EXPECT_DOUBLE_EQ(1., pAxis->GetLabelsRect().Width());
}

TEST_F(LaidOutChart, PointsListedInTheLegendEachTakeAnEntry)
{
    chart.m_nLegendPosition = CZUVIChartVisualObject::LegendRight;
    CZUVIChartSeries& series = *chart.GetSeries(0);
    // With a palette per point the legend lists the points in place of the series.
    series.SetPerPointPalette(TRUE);
    series.GetDataPointAt(0)->m_strLegendText = _T("Alpha");
    // This point gets no legend text on purpose; its data-label text is expected to stand in for
    // it.
    series.SetDataPointLabelText(1, _T("Beta"));
    series.GetDataPointAt(2)->m_strLegendText = _T("Gamma");
    // Three entries of 12 with two gaps of 4, the line's key 28, the key gap 3 and the widest label
    // 30, padding 10 around.
    EXPECT_EQ(CZUVISize(81., 3. * 12. + 2. * 4. + 20.), chart.CalcLegendSize(pGM.get()));
    series.GetDataPointAt(1)->m_bInLegend = FALSE;
    EXPECT_EQ(CZUVISize(81., 2. * 12. + 4. + 20.), chart.CalcLegendSize(pGM.get()));
    // Each shown point keeps where its label and key went, inside the legend's padding: one under
    // the other, or side by side with the spacing between; the label keeps clear of its key.
    const CZUVIChartDataPoint& first = *series.GetDataPointAt(0);
    const CZUVIChartDataPoint& last = *series.GetDataPointAt(2);
    // Positions count from the inside of the legend's padding. The label starts after the key and
    // its gap, 28 + 3 = 31, and the second shown row starts at 12 + 4 = 16.
    EXPECT_EQ(CZUVIRect(31., 0., 61., 12.), first.m_rectLegendLabel);
    EXPECT_EQ(CZUVIRect(31., 16., 61., 28.), last.m_rectLegendLabel);
    // The key is 7 high in a row of 12, so it starts (12 - 7) / 2 = 2.5 below the row's top, at
    // 18.5.
    EXPECT_EQ(CZUVIRect(0., 18.5, 28., 25.5), last.m_rectLegendKey) << "a key lower than the label sits mid-row";
    chart.m_nLegendPosition = CZUVIChartVisualObject::LegendBottom;
    // Called for its side effect: measuring the legend also rewrites the rectangles that the two
    // references read. Side by side, the first entry ends at 61, the spacing is 6, and the second
    // label starts at 67 + 28 + 3 = 98.
    chart.CalcLegendSize(pGM.get());
    EXPECT_EQ(CZUVIRect(98., 0., 128., 12.), last.m_rectLegendLabel);
    EXPECT_EQ(last.m_rectLegendKey.right + 3., last.m_rectLegendLabel.left);
    CString text;
    EXPECT_TRUE(series.GetDataPointLegendLabel(1, text));
    EXPECT_EQ(CString(_T("Beta")), text) << "the data-label text stands in for a missing legend text";
}

TEST_F(LaidOutChart, TitlesOf3DAxesTakeRoomAndKeepOnlyTheirSize)
{
    chart.SetChartType(23, 1);
    ASSERT_TRUE(chart.IsChart3D());
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    CZUVIChartAxis& z = *chart.GetChartAxis(4);
    y.m_bShowTitle = x.m_bShowTitle = z.m_bShowTitle = TRUE;
    y.m_dblTitleDistance = x.m_dblTitleDistance = 4.;
    // Makes the depth axis' title the taller one, so that the check below can tell which of the
    // two decides.
    z.m_formatTitle.m_sizePadding.cy = 20.;
    const CZUVIRect outer(0., 0., 600., 400.);
    const CZUVISize ySize = chart.CalcAxisTitleSize(pGM.get(), &y);
    CZUVIRect plot(100., 100., 500., 300.);
    // The plot rectangle is passed in and comes back smaller. The title rectangle holds only a
    // size, with its corner at 0, 0.
    y.CalcTitleRect(pGM.get(), plot, outer, FALSE);
    const double yRoom = y.GetLabelDistance() + ySize.cx + 4.;
    EXPECT_EQ(CZUVIRect(100. + yRoom, 100., 500. - yRoom, 300.), plot) << "both sides";
    EXPECT_EQ(CZUVIRect(0., 0., ySize.cx, ySize.cy), y.GetTitleRect());

    // The horizontal axis makes room for the taller of its own and the depth axis' title.
    const double depthHeight = chart.CalcAxisTitleSize(pGM.get(), &z).cy;
    ASSERT_GT(depthHeight, chart.CalcAxisTitleSize(pGM.get(), &x).cy);
    plot = CZUVIRect(100., 100., 500., 300.);
    x.CalcTitleRect(pGM.get(), plot, outer, FALSE);
    // The distance of 4 is the horizontal axis' own. Only the height comes from the depth axis,
    // and the left edge is not touched.
    EXPECT_DOUBLE_EQ(300. - x.GetLabelDistance() - depthHeight - 4., plot.bottom);
    EXPECT_DOUBLE_EQ(100., plot.left);
}

// A chart that places its legend, title and plot area itself.
class CPlacingChart : public CMeasuredChart
{
public:
    // Returning TRUE tells the layout to take the rectangle as given.
    BOOL GetLegendRect(CZUVIRect& rect) override
    {
        rect = CZUVIRect(10., 300., 110., 340.);
        return TRUE;
    }
    BOOL GetTitleRect(CZUVIRect& rect) override
    {
        rect = CZUVIRect(400., 350., 500., 380.);
        return TRUE;
    }
    BOOL GetChartAreaRect(CZUVIRect& rect) override
    {
        // With the switch off the base class answers, so the plot area is calculated while legend
        // and title are still given.
        if (!m_bPlacePlot)
            return CMeasuredChart::GetChartAreaRect(rect);
        rect = CZUVIRect(50., 40., 550., 280.);
        return TRUE;
    }
    BOOL m_bPlacePlot = TRUE;
};

// Pies, doughnuts, pyramids and funnels draw in the plot rect without axes: the legend keeps off them.
TEST(ChartLayout, LegendKeepsOffChartsDrawnWithoutAxes)
{
    struct Case
    {
        int category;
        int position;
    };
    // Each category is paired with a different legend side, so four runs cover all four sides.
    const Case cases[] = {{2, CZUVIChartVisualObject::LegendRight},
                          {17, CZUVIChartVisualObject::LegendLeft},
                          {4, CZUVIChartVisualObject::LegendTop},
                          {6, CZUVIChartVisualObject::LegendBottom}};
    const std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
    for (const Case& c : cases)
    {
        CMeasuredChart chart;
        chart.SetRect(CZUVIRect(0., 0., 600., 400.));
        chart.SetChartType(c.category, 1, FALSE);
        chart.m_nLegendPosition = c.position;
        // Created on demand after the type was set, so that the series is drawn by the renderer of
        // that category.
        CZUVIChartSeries* pSeries = chart.GetSeries(0);
        ASSERT_NE(nullptr, pSeries);
        pSeries->AddDataPoint(_T("North"), 30.);
        pSeries->AddDataPoint(_T("South"), 70.);
        AddLine(chart, {1.})->SetVisible(FALSE);
        EXPECT_EQ(1, chart.GetRenderedSeriesCount()) << "the hidden line does not count";
        // One common renderer class matches all four categories, and none of them counts as a bar
        // chart.
        EXPECT_EQ(1, chart.GetRenderedSeriesCount(RUNTIME_CLASS(CZUVIPercentChartImpl))) << c.category;
        EXPECT_EQ(0, chart.GetRenderedSeriesCount(RUNTIME_CLASS(CZUVIBarChartImpl))) << c.category;
        chart.RecalcLayout(pGM.get());
        const CZUVIRect& legend = chart.GetLegendRect();
        const CZUVIRect& diagram = chart.GetDiagramRect();
        ASSERT_GT(legend.Width(), 0.) << c.category;
        // Without these lower bounds an empty diagram would pass the overlap check as well.
        EXPECT_GT(diagram.Width(), 300.) << c.category;
        EXPECT_GT(diagram.Height(), 200.) << c.category;
        CZUVIRect overlap;
        EXPECT_FALSE(overlap.IntersectRect(legend, diagram))
            << c.category << ": legend " << legend.left << ".." << legend.right << " x " << legend.top << ".."
            << legend.bottom << ", diagram " << diagram.left << ".." << diagram.right << " x " << diagram.top << ".."
            << diagram.bottom;
    }
}

// A chart that measures every title and label text as 100 x 20.
class CFixedTextChart : public CMeasuredChart
{
public:
    // Ignores the text and its format, so a size other than 100 x 20 can only come from padding
    // added by the chart, or from text not measured through this hook.
    CZUVISize OnGetFormattedTextSize(CZUVIGraphicsManager*, const CString&, ZUVIChartFormatLabel&) override
    {
        return CZUVISize(100., 20.);
    }
};

TEST(ChartLayout, TitlesAndLabelsAreMeasuredThroughTheFormattedTextHook)
{
    const std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
    CFixedTextChart chart;
    chart.SetRect(CZUVIRect(0., 0., 600., 400.));
    chart.m_strTitle = _T("Sales");
    CZUVIChartSeries* pSeries = AddLine(chart, {1.});
    pSeries->SetName(_T("North"));
    chart.RecalcLayout(pGM.get());
    EXPECT_EQ(CZUVISize(103., 23.), chart.CalcTitleSize(pGM.get())) << "the padding (3, 3) once";
    EXPECT_DOUBLE_EQ(23., chart.GetTitleRect().Height());
    // Index -1 asks for the label of the series itself and not of one of its points. Legend and
    // axis labels come back without padding, unlike the title.
    EXPECT_EQ(CZUVISize(100., 20.), chart.CalcLegendLabelSize(pGM.get(), pSeries, -1));
    EXPECT_EQ(CZUVISize(100., 20.), chart.CalcAxisLabelSize(pGM.get(), chart.GetChartAxis(0), 1., _T("1")));
}

TEST(ChartLayout, RectsGivenByTheChartAreTakenUnchanged)
{
    CPlacingChart placing;
    // The overrides that take a rectangle hide the base class getters of the same names. Going
    // through a base reference makes GetLegendRect() and GetTitleRect() without arguments callable
    // again.
    CZUVIChartVisualObject& chart = placing;
    chart.SetRect(CZUVIRect(0., 0., 600., 400.));
    chart.m_strTitle = _T("Sales");
    AddLine(chart, {3., 87., 40.})->SetName(_T("North"));
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
    chart.RecalcLayout(pGM.get());
    EXPECT_EQ(CZUVIRect(10., 300., 110., 340.), chart.GetLegendRect());
    EXPECT_EQ(CZUVIRect(400., 350., 500., 380.), chart.GetTitleRect());
    EXPECT_EQ(CZUVIRect(50., 40., 550., 280.), chart.GetPlotAreaRect());

    // Without a given plot area, neither the given title nor the given legend takes room from it.
    placing.m_bPlacePlot = FALSE;
    chart.SetDirty();
    chart.RecalcLayout(pGM.get());
    // That is 11, 7, 589, 393: the inner rectangle less its margins, although the given title and
    // legend both lie within it.
    EXPECT_EQ(CZUVIRect(3. + 8., 3. + 4., 597. - 8., 397. - 4.), chart.GetPlotAreaRect());
}

TEST_F(LaidOutChart, NoGraphicsManagerLeavesTheChartDirty)
{
    chart.RecalcLayout(nullptr);
    EXPECT_TRUE(chart.IsDirty());
    EXPECT_TRUE(chart.GetPlotAreaRect().IsRectNull());
}
}  // namespace

namespace
{
// Loads from the running executable, so the resources have to be linked into the test program
// itself.
TEST(ChartResources, TooltipTextsAndGripCursorsAreCarried)
{
    struct Text
    {
        UINT id;
        LPCWSTR text;
    };
    const Text texts[] = {{17215, L"Axis Name: %s"},
                          {17216, L"X: %s\nY: %s"},
                          {17217, L"Time: %s\nOpen: %.4f\nHigh: %.4f\nLow: %.4f\nClose: %.4f"},
                          {17240, L"Value: %s"},
                          {17241, L"%s: %s\n%s: %s\n%s: %s"},
                          {17242, L"X: %s\nY: %s\nSize: %s"},
                          {17324, L"X: %s\nY: %s\nZ: %s"}};
    for (const Text& text : texts)
    {
        // LoadStringW returns the number of characters copied and 0 for a missing id. The buffer
        // of 128 includes the terminator.
        WCHAR buffer[128] = {};
        ASSERT_GT(::LoadStringW(::GetModuleHandleW(nullptr), text.id, buffer, 128), 0) << text.id;
        EXPECT_STREQ(text.text, buffer);
    }
    for (const UINT id : {30985u, 30986u})
        EXPECT_NE(nullptr, ::LoadCursorW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id))) << id;
}
}  // namespace

// The last label of a horizontal axis stands half past the axis' end: the plot leaves room for that
// half inside the chart and a few pixels more, so that a wide "1,000,000" is neither cut at the
// chart's edge nor touches it.
TEST(ChartLayout, EndLabelsStayInsideTheChart)
{
    charttest::CMeasuredChart chart;
    charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 200.));
    CZUVIChartSeries* pSeries = charttest::AddLine(chart, {});
    // The three points share the value 1 and differ only in X, so the X axis has to reach the long
    // labels.
    for (const double x : {0., 500000., 1000000.})
        pSeries->AddDataPoint(1., x);
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
    chart.RecalcLayout(pGM.get());
    const CZUVIChartAxis& x = *chart.GetChartAxis(2);
    ASSERT_GE(x.GetMaxDisplayedValue(), 1000000.);
    const double half = x.GetLabelSize().cx / 2.;
    // Makes sure the label really is wide: nine characters of 6 would give 54, so half is 27. With
    // a short label the checks below would prove little.
    ASSERT_GT(half, 20.);
    // Half a label past the axis' end must still stop 3 before the chart's edge, and the same
    // holds for the first label on the left.
    EXPECT_LE(x.GetEndPoint().x + half, 300. - 3.);
    EXPECT_GE(x.GetStartPoint().x - half, 3.);
}
