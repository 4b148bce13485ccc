// Data labels: the texts a series writes for its points, where the renderers put the label boxes
// and their connectors, the placement that keeps crowded labels apart, and the labels' pixels.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/renderers/ZUVIBarChartImpl.h"
#include "uilib/chart/model/ZUVIChartRectIndex.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

// A chart whose owner writes its own text for the labels of one series.
class CLabelHookChart : public CMeasuredChart
{
public:
    // Returning FALSE leaves the series to compose its own text. TRUE makes the text written here
    // the label, whatever content bits were asked for.
    BOOL OnGetDataPointLabelText(CString& text, const CZUVIChartSeries* pSeries, int index, int) override
    {
        if (pSeries != m_pHooked)
            return FALSE;
        text.Format(_T("#%d"), index);
        return TRUE;
    }
    // The axes' bounds are cut to the plot area, which the layout would set.
    void SetPlotArea(const CZUVIRect& rect)
    {
        m_rectPlotArea = rect;
        SetDiagramRect(rect);
    }
    // Null matches no series, so the hook stays idle until a test points it at one. It is compared
    // by address and not dereferenced.
    const CZUVIChartSeries* m_pHooked = nullptr;
};

// X from x = 100 to 1000 showing 0..10 (90 pixels a unit), Y from y = 400 up to 100 showing -10..10
// (15 pixels a unit, 0 at y = 250). Labels measure 6 pixels a character and 12 high, plus the
// padding of 3 at the sides and 1 above and below.
struct LabelledChart : testing::Test
{
    // The body runs after the members are initialised, so x and y already refer to the chart's own
    // axes. The rectangle given to the chart has to match the pixel spans of the two axes.
    LabelledChart()
    {
        charttest::PlaceHorizontal(x, 100., 1000.);
        charttest::PlaceVertical(y);
        chart.SetPlotArea(CZUVIRect(100., 100., 1000., 400.));
    }
    // Points go in without an x of their own, so the first stands at x = 1, the second at 2 and so
    // on. The initial text, position, angle and distance of the labels are the format's defaults;
    // tests change them through the returned series and then call Position().
    CZUVIChartSeries* Add(int category, int type, std::initializer_list<double> values)
    {
        CZUVIChartSeries* pSeries = chart.CreateSeries(category, type);
        chart.AddSeries(pSeries);
        pSeries->m_format.m_dataLabel.m_options.m_bShown = TRUE;
        for (const double value : values)
            pSeries->AddDataPoint(value);
        return pSeries;
    }
    // Adding series lets the axes scale again: the ranges are fixed just before positioning.
    void Position()
    {
        // With data on the tick marks, x = 2 lies exactly at 100 + 2 * 90 = 280 instead of in the
        // middle of a category. The expected coordinates in the tests count on this.
        x.SetDisplayDataBetweenTickMarks(FALSE);
        x.SetFixedDisplayRange(0., xMax);
        x.SetFixedMajorUnit(xMax / 10., TRUE);
        y.SetFixedDisplayRange(-10., 10.);
        y.SetFixedMajorUnit(2., TRUE);
        // Bars are grouped before any point is positioned, because adding a series changes which
        // columns share a category. Call Position() again after each change to an option or a
        // series, since the label rectangles are read as this pass left them.
        chart.UpdateBarSeriesGroups();
        chart.RecalcDataPointPositions(pGM.get());
    }
    // Hidden labels have empty rectangles and are skipped, so an index into the result equals a
    // point's index only while every label is shown.
    static std::vector<CZUVIRect> ShownLabels(const CZUVIChartSeries& series)
    {
        std::vector<CZUVIRect> rects;
        for (int i = 0; i < series.GetDataPointCount(); ++i)
        {
            if (!series.GetDataPointLabelRect(i).IsRectEmpty())
                rects.push_back(series.GetDataPointLabelRect(i));
        }
        return rects;
    }
    // The strict comparisons let rectangles share an edge: a label ending at x = 286 does not
    // overlap one that starts there.
    static BOOL Overlap(const CZUVIRect& a, const CZUVIRect& b)
    {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }

    // The top of the X range. Position() reads it, so a test that needs more room sets it
    // beforehand: 60 gives 900 / 60 = 15 pixels a unit.
    double xMax = 10.;
    CLabelHookChart chart;
    // These references are bound to axes the chart holds, so they must stay declared below it:
    // members are initialised in the order of their declaration.
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

TEST_F(LabelledChart, TextFollowsTheContentBits)
{
    CZUVIChartSeries* pSeries = Add(1, 1, {1.5, 2., 3., 4.});
    pSeries->SetName(_T("Sales"));
    // The fifth point, index 4, has a value of 7.25, an x of 2.5 and a third number of 9. The four
    // before it have no x or third number of their own, which is how the cases below tell a
    // missing part from a present one.
    pSeries->AddDataPoint(7.25, 2.5, 9.);
    // A name given to the point replaces the axis label in its text, as the case for index 3 shows
    // against the one for index 4.
    pSeries->SetDataPointCategoryName(_T("May"), 3);
    CString five;
    // The category of index 4 is the axis label at position 5, index + 1, and not at its x of 2.5.
    // Asking the axis for the text keeps the test independent of how the axis formats numbers.
    x.GetDisplayedLabel(5., five);
    ASSERT_FALSE(five.IsEmpty());
    struct Case
    {
        int index;
        int content;
        CString expected;
    };
    // Each bit adds a part: 0x0400 the number counted from 1, 0x0001 the series' name, 0x0002 the
    // category, 0x0010 the x, 0x0004 the value, 0x0020 the third number. No bits at all mean the
    // value. The number is followed by a colon and the other parts are parted by commas, so 0x0421
    // at index 4 gives "5: Sales, 9". A missing third number leaves no separator behind. For
    // 0x0008 a point without its own x shows 0%, although 0x0010 writes its position.
    const Case cases[] = {
        {4, 0, _T("7.25")},
        {4, 0x0004, _T("7.25")},
        {4, 0x0400, _T("5")},
        {4, 0x0401, _T("5: Sales")},
        {4, 0x0003, _T("Sales, ") + five},
        {3, 0x0003, _T("Sales, May")},
        {4, 0x0014, _T("2.5, 7.25")},
        {0, 0x0014, _T("1, 1.5")},
        {0, 0x0008, _T("0%")},
        {4, 0x0008, _T("2.5%")},
        {4, 0x0024, _T("7.25, 9")},
        {0, 0x0024, _T("1.5")},
        {4, 0x0421, _T("5: Sales, 9")},
    };
    for (const Case& c : cases)
    {
        CString text;
        EXPECT_TRUE(pSeries->OnGetDataLabelText(c.index, c.content, text));
        EXPECT_EQ(c.expected, text) << "content " << c.content << " at " << c.index;
    }

    // Without a name no separator is written before the category.
    pSeries->SetName(CString());
    CString text;
    pSeries->OnGetDataLabelText(4, 0x0003, text);
    EXPECT_EQ(five, text);

    // A value format of one number is used; anything else falls back to the plain one.
    ZUVIChartDataLabelOptions& options = pSeries->m_format.m_dataLabel.m_options;
    // The separator replaces the comma between the parts, and the value format touches the value
    // alone: the x of point 0 stays "1" while 1.5 becomes "1.50 units".
    options.m_strSeparator = _T(" | ");
    options.m_strValueFormat = _T("%.2f units");
    text.Empty();
    pSeries->OnGetDataLabelText(0, 0x0014, text);
    EXPECT_EQ(CString(_T("1 | 1.50 units")), text);
    // Two string conversions would make a printf-style call read a number as pointers, so this
    // format has to be turned down before it is used.
    options.m_strValueFormat = _T("%s%s");
    text.Empty();
    pSeries->OnGetDataLabelText(0, 0, text);
    EXPECT_EQ(CString(_T("1.5")), text);

    text.Empty();
    EXPECT_FALSE(pSeries->OnGetDataLabelText(9, 0, text)) << "past the end";
    EXPECT_TRUE(text.IsEmpty());
    // The hook is set last because it would override every text checked above. The unusable value
    // format is still in place and makes no difference to the hooked text.
    chart.m_pHooked = pSeries;
    text.Empty();
    EXPECT_TRUE(pSeries->OnGetDataLabelText(2, 0, text));
    EXPECT_EQ(CString(_T("#2")), text) << "the chart's own text wins";
}

TEST_F(LabelledChart, PointsListedInTheLegendTakeTheLegendContent)
{
    CZUVIChartSeries* pSeries = Add(1, 1, {1., 2.});
    pSeries->SetName(_T("Sales"));
    pSeries->m_format.m_nLegendContent = 0x0401;
    CString text;
    EXPECT_TRUE(pSeries->GetDataPointLegendLabel(1, text));
    EXPECT_EQ(CString(_T("2: Sales")), text);
    // The result is FALSE, yet the text is replaced by the series' name, so a caller cannot take
    // FALSE to mean an empty text. A data label past the end, in contrast, leaves its text empty.
    EXPECT_FALSE(pSeries->GetDataPointLegendLabel(5, text));
    EXPECT_EQ(CString(_T("Sales")), text) << "past the end the series' name";
}

// Columns stand at x = index + 1. The one of 5 is 36 wide (gap 150), from x = 262 to 298, y = 175 to 249 (one pixel
// off the base line). Its label "5" is 12 x 14 ("-5" 18 wide); the distance 15.
TEST_F(LabelledChart, BarLabelsStandWhereTheirPositionSays)
{
    // With the placement pass off, the labels keep the spot the renderer chose, and their
    // coordinates can be worked out by hand.
    chart.m_bPlaceDataLabels = FALSE;
    CZUVIChartSeries* pBars = Add(8, 1, {0., 5., -5.});
    ZUVIChartDataLabelOptions& options = pBars->m_format.m_dataLabel.m_options;
    // Inside positions take their distance as a share of the bar: 74 x 15 / 2 / 100.
    const double inside = 74. * 15. / 200.;
    struct Case
    {
        int position;
        int index;
        CZUVIRect expected;
        BOOL connector;
    };
    // Position 0 gives the same place as 4 here, outside the bar's end. For index 1 the bottom is
    // 175 - 15 = 160 and the top 160 - 14 = 146; the bar of -5 ends at y = 325, so its label hangs
    // below from 340. Position 1 centres on the bar: (175 + 249) / 2 = 212, 7 either way.
    // Positions 2 and 3 sit within the end and the base, 5.55 pixels in. Labels within the bar
    // have no connector.
    const Case cases[] = {
        {0, 1, CZUVIRect(274., 146., 286., 160.), TRUE},
        {4, 1, CZUVIRect(274., 146., 286., 160.), TRUE},
        {4, 2, CZUVIRect(361., 340., 379., 354.), TRUE},
        {1, 1, CZUVIRect(274., 205., 286., 219.), FALSE},
        {2, 1, CZUVIRect(274., 175. + inside, 286., 189. + inside), FALSE},
        {3, 1, CZUVIRect(274., 235. - inside, 286., 249. - inside), FALSE},
        {3, 2, CZUVIRect(361., 251. + inside, 379., 265. + inside), FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.position);
        options.m_nPosition = c.position;
        Position();
        const CZUVIRect label = pBars->GetDataPointLabelRect(c.index);
        EXPECT_NEAR(c.expected.left, label.left, 1e-9);
        EXPECT_NEAR(c.expected.top, label.top, 1e-9);
        EXPECT_NEAR(c.expected.right, label.right, 1e-9);
        EXPECT_NEAR(c.expected.bottom, label.bottom, 1e-9);
        CZUVIPoint start, end, middle;
        EXPECT_EQ(c.connector, pBars->GetDataLabelConnector(c.index, start, end, middle));
        if (c.connector)
        {
            // The leader runs from label to bar: it starts at the middle of the label's bottom
            // edge for the positive bar and of its top edge for the negative one, and ends at the
            // renderer's anchor for the point.
            EXPECT_EQ(pBars->GetChartImpl()->GetDataPointAnchor(pBars, c.index), end) << "the leader ends on the bar";
            EXPECT_EQ(CZUVIPoint((label.left + label.right) / 2., c.index == 1 ? label.bottom : label.top), start)
                << "and leaves the label's edge facing it";
        }
    }

    // Stacked columns default to the inside of their base.
    CZUVIChartSeries* pStack = Add(8, 2, {2.});
    // The loop left position 3 behind, so the first series goes back to its default as well. The
    // bar is read from the chart afterwards instead of being written out, because a second series
    // may change how the columns share their space.
    options.m_nPosition = 0;
    pStack->m_format.m_dataLabel.m_options.m_nPosition = 0;
    Position();
    const CZUVIRect bar = pStack->GetDataPointScreenRect(0);
    const CZUVIRect label = pStack->GetDataPointLabelRect(0);
    EXPECT_LE(bar.top, label.top);
    EXPECT_NEAR(bar.bottom - bar.Height() * 15. / 200., label.bottom, 1e-9);
}

// A line point of 5 at (280, 175) with a marker of 7: the label sits 15 + 3.5 off the point.
TEST_F(LabelledChart, LineLabelsTurnAroundTheirPoint)
{
    chart.m_bPlaceDataLabels = FALSE;
    // The value 12 lies above the Y range of -10 to 10, which puts the last point outside the plot
    // for the check after the loop.
    CZUVIChartSeries* pLine = Add(1, 1, {0., 5., 12.});
    ZUVIChartDataLabelOptions& options = pLine->m_format.m_dataLabel.m_options;
    struct Case
    {
        double angle;
        int position;
        CZUVIRect expected;
    };
    // Angles run clockwise from straight up. At 0 the label's bottom is 175 - 18.5 = 156.5, at 90
    // its left side is 280 + 18.5 = 298.5, and at 180 its top is 175 + 18.5 = 193.5. Position 1
    // ignores the distance and centres the label on the point.
    const Case cases[] = {
        {0., 0, CZUVIRect(274., 142.5, 286., 156.5)},
        {90., 0, CZUVIRect(298.5, 168., 310.5, 182.)},
        {180., 0, CZUVIRect(274., 193.5, 286., 207.5)},
        {0., 1, CZUVIRect(274., 168., 286., 182.)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.angle);
        options.m_dblAngle = c.angle;
        options.m_nPosition = c.position;
        Position();
        const CZUVIRect label = pLine->GetDataPointLabelRect(1);
        EXPECT_NEAR(c.expected.left, label.left, 1e-9);
        EXPECT_NEAR(c.expected.top, label.top, 1e-9);
        EXPECT_NEAR(c.expected.right, label.right, 1e-9);
        EXPECT_NEAR(c.expected.bottom, label.bottom, 1e-9);
    }
    EXPECT_TRUE(pLine->GetDataPointLabelRect(2).IsRectNull()) << "a point off the plot gets no label";

    // A label wider than 6 times its height is measured wrapped, and the point remembers it.
    options.m_bWordWrap = TRUE;
    // The text has 24 characters, 144 pixels at 6 each, well beyond 6 times a line of 12. Point 0
    // keeps its one-digit label, so its flag must stay 0.
    pLine->SetDataPointLabelText(1, _T("a rather long label text"));
    Position();
    EXPECT_EQ(1, pLine->GetDataPointFlag(1));
    EXPECT_EQ(0, pLine->GetDataPointFlag(0));
}

TEST(ChartDataLabel, ConnectorsLeaveTheBoxTowardsTheAnchor)
{
    CMeasuredChart chart;
    CZUVIChartSeries* pSeries = charttest::AddLine(chart, {1.});
    CZUVIBaseChartImpl* pImpl = pSeries->GetChartImpl();
    ASSERT_NE(nullptr, pImpl);
    const CZUVIRect box(100., 100., 140., 120.);
    struct Case
    {
        CZUVIPoint anchor;
        BOOL underline, border, connector;
        CZUVIPoint start, end;
    };
    // The box is 40 x 20 around (120, 110). A plain leader starts at a corner or the middle of an
    // edge, whichever faces the anchor: right middle, bottom left and top middle in the first
    // three cases. Its end stays at the default, because that point is filled in for an underline
    // only. The last case runs from (130, 80) through the corner (140, 100), 10 across for 20
    // down, and so reaches the bottom at x = 150, outside the box.
    const Case cases[] = {
        {CZUVIPoint(200., 110.), FALSE, TRUE, TRUE, CZUVIPoint(140., 110.), CZUVIPoint()},
        {CZUVIPoint(50., 200.), FALSE, TRUE, TRUE, CZUVIPoint(100., 120.), CZUVIPoint()},
        {CZUVIPoint(120., 50.), FALSE, TRUE, TRUE, CZUVIPoint(120., 100.), CZUVIPoint()},
        // An underline runs along the bottom from the side next to the anchor to the far corner.
        {CZUVIPoint(200., 110.), TRUE, FALSE, TRUE, CZUVIPoint(140., 120.), CZUVIPoint(100., 120.)},
        {CZUVIPoint(110., 150.), TRUE, FALSE, FALSE, CZUVIPoint(100., 120.), CZUVIPoint(140., 120.)},
        // From above, the leader passes the nearer top corner on its way down to the bottom edge.
        {CZUVIPoint(130., 80.), TRUE, FALSE, FALSE, CZUVIPoint(150., 120.), CZUVIPoint(100., 120.)},
    };
    for (const Case& c : cases)
    {
        CZUVIPoint start, end;
        // Cases without a connector still return TRUE, since the underline alone is something to
        // draw.
        EXPECT_TRUE(pImpl->CalcLabelConnector(box, c.anchor, start, end, c.underline, c.border, c.connector));
        EXPECT_EQ(c.start, start) << c.anchor.x << "," << c.anchor.y;
        EXPECT_EQ(c.end, end) << c.anchor.x << "," << c.anchor.y;
    }
    CZUVIPoint start, end;
    EXPECT_FALSE(pImpl->CalcLabelConnector(box, CZUVIPoint(120., 110.), start, end, FALSE, TRUE, TRUE))
        << "an anchor inside the box";
    // The anchor is the one that gave a leader in the first case; with underline, border and
    // connector all off there is no line to report.
    EXPECT_FALSE(pImpl->CalcLabelConnector(box, CZUVIPoint(200., 110.), start, end, FALSE, FALSE, FALSE));
}

// The index answers as a look at every rectangle would: small ones, ones over many cells, at
// negative coordinates, and edges that only touch.
TEST(ChartRectIndex, AnswersAsALookAtEveryRectangle)
{
    // The reference test treats rectangles as half open, the rule the index has to follow: sharing
    // an edge is not meeting.
    const auto meet = [](const CRect& a, const CRect& b)
    { return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom; };
    std::vector<CRect> added;
    CZUVIChartRectIndex index;
    EXPECT_TRUE(index.IsFree(CRect(0, 0, 10, 10)));
    // A fixed seed repeats the same rectangles on every run, so a failure can be reproduced.
    unsigned seed = 12345;
    const auto next = [&seed](int range)
    {
        // Unsigned arithmetic wraps by definition, which the generator relies on. The shift below
        // drops the lowest bits, which repeat after very few steps in a generator of this kind.
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % unsigned(range));
    };
    for (int i = 0; i < 300; ++i)
    {
        // Every fiftieth rectangle may be up to 2000 pixels a side, the others up to 40, so both
        // kinds are mixed in one index.
        const int size = i % 50 == 0 ? 2000 : 40;
        const int left = next(4000) - 2000, top = next(4000) - 2000;
        // The added 1 keeps each side at least one pixel long, because an empty rectangle has no
        // clear answer to whether it meets another. Left and top run from -2000 to 1999, which
        // covers all four sign combinations.
        const CRect rect(left, top, left + 1 + next(size), top + 1 + next(size));
        index.Add(rect);
        added.push_back(rect);
    }
    for (int i = 0; i < 2000; ++i)
    {
        const int size = i % 100 == 0 ? 5000 : 60;
        // Probes start up to 200 pixels beyond the area where rectangles start, so some of them
        // look where little or nothing was added.
        const int left = next(4400) - 2200, top = next(4400) - 2200;
        const CRect probe(left, top, left + 1 + next(size), top + 1 + next(size));
        // Looking at every stored rectangle is slow but plain, and gives the answer the index must
        // match for this probe.
        const bool free = std::none_of(added.begin(), added.end(), [&](const CRect& r) { return meet(r, probe); });
        EXPECT_EQ(free, bool(index.IsFree(probe))) << probe.left << "," << probe.top;
    }
    CZUVIChartRectIndex small;
    small.Add(CRect(-70, -70, -60, -60));
    small.Add(CRect(-6000, 100, 6000, 200));
    EXPECT_TRUE(small.IsFree(CRect(-60, -70, -50, -60))) << "touching edges do not meet";
    // One pixel further up and left than a touching corner is enough to meet the rectangle that
    // ends at (-60, -60).
    EXPECT_FALSE(small.IsFree(CRect(-61, -61, -50, -50)));
    // The wide rectangle ends at y = 200: a probe from 199 shares its last row of pixels, while
    // the next one from 200 only touches it.
    EXPECT_FALSE(small.IsFree(CRect(4000, 199, 4001, 300))) << "a rectangle over many cells";
    EXPECT_TRUE(small.IsFree(CRect(4000, 200, 4001, 300)));
}

// Sixty points 15 pixels apart, zig-zagging: their labels cannot all stand where they would.
TEST_F(LabelledChart, CrowdedLabelsNeverOverlapEachOtherOrThePoints)
{
    xMax = 60.;
    CZUVIChartSeries* pLine = Add(1, 1, {});
    for (int i = 0; i < 60; ++i)
    {
        // The value comes before the x in this call. The two values lie at y = 231.25 and 212.5,
        // so the rows of the zig-zag are 18.75 pixels apart.
        pLine->AddDataPoint(i % 2 == 0 ? 1.25 : 2.5, double(i));
        CString text;
        // Each text has 8 characters, so its label is 8 * 6 + 6 = 54 wide and 14 high, more than
        // three times the 15 pixels between points.
        text.Format(_T("label %02d"), i);
        pLine->SetDataPointLabelText(i, text);
    }
    CZUVIChartSeries* pBars = Add(8, 1, {});
    // Ten bars at x = 3, 9, ... 57, each sharing its x with a point of the line, put fixed labels
    // in the way of the movable ones.
    for (int i = 0; i < 60; i += 6)
        pBars->AddDataPoint(3., double(i) + 3.);

    chart.m_bRotateDataLabels = chart.m_bMoveDataLabels = FALSE;
    Position();
    std::vector<CZUVIRect> unplaced = ShownLabels(*pLine);
    ASSERT_EQ(60u, unplaced.size()) << "without moving or turning every label keeps its place";
    // Points 0 and 2 are in the same row, 30 pixels apart with labels 54 wide, so these overlap by
    // 24. Points 0 and 1 would not do: their rows are 18.75 apart and the labels only 14 high.
    EXPECT_TRUE(Overlap(unplaced[0], unplaced[2])) << "and neighbours overlap";
    // An angle of -1 marks a label that placement has not turned.
    EXPECT_EQ(-1, pLine->GetDataPointAt(7)->m_nLabelAngle);

    chart.m_bRotateDataLabels = chart.m_bMoveDataLabels = TRUE;
    Position();
    std::vector<CZUVIRect> labels = ShownLabels(*pLine);
    const std::vector<CZUVIRect> barLabels = ShownLabels(*pBars);
    ASSERT_EQ(10u, barLabels.size()) << "bar labels stay where the bars put them";
    // The bounds are loose on purpose: they show that placement neither gives up on most labels
    // nor keeps them all, without tying the test to an exact count.
    EXPECT_GT(labels.size(), 20u);
    EXPECT_LT(labels.size(), 60u) << "some labels fit nowhere and are hidden";
    for (size_t a = 0; a < labels.size(); ++a)
    {
        for (size_t b = a + 1; b < labels.size(); ++b)
            EXPECT_FALSE(Overlap(labels[a], labels[b])) << a << " and " << b;
        for (const CZUVIRect& bar : barLabels)
            EXPECT_FALSE(Overlap(labels[a], bar)) << a << " on a bar's label";
        // Every point counts as an obstacle, including those whose own label is hidden. The square
        // of 3.5 either way is the 7-pixel marker.
        for (int i = 0; i < pLine->GetDataPointCount(); ++i)
        {
            const CZUVIPoint p = pLine->GetDataPointScreenPoint(i, 0);
            EXPECT_FALSE(Overlap(labels[a], CZUVIRect(p.x - 3.5, p.y - 3.5, p.x + 3.5, p.y + 3.5)))
                << a << " covers point " << i;
        }
    }
    for (int i = 0; i < pLine->GetDataPointCount(); ++i)
    {
        const CZUVIChartDataPoint& point = *pLine->GetDataPointAt(i);
        if (point.m_bLabelShown)
            continue;
        // A hidden label must leave no old rectangle from the earlier pass behind; DBL_MAX stands
        // for no distance found.
        EXPECT_TRUE(point.m_rectLabel.IsRectNull()) << i;
        EXPECT_EQ(DBL_MAX, point.m_dblLabelDistance) << i;
    }

    // A distance range below 100 % moves nothing; the labels only turn.
    chart.m_nDataLabelDistanceRange = 50;
    Position();
    int turned = 0;
    for (int i = 0; i < pLine->GetDataPointCount(); ++i)
    {
        const CZUVIChartDataPoint& point = *pLine->GetDataPointAt(i);
        if (!point.m_bLabelShown)
            continue;
        // The distance must still be the 15 the labels start with, so whatever room was found came
        // from turning. A label counts as turned when its angle is no longer 45.
        EXPECT_EQ(15., point.m_dblLabelDistance) << i;
        turned += point.m_nLabelAngle != 45 ? 1 : 0;
    }
    EXPECT_GT(turned, 0);
}

// A distance or angle the caller sets beyond any screen or turn is cut before placement walks it in
// whole pixels and degrees: the labels stay on the chart's scale and the walk ends.
TEST_F(LabelledChart, DistancesAndAnglesBeyondAnyScreenAreCutBeforePlacement)
{
    CZUVIChartSeries* pLine = Add(1, 1, {0., 5., -5., 8.});
    ZUVIChartDataLabelOptions& options = pLine->m_format.m_dataLabel.m_options;
    chart.m_bRotateDataLabels = chart.m_bMoveDataLabels = TRUE;
    const double nan = std::nan("");
    struct Case
    {
        double distance, angle;
    };
    // 1e300, 3e9 and -7e9 do not fit a 32-bit int, and converting such a double is undefined in
    // C++. NaN slips through a clamp made of plain comparisons. The last pair has an ordinary
    // distance and an angle 5 degrees past two full turns.
    const Case cases[] = {{1e300, 45.}, {-1e300, 1e300}, {nan, nan}, {3e9, -7e9}, {15., 725.}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.distance << " at " << c.angle);
        options.m_dblDistance = c.distance;
        options.m_dblAngle = c.angle;
        Position();
        for (int i = 0; i < pLine->GetDataPointCount(); ++i)
        {
            // A NaN left in place fails these bounds too, because every ordered comparison with it
            // is false.
            EXPECT_LE(std::abs(pLine->GetDataLabelDistance(i)), 10000.) << i;
            EXPECT_LT(std::abs(pLine->GetDataLabelAngle(i)), 720.) << i;
            const CZUVIRect label = pLine->GetDataPointLabelRect(i);
            // A distance of at most 10000 added to a plot ending at 1000 stays far below 1e5. A
            // hidden label's null rectangle passes as well.
            for (const double side : {label.left, label.top, label.right, label.bottom})
                EXPECT_TRUE(std::isfinite(side) && std::abs(side) < 1e5) << i;
        }
    }
}

TEST(ChartDataLabel, CandidateRectsStandAtTheirAngleAndDistance)
{
    const CZUVISize size(20., 10.);
    const CZUVIPoint centre(100., 100.);
    // At 0 degrees the box is centred over the point and its bottom is 100 - 10 = 90. At 90 its
    // left side is 100 + 10 = 110. The distance is measured to the near edge and not to the box's
    // centre.
    EXPECT_EQ(CRect(90, 80, 110, 90), CZUVIChartVisualObject::GetLabelCandidateRect(centre, size, 0, 10, FALSE));
    EXPECT_EQ(CRect(110, 95, 130, 105), CZUVIChartVisualObject::GetLabelCandidateRect(centre, size, 90, 10, FALSE));
    EXPECT_EQ(CRect(90, 110, 110, 120), CZUVIChartVisualObject::GetLabelCandidateRect(centre, size, 180, 10, FALSE));
    // With the last argument TRUE the distance of 10 leaves no gap: the box touches the given
    // point with its left side at 30 degrees and with its right side at 0, at mid-height both
    // times.
    EXPECT_EQ(CRect(100, 95, 120, 105), CZUVIChartVisualObject::GetLabelCandidateRect(centre, size, 30, 10, TRUE))
        << "radial labels stand level beside the point";
    EXPECT_EQ(CRect(80, 95, 100, 105), CZUVIChartVisualObject::GetLabelCandidateRect(centre, size, 0, 10, TRUE));
}

// A line's middle point labelled straight above it, with a 3-pixel red frame and connector round a
// white box, drawn through GDI and GDI+.
// A label drawn straight onto its own bar in the bar's own colour would vanish: it is written in
// black or white there instead.
TEST(ChartDataLabel, LabelOnItsOwnBarStandsOutFromIt)
{
    CZUVIChartVisualObject chart;
    charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 200.));
    chart.GetChartAxis(0)->SetFixedDisplayRange(0., 10.);
    // A stacked column carries its label inside the base by default, and a 9 on a scale of 0 to 10
    // is tall enough to hold it.
    CZUVIChartSeries* pBars = chart.CreateSeries(8, CZUVIChartSeries::TypeStacked);
    chart.AddSeries(pBars);
    pBars->AddDataPoint(9.);
    const COLORREF colour = RGB(40, 90, 200);
    pBars->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(colour));
    ZUVIChartFormatDataLabel& label = pBars->m_format.m_dataLabel;
    label.m_options.m_bShown = TRUE;
    label.m_options.m_bBorder = FALSE;
    label.m_brText = CZUVIBrush(CZUVIColor(colour));
    pBars->SetDataPointLabelText(0, _T("WWW"));
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
    TestDib dib(300, 200);
    ASSERT_TRUE(charttest::DrawInto(chart, dib, *pGM, 0xFFFFFF));
    // The rectangles are read after drawing, which is what lays the chart out here.
    const CZUVIRect box = pBars->GetDataPointLabelRect(0);
    const CZUVIRect bar = pBars->GetDataPointScreenRect(0);
    // The label's centre has to lie on the bar, or the white background would be counted as text
    // that stands out.
    ASSERT_TRUE(bar.PtInRect(CZUVIPoint((box.left + box.right) / 2., (box.top + box.bottom) / 2.)));
    auto luminance = [](DWORD c) { return .299 * (c >> 16 & 0xFF) + .587 * (c >> 8 & 0xFF) + .114 * (c & 0xFF); };
    // A COLORREF keeps red in its lowest byte while the bitmap's pixels keep it in bits 16 to 23,
    // so the channels are put in pixel order first. The bar comes to about 87.6: black differs by
    // 87.6 and white by 167.4, and the limit of 80 below accepts either.
    const double barLuminance =
        luminance(DWORD(GetRValue(colour)) << 16 | DWORD(GetGValue(colour)) << 8 | GetBValue(colour));
    int standing = 0;
    // One pixel is left out on each side so that the box's rim is not counted.
    for (int y = int(box.top) + 1; y < int(box.bottom) - 1; ++y)
    {
        for (int x = int(box.left) + 1; x < int(box.right) - 1; ++x)
            standing += std::abs(luminance(dib.Pixel(x, y) & 0xFFFFFF) - barLuminance) > 80. ? 1 : 0;
    }
    EXPECT_GT(standing, 10) << "text pixels far from the bar's colour";
}

TEST(ChartDataLabel, DrawnLabelShowsItsBoxConnectorAndText)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        CZUVIChartVisualObject chart;
        charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 200.));
        chart.GetChartAxis(0)->SetFixedDisplayRange(0., 4.);
        CZUVIChartSeries* pLine = charttest::AddLine(chart, {1., 1.5, 1.});
        pLine->m_format.m_element.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)));
        // The format belongs to the middle point alone, so the red and blue set below apply to a
        // single label.
        ZUVIChartFormatSeries* pFormat = pLine->GetDataPointFormat(1, TRUE);
        ZUVIChartFormatDataLabel& label = pFormat->m_dataLabel;
        label.m_options.m_bShown = TRUE;
        // Straight up at 30 pixels makes the connector vertical, so it can be looked for in the
        // point's own pixel column.
        label.m_options.m_dblAngle = 0.;
        label.m_options.m_dblDistance = 30.;
        label.m_sizePadding = CZUVISize(8., 8.);
        label.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 255, 255)));
        label.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        label.m_outline.m_dblWidth = 3.;
        label.m_brText = CZUVIBrush(CZUVIColor(RGB(0, 0, 255)));
        pLine->SetDataPointLabelText(1, _T("WWW"));

        std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        TestDib dib(300, 200);
        auto draw = [&] { ASSERT_TRUE(charttest::DrawInto(chart, dib, *pGM, 0x000000)); };
        // The limits leave room for blended edge pixels, since the same checks run for GDI and
        // GDI+.
        auto red = [&](int px, int py)
        {
            const DWORD c = dib.Pixel(px, py);
            return (c >> 16 & 0xFF) > 200 && (c >> 8 & 0xFF) < 60 && (c & 0xFF) < 60;
        };
        // The area is cut to the 300 x 200 bitmap, so a box that reaches over its edge does not
        // read pixels outside it.
        auto count = [&](auto&& test, const CRect& area)
        {
            int found = 0;
            for (int py = std::max(0, int(area.top)); py < std::min(200, int(area.bottom)); ++py)
            {
                for (int px = std::max(0, int(area.left)); px < std::min(300, int(area.right)); ++px)
                    found += test(px, py) ? 1 : 0;
            }
            return found;
        };
        draw();

        const CZUVIRect box = pLine->GetDataPointLabelRect(1);
        ASSERT_FALSE(box.IsRectEmpty());
        const CZUVIPoint anchor = pLine->GetDataPointScreenPoint(1, 0);
        ASSERT_LT(box.bottom, anchor.y - 30.);
        // Halfway between the box and the point there is only the connector, clear of the frame
        // above and the marker below.
        EXPECT_TRUE(red(int(std::lround(anchor.x)), int((box.bottom + anchor.y) / 2.))) << "on the connector";
        EXPECT_TRUE(red(int(box.left + 1.), int((box.top + box.bottom) / 2.))) << "on the frame";
        // Five pixels in lies past the 3-pixel frame and still within the padding of 8, so neither
        // the frame nor the text can cover it.
        EXPECT_EQ(0xFFFFFFu, dib.Pixel(int(box.left + 5.), int(box.top + 5.)) & 0xFFFFFF) << "the box's fill";
        auto blue = [&](int px, int py)
        {
            const DWORD c = dib.Pixel(px, py);
            return (c & 0xFF) > 150 && (c >> 16 & 0xFF) < 100 && (c >> 8 & 0xFF) < 100;
        };
        EXPECT_GT(count(blue, CRect(int(box.left), int(box.top), int(box.right), int(box.bottom))), 0) << "the text";

        // With the series' key the box widens by the key and its gap, and the key shows in it.
        label.m_options.m_bShowLegendKey = TRUE;
        // The chart has to be marked dirty, or the next drawing could reuse the layout made
        // without the key.
        chart.SetDirty(TRUE, FALSE);
        draw();
        const CZUVIRect keyed = pLine->GetDataPointLabelRect(1);
        EXPECT_DOUBLE_EQ(box.Width() + 28. + 3., keyed.Width());
        auto green = [&](int px, int py)
        {
            const DWORD c = dib.Pixel(px, py);
            return (c >> 8 & 0xFF) > 150 && (c >> 16 & 0xFF) < 100 && (c & 0xFF) < 100;
        };
        // The key starts after the padding of 8 and is 28 wide, so the search ends at 36. It stays
        // inside the box because the series' line is green as well.
        EXPECT_GT(count(green, CRect(int(keyed.left) + 8, int(keyed.top), int(keyed.left) + 36, int(keyed.bottom))), 0)
            << "the line's key";

        // A thumbnail draws no labels.
        chart.SetThumbnailMode(&chart, 0);
        draw();
        // Red is used for the label's frame and connector alone, so a single red pixel anywhere
        // would mean that a label was drawn.
        EXPECT_EQ(0, count(red, CRect(0, 0, 300, 200)));
    }
}
}  // namespace
