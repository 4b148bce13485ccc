// Status bar panes and progress bars: the pane keeps its template's width and shows a text that
// does not fit as its tooltip, a static pane never lights up, and the progress bar keeps its
// position inside its range and paints it. The ribbon status bar at the bottom of a real frame:
// its panes placed left and right, re-laid when the frame changes size, clicked, dragged and read
// by accessibility clients.

#include "platform/mfc/Mfc.h"

#include "tests/support/RepeatTicksHeldBack.h"
#include "tests/uilib/ribbon/RibbonTestSupport.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/elements/ZUVIRibbonProgressBar.h"
#include "uilib/ribbon/elements/ZUVIRibbonSlider.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBarPane.h"

#include <gtest/gtest.h>

namespace status_bar_test
{
// A white bitmap to paint elements into.
class Canvas
{
public:
    // The bitmap is made compatible with the screen DC and not with the memory DC, because a new
    // memory DC holds a monochrome bitmap and would yield another one without colours.
    Canvas() : m_screen(::GetDC(nullptr))
    {
        m_dc.CreateCompatibleDC(CDC::FromHandle(m_screen));
        m_bitmap.Attach(::CreateCompatibleBitmap(m_screen, 300, 60));
        m_previous = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, 300, 60, RGB(255, 255, 255));
    }
    ~Canvas()
    {
        // A bitmap cannot be deleted while it is selected into a DC. m_bitmap is destroyed before
        // m_dc, so the old bitmap has to go back in first.
        m_dc.SelectObject(m_previous);
        ::ReleaseDC(nullptr, m_screen);
    }
    CDC& Dc() { return m_dc; }
    COLORREF Pixel(int x, int y) { return m_dc.GetPixel(x, y); }

private:
    HDC m_screen;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_previous = nullptr;
};

TEST(RibbonProgressBarTest, PositionStaysInsideTheRange)
{
    // Pairs of the position asked for and the one stored. The bar's range is left as constructed:
    // 150 is cut to 100 and -5 is raised to 0, while 40 and the upper end 100 stay as they are.
    const std::pair<int, int> cases[] = {{150, 100}, {-5, 0}, {40, 40}, {100, 100}};
    CZUVIRibbonProgressBar bar(1, 200);
    for (const auto& [nAsked, nStored] : cases)
    {
        bar.SetPos(nAsked, FALSE);
        EXPECT_EQ(nStored, bar.GetPos()) << nAsked;
    }
}

TEST(RibbonProgressBarTest, OnTheQuickAccessToolbarItKeepsTheToolbarSize)
{
    Canvas canvas;
    CZUVIRibbonProgressBar bar(1, 300, 10);
    // An ordinary bar reports the width and height it was constructed with. As a toolbar copy it
    // ignores both and reports 100 by 22, scaled for the screen's DPI.
    EXPECT_EQ(CSize(300, 10), bar.GetRegularSize(&canvas.Dc()));
    bar.SetQATCopy(TRUE);
    EXPECT_EQ(ZUVIGlobalUtils.ScaleForDpi(CSize(100, 22)), bar.GetRegularSize(&canvas.Dc()));
}

TEST(RibbonProgressBarTest, PaintsItsPositionAsTheFilledPart)
{
    Canvas canvas;
    CZUVIRibbonProgressBar bar(1, 210, 30);
    bar.SetRect(CRect(0, 0, 210, 30));
    bar.SetPos(50, FALSE);
    bar.OnDraw(&canvas.Dc());
    // The bar lies 5 pixels inside the element; its filled half ends at its middle.
    EXPECT_EQ(ZUVIGlobalData.highlightColor, canvas.Pixel(40, 15));
    // Inset by 5, the bar spans 5 to 205 of the 210 pixels, so position 50 ends the fill near 105.
    // Pixel 40 lies well inside the fill and 170 well beyond it, clear of the border between them.
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(170, 15));
}

class RibbonStatusBarPaneTest : public ::testing::Test
{
protected:
    // Measures a pane without a status bar. The font has to be in the DC before the text is
    // measured, and OnCalcTextSize has to run before the size is asked for.
    CSize MeasuredSize(CZUVIRibbonStatusBarPane& pane)
    {
        CZUVIFontSelector font(m_canvas.Dc(), &ZUVIGlobalData.regularFont);
        pane.OnCalcTextSize(&m_canvas.Dc());
        return pane.GetIntermediateSize(&m_canvas.Dc());
    }

    Canvas m_canvas;
};

TEST_F(RibbonStatusBarPaneTest, TemplateSetsTheWidthAndALongerTextBecomesTheTooltip)
{
    CZUVIRibbonStatusBarPane sample(1, L"Checked 12345 of 12345", TRUE);
    // The last argument is the template. The pane shows the short text but is as wide as the long
    // one, so nothing is cut and no tooltip is needed.
    CZUVIRibbonStatusBarPane fits(1, L"Ready", TRUE, nullptr, L"Checked 12345 of 12345");
    EXPECT_EQ(MeasuredSize(sample).cx, MeasuredSize(fits).cx);
    EXPECT_FALSE(fits.IsTextTruncated());
    EXPECT_TRUE(fits.GetToolTipText().IsEmpty());

    // The same two texts the other way round: the template \"Ready\" fixes a width that the long
    // text exceeds.
    CZUVIRibbonStatusBarPane truncated(1, L"Checked 12345 of 12345", TRUE, nullptr, L"Ready");
    EXPECT_LT(MeasuredSize(truncated).cx, MeasuredSize(sample).cx);
    EXPECT_TRUE(truncated.IsTextTruncated());
    EXPECT_STREQ(L"Checked 12345 of 12345", truncated.GetToolTipText());
}

TEST_F(RibbonStatusBarPaneTest, StaticPaneNeverLooksHot)
{
    struct Case
    {
        BOOL bStatic;
        BOOL bFramed;
    };
    for (const Case c : {Case{TRUE, FALSE}, Case{FALSE, TRUE}})
    {
        // A fresh white canvas for each case, so that a frame painted in one round cannot be taken
        // for paint of the next.
        Canvas canvas;
        CZUVIRibbonStatusBarPane pane(1, L"", c.bStatic);
        // The right edge is exclusive, so the pane's last column is 109 and a frame one pixel
        // inside it has its right side at 108, the column read below.
        pane.SetRect(CRect(10, 10, 110, 40));
        pane.SetHighlighted(TRUE);
        pane.OnFillBackground(&canvas.Dc());
        // A hot pane gets a raised frame one pixel inside its rectangle; its shadow side is dark.
        EXPECT_EQ(c.bFramed, canvas.Pixel(108, 20) != RGB(255, 255, 255)) << "static " << c.bStatic;
        EXPECT_EQ(!c.bStatic, pane.IsTabStop());
    }
}

constexpr UINT kCmdReady = 0x8601;
constexpr UINT kCmdCount = 0x8602;
constexpr UINT kCmdHidden = 0x8603;
constexpr UINT kCmdProgress = 0x8604;
constexpr UINT kCmdZoom = 0x8605;
constexpr UINT kCmdZoomLabel = 0x8606;

// A ribbon frame with a status bar: "Ready", a hidden pane, a clickable count pane and a progress
// bar on the left; a zoom label and a zoom slider with +/- buttons on the right.
class RibbonStatusBarFrameTest : public ribbontest::RibbonFrameTest
{
protected:
    void SetUp() override
    {
        // Set before the base class creates the frame. The tooltip test later casts the status
        // bar's tip to this class.
        tooltips.SetTooltipParams(CZUVIRibbonBar::ToolTipType, RUNTIME_CLASS(CZUVIToolTipCtrl));
        RibbonFrameTest::SetUp();
        frame.handled = {kCmdReady, kCmdCount, kCmdZoom};
        ASSERT_TRUE(status.Create(&frame));
        // The bar receives the elements through AddElement and AddExtendedElement; the fixture
        // keeps plain pointers to them and deletes none. The third argument makes a pane static,
        // so \"Ready\" does not react to the mouse while the count pane does.
        pReady = new CZUVIRibbonStatusBarPane(kCmdReady, L"Ready", TRUE);
        pHidden = new CZUVIRibbonStatusBarPane(kCmdHidden, L"Hidden", TRUE);
        pCount = new CZUVIRibbonStatusBarPane(kCmdCount, L"Checked 0", FALSE);
        pProgress = new CZUVIRibbonProgressBar(kCmdProgress, 150);
        // The template is one digit longer than the text, so the pane has room for a zoom level of
        // four digits without a change of width.
        pZoomLabel = new CZUVIRibbonStatusBarPane(kCmdZoomLabel, L"100%", FALSE, nullptr, L"1000%");
        pZoom = new CZUVIRibbonSlider(kCmdZoom, 120);
        pZoom->SetZoomButtons();
        pZoom->SetRange(10, 200);
        pZoom->SetPos(100, FALSE);
        status.AddElement(pReady, L"Ready");
        // The last argument adds the pane hidden: it belongs to the bar but gets an empty
        // rectangle until it is made visible.
        status.AddElement(pHidden, L"Hidden", FALSE);
        status.AddElement(pCount, L"Count");
        status.AddElement(pProgress, L"Progress");
        status.AddExtendedElement(pZoomLabel, L"Zoom level");
        status.AddExtendedElement(pZoom, L"Zoom");
        // The tests read element rectangles straight away, so the layout has to be finished before
        // SetUp returns.
        frame.RecalcLayout();
        framestest::Settle(frame, 150);
    }

    // Element rectangles are in the status bar's client coordinates, while the mouse helpers and
    // accHitTest take screen coordinates.
    CPoint ScreenPoint(CPoint point)
    {
        status.ClientToScreen(&point);
        return point;
    }

    // The frame goes first because it gives the bar its size; the bar then places its panes within
    // that size.
    void Relayout()
    {
        frame.RecalcLayout();
        status.RecalcLayout();
        framestest::Settle(frame, 150);
    }

    CZUVITooltipManager tooltips;
    CZUVIRibbonStatusBar status;
    CZUVIRibbonStatusBarPane* pReady = nullptr;
    CZUVIRibbonStatusBarPane* pHidden = nullptr;
    CZUVIRibbonStatusBarPane* pCount = nullptr;
    CZUVIRibbonProgressBar* pProgress = nullptr;
    CZUVIRibbonStatusBarPane* pZoomLabel = nullptr;
    CZUVIRibbonSlider* pZoom = nullptr;
};

TEST_F(RibbonStatusBarFrameTest, SitsAtTheBottomWithMainPanesLeftAndExtendedPanesRight)
{
    // Brought to screen coordinates, since GetWindowRect reports the status bar's place in those.
    CRect rectFrameClient;
    frame.GetClientRect(rectFrameClient);
    frame.ClientToScreen(rectFrameClient);
    CRect rectStatus;
    status.GetWindowRect(rectStatus);
    EXPECT_EQ(rectFrameClient.bottom, rectStatus.bottom);
    EXPECT_EQ(rectFrameClient.left, rectStatus.left);
    EXPECT_EQ(rectFrameClient.right, rectStatus.right);
    EXPECT_GT(rectStatus.Height(), 10);
    CRect rectRibbon;
    Bar().GetWindowRect(rectRibbon);
    EXPECT_LT(rectRibbon.bottom, rectStatus.top);

    // Main panes run from the left, the hidden one taking no room.
    CRect rectClient;
    status.GetClientRect(rectClient);
    EXPECT_EQ(rectClient.left, pReady->GetRect().left);
    EXPECT_TRUE(pHidden->GetRect().IsRectEmpty());
    // Ready and count touch each other although the hidden pane was added between them.
    EXPECT_EQ(pReady->GetRect().right, pCount->GetRect().left);
    EXPECT_EQ(pCount->GetRect().right, pProgress->GetRect().left);
    EXPECT_EQ(rectClient.Height(), pReady->GetRect().Height());

    // The extended panes end at the size grip, behind the separator of their area.
    CRect rectGrip;
    ASSERT_TRUE(status.GetSizeGripRect(rectGrip));
    EXPECT_EQ(rectClient.right, rectGrip.right);
    EXPECT_EQ(rectClient.bottom, rectGrip.bottom);
    EXPECT_EQ(rectGrip.left, pZoom->GetRect().right);
    EXPECT_EQ(pZoomLabel->GetRect().right, pZoom->GetRect().left);
    CRect rectExtended;
    ASSERT_TRUE(status.GetExtendedArea(rectExtended));
    EXPECT_EQ(pZoomLabel->GetRect().left, rectExtended.left);
    // Strictly less, because the separator needs room between the main panes and the extended
    // area.
    EXPECT_LT(pProgress->GetRect().right, rectExtended.left);

    EXPECT_TRUE(status.IsExtendedElement(pZoom));
    EXPECT_FALSE(status.IsExtendedElement(pCount));
    EXPECT_TRUE(pZoomLabel->IsExtended());
    EXPECT_FALSE(pCount->IsExtended());
    EXPECT_TRUE(pCount->IsOnStatusBar());
    EXPECT_STREQ(L"Zoom level", status.GetLabel(pZoomLabel));
}

TEST_F(RibbonStatusBarFrameTest, ResizingTheFrameRelaysThePanes)
{
    const int nFullLeft = pZoom->GetRect().left;
    // Narrower than the main panes need: they disappear from the right, the extended ones stay.
    const int nKeep = pReady->GetRect().Width() + pCount->GetRect().Width() + pProgress->GetRect().Width() / 2;
    CRect rectExtended;
    status.GetExtendedArea(rectExtended);
    CRect rectWindow;
    frame.GetWindowRect(rectWindow);
    CRect rectClient;
    status.GetClientRect(rectClient);
    // Leaves the bar room for the extended area, 8 pixels and the main panes with only half the
    // progress bar. With panes of 50 and 70, a progress bar of 150 and an extended area of 200,
    // that is 195 + 200 + 8 = 403 pixels; a bar 800 wide then shrinks by 397.
    const int nShrink = rectClient.Width() - (nKeep + rectClient.right - rectExtended.left + 8);
    frame.SetWindowPos(nullptr, 0, 0, rectWindow.Width() - nShrink, rectWindow.Height(), SWP_NOMOVE | SWP_NOZORDER);
    framestest::Settle(frame, 150);
    EXPECT_FALSE(pReady->GetRect().IsRectEmpty());
    EXPECT_FALSE(pCount->GetRect().IsRectEmpty());
    EXPECT_TRUE(pProgress->GetRect().IsRectEmpty());
    EXPECT_FALSE(pZoom->GetRect().IsRectEmpty());
    // The borders keep their width, so the client area loses exactly nShrink and the right-aligned
    // slider moves left by the same amount.
    EXPECT_EQ(nFullLeft - nShrink, pZoom->GetRect().left);

    // A pane shown again takes its room back.
    frame.SetWindowPos(nullptr, 0, 0, rectWindow.Width(), rectWindow.Height(), SWP_NOMOVE | SWP_NOZORDER);
    // The frame is already back at its full width, so there is room for the pane. Changing the
    // visibility is followed by an explicit layout before any rectangle is read.
    pHidden->SetVisible(TRUE);
    Relayout();
    EXPECT_FALSE(pProgress->GetRect().IsRectEmpty());
    EXPECT_EQ(pReady->GetRect().right, pHidden->GetRect().left);
    EXPECT_EQ(pHidden->GetRect().right, pCount->GetRect().left);

    // A maximized frame shows no size grip: the extended panes reach the corner.
    frame.ShowWindow(SW_MAXIMIZE);
    framestest::Settle(frame, 200);
    CRect rectGrip;
    EXPECT_FALSE(status.GetSizeGripRect(rectGrip));
    status.GetClientRect(rectClient);
    EXPECT_EQ(rectClient.right, pZoom->GetRect().right);
}

TEST_F(RibbonStatusBarFrameTest, PaneTextShowsAndAClickRunsThePaneCommand)
{
    const CRect rectCount = pCount->GetRect();
    // A point near the pane's corner, clear of the text, gives the background colour to compare
    // with.
    const COLORREF clrBack = editstest::ClientPixel(status, CPoint(rectCount.left + 2, rectCount.top + 2));
    auto textPixels = [&]
    {
        int n = 0;
        // Counts the pixels that differ from the background. The margins keep the pane's edges out
        // of the count, so an empty text must give exactly 0.
        for (int y = rectCount.top + 2; y < rectCount.bottom - 2; ++y)
            for (int x = rectCount.left + 4; x < rectCount.right - 4; ++x)
                n += editstest::ClientPixel(status, CPoint(x, y)) != clrBack;
        return n;
    };
    EXPECT_GT(textPixels(), 20);
    pCount->SetText(L"");
    status.RedrawWindow();
    framestest::Settle(frame, 50);
    EXPECT_EQ(0, textPixels());

    ribbontest::ClickElement(status, pCount->GetRect());
    EXPECT_EQ(1, ribbontest::CountCommand(frame, kCmdCount));
}

TEST_F(RibbonStatusBarFrameTest, ProgressBarPaintsItsPosition)
{
    pProgress->SetPos(50, TRUE);
    framestest::Settle(frame, 50);
    const CRect rect = pProgress->GetRect();
    const int y = rect.CenterPoint().y;
    // Sampled at a quarter and at three quarters of the width: at position 50 the first point is
    // filled and the second is not, and at 100 both are. Neither lies near the end of the fill.
    const COLORREF clrFilled = editstest::ClientPixel(status, CPoint(rect.left + rect.Width() / 4, y));
    const COLORREF clrEmpty = editstest::ClientPixel(status, CPoint(rect.right - rect.Width() / 4, y));
    EXPECT_EQ(ZUVIGlobalData.highlightColor, clrFilled);
    EXPECT_NE(clrFilled, clrEmpty);

    pProgress->SetPos(100, TRUE);
    framestest::Settle(frame, 50);
    EXPECT_EQ(ZUVIGlobalData.highlightColor, editstest::ClientPixel(status, CPoint(rect.right - rect.Width() / 4, y)));
}

TEST_F(RibbonStatusBarFrameTest, ZoomSliderFollowsADragAndItsButtons)
{
    // The mouse input is real and goes to whatever window is under the pointer, so no other window
    // may cover the frame.
    BringToFront(frame.GetSafeHwnd());
    const CRect rectChannel = pZoom->GetChannelRect();
    const CPoint ptThumb = pZoom->GetThumbRect().CenterPoint();
    editstest::MoveMouse(ScreenPoint(ptThumb));
    PumpFor(100);
    editstest::Press(ScreenPoint(ptThumb));
    editstest::MoveMouse(ScreenPoint(CPoint(ptThumb.x + 10, ptThumb.y)));
    PumpFor(60);
    editstest::Release(ScreenPoint(CPoint(rectChannel.right - 2, ptThumb.y)));
    PumpFor(100);
    // The release is 2 pixels short of the channel's end. On a channel 80 pixels wide the range of
    // 190 gives about 2.4 per pixel, so the position would be near 195; the limit of 180 leaves
    // room for rounding and for the size of the thumb.
    EXPECT_GT(pZoom->GetPos(), 180);
    // A drag may report several positions on its way, so the number of commands is not fixed.
    EXPECT_GE(ribbontest::CountCommand(frame, kCmdZoom), 1);

    // Forgets the commands of the drag, so the clicks below can be counted exactly.
    frame.commands.clear();
    const int nBefore = pZoom->GetPos();
    // Clicks, not holds: the bar's repeat of a held zoom button (its timer 1) cannot step again
    // however slow the run.
    const testsupport::RepeatTicksHeldBack held(status.GetSafeHwnd(), {1});
    // Without the hook a slow run could add repeat steps and spoil the exact positions and counts
    // below.
    ASSERT_TRUE(held.IsHooked());
    ribbontest::HoverElement(status, pZoom->GetZoomOutRect());
    ribbontest::ClickElement(status, pZoom->GetZoomOutRect());
    EXPECT_EQ(nBefore - pZoom->GetPageSize(), pZoom->GetPos());
    EXPECT_EQ(1, ribbontest::CountCommand(frame, kCmdZoom));

    ribbontest::HoverElement(status, pZoom->GetZoomInRect());
    ribbontest::ClickElement(status, pZoom->GetZoomInRect());
    // One page down and one page up cancel out because the start, above 180 and at most 200,
    // leaves room for both steps within the range of 10 to 200.
    EXPECT_EQ(nBefore, pZoom->GetPos());
    // The list was not cleared after the first click, so both clicks are in it.
    EXPECT_EQ(2, ribbontest::CountCommand(frame, kCmdZoom));
}

TEST_F(RibbonStatusBarFrameTest, AccessibilitySeesTheShownElementsAsOneList)
{
    long nCount = 0;
    ASSERT_EQ(S_OK, status.get_accChildCount(&nCount));
    // Six elements were added, and the hidden pane is not counted.
    EXPECT_EQ(5, nCount) << "ready, count, progress, zoom label, zoom slider";

    const CPoint ptCount = ScreenPoint(pCount->GetRect().CenterPoint());
    VARIANT varHit{};
    ASSERT_EQ(S_OK, status.accHitTest(ptCount.x, ptCount.y, &varHit));
    EXPECT_EQ(VT_I4, varHit.vt);
    // Child ids start at 1 and skip the hidden pane: ready is 1, count 2, progress 3, the zoom
    // label 4 and the slider 5.
    EXPECT_EQ(2, varHit.lVal);

    VARIANT varChild{};
    varChild.vt = VT_I4;
    varChild.lVal = 2;
    EXPECT_EQ(S_OK, status.accDoDefaultAction(varChild));
    PumpFor(60);
    EXPECT_EQ(1, ribbontest::CountCommand(frame, kCmdCount));
    // One past the last child, so the call has to be refused.
    varChild.lVal = 6;
    EXPECT_EQ(E_INVALIDARG, status.accDoDefaultAction(varChild));
}

TEST_F(RibbonStatusBarFrameTest, TruncatedPaneShowsItsTextAsTooltip)
{
    // Far longer than the template \"1000%\" that fixes the pane's width, so the text is cut once
    // the pane has been measured again.
    pZoomLabel->SetText(L"Zoom level 100 per cent of the page width");
    Relayout();
    ASSERT_TRUE(pZoomLabel->IsTextTruncated());
    auto* pTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, status.GetToolTip());
    ASSERT_NE(pTip, nullptr);
    ribbontest::HoverElement(status, pZoomLabel->GetRect());
    // One more pixel of movement sends the bar another mouse move while the pointer is already
    // over the pane.
    editstest::MoveMouse(ribbontest::ElementScreenPoint(status, pZoomLabel->GetRect()) + CSize(1, 0));
    // The tip comes up after a delay, so the test pumps messages for up to 4 seconds instead of
    // checking once.
    ASSERT_TRUE(PumpUntil([&] { return pTip->IsWindowVisible() != FALSE; }, 4000));
    EXPECT_STREQ(L"Zoom level 100 per cent of the page width", pTip->GetLabelText());
}

// Drives the frame's sizing loop from inside it: timer callbacks run there, and each one moves the
// mouse a step; the last releases the button. A guard releases it and presses Esc in any case.
struct GripDrag
{
    static void CALLBACK Step(HWND, UINT, UINT_PTR idEvent, DWORD)
    {
        // Calls 1 to 4 move the pointer to 10, 20, 30 and 40 pixels right of the start and 8, 16,
        // 24 and 32 below it. The fifth stops the timer and releases the button, leaving s_nStep
        // at 5.
        if (++s_nStep <= 4)
        {
            editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, s_ptStart + CSize(10 * s_nStep, 8 * s_nStep));
            return;
        }
        ::KillTimer(nullptr, idEvent);
        editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    }
    // Fires once at most. If the steps failed to end the sizing loop, the release and Esc do,
    // since the loop would otherwise keep the test from going on.
    static void CALLBACK Guard(HWND, UINT, UINT_PTR idEvent, DWORD)
    {
        ::KillTimer(nullptr, idEvent);
        editstest::SendMouse(MOUSEEVENTF_LEFTUP);
        editstest::SendKey(VK_ESCAPE);
        editstest::SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
    }
    // Static because a timer callback gets no pointer to data of the test's own.
    static int s_nStep;
    static CPoint s_ptStart;
};
int GripDrag::s_nStep = 0;
CPoint GripDrag::s_ptStart;

TEST_F(RibbonStatusBarFrameTest, DraggingTheSizeGripSizesTheFrame)
{
    CRect rectGrip;
    ASSERT_TRUE(status.GetSizeGripRect(rectGrip));
    const CRect rectBefore = framestest::WindowRectOf(frame);
    // Statics keep their values between runs, so both are set before the first timer can fire.
    GripDrag::s_nStep = 0;
    GripDrag::s_ptStart = ScreenPoint(rectGrip.CenterPoint());
    // The press waits in the queue until the timers run.
    editstest::PressQueued(GripDrag::s_ptStart);
    // Without a window SetTimer picks the timer's id itself and returns it; that id is needed to
    // stop the timer.
    const UINT_PTR step = ::SetTimer(nullptr, 0, 60, GripDrag::Step);
    const UINT_PTR guard = ::SetTimer(nullptr, 0, 3000, GripDrag::Guard);
    // The sizing loop runs inside this pumping, so the condition is looked at again only after the
    // loop has ended.
    PumpUntil([&] { return GripDrag::s_nStep > 4; }, 4000);
    ::KillTimer(nullptr, step);
    ::KillTimer(nullptr, guard);
    framestest::Settle(frame, 100);
    const CRect rectAfter = framestest::WindowRectOf(frame);
    EXPECT_EQ(rectBefore.TopLeft(), rectAfter.TopLeft());
    // Four steps of 10 and 8 pixels add up to 40 in width and 32 in height. The grip is at the
    // bottom right, so the top left corner stays where it was.
    EXPECT_NEAR(rectBefore.Width() + 40, rectAfter.Width(), 2);
    EXPECT_NEAR(rectBefore.Height() + 32, rectAfter.Height(), 2);
    EXPECT_EQ(nullptr, ::GetCapture()) << "the sizing ended with the release";
}

// A theme that skins frames and says the ribbon caption is on glass while asked to.
class GlassCaptionTheme : public CZUVIVisualManager
{
    // The manager is handed over as a runtime class and created from it, which needs dynamic
    // creation.
    DECLARE_DYNCREATE(GlassCaptionTheme)
public:
    BOOL IsFrameSkinned() override { return TRUE; }
    BOOL IsDwmCompositionUsed() override { return FALSE; }
    BOOL IsRibbonCaptionOnGlass() override { return s_bOnGlass; }
    // Static because the test never holds the manager object; it can change the answer while the
    // frame is open.
    static BOOL s_bOnGlass;
};
IMPLEMENT_DYNCREATE(GlassCaptionTheme, CZUVIVisualManager)
BOOL GlassCaptionTheme::s_bOnGlass = FALSE;

class RibbonStatusBarGlassTest : public RibbonStatusBarFrameTest
{
protected:
    void SetUp() override
    {
        GlassCaptionTheme::s_bOnGlass = FALSE;
        // Set before the base class creates the frame, so the frame is built under this theme.
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(GlassCaptionTheme));
        RibbonStatusBarFrameTest::SetUp();
    }
    void TearDown() override
    {
        // The base class finishes first, while the theme is still in place; only then is the
        // default manager taken back.
        RibbonStatusBarFrameTest::TearDown();
        CZUVIVisualManager::SetDefaultManager(nullptr);
        GlassCaptionTheme::s_bOnGlass = FALSE;
        PumpFor(20);
    }

    // How far the frame's window reaches below its client area.
    int BottomBorder()
    {
        // SWP_FRAMECHANGED makes the window work out its client area again although neither size
        // nor place changes, so a new s_bOnGlass takes effect. The zeros are ignored because of
        // the flags.
        frame.SetWindowPos(nullptr, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        framestest::Settle(frame, 100);
        CRect rectClient;
        frame.GetClientRect(rectClient);
        frame.ClientToScreen(rectClient);
        // Both edges are in screen coordinates: a window ending at 608 with a client area ending
        // at 600 gives 8.
        return framestest::WindowRectOf(frame).bottom - rectClient.bottom;
    }
};

TEST_F(RibbonStatusBarGlassTest, TheStatusBarTakesTheBottomBorderOnlyUnderACaptionOnGlass)
{
    const int nPlain = BottomBorder();
    EXPECT_FALSE(status.IsExtendedIntoFrame());
    // With no border at the start, the comparison below would have nothing to take away.
    ASSERT_GT(nPlain, 0);

    GlassCaptionTheme::s_bOnGlass = TRUE;
    const int nExtended = BottomBorder();
    EXPECT_TRUE(status.IsExtendedIntoFrame());
    // The client area grows down by one frame border: where the plain border is 8 and the computed
    // one is 8, nothing is left below the client area.
    EXPECT_EQ(nPlain - int(ZUVIGlobalUtils.CalcFrameBorderSize(&frame).cy), nExtended);
    CRect rectStatus;
    status.GetWindowRect(rectStatus);
    EXPECT_EQ(framestest::WindowRectOf(frame).bottom - nExtended, rectStatus.bottom) << "the bar sits on the border";

    // Maximized there is no border to take.
    frame.ShowWindow(SW_MAXIMIZE);
    framestest::Settle(frame, 200);
    // The theme still says the caption is on glass, so it is the maximized state alone that turns
    // the extension off.
    EXPECT_FALSE(status.IsExtendedIntoFrame());
}

}  // namespace status_bar_test
