// The ribbon slider: its geometry, its value from points and keys, the zoom buttons, and real drags
// and clicks on a slider in a ribbon panel reaching the frame as its command.

#include "tests/uilib/ribbon/RibbonElementHost.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/elements/ZUVIRibbonSlider.h"

namespace slider_test
{
// Checks a ribbon slider at two levels. The plain tests give a slider a rectangle and a device
// context without a window, then read back its geometry, its position and its answers to keys and
// hit tests. The fixture tests put two sliders of one command into a ribbon panel, drive the first
// with mouse input, and count what arrives in the frame's command list. Layout comes before any
// question about geometry: after a rectangle or the zoom buttons change, OnAfterChangeRect has to
// run before parts are looked up.
constexpr UINT kCmdSlider = 0x8501;

// A horizontal slider laid out at a given rectangle, without a host window.
struct LaidOutSlider
{
    // The DC is built on a null window, which gives the screen's DC, so text and sizes can be
    // measured without creating a window.
    CZUVIRibbonSlider slider;
    CClientDC dc{nullptr};

    LaidOutSlider(const CRect& rect, DWORD dwStyle = 0, BOOL bZoom = FALSE) : slider(kCmdSlider, 100, dwStyle)
    {
        // Zoom buttons are switched on before the rectangle is laid out, so that the one layout
        // pass already places them.
        if (bZoom)
            slider.SetZoomButtons(TRUE);
        Place(rect);
    }
    void Place(const CRect& rect)
    {
        // SetRect only hands over the new rectangle; the channel, thumb and zoom parts are read
        // after OnAfterChangeRect has followed it. Keep the two together.
        slider.SetRect(rect);
        slider.OnAfterChangeRect(&dc);
    }
};
}  // namespace slider_test

using namespace slider_test;

TEST(RibbonSlider, ThumbCentreFollowsThePositionAlongTheShrunkChannel)
{
    // 210 wide: the channel loses 5 pixels at each end and is 200 long.
    LaidOutSlider s(CRect(0, 0, 210, 18));
    s.slider.SetPos(50, FALSE);
    const CRect channel = s.slider.GetChannelRect();
    ASSERT_EQ(200, channel.Width());
    const CRect thumb = s.slider.GetThumbRect();
    EXPECT_EQ(10, thumb.Width());
    // With the default range of 0 to 100, position 50 lies half way along the 200 pixels, so the
    // centre of the thumb is 100 pixels from the channel's left end.
    EXPECT_EQ(channel.left + 100, thumb.CenterPoint().x);
    EXPECT_EQ(1, thumb.top) << "narrowed by one pixel at the top and the bottom";
    EXPECT_EQ(17, thumb.bottom);

    s.slider.SetPos(100, FALSE);
    // At the maximum it is the thumb's centre that meets the channel's end, so half of the
    // 10-pixel thumb reaches beyond it. The 5 pixels taken off each end of the channel leave room
    // for that.
    EXPECT_EQ(channel.right, s.slider.GetThumbRect().CenterPoint().x);
}

TEST(RibbonSlider, PositionIsClampedAndTheRangeAloneDoesNotMoveIt)
{
    LaidOutSlider s(CRect(0, 0, 110, 18));
    const struct
    {
        // Each case sets the range first and the position second, because the clamping happens in
        // SetPos against the range in force at that moment. In the reversed range, 25 raised to
        // the minimum gives 30, and 30 lowered to the maximum gives 20; clamping in the other
        // order would end at 30.
        int nMin, nMax, nSet, nExpected;
    } cases[] = {
        {0, 100, 150, 100},
        {0, 100, -5, 0},
        {10, 20, 15, 15},
        {30, 20, 25, 20},  // minimum above maximum: the maximum wins
    };
    for (const auto& c : cases)
    {
        s.slider.SetRange(c.nMin, c.nMax);
        s.slider.SetPos(c.nSet, FALSE);
        EXPECT_EQ(c.nExpected, s.slider.GetPos()) << c.nMin << ".." << c.nMax << " set " << c.nSet;
    }
    s.slider.SetRange(0, 100);
    s.slider.SetPos(80, FALSE);
    // The position may therefore lie outside the range until the next SetPos. Code that narrows a
    // range has to set the position again if it needs a value within it.
    s.slider.SetRange(0, 10);
    EXPECT_EQ(80, s.slider.GetPos()) << "SetRange does not re-clamp";
}

TEST(RibbonSlider, DegenerateGeometryNeverDividesByZero)
{
    // An empty range, a channel of no length and an element without a rectangle all map every
    // point to the minimum and leave no thumb.
    LaidOutSlider s(CRect(0, 0, 110, 18));
    // With equal ends the span is 5 - 5 = 0, so a thumb offset computed as a share of the span
    // would have a zero divisor.
    s.slider.SetRange(5, 5);
    s.slider.SetPos(5, FALSE);
    EXPECT_EQ(5, s.slider.GetValueFromPoint(CPoint(50, 9)));
    EXPECT_TRUE(s.slider.GetThumbRect().IsRectEmpty());

    s.slider.SetRange(0, 100);
    // Ten pixels less 5 at each end leave a channel of width 0, the divisor when a point is turned
    // into a value.
    s.Place(CRect(0, 0, 10, 18));  // the channel shrinks to nothing
    EXPECT_EQ(0, s.slider.GetChannelRect().Width());
    EXPECT_EQ(0, s.slider.GetValueFromPoint(CPoint(7, 9)));
    // The stored value does not depend on the geometry: it takes 60 even while there is no channel
    // to show it on.
    s.slider.SetPos(60, FALSE);
    EXPECT_EQ(60, s.slider.GetPos());

    s.Place(CRect());
    EXPECT_EQ(0, s.slider.GetValueFromPoint(CPoint(7, 9)));
    EXPECT_TRUE(s.slider.GetThumbRect().IsRectEmpty());

    // A step of zero makes the zoom parts change nothing.
    LaidOutSlider z(CRect(0, 0, 146, 18), 0, TRUE);
    z.slider.SetPageSize(0);
    z.slider.SetPos(40, FALSE);
    // The TRUE result means the step was handled, not that the value changed; the position stays
    // at 40.
    EXPECT_TRUE(z.slider.StepZoom(FALSE));
    EXPECT_EQ(40, z.slider.GetPos());
}

TEST(RibbonSlider, KeysMoveByOrientation)
{
    const struct
    {
        // Every case starts from position 50 in the range 0 to 100. An arrow key moves by 1 and a
        // page key by 10. In the vertical style larger values lie towards the top, so Home goes to
        // 100 and Page Down lowers the value to 40. Arrows across the slider's direction are left
        // unused, which lets the caller handle them.
        DWORD dwStyle;
        BOOL bZoom;
        UINT nKey;
        BOOL bUsed;
        int nExpected;
    } cases[] = {
        {0, FALSE, VK_HOME, TRUE, 0},
        {0, FALSE, VK_END, TRUE, 100},
        {CZUVIRibbonSlider::StyleVertical, FALSE, VK_HOME, TRUE, 100},
        {CZUVIRibbonSlider::StyleVertical, FALSE, VK_END, TRUE, 0},
        {0, FALSE, VK_RIGHT, TRUE, 51},
        {0, FALSE, VK_UP, FALSE, 50},
        {CZUVIRibbonSlider::StyleVertical, FALSE, VK_UP, TRUE, 51},
        {CZUVIRibbonSlider::StyleVertical, FALSE, VK_LEFT, FALSE, 50},
        {0, FALSE, VK_NEXT, TRUE, 60},
        {CZUVIRibbonSlider::StyleVertical, FALSE, VK_NEXT, TRUE, 40},
        {0, FALSE, VK_ADD, FALSE, 50},  // keypad plus only with zoom buttons
        {0, TRUE, VK_ADD, TRUE, 60},
        {0, TRUE, VK_SUBTRACT, TRUE, 40},
        {0, FALSE, 'A', FALSE, 50},
    };
    for (const auto& c : cases)
    {
        // The rectangle is square so that both orientations have a channel of usable length. A new
        // slider for each case keeps one key's result from becoming the next one's start.
        LaidOutSlider s(CRect(0, 0, 110, 110), c.dwStyle, c.bZoom);
        s.slider.SetPos(50, FALSE);
        EXPECT_EQ(c.bUsed, s.slider.OnKeyDown(c.nKey)) << "key " << c.nKey << " style " << c.dwStyle;
        EXPECT_EQ(c.nExpected, s.slider.GetPos()) << "key " << c.nKey << " style " << c.dwStyle;
    }
}

TEST(RibbonSlider, DisabledSliderTakesKeysButDoesNotMove)
{
    LaidOutSlider s(CRect(0, 0, 110, 18));
    s.slider.SetPos(50, FALSE);
    s.slider.SetDisabled(TRUE);
    // The key is still reported as used, so a caller that goes by the return value does not pass
    // it on, yet End leaves the value at 50.
    EXPECT_TRUE(s.slider.OnKeyDown(VK_END));
    EXPECT_EQ(50, s.slider.GetPos());
    EXPECT_EQ(CZUVIRibbonSlider::PartNone, s.slider.GetPartAt(s.slider.GetThumbRect().CenterPoint()));
}

TEST(RibbonSlider, ZoomPartsAndToolTipButtonsAreLaidOutAtTheEnds)
{
    LaidOutSlider s(CRect(0, 0, 146, 18), 0, TRUE);
    EXPECT_EQ(CRect(0, 0, 18, 18), s.slider.GetZoomOutRect());
    EXPECT_EQ(CRect(128, 0, 146, 18), s.slider.GetZoomInRect());
    // The zoom-in part spans 128 to 146, so x = 137 is its centre.
    EXPECT_EQ(CZUVIRibbonSlider::PartZoomIn, s.slider.GetPartAt(CPoint(137, 9)));
    EXPECT_EQ(&s.slider, s.slider.HitTest(CPoint(137, 9))) << "without a tooltip the slider handles the part";

    s.slider.SetZoomButtons(TRUE, L"Zoom In", L"Zoom Out");
    // Turning on tooltips makes the buttons separate hit-test targets, and they are given their
    // rectangles by laying the slider out again.
    s.Place(CRect(0, 0, 146, 18));
    EXPECT_EQ(&s.slider.GetZoomInButton(), s.slider.HitTest(CPoint(137, 9)));
    EXPECT_EQ(&s.slider.GetZoomOutButton(), s.slider.HitTest(CPoint(5, 9)));
}

TEST(RibbonSlider, VerticalStyleOnTheQuickAccessToolbarLiesFlat)
{
    CZUVIRibbonSlider slider(kCmdSlider, 100, CZUVIRibbonSlider::StyleVertical);
    CClientDC dc(nullptr);
    // The length given to the constructor becomes the height of a vertical slider. As a toolbar
    // copy it drops the vertical style and takes a fixed 50 by 18, whatever that length was.
    EXPECT_EQ(100, slider.GetRegularSize(&dc).cy);
    slider.SetQATCopy(TRUE);
    EXPECT_FALSE(slider.IsVert());
    EXPECT_EQ(CSize(50, 18), slider.GetRegularSize(&dc));
}

// ---- on a bar, with real input ----

class RibbonSliderOnBar : public ribbonelementhost::ElementHostTest
{
protected:
    void SetUp() override
    {
        ElementHostTest::SetUp();
        Handle({kCmdSlider});
        m_pSlider = new CZUVIRibbonSlider(kCmdSlider, 120);
        m_pSlider->SetZoomButtons(TRUE);
        m_pSlider->SetPos(50, FALSE);
        // The twin shares the command but gets no zoom buttons and no input of its own; its value
        // can only change through the first slider.
        m_pTwin = new CZUVIRibbonSlider(kCmdSlider, 60);
        CZUVIRibbonPanel* pPanel = m_host.AddCategory(L"Home", 0, 0)->AddPanel(L"Zoom");
        pPanel->Add(m_pSlider);
        pPanel->Add(m_pTwin);
        // The two are placed 40 pixels apart vertically, so a drag along the first does not run
        // over the second.
        m_host.Place(*m_pSlider, CPoint(20, 20), ribbonelementhost::Mode::Regular);
        m_host.Place(*m_pTwin, CPoint(20, 60), ribbonelementhost::Mode::Regular);
    }

    int Commands() const { return int(std::count(m_frame.commands.begin(), m_frame.commands.end(), kCmdSlider)); }
    CPoint Screen(CPoint pointInBar) const
    {
        m_host.ClientToScreen(&pointInBar);
        return pointInBar;
    }
    // ClickElement takes an offset from the element's top-left corner, while the part rectangles
    // are in bar coordinates.
    CPoint Offset(const CRect& part) const { return part.CenterPoint() - m_pSlider->GetRect().TopLeft(); }

    CZUVIRibbonSlider* m_pSlider = nullptr;
    CZUVIRibbonSlider* m_pTwin = nullptr;
};

TEST_F(RibbonSliderOnBar, DraggingTheThumbSetsTheValueAndSendsTheCommand)
{
    const CRect channel = m_pSlider->GetChannelRect();
    // The drag uses screen coordinates, so the frame must be in front or another window would
    // receive the mouse input.
    BringToFront(m_frame.GetSafeHwnd());
    barstest::DragWithHand(Screen(m_pSlider->GetThumbRect().CenterPoint()),
                           Screen(CPoint(channel.left + channel.Width() * 3 / 4, channel.CenterPoint().y)));
    // Three quarters of the channel is 75 in a range of 100. The tolerance covers rounding between
    // whole pixels and values.
    EXPECT_NEAR(75, m_pSlider->GetPos(), 2);
    // Only a lower bound is checked, because the number of commands depends on how many mouse
    // moves change the value on the way.
    EXPECT_GE(Commands(), 1);
    EXPECT_EQ(m_pSlider->GetPos(), m_pTwin->GetPos()) << "sliders of one command keep one value";

    // Past the channel's end the value stays at the maximum.
    barstest::DragWithHand(Screen(m_pSlider->GetThumbRect().CenterPoint()),
                           Screen(m_pSlider->GetZoomInRect().CenterPoint()));
    EXPECT_EQ(100, m_pSlider->GetPos());
    const int nAtMaximum = Commands();
    barstest::DragWithHand(Screen(m_pSlider->GetThumbRect().CenterPoint()),
                           Screen(m_pSlider->GetZoomInRect().CenterPoint()));
    EXPECT_EQ(100, m_pSlider->GetPos());
    EXPECT_EQ(nAtMaximum, Commands()) << "no command while the value does not change";
}

TEST_F(RibbonSliderOnBar, ZoomButtonClicksStepAndClampWithOneCommandEach)
{
    ClickElement(*m_pSlider, Offset(m_pSlider->GetZoomInRect()));
    EXPECT_EQ(60, m_pSlider->GetPos());
    EXPECT_EQ(1, Commands());

    // From 95 a step of 10 would reach 105 and is clamped to 100. Setting the position from code
    // sends no command, which is why the count below is 2 and not 3.
    m_pSlider->SetPos(95, TRUE);
    // A second click at the same place would make a double click.
    PumpFor(::GetDoubleClickTime() + 100);
    ClickElement(*m_pSlider, Offset(m_pSlider->GetZoomInRect()));
    EXPECT_EQ(100, m_pSlider->GetPos());
    EXPECT_EQ(2, Commands());

    // No wait is needed here, since this click lands on the other button, too far away to pair
    // with the last one as a double click.
    ClickElement(*m_pSlider, Offset(m_pSlider->GetZoomOutRect()));
    EXPECT_EQ(90, m_pSlider->GetPos());
    EXPECT_EQ(90, m_pTwin->GetPos());

    // With tooltips the zoom buttons are elements of their own that pass their clicks on.
    m_pSlider->SetZoomButtons(TRUE, L"Zoom In", L"Zoom Out");
    CClientDC dc(&m_host);
    m_pSlider->OnAfterChangeRect(&dc);
    ASSERT_EQ(&m_pSlider->GetZoomOutButton(), m_pSlider->HitTest(m_pSlider->GetZoomOutRect().CenterPoint()));
    PumpFor(::GetDoubleClickTime() + 100);
    ClickElement(*m_pSlider, Offset(m_pSlider->GetZoomOutRect()));
    EXPECT_EQ(80, m_pSlider->GetPos());
    // Four clicks, four commands: 50 to 60, 95 to 100, 100 to 90 and 90 to 80. The click on the
    // separate button element adds one command, not two.
    EXPECT_EQ(4, Commands());
}
