// The chart driven by real input in its host window: zoom by a dragged selection, panning, the
// wheel's modes, scroll-bar thumb and grip drags, a split boundary dragged and given back by
// Escape, an owner that records and vetoes the chart's mouse messages; and, called directly, hit
// tests, tooltip texts, the accessible name and an owner that changes the series mid-paint.
#include "tests/uilib/chart/ChartTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/hosts/ZUVIVisualCtrl.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

using charttest::AddLine;
using charttest::CMeasuredChart;

namespace
{
// The chart control's parent: records the chart's messages and answers mouse presses as told.
class CChartOwnerWnd : public CWnd
{
public:
    // One message as it arrived. The hit data is copied, because for mouse messages lParam points
    // to the sender's structure, which need not outlive the call. For axis messages hit stays at
    // its defaults and lParam is the axis itself.
    struct Record
    {
        UINT message = 0;
        WPARAM wParam = 0;
        ZUVIChartHitInfo hit;
        LPARAM lParam = 0;
    };

    int Count(UINT message) const
    {
        int count = 0;
        for (const Record& record : records)
            count += record.message == message;
        return count;
    }
    // Searches from the newest record backwards and answers null if the message never came. The
    // pointer leads into the vector, so it is void once another message is recorded or the records
    // are cleared; tests read it before they send more input.
    const Record* Last(UINT message) const
    {
        for (auto it = records.rbegin(); it != records.rend(); ++it)
        {
            if (it->message == message)
                return &*it;
        }
        return nullptr;
    }

    std::vector<Record> records;
    // The answer to a mouse press. A value other than 0 tells the chart that the owner keeps the
    // press for itself.
    LRESULT answerDown = 0;

protected:
    // Takes the chart's own messages out of the normal dispatch and passes on the others. Axis
    // messages and mouse messages share one record, but their lParam means different things, so
    // the kind is settled first.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const BOOL mouse = message == RUVO_ON_CHART_MOUSE_DOWN || message == RUVO_ON_CHART_MOUSE_UP ||
                           message == RUVO_ON_CHART_MOUSE_TRACK;
        if (!mouse && message != RUVO_ON_CHART_AXIS_ZOOMED && message != RUVO_ON_CHART_AXIS_SCROLLED)
            return CWnd::OnWndMsg(message, wParam, lParam, pResult);
        Record record;
        record.message = message;
        record.wParam = wParam;
        record.lParam = lParam;
        // Only the mouse messages carry a hit structure. Reading one from an axis message would
        // interpret an axis object as hit data.
        if (mouse)
            record.hit = *reinterpret_cast<const ZUVIChartHitInfo*>(lParam);
        records.push_back(record);
        *pResult = message == RUVO_ON_CHART_MOUSE_DOWN ? answerDown : 0;
        // TRUE tells MFC the message is dealt with, so the value in *pResult goes back to the
        // chart as it is.
        return TRUE;
    }
};

// A line chart of eleven values 0, 10, ... 100 filling a 400 x 300 control, without title or legend.
class ChartInteraction : public testing::Test
{
protected:
    void SetUp() override
    {
        // A run's own display may still be starting when the program's first window is made.
        BOOL created = FALSE;
        // Waits up to about five seconds, 50 attempts with 100 ms between them, and stops at the
        // first success.
        for (int attempt = 0; attempt < 50 && !created; ++attempt)
        {
            created =
                editstest::CreateFrontPopup(m_owner, L"ZUVIChartInteractionHost", L"Chart", CRect(100, 100, 500, 400));
            if (!created)
                ::Sleep(100);
        }
        ASSERT_TRUE(created);
        ASSERT_TRUE(m_ctrl.CreateCustomControl(CRect(0, 0, 400, 300), &m_owner, 1));
        m_pChart = new CMeasuredChart;
        m_pChart->m_bShowTitle = FALSE;
        m_pChart->m_nLegendPosition = CZUVIChartVisualObject::LegendNone;
        // The id comes back as the wParam of the chart's messages. 70000 does not fit into 16
        // bits, so an id cut short on the way would be noticed.
        m_pChart->SetID(70000);
        std::initializer_list<double> values = {0., 10., 20., 30., 40., 50., 60., 70., 80., 90., 100.};
        AddLine(*m_pChart, values)->SetName(_T("Sales"));
        m_ctrl.SetVisual(m_pChart);
        m_ctrl.SetFocus();
        // Positions, hit tests and drags need a finished layout, which the first paint calculates.
        Repaint();
    }
    // The control goes before the window that holds it, and the short pumping lets messages still
    // queued run out before the next test creates its windows.
    void TearDown() override
    {
        m_ctrl.DestroyWindow();
        m_owner.DestroyWindow();
        editstest::PumpFor(20);
    }

    // The paint is forced at once, so the layout matches the chart's latest settings when this
    // returns. The pumping then handles what the paint or earlier input has posted.
    void Repaint()
    {
        m_ctrl.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        editstest::PumpFor(40);
    }
    CZUVIChartAxis& X() const { return *m_pChart->GetChartAxis(2); }
    CZUVIChartAxis& Y() const { return *m_pChart->GetChartAxis(0); }
    // Converts from the control's client area, where the chart's coordinates are counted, to the
    // screen, where the mouse input is sent. Fractions of a pixel are cut off.
    CPoint Screen(double x, double y)
    {
        CPoint point{int(x), int(y)};
        m_ctrl.ClientToScreen(&point);
        return point;
    }
    // Takes fractions of the plot area, with fy counted from the top, so a smaller fy means a
    // higher value. The half pixel puts the point in the middle of its pixel: 120.7 becomes 120.5,
    // which Screen() cuts to the same pixel 120.
    CZUVIPoint PlotAt(double fx, double fy) const
    {
        const CZUVIRect& plot = m_pChart->GetPlotAreaRect();
        return CZUVIPoint(int(plot.left + fx * plot.Width()) + .5, int(plot.top + fy * plot.Height()) + .5);
    }
    // A drag with the left button through a few points, each move pumped.
    void Drag(const CZUVIPoint& from, const CZUVIPoint& to)
    {
        editstest::Press(Screen(from.x, from.y));
        constexpr int kSteps = 4;
        // The last of the four moves already lands on the target, so the release adds no movement
        // of its own.
        for (int step = 1; step <= kSteps; ++step)
            editstest::MoveMouse(
                Screen(from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps));
        editstest::Release(Screen(to.x, to.y));
        Repaint();
    }
    // Wheel input carries no position, so the mouse is moved to the wanted place first. The delta
    // passes through a DWORD, where a negative turn keeps its bits.
    void Wheel(const CZUVIPoint& at, int delta)
    {
        editstest::MoveMouse(Screen(at.x, at.y));
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MOUSEEVENTF_WHEEL;
        input.mi.mouseData = DWORD(delta);
        ::SendInput(1, &input, sizeof input);
        editstest::PumpFor(80);
        Repaint();
    }
    // Button 0 is the left one that Drag() presses, and key 0 means that no modifier has to be
    // held.
    void EnableZoomSelection()
    {
        m_pChart->m_bZoomEnabled = TRUE;
        m_pChart->m_mouseConfig.zoomButton = 0;
        m_pChart->m_mouseConfig.zoomKey = 0;
    }

    CChartOwnerWnd m_owner;
    CZUVIVisualCtrl m_ctrl;
    CMeasuredChart* m_pChart = nullptr;
};

struct Range
{
    double low, high;
};
// Takes a copy of the displayed range, to be compared with the axis after the input has changed
// it.
Range Displayed(const CZUVIChartAxis& axis)
{
    return {axis.GetMinDisplayedValue(), axis.GetMaxDisplayedValue()};
}
// A tolerance of a pixel and a half along the axis, in its values.
double PixelTolerance(const CZUVIChartAxis& axis)
{
    // Mouse positions are whole pixels, so a dragged range can miss its exact value slightly. A
    // span of 100 over 300 pixels allows 1.5 x 100 / 300 = 0.5. The absolute values keep the
    // tolerance positive whichever way the axis runs.
    return 1.5 * std::abs(axis.GetMaxDisplayedValue() - axis.GetMinDisplayedValue()) / std::abs(axis.GetAxisSize());
}
}  // namespace

TEST_F(ChartInteraction, DraggedSelectionZoomsTheAxesItCovers)
{
    struct Case
    {
        int direction;
        bool xZooms, yZooms;
    };
    // The direction chooses the axes a selection acts on: 2 both, 0 the X axis alone and 1 the Y
    // axis alone.
    for (const Case& test : {Case{2, true, true}, Case{0, true, false}, Case{1, false, true}})
    {
        SCOPED_TRACE(test.direction);
        // The cases share one chart, so the zoom of the case before must be undone and laid out
        // again before positions are read.
        m_pChart->UnZoom(TRUE);
        Repaint();
        EnableZoomSelection();
        m_pChart->m_nSelectionDirection = test.direction;
        const CZUVIPoint from = PlotAt(.25, .2), to = PlotAt(.75, .6);
        const Range x = Displayed(X()), y = Displayed(Y());
        // The expected values are read before the drag, since the zoom changes how pixels
        // translate into values. The drag starts at the upper left, so its start gives the low X
        // and the high Y.
        const double xLow = X().ValueFromPoint(from), xHigh = X().ValueFromPoint(to);
        const double yHigh = Y().ValueFromPoint(from), yLow = Y().ValueFromPoint(to);
        const double xTolerance = PixelTolerance(X()), yTolerance = PixelTolerance(Y());
        Drag(from, to);
        EXPECT_FALSE(m_pChart->GetInteraction().selecting);
        if (test.xZooms)
        {
            EXPECT_NEAR(xLow, X().GetMinDisplayedValue(), xTolerance);
            EXPECT_NEAR(xHigh, X().GetMaxDisplayedValue(), xTolerance);
        }
        else
        {
            // An axis outside the selection's direction must keep exactly its old range, so no
            // tolerance is allowed here.
            EXPECT_EQ(x.low, X().GetMinDisplayedValue());
            EXPECT_EQ(x.high, X().GetMaxDisplayedValue());
        }
        if (test.yZooms)
        {
            EXPECT_NEAR(yLow, Y().GetMinDisplayedValue(), yTolerance);
            EXPECT_NEAR(yHigh, Y().GetMaxDisplayedValue(), yTolerance);
        }
        else
        {
            EXPECT_EQ(y.low, Y().GetMinDisplayedValue());
            EXPECT_EQ(y.high, Y().GetMaxDisplayedValue());
        }
    }
}

TEST_F(ChartInteraction, SelectionWithoutWidthOrOutsideTheModifierZoomsNothing)
{
    EnableZoomSelection();
    const Range x = Displayed(X());
    const CZUVIPoint from = PlotAt(.3, .2);
    // The drag runs straight down: it has height but no width, and the X axis must not collapse to
    // a single value.
    Drag(from, CZUVIPoint(from.x, PlotAt(.3, .7).y));
    EXPECT_EQ(x.low, X().GetMinDisplayedValue()) << "start and end share their x";
    EXPECT_EQ(x.high, X().GetMaxDisplayedValue());

    // The same kind of drag would zoom without the modifier. The key is required but never
    // pressed, so the selection must not begin.
    m_pChart->m_mouseConfig.zoomKey = VK_CONTROL;
    Drag(PlotAt(.2, .2), PlotAt(.7, .7));
    EXPECT_EQ(x.low, X().GetMinDisplayedValue()) << "the zoom key was not held";
    EXPECT_FALSE(m_pChart->GetInteraction().selecting);
}

TEST_F(ChartInteraction, PanMovesTheDisplayedRangeWithTheMouse)
{
    m_pChart->m_bPanEnabled = m_pChart->m_bScrollEnabled = TRUE;
    m_pChart->m_mouseConfig.panButton = 0;
    m_pChart->m_mouseConfig.panKey = 0;
    m_pChart->m_bZoomEnabled = TRUE;
    // At full range there is nothing beyond the edges to move to, so the chart is zoomed first to
    // give the pan room.
    ASSERT_TRUE(m_pChart->Zoom(2, PlotAt(.5, .5)));
    Repaint();
    const Range x = Displayed(X()), y = Displayed(Y());
    const CZUVIPoint from = PlotAt(.6, .5), to = PlotAt(.4, .5);
    // Dragging to the left brings higher values into view. From .6 to .4 of the plot's width the
    // range should rise by about a fifth of its span. The shift is calculated before the drag,
    // while the scale is still the old one.
    const double shift = X().ValueFromPoint(from) - X().ValueFromPoint(to);
    ASSERT_GT(shift, 0.);
    Drag(from, to);
    EXPECT_NEAR(x.low + shift, X().GetMinDisplayedValue(), PixelTolerance(X()));
    EXPECT_NEAR(x.high - x.low, X().GetMaxDisplayedValue() - X().GetMinDisplayedValue(), 1e-9)
        << "a pan keeps the span";
    EXPECT_EQ(y.low, Y().GetMinDisplayedValue()) << "no vertical movement";
    EXPECT_GT(m_owner.Count(RUVO_ON_CHART_AXIS_SCROLLED), 0);
    EXPECT_FALSE(m_pChart->GetInteraction().panning);
}

TEST_F(ChartInteraction, WheelZoomsOrScrollsByItsMode)
{
    // One wheel mode with the expected outcome. The Shift key turns scrolling from the X axis to
    // the Y axis, so the last two rows differ only in the key and in the axis that moves.
    struct Case
    {
        int mode;
        bool wheelKey;
        bool xMoves, yMoves;
        bool yHalves;
    };
    const Case cases[] = {{ZUVIChartMouseConfig::WheelIgnored, false, false, false, false},
                          {ZUVIChartMouseConfig::WheelZooms, false, true, true, true},
                          {ZUVIChartMouseConfig::WheelScrolls, false, true, false, false},
                          {ZUVIChartMouseConfig::WheelScrolls, true, false, true, false}};
    m_pChart->m_bZoomEnabled = m_pChart->m_bScrollEnabled = TRUE;
    m_pChart->m_mouseConfig.wheelKey = VK_SHIFT;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << test.mode << " key " << test.wheelKey);
        m_pChart->UnZoom(TRUE);
        // Scrolling needs room beside the displayed range.
        if (test.mode == ZUVIChartMouseConfig::WheelScrolls)
            m_pChart->Zoom(2, PlotAt(.5, .5));
        Repaint();
        m_pChart->m_mouseConfig.wheelMode = test.mode;
        // Ranges and major units are read before the turn, because the step to check is one unit
        // of the scale as it was then.
        const Range x = Displayed(X()), y = Displayed(Y());
        const double xUnit = X().GetMajorUnit(), yUnit = Y().GetMajorUnit();
        if (test.wheelKey)
            editstest::SendKey(VK_SHIFT);
        Wheel(PlotAt(.5, .5), 30);
        if (test.wheelKey)
            editstest::SendKey(VK_SHIFT, KEYEVENTF_KEYUP);
        editstest::PumpFor(20);
        // Either end counts as movement: a zoom may leave one end in place and shift the other.
        EXPECT_EQ(test.xMoves, X().GetMinDisplayedValue() != x.low || X().GetMaxDisplayedValue() != x.high);
        EXPECT_EQ(test.yMoves, Y().GetMinDisplayedValue() != y.low || Y().GetMaxDisplayedValue() != y.high);
        // The zoom case comes first in this chain because it also has xMoves set; tested later, it
        // would be checked as a scroll by one unit.
        if (test.yHalves)
        {
            EXPECT_NEAR((y.high - y.low) / 2., Y().GetMaxDisplayedValue() - Y().GetMinDisplayedValue(), 1e-9);
        }
        else if (test.xMoves)
        {
            // A notch of 30 counts as one: the axis moves by one major unit.
            EXPECT_DOUBLE_EQ(x.low + xUnit, X().GetMinDisplayedValue());
        }
        else if (test.yMoves)
        {
            EXPECT_DOUBLE_EQ(y.low + yUnit, Y().GetMinDisplayedValue());
        }
    }
}

TEST_F(ChartInteraction, ClicksZoomInAndOutUnderTheZoomCursor)
{
    m_pChart->m_bZoomEnabled = m_pChart->m_bClickZoomEnabled = TRUE;
    ZUVIChartMouseConfig& config = m_pChart->m_mouseConfig;
    // Button 0 is the left and 1 the right. Without modifier keys the button alone decides between
    // zooming in and out.
    config.zoomInClickButton = 0;
    config.zoomOutClickButton = 1;
    config.zoomInClickKey = config.zoomOutClickKey = 0;
    const CZUVIPoint at = PlotAt(.5, .5);
    // The cursor is asked for when the mouse moves: it may have been there already.
    editstest::MoveMouse(Screen(at.x + 5., at.y + 5.));
    editstest::MoveMouse(Screen(at.x, at.y));
    // Handles can be compared directly, because loading the same cursor resource again from the
    // same module answers the same shared handle.
    EXPECT_EQ(::LoadCursorW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDC_ZUVI_CHART_ZOOM)), ::GetCursor());
    const Range y = Displayed(Y());
    editstest::Click(Screen(at.x, at.y));
    Repaint();
    EXPECT_NEAR((y.high - y.low) / 2., Y().GetMaxDisplayedValue() - Y().GetMinDisplayedValue(), 1e-9);
    // Brings the mouse back to the clicked place for the right click, which is made here from a
    // press and a release with time to handle each. The zoom out must restore the first range
    // exactly, not just nearly.
    editstest::MoveMouse(Screen(at.x, at.y));
    editstest::SendMouse(MOUSEEVENTF_RIGHTDOWN);
    editstest::PumpFor(60);
    editstest::SendMouse(MOUSEEVENTF_RIGHTUP);
    editstest::PumpFor(60);
    Repaint();
    EXPECT_EQ(y.low, Y().GetMinDisplayedValue()) << "the right button zooms back out";
    EXPECT_EQ(y.high, Y().GetMaxDisplayedValue());
}

TEST_F(ChartInteraction, ThumbAndGripDragsScrollAndResizeTheDisplayedRange)
{
    m_pChart->m_bZoomEnabled = m_pChart->m_bScrollEnabled = TRUE;
    X().SetShowScrollBar(TRUE);
    X().m_bThumbGrips = TRUE;
    // Only the X axis is zoomed, so that its thumb covers a part of the bar and has room to move
    // both ways.
    ASSERT_TRUE(X().Zoom(2, CZUVIPoint()));
    // The bar, its grips and the zoom change the layout; the thumb's rectangle is valid only after
    // the repaint that follows.
    m_pChart->SetDirty(TRUE, TRUE);
    Repaint();
    ASSERT_TRUE(X().IsScrollBarVisible());
    const CZUVIRect thumb = X().GetThumbRect();
    ASSERT_FALSE(thumb.IsRectEmpty());
    const double span = X().GetMaxDisplayedValue() - X().GetMinDisplayedValue();
    const double middle = (thumb.top + thumb.bottom) / 2.;

    // The thumb's body: the display centres where the mouse lets go, over the full range.
    const CZUVIPoint bodyFrom((thumb.left + thumb.right) / 2., middle), bodyTo(bodyFrom.x - 40., middle);
    // A place on the bar stands for a value of the full range, not of the part displayed now,
    // hence the conversion of its own. It is read before the drag.
    const double centre = X().ValueFromPointInFullRange(bodyTo);
    Drag(bodyFrom, bodyTo);
    EXPECT_NEAR(centre, (X().GetMinDisplayedValue() + X().GetMaxDisplayedValue()) / 2., 1e-9);
    EXPECT_NEAR(span, X().GetMaxDisplayedValue() - X().GetMinDisplayedValue(), 1e-9);
    const CChartOwnerWnd::Record* pScrolled = m_owner.Last(RUVO_ON_CHART_AXIS_SCROLLED);
    ASSERT_NE(nullptr, pScrolled);
    // The message names the scrolled axis in lParam and the chart's id in wParam.
    EXPECT_EQ(LPARAM(&X()), pScrolled->lParam);
    EXPECT_EQ(WPARAM(70000), pScrolled->wParam);

    // The end grip: its outer edge follows the mouse and sets the displayed maximum.
    const CZUVIRect moved = X().GetThumbRect();
    // The thumb's rectangle was read again after the first drag, and two pixels inside its right
    // edge lies on the grip and not on the body.
    const CZUVIPoint gripFrom(moved.right - 2., middle), gripTo(gripFrom.x + 60., middle);
    editstest::MoveMouse(Screen(gripFrom.x - 20., gripFrom.y));
    editstest::MoveMouse(Screen(gripFrom.x, gripFrom.y));
    EXPECT_EQ(::LoadCursorW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDC_ZUVI_CHART_SIZE_HORZ)), ::GetCursor())
        << "a grip shows the sizing cursor";
    // The grip keeps the offset at which it was taken: its edge ends 60 pixels further right.
    const double full = X().GetUpperScrollLimit() - X().GetLowerScrollLimit();
    const double size = std::abs(X().GetAxisSize());
    // Turns the new edge's distance from the end of the axis into values of the full range and
    // takes it off the upper limit. An edge 40 pixels short of the end, on an axis of 400 pixels
    // with a full range of 100, would give the limit less 10.
    const double expectedHigh = X().GetUpperScrollLimit() - (X().GetEndPoint().x - (moved.right + 60.)) / size * full;
    const double low = X().GetMinDisplayedValue();
    // Forgets the messages of the first drag, so the zoom count below belongs to the grip. It also
    // makes pScrolled invalid, which is not used again.
    m_owner.records.clear();
    Drag(gripFrom, gripTo);
    EXPECT_NEAR(expectedHigh, X().GetMaxDisplayedValue(), 1e-6);
    EXPECT_NEAR(low, X().GetMinDisplayedValue(), 1e-6) << "the other end stays";
    EXPECT_GT(m_owner.Count(RUVO_ON_CHART_AXIS_ZOOMED), 0);
    EXPECT_EQ(nullptr, m_pChart->GetGripDragAxis());
}

TEST_F(ChartInteraction, SplitBoundaryFollowsTheMouseAndEscapeGivesItBack)
{
    // Divides the Y axis at half its height: the lower part ends at the offset 50, which is
    // checked below before any drag.
    CZUVIChartAxis* pUpper = Y().Split(50., 10, nullptr, TRUE);
    ASSERT_NE(nullptr, pUpper);
    // Gives the new axis a series of its own, so both halves have data to scale.
    CZUVIChartSeries* pSecond = AddLine(*m_pChart, {5., 1., 3.});
    pSecond->SetRelatedAxes(&X(), pUpper);
    m_pChart->m_bAxisResizeAllowed = TRUE;
    m_pChart->SetDirty(TRUE, TRUE);
    Repaint();
    const double lowerEnd = Y().GetEndOffset(), upperStart = pUpper->GetStartOffset();
    ASSERT_EQ(50., lowerEnd);
    const CZUVIRect bounds = CZUVIBaseChartImpl::Normalized(Y().GetBoundingRect());
    // The boundary is caught 1.5 pixels above the lower axis, in the middle of its width. The
    // rectangle is normalized first, so that its top is certain to be the upper edge.
    const CZUVIPoint grip((bounds.left + bounds.right) / 2., bounds.top - 1.5);
    // The order matters. Escape puts the boundary back, so the second pass finds it under the same
    // grip position; after a completed drag it would lie some 30 pixels higher and the press would
    // miss it.
    for (const bool cancel : {true, false})
    {
        SCOPED_TRACE(cancel ? "Escape" : "released");
        editstest::Press(Screen(grip.x, grip.y));
        editstest::MoveMouse(Screen(grip.x, grip.y - 15.));
        editstest::MoveMouse(Screen(grip.x, grip.y - 30.));
        // Checked while the button is still down: the axes follow during the drag and not just at
        // its end. This also proves that Escape has something to give back.
        EXPECT_NE(lowerEnd, Y().GetEndOffset()) << "the boundary moves while held";
        if (cancel)
            editstest::Key(VK_ESCAPE);
        // After Escape the button is still held, and this late release must not move the boundary
        // again.
        editstest::Release(Screen(grip.x, grip.y - 30.));
        Repaint();
        if (cancel)
        {
            EXPECT_EQ(lowerEnd, Y().GetEndOffset());
            EXPECT_EQ(upperStart, pUpper->GetStartOffset());
        }
        else
        {
            // Dragging upwards lowers the end offset of the lower axis and raises the start offset
            // of the upper one, so the two must change in opposite directions.
            EXPECT_LT(Y().GetEndOffset(), lowerEnd) << "the lower axis grew upwards";
            EXPECT_GT(pUpper->GetStartOffset(), upperStart);
        }
    }
}

TEST_F(ChartInteraction, OwnerHearsEveryMouseEventAndMayKeepAPress)
{
    // Hit tests and tracking are both narrowed to data points, so the messages below name a point
    // and not the area around it.
    m_pChart->m_dwHitTestFlags = ZUVIChartHitInfo::HitDataPoint;
    m_pChart->m_dwTrackMask = ZUVIChartHitInfo::HitDataPoint;
    const CZUVIPoint point = m_pChart->GetSeries(0)->GetDataPointScreenPoint(4, 0);
    editstest::MoveMouse(Screen(point.x, point.y));
    const CChartOwnerWnd::Record* pTrack = m_owner.Last(RUVO_ON_CHART_MOUSE_TRACK);
    ASSERT_NE(nullptr, pTrack);
    EXPECT_EQ(UINT(ZUVIChartHitInfo::HitDataPoint), pTrack->hit.m_nHitType);
    EXPECT_EQ(4, pTrack->hit.m_nIndex2);
    // No button takes part in a mere movement, which is reported as -1, since 0 already means the
    // left button.
    EXPECT_EQ(-1, pTrack->hit.m_nButton);

    // Clearing the records leaves pTrack pointing at nothing valid; it is assigned again before
    // its next use.
    m_owner.records.clear();
    editstest::Click(Screen(point.x, point.y));
    const CChartOwnerWnd::Record* pDown = m_owner.Last(RUVO_ON_CHART_MOUSE_DOWN);
    const CChartOwnerWnd::Record* pUp = m_owner.Last(RUVO_ON_CHART_MOUSE_UP);
    ASSERT_NE(nullptr, pDown);
    ASSERT_NE(nullptr, pUp);
    EXPECT_EQ(WPARAM(70000), pDown->wParam);
    EXPECT_EQ(UINT(ZUVIChartHitInfo::HitDataPoint), pDown->hit.m_nHitType);
    EXPECT_EQ(0, pDown->hit.m_nIndex1);
    EXPECT_EQ(4, pDown->hit.m_nIndex2);
    EXPECT_EQ(0, pDown->hit.m_nButton);
    EXPECT_EQ(int(point.x), int(pDown->hit.m_point.x));

    // An owner that keeps the press leaves the chart nothing to do with it.
    EnableZoomSelection();
    // The zoom selection is switched on, so the same drag would zoom if the owner did not answer
    // the press with 1.
    m_owner.answerDown = 1;
    const Range x = Displayed(X());
    Drag(PlotAt(.2, .2), PlotAt(.7, .7));
    EXPECT_FALSE(m_pChart->GetInteraction().selecting);
    EXPECT_EQ(x.low, X().GetMinDisplayedValue());
    EXPECT_EQ(x.high, X().GetMaxDisplayedValue());

    m_owner.records.clear();
    // Called directly, as if the mouse had left the window. The owner gets one more track message
    // with no hit and a position of -1, and can tell from it that nothing is under the mouse any
    // more.
    m_pChart->OnMouseLeave();
    pTrack = m_owner.Last(RUVO_ON_CHART_MOUSE_TRACK);
    ASSERT_NE(nullptr, pTrack);
    EXPECT_EQ(UINT(ZUVIChartHitInfo::HitNone), pTrack->hit.m_nHitType);
    EXPECT_EQ(-1., pTrack->hit.m_point.x);
}

TEST_F(ChartInteraction, HitTestAnswersByItsFlags)
{
    const CZUVIPoint inside = PlotAt(.5, .5);
    const CZUVIPoint point = m_pChart->GetSeries(0)->GetDataPointScreenPoint(3, 0);
    struct Case
    {
        CZUVIPoint at;
        DWORD flags;
        UINT type;
        int index1, index2;
    };
    // With no flags a test tells only the inside of the chart from the outside. A plot hit answers
    // 2 and 0, the same numbers X() and Y() fetch their axes by; a data point answers its series
    // and its place in it. In the last row the point misses the plot area asked for and falls back
    // to the chart area.
    const Case cases[] = {
        {inside, 0, ZUVIChartHitInfo::HitChartArea, -1, -1},
        {CZUVIPoint(-5., -5.), 0, ZUVIChartHitInfo::HitNone, -1, -1},
        {inside, ZUVIChartHitInfo::HitPlotArea, ZUVIChartHitInfo::HitPlotArea, 2, 0},
        {point, ZUVIChartHitInfo::HitDataPoint, ZUVIChartHitInfo::HitDataPoint, 0, 3},
        {CZUVIPoint(2., 2.), ZUVIChartHitInfo::HitPlotArea, ZUVIChartHitInfo::HitChartArea, -1, -1},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.at.x << ", " << test.at.y << " flags " << test.flags);
        ZUVIChartHitInfo hit;
        // The result says that a test took place, not that something was hit: it is TRUE for the
        // point outside the chart too.
        EXPECT_TRUE(m_pChart->HitTestWithFlags(test.at, &hit, test.flags));
        EXPECT_EQ(test.type, hit.m_nHitType);
        EXPECT_EQ(test.index1, hit.m_nIndex1);
        EXPECT_EQ(test.index2, hit.m_nIndex2);
    }
    ZUVIChartHitInfo untouched;
    // A recognisable value is planted, so that a refused test can be seen to leave the caller's
    // structure alone.
    untouched.m_nHitType = 77;
    m_pChart->SetDirty(TRUE, FALSE);
    EXPECT_FALSE(m_pChart->HitTest(inside, &untouched)) << "a dirty chart has no layout to test";
    EXPECT_EQ(77u, untouched.m_nHitType);
    // Makes the layout valid again; otherwise the refusal below could come from the dirty state
    // and not from the thumbnail mode.
    Repaint();
    m_pChart->SetThumbnailMode(&m_owner, 0);
    EXPECT_FALSE(m_pChart->HitTestWithFlags(inside, &untouched, 0));
    EXPECT_EQ(77u, untouched.m_nHitType);
    m_pChart->SetThumbnailMode(nullptr, 0);
}

TEST_F(ChartInteraction, ToolTipsNameThePointOrTheAxisUnderTheMouse)
{
    CString text, description;
    // The third point has the value 20 and no x of its own, so it is numbered from 1 and its text
    // reads X: 3.
    const CZUVIPoint point = m_pChart->GetSeries(0)->GetDataPointScreenPoint(2, 0);
    ASSERT_TRUE(m_pChart->OnGetToolTip(point, text, description));
    EXPECT_STREQ(_T("Sales"), text);
    EXPECT_STREQ(_T("X: 3\nY: 20"), description);

    const CZUVIRect labels = Y().GetLabelsRect();
    const CZUVIPoint onLabels((labels.left + labels.right) / 2., Y().PointFromValue(50.));
    ASSERT_TRUE(m_pChart->OnGetToolTip(onLabels, text, description));
    EXPECT_STREQ(_T("Axis Name: Axis Title"), text);
    CString expected;
    // The expected text is built by the axis from the value at the same point, so the check holds
    // whatever number format the axis uses.
    Y().GetDisplayedLabel(Y().ValueFromPoint(onLabels), expected);
    EXPECT_EQ(_T("Value: ") + expected, description);

    // The line climbs from the lower left, so the upper left corner is empty. The chart still
    // answers TRUE there but clears both texts, which removes those of the earlier calls.
    ASSERT_TRUE(m_pChart->OnGetToolTip(PlotAt(.1, .1), text, description));
    EXPECT_TRUE(text.IsEmpty() && description.IsEmpty()) << "nothing under the mouse";
    // With an empty mask tooltips are off altogether, and the answer is FALSE even over a data
    // point.
    m_pChart->m_dwToolTipMask = 0;
    EXPECT_FALSE(m_pChart->OnGetToolTip(point, text, description));
}

TEST(ChartAccessibility, NameIsTheTitleTheObjectNameOrAStandInAndTheRoleIsChart)
{
    CZUVIChartVisualObject chart;
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    struct Case
    {
        const TCHAR* title;
        const TCHAR* name;
        const wchar_t* expected;
    };
    // Each row takes away one more source of the name: the title wins, then the object's name,
    // then a fixed text. The name is therefore never empty.
    for (const Case& test : {Case{_T("Revenue"), _T("chart1"), L"Revenue"}, Case{_T(""), _T("chart1"), L"chart1"},
                             Case{_T(""), _T(""), L"ChartControl"}})
    {
        chart.m_strTitle = test.title;
        chart.SetName(test.name);
        // The method hands over a new string with each call, and the caller has to free it.
        BSTR name = nullptr;
        ASSERT_EQ(S_OK, chart.get_accName(self, &name));
        EXPECT_STREQ(test.expected, name);
        ::SysFreeString(name);
    }
    VARIANT role;
    ASSERT_EQ(S_OK, chart.get_accRole(self, &role));
    EXPECT_EQ(VT_I4, role.vt);
    EXPECT_EQ(17, role.lVal);
    VARIANT child = self;
    // Any number other than CHILDID_SELF asks for a child element. The chart answers S_FALSE for
    // it, so no string has to be freed.
    child.lVal = 3;
    BSTR name = nullptr;
    EXPECT_EQ(S_FALSE, chart.get_accName(child, &name));
}

namespace
{
// An owner that removes the first series when the chart reports its layout, and looks at the
// axes when the same paint ends.
struct MidPaintOwner
{
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // The pointer is stored after the window has been created, so it is still null for the
        // messages sent during creation, and those go to the default handling.
        auto* pSelf = reinterpret_cast<MidPaintOwner*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        if (pSelf != nullptr && message == RUVO_ON_CHART_AFTER_RECALC_LAYOUT)
            pSelf->layoutParams.push_back(lParam);
        if (pSelf != nullptr && message == RUVO_ON_CHART_AFTER_RECALC_LAYOUT && !pSelf->removed)
        {
            // Set before the removal, so that a layout reported from within RemoveSeries() or by
            // the second paint does not remove another series.
            pSelf->removed = true;
            pSelf->pChart->RemoveSeries(0);
        }
        if (pSelf != nullptr && message == RUVO_ON_CHART_AFTER_DRAW)
        {
            // Notes what the chart looks like from inside the paint, at its last message. The test
            // cannot see this afterwards, because the delayed removal has been made by then.
            pSelf->scaleAtEnd = pSelf->pChart->GetChartAxis(0)->IsScaleComputed();
            pSelf->seriesAtEnd = pSelf->pChart->GetSeriesCount();
        }
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    }

    // Builds two windows: a popup with the message procedure above and a plain child in it. The
    // child is given to the chart as its owner, yet the procedure of the popup receives the
    // messages, so the chart reports to the parent of its owner.
    MidPaintOwner()
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ChartMidPaintOwner";
        ::RegisterClassW(&wc);
        hParent = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance,
                                    nullptr);
        ::SetWindowLongPtrW(hParent, GWLP_USERDATA, LONG_PTR(this));
        hOwner = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, hParent, nullptr, wc.hInstance, nullptr);
    }
    // Destroying the parent also destroys the child window.
    ~MidPaintOwner() { ::DestroyWindow(hParent); }

    HWND hParent = nullptr, hOwner = nullptr;
    CZUVIChartVisualObject* pChart = nullptr;
    bool removed = false;
    std::vector<LPARAM> layoutParams;
    bool scaleAtEnd = false;
    int seriesAtEnd = -1;
};
}  // namespace

// The owner is declared before the chart and so outlives it. The test paints twice: the first
// paint removes a series from inside, the second shows that the chart lays itself out anew with
// the one that is left.
TEST(ChartMidPaint, SeriesRemovedByTheOwnerDuringAPaintGoOnlyAfterIt)
{
    MidPaintOwner owner;
    CMeasuredChart chart;
    owner.pChart = &chart;
    chart.SetRect(CZUVIRect(0., 0., 300., 200.));
    AddLine(chart, {1., 5., 3.});
    AddLine(chart, {2., 4., 8.});
    chart.SetOwner(CWnd::FromHandle(owner.hOwner));
    // The chart draws into a bitmap in memory, so no window has to be shown and OnDraw() runs
    // exactly when it is called.
    HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(CSize(300, 200), nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
    pGM->BindDC(&dc, CRect(0, 0, 300, 200));
    ASSERT_TRUE(pGM->BeginDraw());
    chart.OnDraw(pGM.get(), chart.GetRect(), VISUAL_DRAW_STATIC | VISUAL_DRAW_DYNAMIC);
    EXPECT_TRUE(owner.removed);
    // The comparison with a list of one zero also proves that the layout was calculated just once
    // in this paint, although the series were changed in the middle of it.
    EXPECT_EQ(std::vector<LPARAM>{0}, owner.layoutParams) << "the layout is reported without a parameter";
    EXPECT_TRUE(owner.scaleAtEnd) << "the paint finished on the layout it began with";
    EXPECT_EQ(2, owner.seriesAtEnd) << "the series list held still during the paint";
    EXPECT_EQ(1, chart.GetSeriesCount()) << "the removal was made once the paint was over";
    // The delayed removal must leave the chart dirty; otherwise the next paint would use a layout
    // that still counts two series.
    EXPECT_TRUE(chart.IsDirty());
    chart.OnDraw(pGM.get(), chart.GetRect(), VISUAL_DRAW_STATIC | VISUAL_DRAW_DYNAMIC);
    EXPECT_EQ(1, chart.GetSeriesCount());
    EXPECT_TRUE(chart.GetChartAxis(0)->IsScaleComputed());
    pGM->EndDraw();
    // The manager lets go of the device context and the chart of its owner while both still exist.
    // The old bitmap is then selected back, because a bitmap still selected into a context cannot
    // be deleted.
    pGM->BindDCEx(nullptr, FALSE);
    chart.SetOwner(nullptr);
    ::SelectObject(dc.GetSafeHdc(), old);
    ::DeleteObject(hBitmap);
}

namespace
{
// A chart that records the steps its wheel and gesture handlers zoom by.
class CZoomRecorder : public CMeasuredChart
{
public:
    // Notes the step and reports success without zooming, so the axes stay the same and each case
    // starts from equal conditions.
    BOOL Zoom(int step, const CZUVIPoint&) override
    {
        steps.push_back(step);
        return TRUE;
    }
    std::vector<int> steps;
};
}  // namespace

TEST(ChartZoomSteps, WheelNotchesAndPinchFactorsBecomeZoomSteps)
{
    CZoomRecorder chart;
    chart.SetRect(CZUVIRect(0., 0., 300., 200.));
    AddLine(chart, {1., 2.});
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, _T("STATIC"), _T(""), WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    chart.SetOwner(&owner);
    chart.m_bScrollEnabled = TRUE;
    chart.m_mouseConfig.wheelMode = ZUVIChartMouseConfig::WheelZooms;
    const CZUVIPoint centre(150., 100.);
    struct Case
    {
        short delta;
        int step;
    };
    // A turn smaller than a notch counts as one; the zoom step (2) is multiplied by the notches.
    for (const Case& test : {Case{30, 2}, Case{120, 2}, Case{-240, -4}, Case{-30, -2}})
    {
        // Cleared for each case, so the comparison also shows that one turn makes exactly one
        // Zoom() call.
        chart.steps.clear();
        EXPECT_TRUE(chart.OnMouseWheel(centre, test.delta));
        EXPECT_EQ(std::vector<int>{test.step}, chart.steps) << test.delta;
    }
    chart.m_mouseConfig.wheelMode = ZUVIChartMouseConfig::WheelIgnored;
    // FALSE says that the chart did not use the turn, whereas a zooming turn answers TRUE.
    EXPECT_FALSE(chart.OnMouseWheel(centre, 120));

    struct Pinch
    {
        double factor;
        std::vector<int> steps;
    };
    // A factor of 1 makes no call at all, while 1.4 does make one, with the step 0. The gesture
    // counts as handled in every case, so the return value does not tell whether the chart was
    // asked to zoom.
    for (const Pinch& test : {Pinch{.9, {-3}}, Pinch{1.4, {0}}, Pinch{2., {2}}, Pinch{1., {}}})
    {
        chart.steps.clear();
        EXPECT_TRUE(chart.OnGestureZoom(centre, test.factor));
        EXPECT_EQ(test.steps, chart.steps) << test.factor;
    }
    // The chart gives up its owner before that window is destroyed, so it is not left with a
    // pointer to it.
    chart.SetOwner(nullptr);
    owner.DestroyWindow();
}
