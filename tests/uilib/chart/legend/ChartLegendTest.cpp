// The legend object: its links to charts, its entries per series or per point, and its sizes and
// layout. Texts measure 6 per character and 12 high; a series' key is 7 x 8 (26 x 26 for the pie
// family); every cell has 6 x 3 padding, the legend 10 x 10.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/controls/EditsTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/hosts/ZUVIVisualCtrl.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::AddLine;
using charttest::CMeasuredChart;

// Keys of one size for every kind but the pie family's round ones, so that the layouts below
// follow from the cells alone; the renderers' own key sizes are tested with them.
class CKeyedChart : public CMeasuredChart
{
public:
    // The ratio is applied here because the layout uses the returned size as it is: at a ratio of
    // 2 the 7 x 8 key becomes 14 x 16. A null series gets the plain key as well; the round size
    // needs a series of the pie class.
    CZUVISize OnCalcLegendObjectKeySize(CZUVIChartSeries* pSeries, const ZUVIChartLegendCellFormat& format) override
    {
        const BOOL round = pSeries != nullptr && pSeries->IsKindOf(RUNTIME_CLASS(CZUVIChartPieSeries));
        const CZUVISize key = round ? CZUVISize(26., 26.) : CZUVISize(7., 8.);
        return CZUVISize(key.cx * format.m_sizeScaleRatio.cx, key.cy * format.m_sizeScaleRatio.cy);
    }
    void OnDrawLegendObjectText(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect,
                                ZUVIChartLegendCellFormat& format) override
    {
        drawnTexts.push_back(text);
        CMeasuredChart::OnDrawLegendObjectText(pGM, text, rect, format);
    }

    // Texts in the order they were drawn. Nothing clears the list, so a test that draws twice
    // finds both draws in it.
    std::vector<CString> drawnTexts;
};

// Key cell 7 + 12 by 8 + 6; label cell text + 12 by 12 + 6.
constexpr double kKeyCell = 19.;
constexpr double kRow = 18.;

// Two lines in one linked chart and a legend rect of 200 x 100 with its middle at (100, 50); the
// expected positions are worked out from these. Members are destroyed in reverse order of
// declaration, so the legend goes while both charts still exist.
struct LinkedLegend : testing::Test
{
    LinkedLegend()
    {
        chart.m_strTitle = _T("Sales");
        AddLine(chart, {1., 2.})->SetName(_T("North"));
        AddLine(chart, {3., 4.})->SetName(_T("East"));
        legend.SetRect(CZUVIRect(0., 0., 200., 100.));
        legend.AddRelatedChart(&chart);
    }
    // Measuring also builds the entries when they are out of date, and several tests call this for
    // that effect alone before they look at the entries.
    CZUVISize Size(BOOL withPadding = FALSE) { return legend.GetLegendSize(withPadding, pGM.get()); }
    void Layout() { legend.RecalcLayout(pGM.get()); }
    // A pie chart, linked second, listing its points.
    CZUVIChartSeries* AddPie(std::initializer_list<double> values)
    {
        CZUVIChartSeries* pPie = CreateChartSeriesOfCategory(&pies, 2, CZUVIChartSeries::TypeSimple);
        pies.AddSeries(pPie);
        for (const double value : values)
            pPie->AddDataPoint(value);
        legend.AddRelatedChart(&pies);
        return pPie;
    }

    CKeyedChart chart, pies;
    CZUVIChartLegendVisualObject legend;
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

TEST_F(LinkedLegend, RowsShareColumnWidthsAndAreCentredInTheRect)
{
    // Columns: the key cell, then the widest label ("North", 30 + 12).
    EXPECT_EQ(CZUVISize(kKeyCell + 42., 2. * kRow), Size());
    EXPECT_EQ(CZUVISize(kKeyCell + 42. + 20., 2. * kRow + 20.), Size(TRUE));
    Layout();
    ASSERT_EQ(2, legend.GetEntryCount());
    // 61 x 36 around (100, 50) runs from 69.5 to 130.5 across and from 32 to 68 down.
    EXPECT_EQ(CZUVIRect(100. - 30.5, 50. - 18., 100. + 30.5, 50. + 18.), legend.GetContentRect());
    const CZUVIChartLegendEntry& east = *legend.GetEntry(1);
    EXPECT_EQ(CZUVIPoint(69.5, 50.), east.m_ptPosition);
    EXPECT_EQ(CString(_T("East")), east.GetCell(1)->m_strText);
    EXPECT_EQ(CZUVISize(42., kRow), east.GetCell(1)->GetSize()) << "the shorter label takes the column's width";
    // The content size keeps the text's own 4 x 6 = 24, although the cell around it has been
    // stretched to 42.
    EXPECT_EQ(CZUVISize(24., 12.), east.GetCell(1)->m_sizeContent);
}

TEST_F(LinkedLegend, SideBySideEntriesKeepTheirOwnWidths)
{
    legend.SetVertical(FALSE);
    // Side by side no column is shared between entries: 19 + 42 + 19 + 36 = 116 wide and one row
    // high.
    EXPECT_EQ(CZUVISize(kKeyCell + 42. + kKeyCell + 36., kRow), Size());
    Layout();
    // The content starts at 100 - 58 = 42 and the first entry takes 61, so the second starts at x
    // = 103. A single row of 18 about y = 50 starts at 41.
    EXPECT_EQ(CZUVIPoint(100. - 58. + kKeyCell + 42., 50. - 9.), legend.GetEntry(1)->m_ptPosition);
    EXPECT_EQ(36., legend.GetEntry(1)->GetCell(1)->GetSize().cx);
}

TEST_F(LinkedLegend, NarrowContentFollowsTheAlignment)
{
    // Alignment 0 puts the content against the left or top padding, 1 in the middle and 2 against
    // the right or bottom padding. In the 200 x 100 rect the inner area ends at 190 and 90, so the
    // last case starts at 129 and 54.
    const struct
    {
        int horizontal, vertical;
        double left, top;
    } cases[] = {
        {0, 0, 10., 10.},
        {1, 1, 69.5, 32.},
        {2, 2, 190. - 61., 90. - 36.},
    };
    for (const auto& test : cases)
    {
        legend.SetAlignment(test.horizontal, test.vertical);
        Layout();
        EXPECT_EQ(CZUVIRect(test.left, test.top, test.left + 61., test.top + 36.), legend.GetContentRect())
            << test.horizontal;
    }
}

TEST_F(LinkedLegend, TitleWiderThanTheColumnsWidensEachOrIsClipped)
{
    legend.m_format.m_bShowTitle = TRUE;
    // 20 characters: 120 + 2 x 3 padding.
    legend.SetTitle(_T("Regional sales total"));
    // The title's row adds 12 + 6 to the height. The title is 126 - 61 = 65 wider than the two
    // columns, and the shortfall is split evenly: 32.5 more for each gives 51.5 and 74.5.
    EXPECT_EQ(CZUVISize(126., 2. * kRow + 18.), Size());
    EXPECT_DOUBLE_EQ(kKeyCell + (126. - 61.) / 2., legend.GetColumnWidth(0));
    EXPECT_DOUBLE_EQ(42. + (126. - 61.) / 2., legend.GetColumnWidth(1));
    // Narrower than the title, and not to be widened: the columns keep their widths.
    legend.m_format.m_bWidenColumnsToTitle = FALSE;
    legend.SetRect(CZUVIRect(0., 0., 100., 100.));
    EXPECT_EQ(CZUVISize(61., 2. * kRow + 18.), Size());
    EXPECT_EQ(kKeyCell, legend.GetColumnWidth(0));
}

TEST_F(LinkedLegend, PointsListedInTheLegendTakeAnEntryEachWithTheirOwnLabel)
{
    // The four points stand for four cases: a legend text, a label text, a point kept out of the
    // legend and a point without a text.
    CZUVIChartSeries* pPie = AddPie({5., 6., 7., 8.});
    pPie->SetName(_T("Share"));
    pPie->GetDataPointAt(0)->m_strLegendText = _T("Alpha");
    pPie->SetDataPointLabelText(1, _T("Beta"));
    pPie->GetDataPointAt(2)->m_bInLegend = FALSE;
    Size();
    // The two lines take one entry each and come first, as their chart was linked first; the pie's
    // entries start at index 2.
    ASSERT_EQ(2 + 3, legend.GetEntryCount());
    // Without a text of its own a point shows its legend content, the category: here its number.
    const CString expected[] = {_T("Alpha"), _T("Beta"), _T("4")};
    for (int i = 0; i < 3; ++i)
    {
        const CZUVIChartLegendEntry& entry = *legend.GetEntry(2 + i);
        EXPECT_EQ(expected[i], entry.GetCell(1)->m_strText);
        EXPECT_EQ(pPie, entry.GetCell(0)->m_pSeries);
        EXPECT_EQ(CZUVISize(26., 26.), entry.GetCell(0)->m_sizeContent) << "the pie family's round key";
    }
    // The cell's index is the zero-based index of the point and not its place in the legend: the
    // third pie entry stands for point 3, whose category text is "4".
    EXPECT_EQ(3, legend.GetEntry(4)->GetCell(0)->m_nIndex) << "the hidden point has no entry";
    // Columns are shared across the linked charts, so the wide pie key widens the key column of
    // the lines as well.
    EXPECT_EQ(26. + 12., legend.GetColumnWidth(0));
}

TEST_F(LinkedLegend, OneLegendShowsSeveralChartsAndBothSidesForgetEachOther)
{
    auto pSecond = std::make_unique<CKeyedChart>();
    pSecond->m_strTitle = _T("Costs");
    AddLine(*pSecond, {1.})->SetName(_T("West"));
    legend.m_format.m_bChartNameCells = TRUE;
    legend.AddRelatedChart(pSecond.get());
    legend.AddRelatedChart(pSecond.get());
    EXPECT_EQ(2, legend.GetRelatedChartCount());
    Size();
    ASSERT_EQ(3, legend.GetEntryCount());
    // With chart names switched on an entry has three cells, name, key and label, so the label
    // moves from index 1 to index 2.
    EXPECT_EQ(3, legend.GetEntry(2)->GetCellCount());
    EXPECT_EQ(CString(_T("Costs")), legend.GetEntry(2)->GetCell(0)->m_strText);
    EXPECT_EQ(CString(_T("West")), legend.GetEntry(2)->GetCell(2)->m_strText);
    EXPECT_EQ(CString(_T("Sales")), legend.GetEntry(0)->GetCell(0)->m_strText);

    // Removing one series empties the whole entry list, the first chart's part included, because
    // cells refer to their series by pointer. The next measuring makes the list again from what
    // the linked charts still hold.
    pSecond->RemoveSeries(0);
    EXPECT_EQ(0, legend.GetEntryCount()) << "no cell is left pointing at the removed series";
    EXPECT_EQ(2, Size().cy / kRow);
    pSecond.reset();
    EXPECT_EQ(1, legend.GetRelatedChartCount()) << "a chart that goes unlinks itself";
    EXPECT_EQ(2, Size().cy / kRow);
    EXPECT_TRUE(legend.RemoveRelatedChart(&chart));
    EXPECT_FALSE(legend.RemoveRelatedChart(&chart));
    EXPECT_EQ(0, chart.GetRelatedLegendCount());
    // The legend's own padding is dropped as well: even when asked for it, a legend without charts
    // gives 0 x 0 and not 20 x 20.
    EXPECT_EQ(CZUVISize(), Size(TRUE)) << "no chart, no size, whatever the entries";
    {
        CZUVIChartLegendVisualObject other;
        other.AddRelatedChart(&chart);
        EXPECT_EQ(1, chart.GetRelatedLegendCount());
    }
    EXPECT_EQ(0, chart.GetRelatedLegendCount()) << "a legend that goes unlinks itself";
}

TEST_F(LinkedLegend, ColoursComeFromTheFirstChartIntoBrushesLeftEmpty)
{
    const CZUVIBrush red(CZUVIColor(RGB(255, 0, 0)));
    chart.m_formatLegend.m_brFill = CZUVIBrush(CZUVIColor(RGB(0, 0, 255)));
    legend.m_format.m_brBackground = red;
    // This call fills brushes that are empty and leaves the red one. The theme change further down
    // reaches the legend through the chart's link to it and does replace a set brush.
    legend.ApplyChartColors(FALSE);
    EXPECT_EQ(RGB(0, 0, 255), COLORREF(legend.m_format.m_brContent.GetColor()));
    EXPECT_EQ(RGB(255, 0, 0), COLORREF(legend.m_format.m_brBackground.GetColor())) << "a set brush stays";
    EXPECT_FALSE(legend.m_format.m_outline.m_brLine.IsEmpty()) << "the theme's legend outline";
    chart.ApplyColorTheme();
    EXPECT_NE(RGB(255, 0, 0), COLORREF(legend.m_format.m_brBackground.GetColor()))
        << "a new theme on the first chart replaces every brush";
}

TEST_F(LinkedLegend, ScaleRatioScalesEveryPadding)
{
    // At this ratio the key cell, 16 + 12 = 28 high, is taller than the label cell, 12 + 12 = 24,
    // so the key sets the row height here and not the text. The whole comes to 38 + 54 + 40 = 132
    // by 56 + 40 = 96.
    legend.SetScaleRatio(CZUVISize(2., 2.));
    // Keys 14 x 16 and paddings 12 x 6 per cell (the measured chart's texts keep their size), the
    // legend's padding 20 x 20.
    EXPECT_EQ(CZUVISize((14. + 24.) + (30. + 24.) + 40., 2. * (16. + 12.) + 40.), Size(TRUE));
}

TEST_F(LinkedLegend, EqualRowHeightsGiveEveryRowTheTallest)
{
    AddPie({1.})->GetDataPointAt(0)->m_strLegendText = _T("P");
    EXPECT_EQ(2. * kRow + 32., Size().cy) << "rows keep their own heights";
    legend.m_format.m_bEqualRowHeights = TRUE;
    Layout();
    EXPECT_EQ(32., legend.GetEntry(0)->GetSize().cy);
    EXPECT_EQ(32., legend.GetEntry(0)->GetCell(1)->GetSize().cy);
}
}  // namespace

namespace
{
// Six rows of 18 in a content rect 36 high: three screens of entries.
struct ScrolledLegend : LinkedLegend
{
    // The base fixture has already linked the chart with its two lines; four more make 6 x 18 =
    // 108 of entries. The rect leaves 56 - 20 = 36 for them, from y = 10 to 46. The added names
    // have five letters like "North", so the content stays 61 wide and starts at x = 69.5.
    ScrolledLegend()
    {
        for (const TCHAR* name : {_T("South"), _T("Inner"), _T("Outer"), _T("Upper")})
            AddLine(chart, {1.})->SetName(name);
        // The series were added after the chart was linked, so the entries are marked as out of
        // date before the next layout.
        legend.InvalidateContent();
        legend.SetRect(CZUVIRect(0., 0., 200., 56.));
        legend.m_format.m_brBackground = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)));
        legend.m_format.m_brContent = CZUVIBrush(CZUVIColor(RGB(0, 0, 255)));
    }
    // What a draw of the dirty legend does before painting.
    void Relayout()
    {
        // The content has to be laid out before the buttons and the limits of the offset can
        // follow from it. Tests repeat these steps after a scroll or a new rect, before they check
        // the button rects.
        Layout();
        legend.CalcScrollButtons(pGM.get());
        legend.ClampScrollOffset(pGM.get());
    }
    void Draw()
    {
        pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 200, 56));
        ASSERT_TRUE(pGM->BeginDraw());
        legend.OnDraw(pGM.get(), legend.GetRect(), 1);
        pGM->EndDraw();
        // The context is unbound because the bitmap belongs to the derived fixture and is
        // destroyed before the base's graphics manager.
        pGM->BindDCEx(nullptr, FALSE);
    }
    int Hit(double x, double y, CZUVIChartLegendCell** ppCell = nullptr)
    {
        ZUVIChartLegendHitInfo info;
        EXPECT_EQ(1, legend.HitTest(CZUVIPoint(x, y), &info));
        if (ppCell != nullptr)
            *ppCell = info.m_pCell;
        return info.m_nCode;
    }

    TestDib dib{200, 56};
    // Points near the middle of the two buttons in the vertical layout: both span x from 114.5 to
    // 130.5, forward y from 30 to 46 and back y from 10.5 to 26.5.
    const CZUVIPoint forward{122., 38.}, back{122., 18.};
};

TEST_F(ScrolledLegend, ForwardButtonMovesHalfAScreenUntilTheEnd)
{
    Relayout();
    EXPECT_EQ(CZUVIRect(114.5, 30., 130.5, 46.), legend.GetButton(FALSE).m_rect);
    EXPECT_TRUE(legend.GetButton(TRUE).m_rect.IsRectEmpty()) << "nothing to go back to at the start";
    // A step is half of the 36 visible, which here is one row. The offset is negative and ends at
    // 36 - 108 = -72, so four steps reach the last row.
    for (const double expected : {-18., -36., -54., -72.})
    {
        EXPECT_TRUE(legend.ScrollByButton(forward));
        Relayout();
        EXPECT_EQ(expected, legend.GetScrollOffset());
    }
    EXPECT_EQ(CZUVIRect(114.5, 10.5, 130.5, 26.5), legend.GetButton(TRUE).m_rect) << "below half the outline";
    EXPECT_TRUE(legend.GetButton(FALSE).m_rect.IsRectEmpty()) << "the last row shows";
    EXPECT_FALSE(legend.ScrollByButton(forward));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(legend.ScrollByButton(back));
    Relayout();
    EXPECT_EQ(0., legend.GetScrollOffset());
    EXPECT_TRUE(legend.GetButton(TRUE).m_rect.IsRectEmpty());

    // Once everything fits the buttons go and the offset returns to the start.
    legend.ScrollByButton(forward);
    // The new rect leaves 180 for the 108 of entries, while the offset still stands at -18 from
    // the press above; the relayout has to bring it back to 0.
    legend.SetRect(CZUVIRect(0., 0., 200., 200.));
    Relayout();
    EXPECT_EQ(0., legend.GetScrollOffset());
    EXPECT_TRUE(legend.GetButton(FALSE).m_rect.IsRectEmpty());
}

TEST_F(ScrolledLegend, PressOnAButtonScrollsAndRepeatsWhileHeld)
{
    Relayout();
    EXPECT_FALSE(legend.OnMouseDown(1, forward)) << "only the left button scrolls";
    EXPECT_EQ(0., legend.GetScrollOffset());
    // TRUE means that the legend has used the press. The first step comes with the press itself
    // and does not wait for a timer.
    EXPECT_TRUE(legend.OnMouseDown(0, forward));
    EXPECT_EQ(-18., legend.GetScrollOffset());
    EXPECT_TRUE(legend.GetButton(FALSE).m_bPressed);
    EXPECT_EQ(1001u, legend.GetRepeatTimerID());
    EXPECT_EQ(legend.GetButton(FALSE).m_rect, legend.GetRepeatRect());
    // Stands in for one tick of the host's timer: a second step of 18 without a new press.
    legend.OnScrollButtonRepeat(0, forward);
    EXPECT_EQ(-36., legend.GetScrollOffset());
    legend.OnMouseUp(0, forward);
    EXPECT_FALSE(legend.GetButton(FALSE).m_bPressed);
    EXPECT_FALSE(legend.OnMouseDown(0, CZUVIPoint(79., 19.))) << "a press on a cell is not the legend's";
}

TEST_F(ScrolledLegend, DrawnCellsAnswerHitTestsWhereTheyWereDrawn)
{
    dib.Fill(0x000000);
    Draw();
    EXPECT_EQ(0x00FF00u, dib.Pixel(2, 2) & 0xFFFFFF) << "the background outside the content";
    // (79, 19) is the middle of the first row's key: 69.5 + 19 / 2 across and 10 + 18 / 2 down. No
    // colour was set for the line, so the check is that the pixel has neither of the two fill
    // colours.
    const DWORD key = dib.Pixel(79, 19) & 0xFFFFFF;
    EXPECT_TRUE(key != 0x0000FFu && key != 0x00FF00u) << "the line's key over the content fill: " << std::hex << key;
    EXPECT_EQ(0x0000FFu, dib.Pixel(79, 15) & 0xFFFFFF) << "the content fill above the key's line";
    EXPECT_EQ(0x00FF00u, dib.Pixel(60, 30) & 0xFFFFFF) << "content narrower than the rect is centred";

    CZUVIChartLegendCell* pCell = nullptr;
    EXPECT_EQ(ZUVIChartLegendHitInfo::HitCell, Hit(79., 19., &pCell));
    ASSERT_NE(nullptr, pCell);
    EXPECT_EQ(CZUVIChartLegendCell::KindKey, pCell->m_nKind);
    EXPECT_EQ(chart.GetSeries(0), pCell->m_pSeries);
    // The codes add up where a button lies over a cell, so code that looks for a button has to
    // allow for the cell's part in the sum.
    EXPECT_EQ(ZUVIChartLegendHitInfo::HitForwardButton + ZUVIChartLegendHitInfo::HitCell, Hit(forward.x, forward.y));
    EXPECT_EQ(ZUVIChartLegendHitInfo::HitNone, Hit(2., 2.));

    // One step of 18 puts the second row where the first one was. Cells answer at the places of
    // the last draw, so the legend is drawn again before the hit test.
    legend.ScrollByButton(forward);
    Draw();
    Hit(79., 19., &pCell);
    ASSERT_NE(nullptr, pCell);
    EXPECT_EQ(chart.GetSeries(1), pCell->m_pSeries) << "the next row moved under the point";
}

TEST(ChartLegend, WithoutAChartOnlyAWhiteRectIsDrawn)
{
    CZUVIChartLegendVisualObject legend;
    legend.SetRect(CZUVIRect(0., 0., 20., 20.));
    // Set to green so that the white pixel below shows that the legend's own background is not
    // used while no chart is linked.
    legend.m_format.m_brBackground = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)));
    TestDib dib(20, 20);
    ASSERT_TRUE(charttest::DrawInto(legend, dib, CZUVIGraphicsManager::kGDI, 0x000000));
    EXPECT_EQ(0xFFFFFFu, dib.Pixel(10, 10) & 0xFFFFFF);
}

TEST(ChartLegend, AccessibleNameIsTheTitleOrAStandIn)
{
    CZUVIChartLegendVisualObject legend;
    VARIANT self;
    ::VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = 0;
    for (const CString& title : {CString(), CString(_T("Regions"))})
    {
        legend.SetTitle(title);
        BSTR name = nullptr;
        ASSERT_EQ(S_OK, legend.get_accName(self, &name));
        EXPECT_EQ(title.IsEmpty() ? CString(L"ChartLegend") : title, CString(name));
        ::SysFreeString(name);
    }
    self.lVal = 1;
    BSTR name = nullptr;
    EXPECT_EQ(S_FALSE, legend.get_accName(self, &name));
    EXPECT_EQ(nullptr, name);
}
}  // namespace

namespace
{
// A hidden window above the legend's owner that records the legend's messages and answers presses
// as told.
struct LegendOwnerRecorder
{
    // One recorded message. Messages without hit info get the code -1 and a null cell. The cell
    // pointer leads into the legend's entries, so it has to be read before the content is made
    // again.
    struct Message
    {
        UINT message;
        WPARAM wParam;
        int code;
        CZUVIChartLegendCell* pCell;
    };

    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // The user data is null until the constructor sets it, so the messages sent during window
        // creation take the default path.
        auto* pSelf = reinterpret_cast<LegendOwnerRecorder*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        const bool mouse = message == CZUVIChartLegendVisualObject::MsgMouseDown ||
                           message == CZUVIChartLegendVisualObject::MsgMouseUp;
        if (pSelf == nullptr || !(mouse || message == CZUVIChartLegendVisualObject::MsgAfterDraw ||
                                  message == CZUVIChartLegendVisualObject::MsgContentCreated))
            return ::DefWindowProcW(hWnd, message, wParam, lParam);
        const auto* pInfo = mouse ? reinterpret_cast<const ZUVIChartLegendHitInfo*>(lParam) : nullptr;
        // Recorded before the callback runs, so the order of the list holds even if the callback
        // makes the legend send more messages.
        pSelf->messages.push_back(
            {message, wParam, pInfo != nullptr ? pInfo->m_nCode : -1, pInfo != nullptr ? pInfo->m_pCell : nullptr});
        if (message == CZUVIChartLegendVisualObject::MsgContentCreated && pSelf->onContentCreated)
            pSelf->onContentCreated();
        // A non-zero answer to a mouse message tells the legend that the owner keeps the press;
        // the other notices get 0.
        return mouse ? pSelf->answer : 0;
    }

    LegendOwnerRecorder()
    {
        // A second recorder in the same process finds the class registered already. The result of
        // that call is not looked at, because the window is created by the class name either way.
        WNDCLASSW wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ChartLegendOwnerRecorder";
        ::RegisterClassW(&wc);
        hParent = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance,
                                    nullptr);
        ::SetWindowLongPtrW(hParent, GWLP_USERDATA, LONG_PTR(this));
        // The child is what tests pass to SetOwner, and the legend's messages arrive at its
        // parent, so the recording procedure sits one level up.
        hOwner = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, hParent, nullptr, wc.hInstance, nullptr);
    }
    // Destroying the parent takes the child window with it. Tests detach the legend first, because
    // the fixture's legend outlives a recorder local to a test.
    ~LegendOwnerRecorder() { ::DestroyWindow(hParent); }

    size_t Count(UINT message) const
    {
        return size_t(std::count_if(messages.begin(), messages.end(),
                                    [message](const Message& m) { return m.message == message; }));
    }

    HWND hParent = nullptr, hOwner = nullptr;
    LRESULT answer = 0;
    std::vector<Message> messages;
    // What the owner does when it hears of new content.
    std::function<void()> onContentCreated;
};

// An owner may unlink or destroy charts when it hears of new content: it hears once the draw that made
// the content has ended, no cell is left pointing at a destroyed chart, and its changes hold.
TEST_F(ScrolledLegend, AnOwnerThatChangesTheChartsFromTheContentNoticeIsHeardAfterTheDraw)
{
    LegendOwnerRecorder recorder;
    legend.SetOwner(CWnd::FromHandle(recorder.hOwner));
    auto pSecond = std::make_unique<CKeyedChart>();
    AddLine(*pSecond, {1.})->SetName(_T("West"));
    legend.AddRelatedChart(pSecond.get());
    const UINT created = CZUVIChartLegendVisualObject::MsgContentCreated;

    recorder.onContentCreated = [&] { pSecond.reset(); };
    Draw();
    recorder.onContentCreated = nullptr;
    ASSERT_EQ(1u, recorder.Count(created));
    // The draw reports its end first and the new content second. A notice sent in the middle of
    // the draw would let the owner destroy a chart whose cells were still being painted.
    EXPECT_EQ(CZUVIChartLegendVisualObject::MsgAfterDraw, recorder.messages[0].message) << "told after the draw";
    EXPECT_EQ(1, legend.GetRelatedChartCount());
    EXPECT_EQ(0, legend.GetEntryCount()) << "no cell points at the destroyed chart";
    Draw();
    EXPECT_EQ(2u, recorder.Count(created)) << "the owner's change made the content again";
    EXPECT_EQ(6, legend.GetEntryCount());

    recorder.onContentCreated = [&] { legend.RemoveRelatedChart(&chart); };
    legend.InvalidateContent();
    Draw();
    recorder.onContentCreated = nullptr;
    EXPECT_EQ(3u, recorder.Count(created));
    EXPECT_EQ(0, legend.GetRelatedChartCount());
    EXPECT_EQ(0, legend.GetEntryCount());
    Draw();
    // With no chart linked no content is made, so the number of notices stands still.
    EXPECT_EQ(3u, recorder.Count(created));
    EXPECT_EQ(CZUVISize(), Size(TRUE));
    legend.SetOwner(nullptr);
}

TEST_F(ScrolledLegend, OwnerHearsOfDrawsContentAndPressesAndMayKeepThem)
{
    LegendOwnerRecorder recorder;
    ASSERT_NE(nullptr, recorder.hOwner);
    legend.SetOwner(CWnd::FromHandle(recorder.hOwner));
    legend.InvalidateContent();
    Relayout();
    ASSERT_EQ(1u, recorder.messages.size());
    EXPECT_EQ(CZUVIChartLegendVisualObject::MsgContentCreated, recorder.messages[0].message);

    recorder.messages.clear();
    // Pass 6 lacks bit 1, the pass that Draw() uses to paint. The pass comes back in the high word
    // of the notice's wParam.
    legend.OnDraw(pGM.get(), legend.GetRect(), 6);
    ASSERT_EQ(1u, recorder.messages.size()) << "a pass without the main bit only reports itself";
    EXPECT_EQ(CZUVIChartLegendVisualObject::MsgAfterDraw, recorder.messages[0].message);
    EXPECT_EQ(6u, HIWORD(recorder.messages[0].wParam));

    Draw();
    recorder.messages.clear();
    EXPECT_FALSE(legend.OnMouseDown(0, CZUVIPoint(79., 19.)));
    ASSERT_EQ(1u, recorder.messages.size());
    EXPECT_EQ(ZUVIChartLegendHitInfo::HitCell, recorder.messages[0].code);
    EXPECT_EQ(chart.GetSeries(0), recorder.messages[0].pCell->m_pSeries);

    // From here on the owner claims presses. The legend asks it before scrolling, so the point
    // that scrolls in the other tests changes nothing, and the press returns FALSE.
    recorder.answer = 1;
    EXPECT_FALSE(legend.OnMouseDown(0, forward));
    EXPECT_EQ(0., legend.GetScrollOffset()) << "the owner kept the press";
    EXPECT_FALSE(legend.GetButton(FALSE).m_bPressed);
    legend.SetOwner(nullptr);
}
}  // namespace

namespace
{
// Labels and chart names are drawn by the chart, which a derived chart may restyle.
TEST_F(LinkedLegend, ChartDrawsTheLabelsAndChartNames)
{
    legend.m_format.m_bChartNameCells = TRUE;
    legend.InvalidateContent();
    TestDib dib(200, 100);
    ASSERT_TRUE(charttest::DrawInto(legend, dib, *pGM, 0));
    // Row by row, with the chart's name before the label in each. Key cells have no text and leave
    // no trace here.
    const std::vector<CString> expected{_T("Sales"), _T("North"), _T("Sales"), _T("East")};
    EXPECT_EQ(expected, chart.drawnTexts);
}

// A COLORREF as the DIB stores it.
DWORD ToPixel(COLORREF color)
{
    // A COLORREF keeps red in its low byte and the DIB keeps it in the third, so red and blue
    // change places: RGB(255, 0, 0) is 0x0000FF and becomes 0xFF0000.
    return (DWORD(GetRValue(color)) << 16) | (DWORD(GetGValue(color)) << 8) | GetBValue(color);
}

CZUVIPoint Middle(const CZUVIRect& rect)
{
    return CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
}

// Finds the first key cell of the series, which may have several when its points are listed, or
// null when there is none. The pointer is good until the legend makes its entries again.
const CZUVIChartLegendCell* FindKey(const CZUVIChartLegendVisualObject& legend, const CZUVIChartSeries* pSeries)
{
    for (int e = 0; e < legend.GetEntryCount(); ++e)
    {
        for (int c = 0; c < legend.GetEntry(e)->GetCellCount(); ++c)
        {
            const CZUVIChartLegendCell* pCell = legend.GetEntry(e)->GetCell(c);
            if (pCell->m_nKind == CZUVIChartLegendCell::KindKey && pCell->m_pSeries == pSeries)
                return pCell;
        }
    }
    return nullptr;
}

// The renderers draw the keys: bars fill it with the palette colour the series left to the theme; a
// line draws its stroke across the key and its marker, in the marker's own colour, in the middle.
TEST(ChartLegendKeys, RenderersDrawKeysInResolvedColoursWithTheLineMarker)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        charttest::CMeasuredChart chart;
        // Flat palette colours: the theme otherwise shades the bar key across its width.
        chart.SetPlainColors(TRUE);
        CZUVIChartSeries* pBars = chart.CreateSeries(8, 1);
        chart.AddSeries(pBars);
        pBars->AddDataPoint(1.);
        CZUVIChartSeries* pLine = AddLine(chart, {1., 2.});
        ZUVIChartFormatSeries& line = pLine->m_format;
        line.m_element.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(0, 0, 255)));
        line.m_element.m_outline.m_dblWidth = 3.;
        line.m_marker.m_options.m_bShown = TRUE;
        line.m_marker.m_options.m_nShape = 2;
        // Fill and outline share one colour, so the sample in the middle does not depend on where
        // the marker's outline runs.
        line.m_marker.m_brFill = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)));
        line.m_marker.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)));
        CZUVIChartLegendVisualObject legend;
        legend.SetRect(CZUVIRect(0., 0., 200., 100.));
        legend.m_format.m_bVerticalGridLines = FALSE;
        legend.m_format.m_bHorizontalGridLines = FALSE;
        legend.AddRelatedChart(&chart);
        TestDib dib(200, 100);
        ASSERT_TRUE(charttest::DrawInto(legend, dib, kind, 0x000000));

        ZUVISeriesColorRefs palette;
        ASSERT_NE(nullptr, chart.GetSeriesColors(pBars, -1, palette));
        const CZUVIChartLegendCell* pBarKey = FindKey(legend, pBars);
        ASSERT_NE(nullptr, pBarKey);
        const CZUVIRect& bar = pBarKey->m_rectDrawn;
        EXPECT_EQ(ToPixel(palette.Fill->GetColor()), dib.Pixel(int(Middle(bar).x), int(Middle(bar).y)) & 0xFFFFFF)
            << "the bar key in the theme's fill";

        const CZUVIChartLegendCell* pLineKey = FindKey(legend, pLine);
        ASSERT_NE(nullptr, pLineKey);
        const CZUVISize key = pLineKey->m_sizeContent;
        ASSERT_EQ(CZUVISize(28., 7.), key) << "as high as the series' marker";
        const CZUVIPoint centre = Middle(pLineKey->m_rectDrawn);
        const int y = int(centre.y);
        EXPECT_EQ(0x00FF00u, dib.Pixel(int(centre.x), y) & 0xFFFFFF) << "the marker in the middle";
        // The key is 28 wide, so these two samples lie 12 to either side of the middle, clear of
        // the marker and 2 inside the ends.
        EXPECT_EQ(0x0000FFu, dib.Pixel(int(centre.x - key.cx / 2. + 2.), y) & 0xFFFFFF) << "the line at the left";
        EXPECT_EQ(0x0000FFu, dib.Pixel(int(centre.x + key.cx / 2. - 2.), y) & 0xFFFFFF) << "the line at the right";

        line.m_marker.m_options.m_bShown = FALSE;
        // The entries are made again from here on, so pLineKey must not be used any more; the
        // middle was copied from it earlier.
        legend.InvalidateContent();
        ASSERT_TRUE(charttest::DrawInto(legend, dib, kind, 0x000000));
        EXPECT_EQ(0x0000FFu, dib.Pixel(int(centre.x), y) & 0xFFFFFF) << "without its marker the line runs through";
    }
}
}  // namespace

namespace
{
// The buttons are faces in the title's text colour with an arrow in the content colour pointing the
// way they scroll.
TEST_F(ScrolledLegend, ScrollButtonsShowArrowsPointingTheWayTheyScroll)
{
    legend.m_format.m_title.m_brText = CZUVIBrush(CZUVIColor(RGB(255, 255, 0)));
    Relayout();
    // One step from the start leaves rows hidden both above and below, so both buttons show.
    ASSERT_TRUE(legend.ScrollByButton(forward));
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        legend.SetDirty(TRUE, FALSE);
        ASSERT_TRUE(charttest::DrawInto(legend, dib, kind, 0x000000));
        ASSERT_EQ(CZUVIRect(114.5, 30., 130.5, 46.), legend.GetButton(FALSE).m_rect);
        ASSERT_EQ(CZUVIRect(114.5, 10.5, 130.5, 26.5), legend.GetButton(TRUE).m_rect);
        struct Case
        {
            int x, y;
            DWORD pixel;
            const char* where;
        };
        const Case cases[] = {
            {122, 38, 0x0000FF, "forward: the arrow's body"},
            {122, 42, 0xFFFF00, "forward: the face below the tip"},
            {117, 32, 0xFFFF00, "forward: the face above the base"},
            {122, 20, 0x0000FF, "back: the arrow's body"},
            {122, 14, 0xFFFF00, "back: the face above the tip"},
            {117, 24, 0xFFFF00, "back: the face below the base"},
        };
        for (const Case& c : cases)
            EXPECT_EQ(c.pixel, dib.Pixel(c.x, c.y) & 0xFFFFFF) << c.where;
    }
    legend.SetPrinting(TRUE);
    legend.SetDirty(TRUE, FALSE);
    ASSERT_TRUE(charttest::DrawInto(legend, dib, CZUVIGraphicsManager::kGDI, 0x000000));
    EXPECT_NE(0xFFFF00u, dib.Pixel(122, 42) & 0xFFFFFF) << "a printed legend has no buttons";
}

// A side-by-side legend scrolls left and right with buttons at the bottom corners.
TEST_F(ScrolledLegend, SideBySideButtonsPointLeftAndRight)
{
    legend.SetVertical(FALSE);
    legend.m_format.m_title.m_brText = CZUVIBrush(CZUVIColor(RGB(255, 255, 0)));
    Relayout();
    ASSERT_TRUE(legend.ScrollByButton(Middle(legend.GetButton(FALSE).m_rect)));
    legend.SetDirty(TRUE, FALSE);
    ASSERT_TRUE(charttest::DrawInto(legend, dib, CZUVIGraphicsManager::kGDI, 0x000000));
    ASSERT_FALSE(legend.GetButton(TRUE).m_rect.IsRectEmpty());
    // The samples are taken relative to the rects and mirror each other: 8 in from the edge the
    // arrow points at lies in the arrow, 3 in from the opposite edge lies on the face.
    const CZUVIRect left = legend.GetButton(TRUE).m_rect, right = legend.GetButton(FALSE).m_rect;
    const int midY = int(Middle(right).y);
    EXPECT_EQ(0x0000FFu, dib.Pixel(int(right.right) - 8, midY) & 0xFFFFFF) << "forward: near its tip on the right";
    EXPECT_EQ(0xFFFF00u, dib.Pixel(int(right.left) + 3, midY) & 0xFFFFFF) << "forward: face left of its base";
    EXPECT_EQ(0x0000FFu, dib.Pixel(int(left.left) + 8, midY) & 0xFFFFFF) << "back: near its tip on the left";
    EXPECT_EQ(0xFFFF00u, dib.Pixel(int(left.right) - 3, midY) & 0xFFFFFF) << "back: face right of its base";
}
}  // namespace

namespace
{
template <typename Done>
bool PumpUntil(Done done, DWORD timeoutMs = 2000)
{
    // The difference of unsigned ticks stays right when the counter wraps: from 0xFFFFFFF0 to 0x10
    // is 0x20, or 32 ms.
    const DWORD start = ::GetTickCount();
    // The condition is tested before the first pump, so one that holds already returns at once
    // without handling messages. A timeout gives false and is left to the caller to assert.
    while (!done())
    {
        if (::GetTickCount() - start > timeoutMs)
            return false;
        editstest::PumpFor(10);
    }
    return true;
}

// A legend in its own host window, pressed and held on a scroll button with the real mouse: the
// host repeats the scroll while the button is held and stops at the release.
TEST(ChartLegendInput, HeldScrollButtonRepeatsUntilReleased)
{
    // Declared before the host and the control, so the chart outlives the legend that links to it.
    CKeyedChart chart;
    for (int i = 0; i < 20; ++i)
        AddLine(chart, {1.})->SetName(_T("Row"));
    CWnd host;
    ASSERT_TRUE(editstest::CreateFrontPopup(host, L"ChartLegendInputHost", L"Legend", CRect(100, 100, 300, 156)));
    {
        CZUVIVisualCtrl ctrl;
        auto* pLegend = new CZUVIChartLegendVisualObject;
        pLegend->AddRelatedChart(&chart);
        ctrl.SetVisual(pLegend);
        ASSERT_TRUE(ctrl.CreateCustomControl(CRect(0, 0, 200, 56), &host, 1));
        ctrl.SetVisual(pLegend);
        // The button has no rect until the legend has been laid out, which happens while the
        // window's messages are pumped.
        ASSERT_TRUE(PumpUntil([&] { return !pLegend->GetButton(FALSE).m_rect.IsRectEmpty(); }));
        const CZUVIRect& button = pLegend->GetButton(FALSE).m_rect;
        CPoint pressAt(int((button.left + button.right) / 2.), int((button.top + button.bottom) / 2.));
        ctrl.ClientToScreen(&pressAt);
        const double step = pLegend->GetScrollStep();
        ASSERT_GT(step, 0.);

        editstest::Press(pressAt);
        EXPECT_TRUE(pLegend->GetButton(FALSE).m_bPressed);
        // The press makes the first step itself, so three steps need at least two repeats.
        const bool repeated = PumpUntil([&] { return pLegend->GetScrollOffset() <= -3. * step; }, 10000);
        editstest::Release(pressAt);
        EXPECT_TRUE(repeated) << -pLegend->GetScrollOffset() / step << " steps";
        EXPECT_FALSE(pLegend->GetButton(FALSE).m_bPressed);
        const double released = pLegend->GetScrollOffset();
        editstest::PumpFor(450);
        EXPECT_EQ(released, pLegend->GetScrollOffset()) << "no repeat after the release";
        // At the end of the list the offset would be 36 - 360 = -324. A legend that had already
        // got there could not move any further, and the check above would prove nothing.
        EXPECT_GT(released, 36. - 20. * 18.) << "stopped before the last row";
        ctrl.DestroyWindow();
    }
    host.DestroyWindow();
}
}  // namespace

namespace
{
// A cell's text is 12 points in Calibri, grown with the display's DPI while the library scales.
TEST(ChartLegendCellFormat, TextSizeFollowsTheLibraryScale)
{
    // The scale is global to the process, so the old values are kept and put back at the end. The
    // loop uses EXPECT because a failed ASSERT would return before they are restored.
    const double savedScale = ZUVIGlobalData.dpiScale;
    const int savedEnabled = ZUVIGlobalData.dpiScalingEnabled;
    struct Case
    {
        double scale;
        int enabled;
        float points;
    };
    for (const Case& c : {Case{1.5, 1, 18.f}, Case{1.5, 0, 12.f}, Case{1., 1, 12.f}})
    {
        ZUVIGlobalData.dpiScale = c.scale;
        ZUVIGlobalData.dpiScalingEnabled = c.enabled;
        const ZUVIChartLegendCellFormat format;
        EXPECT_EQ(c.points, format.m_textFormat.GetFontSize()) << c.scale << " " << c.enabled;
        EXPECT_EQ(CString(_T("Calibri")), format.m_textFormat.GetFontFamily());
    }
    ZUVIGlobalData.dpiScale = savedScale;
    ZUVIGlobalData.dpiScalingEnabled = savedEnabled;
}
}  // namespace
