// What a series keeps beside its values: the screen points renderers store through it (also of
// long data and virtual curves), error bars filled by a formula around a reference Y, colours taken
// back from the series and turned with the axes, the chart's tooltip title, formulas that ask their
// owner or draw points of their own, and long data set at an index.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/engine3d/ZUVIChartShape3D.h"
#include "uilib/chart/model/ZUVIChartFormula.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartThemeColors.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

// Records the lines and polygons the renderers hand to the chart.
class CLinkLogChart : public CMeasuredChart
{
public:
    struct Segment
    {
        CZUVIPoint from, to;
    };
    // Only the end points are logged and the base class isn't called, so nothing is painted
    // through this path. A test has to look at segments, not at pixels.
    void OnDrawSeriesLine(CZUVIGraphicsManager*, const CZUVIPoint& from, const CZUVIPoint& to, CZUVIChartSeries*,
                          int) override
    {
        segments.push_back({from, to});
    }
    // Polygon points are copied out, so the log doesn't depend on how long the renderer keeps its
    // geometry.
    void OnDrawSeriesGeometry(CZUVIGraphicsManager*, CZUVIGeometry& geometry, CZUVIChartSeries*, int, int, BOOL noFill,
                              BOOL) override
    {
        if (auto* pPolygon = DYNAMIC_DOWNCAST(CZUVIPolygonGeometry, &geometry))
        {
            const CZUVIPointsArray& points = pPolygon->GetPoints();
            polygons.emplace_back(points.GetData(), points.GetData() + points.GetSize());
        }
        // Every geometry adds an entry here, whether or not it is a polygon. filled[i] therefore
        // belongs to polygons[i] only while everything logged so far was a polygon.
        filled.push_back(!noFill);
    }
    // Returning FALSE leaves the title to the series. With ownTitles set, a series "Sales" at
    // index 1 gets "Sales #1".
    BOOL OnGetDataPointToolTipTitle(CString& title, CZUVIChartSeries* pSeries, int index) override
    {
        if (ownTitles)
            title.Format(_T("%s #%d"), LPCTSTR(pSeries->GetName()), index);
        return ownTitles;
    }
    // Direction doesn't matter: a renderer may draw a bar from the point outwards or back towards
    // it, and both count as the same segment.
    BOOL HasSegment(const CZUVIPoint& from, const CZUVIPoint& to) const
    {
        for (const Segment& s : segments)
        {
            if ((s.from == from && s.to == to) || (s.from == to && s.to == from))
                return TRUE;
        }
        return FALSE;
    }
    // Empties the three logs but leaves ownTitles as it was.
    void Clear()
    {
        segments.clear();
        polygons.clear();
        filled.clear();
    }

    std::vector<Segment> segments;
    std::vector<std::vector<CZUVIPoint>> polygons;
    std::vector<bool> filled;
    BOOL ownTitles = FALSE;
};

// Bars the user data's amount below and above the Y each input point gives its bars; counts runs.
class CSpreadFormula : public CZUVIChartBaseFormula
{
    DECLARE_DYNCREATE(CSpreadFormula)

public:
    void Recalc() override
    {
        // Counted before the check below, so a run that finds no owner or no input still shows in
        // the count.
        ++recalcs;
        CZUVIChartSeries* pInput = GetInputSeries(0);
        if (m_pOwnerSeries == nullptr || pInput == nullptr)
            return;
        // The owner's points are rebuilt from nothing on each run. Without this a second Recalc
        // would append to the first one's bars.
        m_pOwnerSeries->RemoveAllDataPoints();
        const double spread = double(m_dwUserData);
        for (int i = 0; i < pInput->GetDataPointCount(); ++i)
        {
            // Read through the error bar accessor rather than GetDataPointValue, so that a
            // reference Y set on the bars replaces the point's own Y.
            const double y = pInput->GetDataPointValueForErrorBars(i, 0).GetValue();
            // The lower end becomes value 0 and the upper end value 3. A Y of 4 with a spread of 1
            // gives 3 and 5.
            m_pOwnerSeries->AddDataPoint(new CZUVIChartDataPoint(CString(), CZUVIChartValue(y - spread),
                                                                 CZUVIChartValue(), CZUVIChartValue(y + spread)));
        }
    }
    // Static because the series runs its own copy of the formula: a count kept in the test's
    // object would not see those runs.
    static int recalcs;
};
IMPLEMENT_DYNCREATE(CSpreadFormula, CZUVIChartBaseFormula)
int CSpreadFormula::recalcs = 0;

// A formula class without a creation function: it cannot be copied.
class CFixedFormula : public CZUVIChartBaseFormula
{
    DECLARE_DYNAMIC(CFixedFormula)

public:
    void Recalc() override {}
};
IMPLEMENT_DYNAMIC(CFixedFormula, CZUVIChartBaseFormula)

// Draws the three points it leaves in its owner's virtual points.
class CTriangleFormula : public CZUVIChartBaseFormula
{
    DECLARE_DYNCREATE(CTriangleFormula)

public:
    void Recalc() override
    {
        if (m_pOwnerSeries == nullptr)
            return;
        CZUVIPointsArray& points = m_pOwnerSeries->m_arVirtualPoints;
        // Cleared first, so that repeated runs still leave three points.
        points.RemoveAll();
        // These are already screen positions, not axis values. The drawing test expects to find
        // them unchanged in the polygon.
        points.Add(CZUVIPoint(150., 300.));
        points.Add(CZUVIPoint(200., 150.));
        points.Add(CZUVIPoint(250., 300.));
    }
    // TRUE makes the renderer draw the owner's virtual points as one curve, although the series
    // holds no data points.
    BOOL DrawsOwnPoints() const override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CTriangleFormula, CZUVIChartBaseFormula)

class CEdgeFormula : public CZUVIChartAdvancedFormula
{
    DECLARE_DYNCREATE(CEdgeFormula)

public:
    // Does nothing on purpose: the class is there for what its base brings, and the owner keeps
    // the points the test adds.
    void Recalc() override {}
};
IMPLEMENT_DYNCREATE(CEdgeFormula, CZUVIChartAdvancedFormula)

// X from x = 100 to 1100 showing 0..10 (point i at x = 200 + 100 i), Y from y = 400 up to 100
// showing -10..10 (15 pixels a unit, 0 at y = 250).
struct SeriesLinks : testing::Test
{
    SeriesLinks()
    {
        // The counter is static and outlives a test, so each test has to start it at zero again.
        CSpreadFormula::recalcs = 0;
        charttest::PlaceHorizontal(x, 100., 1100.);
        charttest::PlaceVertical(y);
        chart.SetDiagramRect(CZUVIRect(100., 100., 1100., 400.));
    }
    // Fixes both scales, then maps the values to the screen. Call it again after any change to
    // values, bars or animation, and before Draw, which uses the stored positions as they are.
    void Position()
    {
        x.SetDisplayDataBetweenTickMarks(FALSE);
        x.SetFixedDisplayRange(0., 10.);
        x.SetFixedMajorUnit(1., TRUE);
        y.SetFixedDisplayRange(-10., 10.);
        y.SetFixedMajorUnit(2., TRUE);
        chart.RecalcDataPointPositions(pGM.get());
    }
    // Clearing the log first means that a segment missing afterwards really wasn't drawn this
    // time. The bars need a call of their own, since drawing the series and drawing its error bars
    // are separate steps of the renderer.
    void Draw(CZUVIChartSeries* pSeries)
    {
        chart.Clear();
        pSeries->GetChartImpl()->OnDrawSeries(pGM.get(), chart.GetDiagramRect(), pSeries);
        pSeries->GetChartImpl()->OnDrawSeriesErrorBars(pGM.get(), chart.GetDiagramRect(), pSeries);
    }
    // The formula is a local that ends with this call. That works because SetErrorBars attaches a
    // copy, which is what GetFormula on the returned bars gives.
    CZUVIChartSeries* AddSpreadBars(CZUVIChartSeries* pParent, int spread, int options = -1)
    {
        CSpreadFormula formula;
        formula.m_dwUserData = DWORD_PTR(spread);
        EXPECT_TRUE(pParent->SetErrorBars(formula, options));
        return pParent->GetErrorBars();
    }
    // A value of 4 lies at y = 190 and one of 5 at y = 175: larger values have smaller screen
    // coordinates.
    static double Y(double value) { return 250. - 15. * value; }
    // Point i stands at i + 1 on the axis, so point 0 is at x = 200 and point 1 at x = 300.
    static double X(int index) { return 200. + 100. * index; }

    // Must stay ahead of x and y: members are initialised in the order of declaration, and both
    // references are taken from this chart's axes.
    CLinkLogChart chart;
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

TEST_F(SeriesLinks, ScreenPointsAreStoredThroughTheSeries)
{
    CZUVIChartSeries* pLine = charttest::AddLine(chart, {2., 4.});
    // Point 2 exists but all its values are empty, unlike point 3 below, which has no object at
    // all.
    pLine->AddDataPoint(new CZUVIChartDataPoint(CString(), CZUVIChartValue(), CZUVIChartValue(), CZUVIChartValue()));
    // Grows the array from three entries to four and leaves a null pointer at index 3.
    pLine->SetDataPointArraySize(4);
    pLine->SetEmptyPointMode(CZUVIChartSeries::EmptyGap);
    Position();
    EXPECT_EQ(CZUVIPoint(X(1), Y(4.)), pLine->GetDataPointScreenPoint(1, 0));

    pLine->SetDataPointScreenPoint(1, 3, CZUVIPoint(7., 8.));
    EXPECT_EQ(4, pLine->GetDataPointScreenPointCount(1)) << "storing entry 3 grows the list";
    EXPECT_EQ(CZUVIPoint(7., 8.), pLine->GetDataPointScreenPoint(1, 3));
    EXPECT_EQ(CZUVIPoint(), pLine->GetDataPointScreenPoint(1, 2)) << "entries passed over stay zero";
    pLine->RemoveDataPointScreenPoints(1);
    EXPECT_EQ(0, pLine->GetDataPointScreenPointCount(1));
    // The point still holds its value 4, yet it counts as empty once it has no screen points.
    EXPECT_TRUE(pLine->IsDataPointEmpty(1));

    EXPECT_EQ(0, pLine->GetDataPointScreenPointCount(2)) << "an empty Y kept out has no position";
    EXPECT_EQ(nullptr, pLine->GetDataPointAt(3));
    EXPECT_EQ(1, pLine->GetDataPointScreenPointCount(3)) << "a missing point counts one";
    EXPECT_TRUE(pLine->IsDataPointEmpty(3));
    pLine->SetDataPointScreenPoint(3, 0, CZUVIPoint(1., 1.));
    EXPECT_EQ(CZUVIPoint(), pLine->GetDataPointScreenPoint(3, 0)) << "nowhere to store it";
}

TEST_F(SeriesLinks, LongDataMapsItsValuesOnRequest)
{
    auto* pLong = new CZUVIChartSeries(&chart, 1, CZUVIChartSeries::TypeSimple);
    chart.AddSeries(pLong);
    const double ys[] = {2., 0., -4.};
    const double seconds[] = {1., 1., 3.};
    // The arguments are the Y values, no X values with a count of 0, then the second values.
    pLong->AddDataPointsOptimized(ys, 3, nullptr, 0, seconds, 3);
    ASSERT_TRUE(pLong->IsLongDataMode());
    pLong->SetEmptyPointMode(CZUVIChartSeries::EmptyGap);
    Position();

    // Long data without X values stands at its indexes: x = 100 + 100 i.
    struct Case
    {
        // With Y 2 and second value 1 the points are at y = 220 and, for 2 + 1 = 3, at y = 205.
        // With Y -4 and second value 3 they are at y = 310 and, for -1, at y = 265. Index 3 is
        // past the end and answers zero points instead of failing.
        int index, count;
        CZUVIPoint first, second;
    } cases[] = {{0, 2, CZUVIPoint(100., Y(2.)), CZUVIPoint(100., Y(3.))},
                 {1, 0, CZUVIPoint(), CZUVIPoint()},  // the long empty value under gap mode
                 {2, 2, CZUVIPoint(300., Y(-4.)), CZUVIPoint(300., Y(-1.))},
                 {3, 0, CZUVIPoint(), CZUVIPoint()}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(c.count, pLong->GetDataPointScreenPointCount(c.index));
        EXPECT_EQ(c.count == 0, bool(pLong->IsDataPointEmpty(c.index)));
        EXPECT_EQ(c.first, pLong->GetDataPointScreenPoint(c.index, 0));
        EXPECT_EQ(c.second, pLong->GetDataPointScreenPoint(c.index, 1)) << "Y plus the second value";
    }
}

TEST_F(SeriesLinks, ErrorBarsFilledByAFormula)
{
    CZUVIChartSeries* pLine = charttest::AddLine(chart, {2., 4.});
    EXPECT_FALSE(pLine->UpdateErrorBars(3)) << "no bars yet";
    EXPECT_FALSE(pLine->SetErrorBars(CFixedFormula(), -1)) << "a formula that cannot be copied";
    // A refused formula must not leave an empty bars series behind.
    EXPECT_EQ(nullptr, pLine->GetErrorBars());

    // Attached only to be replaced: its spread of 3 would give -1 and 5 for the first point, so
    // leftovers would show in the values checked below.
    AddSpreadBars(pLine, 3);
    auto* pBars = AddSpreadBars(pLine, 1);
    ASSERT_NE(nullptr, pBars);
    EXPECT_EQ(2, CSpreadFormula::recalcs) << "each attachment computes its bars once";
    auto* pErrorBars = DYNAMIC_DOWNCAST(CZUVIChartErrorBarsSeries, pBars);
    ASSERT_NE(nullptr, pErrorBars);
    // The helper passed -1 for the options, and the bars end up with 7.
    EXPECT_EQ(7, pErrorBars->GetOptions());
    EXPECT_EQ(pLine, pBars->GetParentSeries());
    EXPECT_EQ(pLine->GetAxis(1), pBars->GetAxis(1));
    ASSERT_EQ(2, pBars->GetDataPointCount()) << "the second formula's bars replace the first's";
    // 2 - 1 for the lower end of the first point; the next line checks 4 + 1 for the upper end of
    // the second.
    EXPECT_DOUBLE_EQ(1., pBars->GetDataPointValue(0, 0).GetValue());
    EXPECT_DOUBLE_EQ(5., pBars->GetDataPointValue(1, 3).GetValue());
    EXPECT_NE(pLine, pBars->GetFormula()->GetOwnerSeries()) << "the bars own their copy";
    // The copied formula links two series: it reads from the line and writes into the bars.
    EXPECT_EQ(pLine, pBars->GetFormula()->GetInputSeries(0));

    Position();
    Draw(pLine);
    // Each bar is drawn as two halves starting at the point: from (300, 190) up to (300, 175) and
    // down to (300, 205).
    EXPECT_TRUE(chart.HasSegment(CZUVIPoint(X(1), Y(4.)), CZUVIPoint(X(1), Y(5.))));
    EXPECT_TRUE(chart.HasSegment(CZUVIPoint(X(1), Y(4.)), CZUVIPoint(X(1), Y(3.))));

    // Changing the options also runs the formula again, which is why the count goes to 3. The
    // refilled bars then need Position before they can be drawn.
    ASSERT_TRUE(pLine->UpdateErrorBars(1));
    EXPECT_EQ(3, CSpreadFormula::recalcs);
    Position();
    Draw(pLine);
    EXPECT_TRUE(chart.HasSegment(CZUVIPoint(X(1), Y(4.)), CZUVIPoint(X(1), Y(5.))));
    EXPECT_FALSE(chart.HasSegment(CZUVIPoint(X(1), Y(4.)), CZUVIPoint(X(1), Y(3.)))) << "upper bars only";
}

TEST_F(SeriesLinks, ErrorBarsStartAtTheReferenceY)
{
    CZUVIChartSeries* pLine = charttest::AddLine(chart, {2., 4.});
    auto* pBars = DYNAMIC_DOWNCAST(CZUVIChartErrorBarsSeries, AddSpreadBars(pLine, 1, 3));
    ASSERT_NE(nullptr, pBars);
    // The value accessors see the reference at once. The bars' stored points follow when
    // UpdateErrorBars below runs the formula again, giving 4 and 6 around 5.
    pBars->m_referencePoint.SetValue(0, CZUVIChartValue(5.));
    EXPECT_DOUBLE_EQ(5., pLine->GetDataPointValueForErrorBars(1, 0).GetValue());
    EXPECT_DOUBLE_EQ(5., pLine->GetDataPointCurrentValueForErrorBars(0, 0).GetValue());
    EXPECT_TRUE(pLine->GetDataPointValueForErrorBars(2, 0).IsEmpty()) << "past the end";
    EXPECT_DOUBLE_EQ(4., pLine->GetDataPointValue(1, 0).GetValue()) << "the point keeps its own Y";
    ASSERT_TRUE(pLine->UpdateErrorBars(3));

    Position();
    // The bars' origin and the point part here: the origin is at y = 175 for the reference 5,
    // while the point stays at y = 190 for its own 4.
    EXPECT_EQ(CZUVIPoint(X(1), Y(5.)), pLine->GetDataPointErrorBarsOrigin(1));
    EXPECT_EQ(CZUVIPoint(X(1), Y(4.)), pLine->GetDataPointScreenPoint(1, 0));
    Draw(pLine);
    // Both points have bars between 4 and 6, though their own values are 2 and 4, because the
    // reference holds for the whole series.
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(chart.HasSegment(CZUVIPoint(X(i), Y(5.)), CZUVIPoint(X(i), Y(6.))));
        EXPECT_TRUE(chart.HasSegment(CZUVIPoint(X(i), Y(5.)), CZUVIPoint(X(i), Y(4.))));
    }

    // An empty value switches the reference off, and the bars go back to each point's own Y.
    pBars->m_referencePoint.SetValue(0, CZUVIChartValue());
    ASSERT_TRUE(pLine->UpdateErrorBars(3));
    Position();
    EXPECT_EQ(CZUVIPoint(X(0), Y(2.)), pLine->GetDataPointErrorBarsOrigin(0)) << "no reference: the point";
}

TEST_F(SeriesLinks, ErrorBarsGrowWithTheirPoints)
{
    CZUVIChartSeries* pLine = charttest::AddLine(chart, {2., 4.});
    CZUVIChartSeries* pBars = AddSpreadBars(pLine, 1);
    ASSERT_TRUE(pLine->StartAnimation(30., 2, 0));
    // Halfway through, the point's value 4 is shown as 2. The bar ends are scaled in the same way
    // as values, not kept at a full spread of 1 around the moving point.
    pLine->OnAnimation(.5, FALSE);
    Position();
    EXPECT_EQ(CZUVIPoint(X(1), Y(2.)), pLine->GetDataPointScreenPoint(1, 0));
    EXPECT_EQ(CZUVIPoint(X(1), Y(1.5)), pBars->GetDataPointScreenPoint(1, 0)) << "half of the lower end 3";
    EXPECT_EQ(CZUVIPoint(X(1), Y(2.5)), pBars->GetDataPointScreenPoint(1, 1)) << "half of the upper end 5";
    // After the stop the values are full again, but the stored positions are still those of the
    // half-way state until Position runs.
    pLine->StopAnimation(TRUE);
    Position();
    EXPECT_EQ(CZUVIPoint(X(1), Y(5.)), pBars->GetDataPointScreenPoint(1, 1));
}

TEST_F(SeriesLinks, PointsTakeTheSeriesColoursAgain)
{
    CZUVIChartSeries* pLine = charttest::AddLine(chart, {2., 4.});
    pLine->m_format.m_element.m_brFill.SetColor(CZUVIColor(RGB(200, 100, 50)));
    pLine->m_format.m_marker.m_brFill.SetColor(CZUVIColor(RGB(0, 0, 255)));
    pLine->m_format.m_dataLabel.m_brText.SetColor(CZUVIColor(RGB(0, 128, 0)));
    // TRUE creates a format for the point. The pointer is used again after the colours are
    // applied, so the call has to change this format in place and not replace it.
    ZUVIChartFormatSeries* pOwn = pLine->GetDataPointFormat(0, TRUE);
    pOwn->m_element.m_brFill.SetColor(CZUVIColor(RGB(255, 0, 0)));
    pOwn->m_marker.m_brFill.SetColor(CZUVIColor(RGB(255, 255, 0)));
    // An emptied brush has to be filled from the series as well, not just one with another colour.
    pOwn->m_dataLabel.m_brText.Empty();
    pOwn->m_marker.m_options.m_nSize = 12;

    pLine->ApplySeriesColorsToDataPoint(0);
    EXPECT_TRUE(pOwn->m_element.m_brFill == pLine->m_format.m_element.m_brFill);
    EXPECT_TRUE(pOwn->m_marker.m_brFill == pLine->m_format.m_marker.m_brFill);
    EXPECT_TRUE(pOwn->m_dataLabel.m_brText == pLine->m_format.m_dataLabel.m_brText);
    // The dark fill is derived, not copied: it should equal the series' fill darkened by .2.
    CZUVIBrush darker = pLine->m_format.m_element.m_brFill;
    darker.MakeDarker(.2);
    EXPECT_TRUE(pOwn->m_element.m_brFillDark == darker);
    EXPECT_EQ(12, pOwn->m_marker.m_options.m_nSize) << "only the brushes are taken";

    pLine->ApplySeriesColorsToDataPoint(1);
    EXPECT_EQ(nullptr, pLine->GetDataPointAt(1)->GetOwnFormat()) << "no format is made for it";
}

TEST_F(SeriesLinks, FillOpacityIsTheFormatsElseTheCharts)
{
    CZUVIChartSeries* pLine = charttest::AddLine(chart, {2.});
    chart.SetOpacity(.7);
    struct Case
    {
        // A format opacity from 0 to 1 is used as it is, and 0 counts as a real setting. Values
        // outside, such as -1 and 1.5, fall back to the chart's .7.
        double formatOpacity, expected;
    } cases[] = {{-1., .7}, {.4, .4}, {0., 0.}, {1.5, .7}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.formatOpacity);
        // The fill may come from the format or from the theme, and the opacity must reach both.
        for (const BOOL ownBrush : {FALSE, TRUE})
        {
            if (ownBrush)
                pLine->m_format.m_element.m_brFill.SetColor(CZUVIColor(RGB(10, 20, 30)));
            else
                pLine->m_format.m_element.m_brFill.Empty();
            pLine->m_format.m_dblOpacity = c.formatOpacity;
            ZUVISeriesColorRefs refs;
            ASSERT_NE(nullptr, chart.GetSeriesColors(pLine, -1, refs));
            ASSERT_NE(nullptr, refs.Fill);
            EXPECT_DOUBLE_EQ(c.expected, refs.Fill->GetOpacity()) << (ownBrush ? "own brush" : "theme brush");
        }
    }
}

TEST_F(SeriesLinks, TurningTheAxesTurnsTheFillGradients)
{
    const CZUVIColor first(RGB(255, 0, 0)), second(RGB(0, 0, 255));
    struct Case
    {
        // Turning type 1 from red to blue gives type 2 from blue to red. Types 17 and 18 change
        // into each other with the colours in place, and type 3 stays as it is.
        int type, turned;
        bool swapped;
    } cases[] = {{1, 2, true},    {2, 1, true},    {5, 6, true}, {6, 5, true},
                 {17, 18, false}, {18, 17, false}, {3, 3, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        // A new chart for each case, since the flips change its axes for good.
        CLinkLogChart turning;
        CZUVIChartSeries* pLine = charttest::AddLine(turning, {2., 4.});
        pLine->m_format.m_element.m_brFill.SetColors(first, second, c.type, .5);
        // A point with a format of its own, to show that the turn reaches the points' brushes as
        // well as the series'.
        pLine->GetDataPointFormat(1, TRUE)->m_element.m_brFill.SetColors(first, second, c.type);
        const BOOL xVertical = pLine->GetAxis(0)->IsVertical();

        turning.FlipAxesOrientation(FALSE);
        EXPECT_NE(xVertical, pLine->GetAxis(0)->IsVertical());
        EXPECT_EQ(c.type, pLine->m_format.m_element.m_brFill.GetGradientType()) << "asked to keep the gradients";

        // The earlier flip left the gradients alone, so the expected types are one turn away from
        // the starting type, not two.
        turning.FlipAxesOrientation(TRUE);
        for (const CZUVIBrush* pBrush :
             {&pLine->m_format.m_element.m_brFill, &pLine->GetDataPointFormat(1, FALSE)->m_element.m_brFill})
        {
            EXPECT_EQ(c.turned, pBrush->GetGradientType());
            EXPECT_EQ(c.swapped ? second : first, pBrush->GetColor());
            EXPECT_EQ(c.swapped ? first : second, pBrush->GetGradientColor());
        }
        EXPECT_DOUBLE_EQ(.5, pLine->m_format.m_element.m_brFill.GetOpacity());
    }

    CLinkLogChart plain;
    CZUVIChartSeries* pSolid = charttest::AddLine(plain, {1.});
    pSolid->m_format.m_element.m_brFill.SetColors(first, CZUVIColor(), 1);
    plain.FlipAxesOrientation(TRUE);
    EXPECT_EQ(1, pSolid->m_format.m_element.m_brFill.GetGradientType()) << "no second colour: nothing to turn";
}

TEST(ChartSeriesTooltip, TheChartMayTitleIt)
{
    for (const int category : {1, 20})
    {
        SCOPED_TRACE(category);
        CLinkLogChart chart;
        CZUVIChartSeries* pSeries = nullptr;
        if (category == 20)
        {
            // The ternary series needs the chart switched to its type before it is created and
            // added.
            chart.SetChartType(20, 1, FALSE);
            auto* pTernary = DYNAMIC_DOWNCAST(CZUVIChartTernarySeries, chart.CreateSeries(20, 1));
            chart.AddSeries(pTernary);
            pTernary->AddComponents(20., 30., 50.);
            pTernary->AddComponents(10., 10., 80.);
            pSeries = pTernary;
        }
        else
            pSeries = charttest::AddLine(chart, {2., 7., 4.});
        pSeries->SetName(_T("Sales"));
        CString title, description;
        ASSERT_TRUE(pSeries->OnGetDataPointToolTip(1, title, description));
        EXPECT_EQ(CString(_T("Sales")), title);
        // Kept to compare with the second call, where only the title may differ.
        const CString ownDescription = description;
        EXPECT_FALSE(ownDescription.IsEmpty());

        chart.ownTitles = TRUE;
        // Both strings are emptied, so the text found afterwards must come from the second call.
        title.Empty();
        description.Empty();
        ASSERT_TRUE(pSeries->OnGetDataPointToolTip(1, title, description));
        EXPECT_EQ(CString(_T("Sales #1")), title);
        EXPECT_EQ(ownDescription, description) << "the series still writes the description";
    }
}

// The 3-D solids ask their series for brushes whenever they draw, so a new colour theme shows at
// the next drawing without any brush kept from the old one.
TEST(Chart3DColours, ANewThemeReachesTheSidesAtTheNextDrawing)
{
    CMeasuredChart chart;
    charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 400., 300.));
    chart.SetChartType(21, CZUVIChartSeries::TypeSimple, FALSE);
    CZUVIChartSeries* pBars = chart.CreateSeries(21, CZUVIChartSeries::TypeSimple);
    chart.AddSeries(pBars);
    for (const double value : {4., 7., 5.})
        pBars->AddDataPoint(value);
    TestDib dib(400, 300);
    auto render = [&] { ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGdiPlus, 0xFFFFFF)); };
    // The front side's fill and the pixel at its centre.
    auto front = [&](CZUVIColor& fill, DWORD& pixel)
    {
        // The ASSERT macros need a function returning void, so the results go out through the
        // reference parameters. Call this after render: the shape and its screen rectangle are
        // those of the last drawing.
        const CZUVIChartShape3D* pBar = pBars->GetDataPointShape3D(1);
        ASSERT_NE(nullptr, pBar);
        CZUVIBrush* pFill = nullptr;
        CZUVIBrush* pLine = nullptr;
        double width = 0.;
        ASSERT_TRUE(pBar->GetSideBrushes(CZUVIChartSide3D::SideFront, pFill, pLine, width));
        // The colour is copied, not the brush pointer, so it can still be compared after the theme
        // has changed.
        fill = pFill->GetColor();
        const CZUVIRect side = pBar->GetSide(CZUVIChartSide3D::SideFront).m_rectScreen;
        // The mask drops the top byte and leaves the three colour bytes.
        pixel = dib.Pixel(int((side.left + side.right) / 2.), int((side.top + side.bottom) / 2.)) & 0xFFFFFF;
    };
    render();
    CZUVIColor oldFill, newFill;
    DWORD oldPixel = 0, newPixel = 0;
    front(oldFill, oldPixel);
    // Picks a theme that is sure to differ from the current one: 3 if that is 7, otherwise 7.
    chart.SetChartTheme(chart.GetThemeSet().GetThemeId() == 7 ? 3 : 7);
    render();
    front(newFill, newPixel);
    // A precondition: if both themes gave the same fill, comparing the pixels would prove nothing.
    ASSERT_NE(oldFill, newFill) << "the two themes colour the first series apart";
    EXPECT_NE(oldPixel, newPixel);
    // White is the background passed to render, so a white pixel would mean that no bar was there.
    EXPECT_NE(DWORD(0xFFFFFF), newPixel) << "the bar is drawn";
}

// Answers 2 x for x below 50 itself; the formula's callback decides the rest.
class COwnValueSeries : public CZUVIChartSeries
{
public:
    using CZUVIChartSeries::CZUVIChartSeries;
    BOOL OnCalcVirtualValue(double x, CZUVIChartValue& value, DWORD_PTR userData) override
    {
        // Stored before the range check, so it is recorded even when the series declines to
        // answer.
        lastUserData = userData;
        if (x >= 50.)
            return FALSE;
        value = CZUVIChartValue(2. * x);
        return TRUE;
    }
    DWORD_PTR lastUserData = 0;
};

TEST_F(SeriesLinks, VirtualFormulaAsksItsOwnerFirst)
{
    auto* pSeries = new COwnValueSeries(&chart, 1, CZUVIChartSeries::TypeSimple);
    chart.AddSeries(pSeries);
    CZUVIChartVirtualFormula formula;
    // A constant, easy to tell from the owner's 2 x. The lambda captures nothing, as it must to
    // convert to a function pointer.
    formula.m_pfnValue = [](double, CZUVIChartSeries*, DWORD_PTR) { return CZUVIChartValue(1.); };
    formula.m_dwUserData = 42;
    pSeries->SetFormula(&formula);
    ASSERT_TRUE(pSeries->IsVirtualMode());
    // The series works with its own copy of the formula, so the checks go through that one and not
    // the local.
    const auto* pCopy = DYNAMIC_DOWNCAST(CZUVIChartVirtualFormula, pSeries->GetFormula());
    ASSERT_NE(nullptr, pCopy);
    EXPECT_DOUBLE_EQ(20., pCopy->CalcValue(10.).GetValue());
    EXPECT_EQ(DWORD_PTR(42), pSeries->lastUserData);
    EXPECT_DOUBLE_EQ(1., pCopy->CalcValue(60.).GetValue()) << "the callback where the owner declines";

    Position();
    const CZUVIPointsArray& curve = pSeries->GetVirtualPoints();
    // Makes sure that index 3, read below, exists.
    ASSERT_GT(curve.GetSize(), 3);
    // The addresses are compared: series and formula share one array, so the curve isn't stored
    // twice.
    EXPECT_EQ(&curve, &pCopy->GetPoints());
    EXPECT_EQ(curve[3], pSeries->GetDataPointScreenPoint(3, 0)) << "screen points are the curve's";
    // The index just past the last point answers a zero point.
    EXPECT_EQ(CZUVIPoint(), pSeries->GetDataPointScreenPoint(int(curve.GetSize()), 0));
}

TEST_F(SeriesLinks, AnyFormulaOfItsOwnPointsIsDrawnAsOneCurve)
{
    // No values at all: whatever is drawn must come from the formula.
    CZUVIChartSeries* pSeries = charttest::AddLine(chart, {});
    CTriangleFormula formula;
    pSeries->SetFormula(&formula);
    Position();
    Draw(pSeries);
    ASSERT_EQ(size_t(1), chart.polygons.size());
    ASSERT_EQ(size_t(3), chart.polygons[0].size());
    EXPECT_EQ(CZUVIPoint(200., 150.), chart.polygons[0][1]);
    EXPECT_FALSE(chart.filled[0]) << "a line that is not filled only outlines";
    // The curve goes out as a single geometry, not as separate lines between neighbours.
    EXPECT_TRUE(chart.segments.empty());
}

TEST_F(SeriesLinks, AdvancedFormulasKeepNoMarginPastTheAxis)
{
    CZUVIChartSeries* pPlain = charttest::AddLine(chart, {});
    CZUVIChartSeries* pEdge = charttest::AddLine(chart, {});
    CEdgeFormula formula;
    pEdge->SetFormula(&formula);
    for (int i = 0; i < 20; ++i)
    {
        pPlain->AddDataPoint(double(i));
        pEdge->AddDataPoint(double(i));
    }
    // Set here instead of through Position, which would show 0 to 10. Both lines hold the same 20
    // values, so the formula alone makes the difference: the plain line counts two more points
    // past the edge, 7 against 5.
    x.SetFixedDisplayRange(0., 5.);
    EXPECT_EQ(7, pPlain->GetLastVisibleIndex());
    EXPECT_EQ(5, pEdge->GetLastVisibleIndex());
}

TEST(ChartLongSeries, SetDataPointStoresAtAnyIndex)
{
    CMeasuredChart chart;
    auto* pLong = new CZUVIChartLongSeries(&chart);
    chart.AddSeries(pLong);
    for (const double y : {1., 2., 3.})
        pLong->AddDataPoint(y);

    // The order is Y, X, index: this overwrites point 1 with Y 7 at X 10 and adds nothing.
    ASSERT_TRUE(pLong->SetDataPoint(7., 10., 1));
    EXPECT_EQ(3, pLong->GetDataPointCount());
    ASSERT_TRUE(pLong->SetDataPoint(-5., 6., 5));
    ASSERT_EQ(6, pLong->GetDataPointCount()) << "the series grows to the index";
    struct Expected
    {
        // The gap at indexes 3 and 4, opened by storing at 5, is filled with Y 0. Points that were
        // never given an X answer their index.
        double y, x;
    } expected[] = {{1., 0.}, {7., 10.}, {3., 2.}, {0., 3.}, {0., 4.}, {-5., 6.}};
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(expected[i].y, pLong->GetDataPointValue(i, 0).GetValue());
        EXPECT_DOUBLE_EQ(expected[i].x, pLong->GetDataPointValue(i, 1).GetValue()) << "others at their indexes";
    }
    // The extremes must follow points stored by index too: 7 replaced a 2, and -5 came with the
    // growth.
    EXPECT_DOUBLE_EQ(7., pLong->GetMaxValue(0).GetValue());
    EXPECT_DOUBLE_EQ(-5., pLong->GetMinValue(0).GetValue());
    EXPECT_DOUBLE_EQ(10., pLong->GetMaxValue(1).GetValue());

    // A negative index and a Y that is not a number are refused, and the count below shows that
    // neither changed the size.
    EXPECT_FALSE(pLong->SetDataPoint(1., 1., -1));
    EXPECT_FALSE(pLong->SetDataPoint(NAN, 1., 0));
    EXPECT_EQ(6, pLong->GetDataPointCount());
}
}  // namespace
