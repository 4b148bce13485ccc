// Percent series beyond their shapes: the series' own titles over their cells, tooltips, the texts of
// the group of small values, bulk adds, and the data labels of pyramids and funnels.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/renderers/ZUVIPyramidChartImpl.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace charttest;

namespace
{
struct PercentSeries : testing::Test
{
    template <class T = CZUVIChartPercentSeries>
    T& Add(int category, std::initializer_list<double> values, LPCTSTR name = _T(""))
    {
        CZUVIChartSeries* pSeries = chart.CreateSeries(category, CZUVIChartSeries::TypeSimple);
        chart.AddSeries(pSeries);
        pSeries->SetName(name);
        for (const double value : values)
            pSeries->AddDataPoint(value);
        return static_cast<T&>(*pSeries);
    }
    void Clear()
    {
        while (chart.GetSeriesCount(TRUE) > 0)
            chart.RemoveSeries(0);
    }
    // The chart's own layout in a plot-only chart, then the positions.
    void Layout(const CZUVIRect& rect)
    {
        ShowPlotOnly(chart, rect);
        chart.RecalcLayout(pGM.get());
        chart.RecalcDataPointPositions(pGM.get());
    }
    // A point well inside the slice (three quarters out along its middle, past a doughnut's hole) or
    // at the centre of the section's band.
    static CZUVIPoint InsideShape(const CZUVIChartSeries& series, int index, BOOL slice)
    {
        if (!slice)
        {
            const CZUVIRect band = series.GetDataPointScreenRect(index);
            return CZUVIPoint((band.left + band.right) / 2., (band.top + band.bottom) / 2.);
        }
        const CZUVIPoint angles = series.GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceAngles);
        const CZUVIPoint radii = series.GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceRadii);
        const CZUVIPoint centre = series.GetDataPointScreenPoint(index, CZUVIChartPieSeries::SliceCentre);
        const double mid = (angles.x + angles.y) / 2.;
        return CZUVIPoint(centre.x + radii.x * .75 * std::sin(mid), centre.y - radii.y * .75 * std::cos(mid));
    }
    static CString LegendLabel(const CZUVIChartSeries& series, int index)
    {
        CString text;
        series.GetDataPointLegendLabel(index, text);
        return text;
    }
    static CString DataLabel(const CZUVIChartSeries& series, int index, int content)
    {
        CString text;
        series.OnGetDataLabelText(index, content, text);
        return text;
    }

    CMeasuredChart chart;
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

// Titles are the name in the chart title's format, 6 pixels a character and 12 high, with a padding
// of 2 x 3 on each side: "North" is 34 x 18.
TEST_F(PercentSeries, TitlesTakeTheirStripFromTheCell)
{
    chart.m_formatTitle.m_sizePadding = CZUVISize(2., 3.);
    const struct
    {
        int position;
        BOOL single;
        int seriesCount;
        LPCTSTR name;
        double titleHeight;  // 0: no title
    } cases[] = {
        {CZUVIChartPercentSeries::TitleAbove, FALSE, 3, _T("North"), 18.},
        {CZUVIChartPercentSeries::TitleBelow, FALSE, 3, _T("North"), 18.},
        {CZUVIChartPercentSeries::TitleNone, FALSE, 3, _T("North"), 0.},
        {CZUVIChartPercentSeries::TitleAbove, FALSE, 3, _T(""), 0.},
        {CZUVIChartPercentSeries::TitleAbove, FALSE, 1, _T("North"), 0.},
        {CZUVIChartPercentSeries::TitleAbove, TRUE, 1, _T("North"), 18.},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.position << " " << c.single << " " << c.seriesCount);
        Clear();
        std::vector<CZUVIChartPieSeries*> pies;
        for (int i = 0; i < c.seriesCount; ++i)
        {
            pies.push_back(&Add<CZUVIChartPieSeries>(2, {1., 3.}, c.name));
            pies.back()->m_nTitlePosition = c.position;
            pies.back()->m_bTitleForSingleSeries = c.single;
        }
        CZUVIChartPieSeries& last = *pies.back();
        // The cell as it is without a title.
        last.m_nTitlePosition = CZUVIChartPercentSeries::TitleNone;
        Layout(CZUVIRect(0., 0., 300., 120.));
        const CZUVIRect cell = last.GetAxesBoundingRect();
        ASSERT_FALSE(cell.IsRectEmpty());
        last.m_nTitlePosition = c.position;
        Layout(CZUVIRect(0., 0., 300., 120.));
        const CZUVIRect title = last.GetSeriesTitleRect();
        const CZUVIRect bounds = last.GetAxesBoundingRect();
        if (c.titleHeight == 0.)
        {
            EXPECT_TRUE(title.IsRectEmpty());
            EXPECT_EQ(cell, bounds);
            continue;
        }
        EXPECT_EQ(CZUVISize(34., 18.), last.GetTitleSize());
        if (c.position == CZUVIChartPercentSeries::TitleAbove)
        {
            EXPECT_EQ(CZUVIRect(cell.left, cell.top, cell.right, cell.top + 18.), title);
            EXPECT_EQ(CZUVIRect(cell.left, cell.top + 18., cell.right, cell.bottom), bounds);
        }
        else
        {
            EXPECT_EQ(CZUVIRect(cell.left, cell.bottom - 18., cell.right, cell.bottom), title);
            EXPECT_EQ(CZUVIRect(cell.left, cell.top, cell.right, cell.bottom - 18.), bounds);
        }
        // The pie keeps off its title.
        const CZUVIPoint centre = last.GetDataPointScreenPoint(0, CZUVIChartPieSeries::PieCentre);
        const double radius = last.GetDataPointScreenPoint(0, CZUVIChartPieSeries::SliceRadii).y;
        EXPECT_GE(centre.y - radius, bounds.top - 1e-9);
        EXPECT_LE(centre.y + radius, bounds.bottom + 1e-9);
    }
    // In a cell lower than the title the title takes it all and the pie shrinks to nothing.
    Layout(CZUVIRect(0., 0., 60., 30.));
    ASSERT_LT(chart.GetDiagramRect().Height(), 18.);
    ASSERT_GT(chart.GetDiagramRect().Height(), 0.);
    const CZUVIChartPercentSeries& single = static_cast<CZUVIChartPercentSeries&>(*chart.GetSeries(0));
    const CZUVIRect squeezed = single.GetAxesBoundingRect();
    EXPECT_DOUBLE_EQ(0., squeezed.Height());
    EXPECT_DOUBLE_EQ(squeezed.top, single.GetSeriesTitleRect().bottom);
    EXPECT_GE(single.GetDataPointScreenPoint(0, CZUVIChartPieSeries::SliceRadii).x, 0.);

    // Rings nested in one cell show no titles of their own.
    CMeasuredChart rings;
    rings.m_formatTitle.m_sizePadding = CZUVISize(2., 3.);
    for (LPCTSTR name : {_T("Inner"), _T("Outer")})
    {
        CZUVIChartSeries* pRing = rings.CreateSeries(26, 1);
        rings.AddSeries(pRing);
        pRing->SetName(name);
        pRing->AddDataPoint(1.);
    }
    ShowPlotOnly(rings, CZUVIRect(0., 0., 200., 200.));
    rings.RecalcLayout(pGM.get());
    EXPECT_TRUE(rings.GetSeries(1)->GetSeriesTitleRect().IsRectEmpty());
    EXPECT_EQ(rings.GetDiagramRect(), rings.GetSeries(1)->GetAxesBoundingRect());
}

TEST_F(PercentSeries, ToolTipsGiveTheNumberValueAndShare)
{
    auto& pie = Add(2, {}, _T("Fruit"));
    pie.AddDataPoint(_T("Apples"), 1.);
    pie.AddDataPoint(_T("Pears"), 3.);
    CString title, description;
    EXPECT_TRUE(pie.OnGetDataPointToolTip(1, title, description));
    EXPECT_EQ(CString(_T("Pears")), title);
    EXPECT_EQ(CString(_T("2: 3 (75.0%)")), description);

    auto& grouped = Add(2, {50., 45., 3., 2.});
    grouped.SetGroupSmallValues(TRUE, 10.);
    EXPECT_TRUE(grouped.OnGetDataPointToolTip(2, title, description));
    EXPECT_EQ(CString(_T("(< 10%)")), title) << "the group point stands for the group";
    EXPECT_EQ(CString(_T("3: 5 (5.0%)")), description);
    grouped.m_strGroupCategoryName = _T("Other");
    grouped.OnGetDataPointToolTip(2, title, description);
    EXPECT_EQ(CString(_T("Other")), title);

    CMeasuredChart rings;
    CZUVIChartSeries* pRing = rings.CreateSeries(26, 1);
    rings.AddSeries(pRing);
    pRing->SetName(_T("Inner"));
    pRing->AddDataPoint(_T("Apples"), 1.);
    pRing->OnGetDataPointToolTip(0, title, description);
    EXPECT_EQ(CString(_T("Inner: Apples")), title);
    EXPECT_EQ(CString(_T("1: 1 (100.0%)")), description);
}

// Values 50, 45, 3, 2 with threshold 10: the point of value 3 stands for the group, the one of 2 is
// folded into it.
TEST_F(PercentSeries, GroupPointLabelShowsTheGroupTheLegendItsOwnNameUnlessHiding)
{
    auto& pie = Add(2, {});
    for (LPCTSTR name : {_T("a"), _T("b"), _T("c"), _T("d")})
        pie.AddDataPoint(name, name[0] == 'a' ? 50. : name[0] == 'b' ? 45. : name[0] == 'c' ? 3. : 2.);
    pie.SetGroupSmallValues(TRUE, 10., FALSE);
    EXPECT_EQ(CString(_T("(< 10%)")), DataLabel(pie, 2, 10)) << "shown with the grouped points listed too";
    EXPECT_EQ(CString(_T("c")), LegendLabel(pie, 2));
    EXPECT_EQ(CString(_T("d")), LegendLabel(pie, 3));
    EXPECT_EQ(CString(_T("b")), DataLabel(pie, 1, 2)) << "other points keep their texts";

    pie.m_strGroupLabel = _T("Small ones");
    EXPECT_EQ(CString(_T("Small ones")), DataLabel(pie, 2, 10));

    pie.m_strGroupLabel.Empty();
    pie.m_strGroupCategoryName = _T("Other");
    EXPECT_EQ(CString(_T("Other")), DataLabel(pie, 2, 2)) << "the group's category name";
    EXPECT_EQ(CString(_T("c")), LegendLabel(pie, 2));

    pie.SetGroupSmallValues(TRUE, 10., TRUE);
    EXPECT_EQ(CString(_T("Other")), LegendLabel(pie, 2)) << "the legend entry stands for the group";
    pie.m_strGroupCategoryName.Empty();
    EXPECT_EQ(CString(_T("(< 10%)")), LegendLabel(pie, 2));
}

// The total and the shares count a negative value by its size unless the series ignores negatives,
// and an empty point among the others takes no share either way.
TEST_F(PercentSeries, EmptyAndNegativePointsTakeTheirPartInTheShares)
{
    struct Case
    {
        BOOL ignoreNegative;
        double total;
        double shares[4];
    };
    constexpr double kNone = -1.;
    const Case cases[] = {
        {TRUE, 6., {100. / 3., kNone, kNone, 200. / 3.}},
        {FALSE, 8., {25., kNone, 25., 50.}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.ignoreNegative ? "negatives ignored" : "negatives counted");
        Clear();
        auto& pie = Add(2, {});
        pie.SetIgnoreNegativeValues(test.ignoreNegative);
        pie.AddDataPoint(2.);
        pie.AddEmptyDataPoint();
        pie.AddDataPoint(-2.);
        pie.AddDataPoint(4.);
        EXPECT_DOUBLE_EQ(test.total, pie.GetTotal());
        for (int i = 0; i < 4; ++i)
        {
            const CZUVIChartValue share = pie.GetDataPointValue(i, 1);
            if (test.shares[i] == kNone)
                EXPECT_TRUE(share.IsEmpty()) << i;
            else
                EXPECT_DOUBLE_EQ(test.shares[i], share.GetValue()) << i;
        }
    }
}

// A bulk add into an empty percent series keeps every point, so each gets its shape.
// Points added one by one are given room for their shares without changing what they hold: each
// keeps its one value until the shares are worked out, and the shares are those of the values.
TEST_F(PercentSeries, PointsAddedOneByOneKeepTheirValuesAndTakeTheirShares)
{
    auto& pie = Add(2, {1., 3., 4.});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(1, pie.GetDataPointAt(i)->GetValues().GetSize()) << i;
    EXPECT_DOUBLE_EQ(12.5, pie.GetDataPointValue(0, 1).GetValue());
    EXPECT_DOUBLE_EQ(37.5, pie.GetDataPointValue(1, 1).GetValue());
    EXPECT_DOUBLE_EQ(50., pie.GetDataPointValue(2, 1).GetValue());
    EXPECT_DOUBLE_EQ(3., pie.GetDataPointValue(1, 0).GetValue());
}

// Each share read between changes is that of the values then held: points added, a value changed,
// a point removed and one added again.
TEST_F(PercentSeries, SharesReadBetweenChangesFollowTheValues)
{
    auto& pie = Add(2, {});
    struct Step
    {
        const char* what;
        std::function<void()> change;
        std::vector<double> shares;
    };
    const Step steps[] = {
        {"the first point", [&] { pie.AddDataPoint(1.); }, {100.}},
        {"a second", [&] { pie.AddDataPoint(3.); }, {25., 75.}},
        {"a third", [&] { pie.AddDataPoint(4.); }, {12.5, 37.5, 50.}},
        {"the first changed", [&] { pie.SetDataPointValue(0, 3.); }, {30., 30., 40.}},
        {"the second removed", [&] { pie.RemoveDataPoints(1, 1); }, {300. / 7., 400. / 7.}},
        {"one added again", [&] { pie.AddDataPoint(CString(_T("East")), 3.); }, {30., 40., 30.}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        ASSERT_EQ(int(step.shares.size()), pie.GetDataPointCount());
        for (int i = 0; i < pie.GetDataPointCount(); ++i)
            EXPECT_DOUBLE_EQ(step.shares[size_t(i)], pie.GetDataPointValue(i, 1).GetValue()) << i;
    }
}

TEST_F(PercentSeries, BulkAddsDrawTheirShapes)
{
    const double values[] = {1., 1., 2.};
    for (const int category : {2, 17, 4, 6})
    {
        SCOPED_TRACE(category);
        Clear();
        auto& series = Add(category, {});
        series.m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        series.AddDataPointsOptimized(values, 3);
        ASSERT_EQ(3, series.GetDataPointCount());
        EXPECT_FALSE(series.IsLongDataMode());
        EXPECT_DOUBLE_EQ(50., series.GetDataPointValue(2, 1).GetValue());

        chart.SetRect(CZUVIRect(0., 0., 200., 200.));
        std::unique_ptr<CZUVIGraphicsManager> pDraw(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
        TestDib dib(200, 200);
        dib.Fill(0x000000);
        pDraw->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 200, 200));
        ASSERT_TRUE(pDraw->BeginDraw());
        chart.SetDirty(TRUE, FALSE);
        chart.OnDraw(pDraw.get(), chart.GetRect(), 1);
        pDraw->EndDraw();
        pDraw->BindDCEx(nullptr, FALSE);
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_GT(series.GetDataPointScreenPointCount(i), 0) << i;
            const CZUVIPoint at = InsideShape(series, i, category == 2 || category == 17);
            EXPECT_EQ(0xFF0000u, dib.Pixel(int(at.x), int(at.y)) & 0xFFFFFF) << i;
        }
    }
}

// Pyramids and funnels with labels of values 1 to 4 ("a; 10.0%" and so on) in a 400 x 200 chart.
struct LabelledSections : PercentSeries
{
    CZUVIChartPyramidSeries& AddSections(int category, int position, double angle, BOOL aligned)
    {
        Clear();
        auto& series = Add<CZUVIChartPyramidSeries>(category, {});
        for (LPCTSTR name : {_T("a"), _T("b"), _T("c"), _T("d")})
            series.AddDataPoint(name, double(name[0] - 'a' + 1));
        ZUVIChartDataLabelOptions& label = series.m_format.m_dataLabel.m_options;
        label.m_bShown = TRUE;
        label.m_nPosition = position;
        label.m_dblAngle = angle;
        series.m_bAlignedLabels = aligned;
        Layout(CZUVIRect(0., 0., 400., 200.));
        return series;
    }
    static CZUVIRect Inner(const CZUVIChartSeries& series)
    {
        const CZUVIPoint topLeft = series.GetDataPointScreenPoint(0, CZUVIChartPyramidSeries::InnerTopLeft);
        const CZUVIPoint bottomRight = series.GetDataPointScreenPoint(0, CZUVIChartPyramidSeries::InnerBottomRight);
        return CZUVIRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    // Whether some section's drawn outline holds a corner or an edge middle of the rect.
    static BOOL CoversSection(CZUVIChartSeries& series, const CZUVIRect& rect)
    {
        const double midX = (rect.left + rect.right) / 2., midY = (rect.top + rect.bottom) / 2.;
        const CZUVIPoint probes[] = {{rect.left, rect.top},     {rect.right, rect.top}, {rect.left, rect.bottom},
                                     {rect.right, rect.bottom}, {rect.left, midY},      {rect.right, midY},
                                     {midX, rect.top},          {midX, rect.bottom}};
        for (int j = 0; j < series.GetDataPointCount(); ++j)
        {
            for (const CZUVIPoint& probe : probes)
            {
                if (series.GetChartImpl()->HitTestDataPoint(probe, &series, j))
                    return TRUE;
            }
        }
        return FALSE;
    }
};

// Outside labels get room beside the body: they stay in the cell and off every section, level with
// their anchor, in a column at the cell's edge when aligned.
TEST_F(LabelledSections, OutsideLabelsFitBesideTheBody)
{
    const struct
    {
        int category;
        double angle;
        BOOL aligned;
    } cases[] = {
        {4, 45., TRUE}, {4, 200., TRUE}, {4, 45., FALSE}, {4, -90., FALSE}, {6, 0., TRUE}, {7, 90., FALSE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.category << " " << c.angle << " " << c.aligned);
        CZUVIChartPyramidSeries& series = AddSections(c.category, 4, c.angle, c.aligned);
        const BOOL right = c.angle >= 0. && c.angle < 180.;
        const CZUVIRect cell = series.GetAxesBoundingRect();
        const CZUVIRect inner = Inner(series);
        const double distance = series.GetDataLabelDistance(0);
        const double widest = series.GetMaxDataLabelSize().cx;
        EXPECT_NEAR(right ? cell.right - distance - widest : cell.left + distance + widest,
                    right ? inner.right : inner.left, cell.Width() * .03 + 1e-9)
            << "the body leaves the labels their room";
        for (int i = 0; i < 4; ++i)
        {
            SCOPED_TRACE(i);
            const CZUVIRect label = series.GetDataPointLabelRect(i);
            ASSERT_FALSE(label.IsRectEmpty());
            EXPECT_TRUE(series.GetDataPointAt(i)->m_bLabelShown);
            EXPECT_GE(label.left, cell.left - 1e-9);
            EXPECT_LE(label.right, cell.right + 1e-9);
            EXPECT_FALSE(CoversSection(series, label));
            const CZUVIPoint anchor = series.GetChartImpl()->GetDataPointAnchor(&series, i);
            EXPECT_NEAR(anchor.y, (label.top + label.bottom) / 2., 1e-9);
            if (c.aligned)
                EXPECT_NEAR(right ? cell.right - distance - widest : cell.left + distance, label.left, 1e-9);
            else if (right)
                EXPECT_NEAR(anchor.x + distance, label.left, 1e-9);
            else
                EXPECT_NEAR(anchor.x - distance, label.right, 1e-9);
        }
    }

    // Labels on both sides of a cell narrower than they need leave the body no width, not a
    // negative one.
    CZUVIChartPyramidSeries& narrow = AddSections(4, 4, 45., TRUE);
    narrow.GetDataPointFormat(0, TRUE)->m_dataLabel.m_options.m_dblAngle = 200.;
    Layout(CZUVIRect(0., 0., 100., 200.));
    ASSERT_LT(narrow.GetAxesBoundingRect().Width(), 2. * (narrow.GetMaxDataLabelSize().cx + 15.));
    EXPECT_DOUBLE_EQ(0., Inner(narrow).Width());
}

// Position 2 puts the label at the section's top, 3 at its bottom, each by the distance in percent
// of the section's height, centred across it.
TEST_F(LabelledSections, InsideLabelsStandInTheirSection)
{
    for (const int position : {2, 3})
    {
        SCOPED_TRACE(position);
        CZUVIChartPyramidSeries& series = AddSections(4, position, 45., TRUE);
        EXPECT_DOUBLE_EQ(series.GetAxesBoundingRect().Width() * .94, Inner(series).Width()) << "no room for labels";
        const CZUVIRect band = series.GetDataPointScreenRect(3);  // value 4, the bottom section
        const CZUVIRect label = series.GetDataPointLabelRect(3);
        const double offset = band.Height() * series.GetDataLabelDistance(3) / 100.;
        if (position == 2)
            EXPECT_NEAR(band.top + offset, label.top, 1e-9);
        else
            EXPECT_NEAR(band.bottom - offset, label.bottom, 1e-9);
        EXPECT_NEAR((band.left + band.right) / 2., (label.left + label.right) / 2., 1e-9);
    }
}
}  // namespace
