// The base look of the breadcrumb, the owner-drawn frame and dialogs.

#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "platform/mfc/MfcDialog.h"
#include "tests/support/ScreenPixels.h"
#include "uilib/controls/shell/ZUVIBreadcrumb.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A real breadcrumb window, hidden, so that its enabled state is the window's.
class LiveBreadcrumb : public CZUVIBreadcrumb
{
public:
    // A popup needs no parent, and without the visible style the window stays hidden.
    LiveBreadcrumb() { Create(CRect(0, 0, 100, 20), nullptr, 0, WS_POPUP); }
    // Closes the window while the breadcrumb part of the object still exists to handle its last
    // messages.
    ~LiveBreadcrumb() override { DestroyWindow(); }
};

// A theme that says whether a ribbon draws the window's caption.
class RibbonCaptionTheme : public CZUVIVisualManager
{
public:
    // TRUE marks the theme as temporary. The tests call it directly instead of going through the
    // current theme.
    explicit RibbonCaptionTheme(BOOL bRibbonCaption) : CZUVIVisualManager(TRUE), m_bRibbonCaption(bRibbonCaption) {}
    // The window is ignored, so a plain STATIC window can stand in for a frame with a ribbon in
    // its caption.
    BOOL IsRibbonInFrameCaption(CWnd*) override { return m_bRibbonCaption; }

private:
    BOOL m_bRibbonCaption;
};

// A library frame that lets the system draw its frame.
class SystemDrawnFrame : public CZUVIFrameWnd
{
public:
    // Taking the region off and painting the non-client area both depend on this answer, which is
    // why the tests also build a frame that lacks the override.
    BOOL IsSystemFrameDrawing() const override { return TRUE; }
};

// GetWindowRgn needs an existing region to copy into, and its ERROR result is what tells a window
// without a region.
BOOL FramesHasRegion(CWnd& wnd)
{
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    return wnd.GetWindowRgn(HRGN(region.GetSafeHandle())) != ERROR;
}

void FramesSetRegion(CWnd& wnd)
{
    // The 50 by 50 square holds the point (0, 0), which a region with rounded corners leaves out.
    // Tests use that point to tell whether this region is still in place.
    wnd.SetWindowRgn(::CreateRectRgn(0, 0, 50, 50), FALSE);  // the window owns the region
}

// A theme that says whether it uses the desktop's composition, whatever the desktop does.
class CompositionTheme : public CZUVIVisualManager
{
public:
    explicit CompositionTheme(BOOL bUsed) : CZUVIVisualManager(TRUE), m_bUsed(bUsed) {}
    // With FALSE the outcome rests on the colour depth and the frame, not on the desktop the test
    // happens to run on.
    BOOL IsDwmCompositionUsed() override { return m_bUsed; }

private:
    BOOL m_bUsed;
};

// The theme current while a frame is built; its skinning answer is the frame's from then on.
class SkinningTheme : public CZUVIVisualManager
{
public:
    // FALSE lets the theme become the current one if there is none, so that frames built meanwhile
    // take its answer. TRUE is for a theme that is only called directly.
    explicit SkinningTheme(BOOL bTemporary) : CZUVIVisualManager(bTemporary) {}
    BOOL IsFrameSkinned() override { return TRUE; }
    BOOL IsDwmCompositionUsed() override { return FALSE; }
};

// A shown, system-drawn library frame at a known place, optionally with a ribbon that is its main bar;
// while a theme is set, the frame paints its non-client area through it.
class RibbonFrame
{
public:
    explicit RibbonFrame(BOOL bReplaceCaption = TRUE, BOOL bWithRibbon = TRUE) : m_ribbon(bReplaceCaption)
    {
        m_pFrame = new PaintedFrame;  // deletes itself with its window
        m_pFrame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 240, 200));
        if (bWithRibbon)
        {
            // The system's STATIC class gives the ribbon a real, visible child window without
            // registering a window class for it. The frame learns of the bar only through
            // AddControlBar below.
            m_ribbon.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), m_pFrame, 1);
            m_pFrame->AddControlBar(&m_ribbon);
        }
        // Shows the frame without taking the activation from another window, then paints it at
        // once so that tests start from a drawn frame.
        m_pFrame->ShowWindow(SW_SHOWNOACTIVATE);
        m_pFrame->UpdateWindow();
    }
    ~RibbonFrame()
    {
        if (::IsWindow(m_pFrame->GetSafeHwnd()))
            m_pFrame->DestroyWindow();
    }
    CZUVIFrameWnd* Frame() const { return m_pFrame; }
    CZUVIRibbonBar& Ribbon() { return m_ribbon; }
    // The theme is borrowed, not owned, so it must live for as long as the frame may paint through
    // it. Null gives the painting back to the frame.
    void PaintThrough(CZUVIVisualManager* pTheme) { m_pFrame->m_pTheme = pTheme; }

private:
    class PaintedFrame : public SystemDrawnFrame
    {
    public:
        CZUVIVisualManager* m_pTheme = nullptr;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // The theme gets the first try at the frame's non-client area. If it answers FALSE,
            // the message goes on to the normal handling, so a refusal still leaves a painted
            // frame.
            if (message == WM_NCPAINT && m_pTheme != nullptr && m_pTheme->OnNcPaint(this, nullptr, CRect()))
                return 0;
            return SystemDrawnFrame::WindowProc(message, wParam, lParam);
        }
    };

    // The destructor body closes the frame before members are destroyed, so this bar object
    // outlives its parent window.
    CZUVIRibbonBar m_ribbon;
    PaintedFrame* m_pFrame;
};

BOOL FramesRegionHolds(CWnd& wnd, CPoint point)
{
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    // A window without a region gives FALSE here, the same as a point outside it. Points count
    // from the window's top left corner, not the screen's.
    return wnd.GetWindowRgn(HRGN(region.GetSafeHandle())) != ERROR && region.PtInRegion(point);
}

class WhiteDialogTheme : public CZUVIVisualManager
{
public:
    WhiteDialogTheme() : CZUVIVisualManager(TRUE) {}
    // A stock brush belongs to the system, so nobody has to delete it.
    HBRUSH GetDialogBackgroundBrush(CDialog*) override { return HBRUSH(::GetStockObject(WHITE_BRUSH)); }
};
}  // namespace

TEST(VisualManagerFrames, BreadcrumbFillsOnlyActiveParts)
{
    CZUVIVisualManager theme(TRUE);
    const COLORREF clrOwn = RGB(10, 120, 30);
    struct Case
    {
        int nState;
        bool itemAndArrow, leftArrow;
    };
    // States 1 and 64 fill all three parts, 2048 fills the item and its arrow but not the left
    // arrow, and 32 and 0 leave everything as paper.
    const Case cases[] = {
        {1, true, true}, {64, true, true}, {2048, true, false}, {32, false, false}, {0, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nState);
        // A fresh bitmap for each case keeps the fill of one state from passing for that of the
        // next.
        DibDC dib(30, 10);
        dib.Fill(kThemePaperColor);
        // The three parts lie side by side, 10 pixels each, so the x of a sample tells which call
        // painted it. The arrow alone is given no colour and must fall back to the system
        // highlight.
        theme.OnFillBreadcrumbItem(&dib.Cdc(), nullptr, nullptr, CRect(0, 0, 10, 10), c.nState, clrOwn);
        theme.OnFillBreadcrumbArrow(&dib.Cdc(), nullptr, nullptr, CRect(10, 0, 20, 10), c.nState, kNoColor);
        theme.OnFillBreadcrumbLeftArrow(&dib.Cdc(), nullptr, CRect(20, 0, 30, 10), c.nState, clrOwn);
        EXPECT_EQ(SampleColor(dib, 5, 5), c.itemAndArrow ? clrOwn : kThemePaperColor);
        EXPECT_EQ(SampleColor(dib, 9, 5), kThemePaperColor);   // the item's right edge stays free
        EXPECT_EQ(SampleColor(dib, 10, 5), kThemePaperColor);  // and so does the arrow's left edge
        EXPECT_EQ(SampleColor(dib, 15, 5), c.itemAndArrow ? ::GetSysColor(COLOR_HIGHLIGHT) : kThemePaperColor);
        EXPECT_EQ(SampleColor(dib, 25, 5), c.leftArrow ? clrOwn : kThemePaperColor);
    }
}

TEST(VisualManagerFrames, BreadcrumbAreaTakesItsOwnBackgroundAndEnabledState)
{
    CZUVIVisualManager theme(TRUE);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    LiveBreadcrumb breadcrumb;
    ASSERT_NE(breadcrumb.GetSafeHwnd(), nullptr);
    DibDC dib(10, 10);

    // One call does two things: it fills the area and returns the text colour that goes with it.
    // With no colour set, the fill is the window colour.
    EXPECT_EQ(theme.OnFillBreadcrumbArea(&dib.Cdc(), &breadcrumb, CRect(0, 0, 10, 10)), g.windowTextColor);
    EXPECT_EQ(SampleColor(dib, 5, 5), g.windowColor);

    breadcrumb.SetBackgroundColor(RGB(1, 200, 3));
    // Disabling changes only the returned text colour to grey; the breadcrumb's own background
    // must still be used for the fill.
    breadcrumb.EnableWindow(FALSE);
    EXPECT_EQ(theme.OnFillBreadcrumbArea(&dib.Cdc(), &breadcrumb, CRect(0, 0, 10, 10)), g.grayTextColor);
    EXPECT_EQ(SampleColor(dib, 5, 5), RGB(1, 200, 3));
}

TEST(VisualManagerFrames, BreadcrumbProgressWithoutVisualStylesIsAHighlightBar)
{
    CZUVIVisualManager theme(TRUE);
    // Without theme handles the drawing has to take its plain path, even on a machine with visual
    // styles on.
    theme.CloseThemeHandles();
    DibDC dib(40, 10);
    dib.Fill(kThemePaperColor);
    // The filled part is the second rectangle, x 0 to 9 of 40, so the sample at x 5 is highlighted
    // and the one at x 20 is still paper.
    theme.OnDrawBreadcrumbProgress(&dib.Cdc(), nullptr, CRect(0, 0, 40, 10), CRect(0, 0, 10, 10), 25);
    EXPECT_EQ(SampleColor(dib, 5, 5), ZUVIGlobalData.highlightColor);
    EXPECT_EQ(SampleColor(dib, 20, 5), kThemePaperColor);
}

TEST(VisualManagerFrames, BreadcrumbItemTextTakesTheLabelAndStateColour)
{
    CZUVIVisualManager theme(TRUE);
    LiveBreadcrumb breadcrumb;
    auto* pItem = static_cast<CZUVIGridItem*>(breadcrumb.InsertItem(nullptr, L"WWWW"));
    struct Case
    {
        BOOL bEnabled;
        int nState;
        COLORREF clrGiven, ink;
    };
    // The order of precedence: a disabled breadcrumb greys the text even when a colour is given, a
    // given colour beats the state's, and only without one does the state choose, 64 giving
    // highlight text and 32 window text.
    const Case cases[] = {
        {TRUE, 64, kNoColor, ::GetSysColor(COLOR_HIGHLIGHTTEXT)},
        {TRUE, 32, kNoColor, ::GetSysColor(COLOR_WINDOWTEXT)},
        {TRUE, 32, RGB(200, 10, 10), RGB(200, 10, 10)},
        {FALSE, 32, RGB(200, 10, 10), ZUVIGlobalData.grayTextColor},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "state " << c.nState << " enabled " << c.bEnabled);
        // The enabled state is read from the window, so the hidden breadcrumb must be a real one.
        breadcrumb.EnableWindow(c.bEnabled);
        DibDC dib(80, 20);
        dib.Fill(kThemePaperColor);
        // An opaque background would paint a box behind the letters and could cover the paper that
        // the margin check looks for.
        dib.Cdc().SetBkMode(TRANSPARENT);
        EXPECT_GT(
            theme.OnDrawBreadcrumbItemText(&dib.Cdc(), &breadcrumb, pItem, CRect(0, 0, 80, 20), c.nState, c.clrGiven),
            0);
        EXPECT_GT(CountColor(dib, c.ink), 0);
        // The label keeps 2 pixels free at each side.
        for (int y = 0; y < 20; ++y)
        {
            // Columns 0 and 79 are the outermost ones of the 80 pixel bitmap. The text must not
            // touch them in any of the 20 rows.
            EXPECT_EQ(SampleColor(dib, 0, y), kThemePaperColor);
            EXPECT_EQ(SampleColor(dib, 79, y), kThemePaperColor);
        }
    }
}

TEST(VisualManagerFrames, BreadcrumbArrowPointsDownOnlyWhenPressed)
{
    CZUVIVisualManager theme(TRUE);
    // The arrow size follows the display's DPI, so the sample points are worked out from the
    // scaled value instead of being fixed.
    const int g = ZUVIGlobalUtils.ScaleForDpi(3);
    const COLORREF ink = RGB(0, 0, 200);
    const CRect rect(0, 0, 30, 30);
    const CPoint c(15, 15);

    // The downward triangle's left corner and the rightward one's top corner belong to one shape each.
    const CPoint downCorner(c.x - g, c.y - 1);
    // With g equal to 3 the centre (15, 15) gives (12, 14) for the downward shape and (14, 12) for
    // the rightward one. Testing both points each time shows that one shape is there and the other
    // is not.
    const CPoint rightCorner(c.x - g + 2, c.y - g);
    DibDC down(30, 30);
    down.Fill(kThemePaperColor);
    theme.OnDrawBreadcrumbArrow(&down.Cdc(), nullptr, nullptr, rect, 1, ink);
    EXPECT_EQ(SampleColor(down, downCorner.x, downCorner.y), ink);
    EXPECT_EQ(SampleColor(down, rightCorner.x, rightCorner.y), kThemePaperColor);

    DibDC right(30, 30);
    right.Fill(kThemePaperColor);
    theme.OnDrawBreadcrumbArrow(&right.Cdc(), nullptr, nullptr, rect, 32, ink);
    EXPECT_EQ(SampleColor(right, rightCorner.x, rightCorner.y), ink);
    EXPECT_EQ(SampleColor(right, downCorner.x, downCorner.y), kThemePaperColor);

    DibDC chevrons(30, 30);
    chevrons.Fill(kThemePaperColor);
    theme.OnDrawBreadcrumbLeftArrow(&chevrons.Cdc(), nullptr, rect, 32, kNoColor);
    // The two chevrons sit 2 pixels left and right of the centre, with their points s2 further
    // left. If s2 is 2, the samples fall at x 11 and x 15 on row 15.
    const int s2 = ZUVIGlobalUtils.ScaleForDpi(2);
    for (const int x : {c.x - 2, c.x + 2})
        EXPECT_EQ(SampleColor(chevrons, x - s2, c.y), ::GetSysColor(COLOR_WINDOWTEXT)) << x;
}

TEST(VisualManagerFrames, DialogHeaderAndFooter)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIVisualManager theme(TRUE);
    DibDC header(20, 10);
    theme.OnDrawDialogHeader(&header.Cdc(), nullptr, CRect(0, 0, 20, 10));
    // The top row is a separate, darker line; the area below it has the bar shadow colour.
    EXPECT_EQ(SampleColor(header, 5, 0), g.barDarkShadowColor);
    EXPECT_EQ(SampleColor(header, 5, 5), g.barShadowColor);

    // The colour depth is global, so it is kept here and put back at the end; otherwise the faked
    // value would reach later tests.
    const int bits = ZUVIGlobalData.bitsPerPixel;
    ZUVIGlobalData.bitsPerPixel = 32;
    WhiteDialogTheme white;
    DibDC footer(20, 10);
    white.OnDrawDialogFooter(&footer.Cdc(), nullptr, CRect(0, 0, 20, 10));
    // The footer is derived from the dialog's background: the white brush, 255 per channel, comes
    // out at 242 in the body and 229 in the top row.
    EXPECT_EQ(SampleColor(footer, 5, 5), RGB(242, 242, 242));
    EXPECT_EQ(SampleColor(footer, 5, 0), RGB(229, 229, 229));

    // Few colours: no footer at all.
    ZUVIGlobalData.bitsPerPixel = 8;
    // The bitmap still holds the footer drawn above, so it is painted over first; a leftover would
    // look like a new footer.
    footer.Fill(kThemePaperColor);
    white.OnDrawDialogFooter(&footer.Cdc(), nullptr, CRect(0, 0, 20, 10));
    EXPECT_EQ(SampleColor(footer, 5, 5), kThemePaperColor);
    ZUVIGlobalData.bitsPerPixel = bits;
}

TEST(VisualManagerFrames, FrameActiveStateDefaultsToActive)
{
    CZUVIVisualManager theme(TRUE);
    CWnd frame;
    // The active states are kept by window handle, so a plain STATIC window is enough to act as
    // the frame.
    frame.Attach(::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr));
    // Nothing is recorded for this window yet, and an unrecorded window counts as active.
    EXPECT_TRUE(theme.GetFrameActiveState(&frame));
    theme.SetFrameActiveState(&frame, TRUE);
    // Resetting records the frame as inactive and does not forget it. Only the removal below drops
    // the entry and so brings back the active default.
    theme.ResetFrameActiveState(&frame);
    EXPECT_FALSE(theme.GetFrameActiveState(&frame));
    theme.RemoveFrameActiveState(&frame);
    EXPECT_TRUE(theme.GetFrameActiveState(&frame));
    // A null frame is the exception to the default: it is reported as inactive.
    EXPECT_FALSE(theme.GetFrameActiveState(nullptr));
    frame.DestroyWindow();
}

TEST(VisualManagerFrames, NcActivationIsRecordedOnlyUnderARibbonCaption)
{
    CWnd frame;
    frame.Attach(::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr));
    int state = 0;

    RibbonCaptionTheme plain(FALSE);
    EXPECT_FALSE(plain.OnNcActivateFrame(&frame, TRUE));
    // The map is looked into directly, because GetFrameActiveState answers TRUE for an unrecorded
    // window and could not show that nothing was stored.
    EXPECT_FALSE(plain.m_mapActiveFrames.Lookup(frame.GetSafeHwnd(), state));

    RibbonCaptionTheme ribbon(TRUE);
    EXPECT_TRUE(ribbon.OnNcActivateFrame(&frame, TRUE));
    EXPECT_TRUE(ribbon.GetFrameActiveState(&frame));
    frame.EnableWindow(FALSE);  // a disabled frame always looks inactive
    // The message is still handled, hence TRUE, but what gets recorded is inactive although the
    // activation flag was TRUE.
    EXPECT_TRUE(ribbon.OnNcActivateFrame(&frame, TRUE));
    EXPECT_FALSE(ribbon.GetFrameActiveState(&frame));
    frame.DestroyWindow();
}

TEST(VisualManagerFrames, PoorDisplaysTakeTheRegionOffSystemDrawnFramesOnly)
{
    CWinApp app(L"VisualManagerFramesRegion");
    CompositionTheme plain(FALSE);
    CompositionTheme composed(TRUE);
    const int bits = ZUVIGlobalData.bitsPerPixel;
    auto* pFrame = new SystemDrawnFrame;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW));
    // The dialog is here to show that a low colour depth leaves a window alone if it is not a
    // library frame.
    CDialog dialog;
    dialog.Attach(::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr));

    struct Case
    {
        CZUVIVisualManager* pTheme;
        CWnd* pWnd;
        int nBits;
        BOOL bRegionKept;
    };
    // Only the last row loses its region: it takes both the system-drawn frame and 8 bits per
    // pixel.
    const Case cases[] = {
        {&plain, &dialog, 8, TRUE},
        {&plain, pFrame, 32, TRUE},
        {&plain, pFrame, 8, FALSE},
    };
    const BOOL bComposed = ZUVIGlobalData.DwmIsCompositionEnabled();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.pWnd->GetRuntimeClass()->m_lpszClassName << " " << c.nBits);
        ZUVIGlobalData.bitsPerPixel = c.nBits;
        // The region is set anew in each round, so no case depends on what the one before left
        // behind.
        FramesSetRegion(*c.pWnd);
        // FALSE is expected even in the case that takes a region off: the theme has given the
        // window no region of its own.
        EXPECT_FALSE(c.pTheme->OnSetWindowRegion(c.pWnd, 100, 100));
        EXPECT_EQ(FramesHasRegion(*c.pWnd), c.bRegionKept);
    }
    // On a composed desktop a theme that uses the composition leaves frames alone.
    if (bComposed)
    {
        FramesSetRegion(*pFrame);
        EXPECT_FALSE(composed.OnSetWindowRegion(pFrame, 100, 100));
        EXPECT_TRUE(FramesHasRegion(*pFrame));
    }
    ZUVIGlobalData.bitsPerPixel = bits;

    EXPECT_EQ(plain.GetFrameRibbonBar(pFrame), nullptr);  // a frame without a ribbon
    // This frame object never gets a window, and asking for its ribbon must still give null.
    CZUVIFrameWnd unborn;
    EXPECT_EQ(plain.GetFrameRibbonBar(&unborn), nullptr);
    pFrame->DestroyWindow();
    dialog.DestroyWindow();
}

TEST(VisualManagerFrames, RibbonCaptionRoundsTheFramesTopCorners)
{
    CWinApp app(L"VisualManagerFramesRounded");
    CompositionTheme theme(FALSE);
    const int bits = ZUVIGlobalData.bitsPerPixel;
    ZUVIGlobalData.bitsPerPixel = 32;
    RibbonFrame framed;
    CZUVIFrameWnd& frame = *framed.Frame();
    ASSERT_TRUE(frame.GetFrameImpl().IsRibbonCaption());
    // These match the rectangle RibbonFrame creates, 40 to 240 across and 40 to 200 down.
    const int w = 200, h = 160;

    ASSERT_TRUE(theme.OnSetWindowRegion(&frame, w, h));
    struct Point
    {
        CPoint point;
        BOOL bInside;
    };
    // The points mirror each other: (1, 1) and (198, 1) are cut off, while (5, 5) and (194, 5) are
    // inside. The bottom corners stay square. The point at x 200 is outside because the columns
    // run from 0 to 199.
    const Point points[] = {{{0, 0}, FALSE},        {{1, 1}, FALSE},    {{5, 5}, TRUE},      {{w - 1, 0}, FALSE},
                            {{w - 2, 1}, FALSE},    {{w - 6, 5}, TRUE}, {{w / 2, 0}, TRUE},  {{0, h - 1}, TRUE},
                            {{w - 1, h - 1}, TRUE}, {{0, 12}, TRUE},    {{w - 1, 12}, TRUE}, {{w, h / 2}, FALSE}};
    for (const Point& p : points)
        EXPECT_EQ(FramesRegionHolds(frame, p.point), p.bInside) << p.point.x << "," << p.point.y;

    // A poor display takes the region off again.
    ZUVIGlobalData.bitsPerPixel = 8;
    EXPECT_FALSE(theme.OnSetWindowRegion(&frame, w, h));
    EXPECT_FALSE(FramesHasRegion(frame));
    // Back to a rich display, so that the answers below come from the window state and the ribbon
    // and not from the colour depth.
    ZUVIGlobalData.bitsPerPixel = 32;

    // A maximised frame keeps whatever region it has and still counts as handled.
    frame.ShowWindow(SW_SHOWMAXIMIZED);
    // This square holds (0, 0) and a rounded region would not, so the check below shows that the
    // region was left untouched.
    FramesSetRegion(frame);
    EXPECT_TRUE(theme.OnSetWindowRegion(&frame, w, h));
    EXPECT_TRUE(FramesRegionHolds(frame, CPoint(0, 0)));

    // A ribbon that leaves the caption to the frame, or a hidden one, gets no corners.
    RibbonFrame plainRibbon(FALSE);
    RibbonFrame hiddenRibbon;
    hiddenRibbon.Ribbon().ShowWindow(SW_HIDE);
    for (RibbonFrame* pFramed : {&plainRibbon, &hiddenRibbon})
    {
        // Here too the corner point tells the old square from a rounded region. The call must
        // answer FALSE and leave the square in place.
        FramesSetRegion(*pFramed->Frame());
        EXPECT_FALSE(theme.OnSetWindowRegion(pFramed->Frame(), w, h));
        EXPECT_TRUE(FramesRegionHolds(*pFramed->Frame(), CPoint(0, 0)));
    }
    ZUVIGlobalData.bitsPerPixel = bits;
}

TEST(VisualManagerFrames, SkinningIsTheThemesAnswerWhenTheFrameWasBuilt)
{
    CWinApp app(L"VisualManagerFramesSkinning");
    CompositionTheme asked(FALSE);
    const int bits = ZUVIGlobalData.bitsPerPixel;
    ZUVIGlobalData.bitsPerPixel = 32;
    // Empties the place of the current theme, so that the one constructed next takes it; the
    // assertion below confirms this before any frame is built.
    CZUVIVisualManager::DestroyInstance(FALSE);
    auto skinning = std::make_unique<SkinningTheme>(FALSE);
    ASSERT_EQ(CZUVIVisualManager::GetCurrentManager(), skinning.get());
    RibbonFrame skinned;
    // The theme must go before the second frame is built, or that frame would take its skinning
    // answer too. The first frame keeps the answer it was built with.
    skinning.reset();
    RibbonFrame plain;
    EXPECT_TRUE(skinned.Frame()->GetFrameImpl().IsSkinnedNcArea());
    EXPECT_FALSE(plain.Frame()->GetFrameImpl().IsSkinnedNcArea());

    // The skinned frame loses its region, whatever the asking theme says of skinning now.
    FramesSetRegion(*skinned.Frame());
    EXPECT_FALSE(asked.OnSetWindowRegion(skinned.Frame(), 200, 160));
    EXPECT_FALSE(FramesHasRegion(*skinned.Frame()));
    // A frame that was built as skinned is also refused here, although it is system-drawn and its
    // ribbon draws the caption.
    EXPECT_FALSE(asked.OnNcPaint(skinned.Frame(), nullptr, CRect()));

    SkinningTheme skinningNow(TRUE);
    // The reverse case: the asking theme skins frames now, but this frame was built without
    // skinning, so it gets the rounded region and loses its corner point.
    EXPECT_TRUE(skinningNow.OnSetWindowRegion(plain.Frame(), 200, 160));
    EXPECT_FALSE(FramesRegionHolds(*plain.Frame(), CPoint(0, 0)));
    ZUVIGlobalData.bitsPerPixel = bits;
}

TEST(VisualManagerFrames, RibbonInFrameCaptionNeedsAVisibleCaptionDrawingRibbon)
{
    CWinApp app(L"VisualManagerFramesRibbonCaption");
    CompositionTheme theme(FALSE);
    // The four frames differ in one condition each: a ribbon that draws the caption, one that
    // leaves it to the frame, a hidden one, and none. Only the first may answer TRUE.
    RibbonFrame drawing;
    RibbonFrame leaving(FALSE);
    RibbonFrame hidden;
    hidden.Ribbon().ShowWindow(SW_HIDE);
    RibbonFrame none(TRUE, FALSE);
    CDialog dialog;
    // A dialog is no library frame, so the answer must be FALSE without any ribbon being looked
    // for.
    dialog.Attach(::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr));

    EXPECT_TRUE(theme.IsRibbonInFrameCaption(drawing.Frame()));
    EXPECT_FALSE(theme.IsRibbonInFrameCaption(leaving.Frame()));
    EXPECT_FALSE(theme.IsRibbonInFrameCaption(hidden.Frame()));
    EXPECT_FALSE(theme.IsRibbonInFrameCaption(none.Frame()));
    EXPECT_FALSE(theme.IsRibbonInFrameCaption(&dialog));
    // The very object added to the frame must come back.
    EXPECT_EQ(theme.GetFrameRibbonBar(drawing.Frame()), &drawing.Ribbon());
    dialog.DestroyWindow();
}

TEST(VisualManagerFrames, NcActivateKeepsTheActiveLookForStayActiveWindows)
{
    CWnd frame;
    frame.Attach(::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr));
    RibbonCaptionTheme plain(FALSE);
    int state = 0;
    EXPECT_FALSE(plain.OnNcActivate(&frame, TRUE));
    // Asking for the state would give TRUE by default, so only the map shows that nothing was
    // recorded.
    EXPECT_FALSE(plain.m_mapActiveFrames.Lookup(frame.GetSafeHwnd(), state));

    RibbonCaptionTheme ribbon(TRUE);
    struct Case
    {
        BOOL bActive, bEnabled, bStayActive, bState;
    };
    // The recorded state is enabled and either active or stay-active. In the third row the
    // stay-active flag saves a deactivated window's look; in the last one, being disabled beats
    // both the activation and the flag.
    const Case cases[] = {
        {TRUE, TRUE, FALSE, TRUE},
        {FALSE, TRUE, FALSE, FALSE},
        {FALSE, TRUE, TRUE, TRUE},
        {TRUE, FALSE, TRUE, FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bActive << c.bEnabled << c.bStayActive);
        frame.EnableWindow(c.bEnabled);
        // The whole flag word is overwritten, so a stay-active mark from the previous round cannot
        // linger.
        frame.m_nFlags = c.bStayActive ? WF_STAYACTIVE : 0;
        EXPECT_TRUE(ribbon.OnNcActivate(&frame, c.bActive));
        EXPECT_EQ(ribbon.GetFrameActiveState(&frame), c.bState);
    }
    frame.DestroyWindow();
}

TEST(VisualManagerFrames, NcPaintFillsASystemDrawnRibbonFrameInCaptionColours)
{
    CWinApp app(L"VisualManagerFramesNcPaint");
    CompositionTheme theme(FALSE);
    RibbonFrame framed;
    CZUVIFrameWnd& frame = *framed.Frame();
    // From here on the frame's own WM_NCPAINT is answered by this theme, so the test can look at
    // the real screen instead of calling OnNcPaint itself.
    framed.PaintThrough(&theme);
    CRect window;
    frame.GetWindowRect(window);
    // Both points are in screen coordinates. This one is on the leftmost column, 10 pixels down to
    // keep clear of the corner, and hits the border; the next is 4 pixels in from both sides and
    // hits the fill.
    const CPoint edge(window.left, window.top + 10);
    const CPoint inside(window.left + 4, window.top + 4);

    struct Case
    {
        BOOL bActive;
        int nFill, nBorder;
    };
    for (const Case& c :
         {Case{TRUE, COLOR_ACTIVECAPTION, COLOR_CAPTIONTEXT}, Case{FALSE, COLOR_INACTIVECAPTION, COLOR_WINDOWFRAME}})
    {
        SCOPED_TRACE(c.bActive);
        theme.SetFrameActiveState(&frame, c.bActive);  // repaints the non-client area
        // The screen may show the painting a little later than the call returns, so the helper
        // waits for the expected colour before it is compared.
        EXPECT_EQ(WaitForScreenPixel(inside, ::GetSysColor(c.nFill)), ::GetSysColor(c.nFill));
        EXPECT_EQ(WaitForScreenPixel(edge, ::GetSysColor(c.nBorder)), ::GetSysColor(c.nBorder));
    }
    // Takes the theme out of the frame again before the refusals are tested.
    framed.PaintThrough(nullptr);

    // Only a system-drawn library frame whose ribbon draws the caption is painted here.
    RibbonFrame leaving(FALSE);
    // This ribbon is a local object, so its frame is closed at the end of the test, before the
    // ribbon goes out of scope.
    CZUVIRibbonBar ownRibbon;
    auto* pOwnDrawn = new CZUVIFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pOwnDrawn->Create(nullptr, L"Own", WS_OVERLAPPEDWINDOW));
    ownRibbon.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), pOwnDrawn, 1);
    pOwnDrawn->AddControlBar(&ownRibbon);
    pOwnDrawn->ShowWindow(SW_SHOWNOACTIVATE);
    // This frame's ribbon does draw the caption, so the refusal below can only be put down to the
    // frame not being system-drawn.
    ASSERT_TRUE(pOwnDrawn->GetFrameImpl().IsRibbonCaption());
    // Three reasons to refuse: a ribbon that leaves the caption to the frame, a frame that is not
    // system-drawn, and no window at all. The casts give the list one element type.
    for (CWnd* pWnd : {static_cast<CWnd*>(leaving.Frame()), static_cast<CWnd*>(pOwnDrawn), static_cast<CWnd*>(nullptr)})
        EXPECT_FALSE(theme.OnNcPaint(pWnd, nullptr, CRect()));
    pOwnDrawn->DestroyWindow();
}
