// The base look of the breadcrumb, the owner-drawn frame and dialogs.

#include "TestDib.h"
#include "platform/mfc/MfcDialog.h"
#include "uilib/controls/ZUVIBreadcrumb.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIVisualManager.h"
#include "uilib/frames/ZUVIFrameWnd.h"
#include "uilib/grid/ZUVIGridCtrl.h"

#include <gtest/gtest.h>

namespace
{
// Exercises the base theme's breadcrumb, dialog header and footer, frame activation and window
// region code, mostly by drawing into small bitmaps and reading single pixels back. Where a test
// must show that something was left undrawn, it first fills the bitmap with kFramesPaper and
// expects that colour to survive. The small theme and window subclasses pin one answer each, so a
// test does not depend on the desktop for it. ZUVIGlobalData is shared by all the tests, so those
// that change bitsPerPixel save it first and put it back at the end.
constexpr COLORREF kFramesPaper = RGB(0xFE, 0, 0xFE);

// The bitmap's DWORD has red in bits 16 to 23, while a COLORREF has red in its lowest byte, so the
// channels are taken apart and rebuilt. Without this a pixel stored as 0xFF0000 would not equal
// RGB(255, 0, 0).
COLORREF FramesSample(const DibDC& dib, int x, int y)
{
    const DWORD p = dib.Pixel(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

int FramesCountInk(const DibDC& dib, COLORREF ink)
{
    int count = 0;
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            count += FramesSample(dib, x, y) == ink;
    return count;
}

// A real breadcrumb window, hidden, so that its enabled state is the window's.
class LiveBreadcrumb : public CZUVIBreadcrumb
{
public:
    // The window has to exist before a test calls EnableWindow, because the theme's answers follow
    // the enabled state. The destructor takes the window down while the C++ object is still there.
    LiveBreadcrumb() { Create(WS_POPUP, CRect(0, 0, 100, 20), nullptr, 0); }
    ~LiveBreadcrumb() override { DestroyWindow(); }
};

// A theme that says whether a ribbon draws the window's caption.
class RibbonCaptionTheme : public CZUVIVisualManager
{
public:
    explicit RibbonCaptionTheme(BOOL bRibbonCaption) : CZUVIVisualManager(TRUE), m_bRibbonCaption(bRibbonCaption) {}
    BOOL IsRibbonInFrameCaption(CWnd*) override { return m_bRibbonCaption; }

private:
    BOOL m_bRibbonCaption;
};

// A library frame that lets the system draw its frame.
class SystemDrawnFrame : public CZUVIFrameWnd
{
public:
    BOOL IsSystemFrameDrawing() const override { return TRUE; }
};

// GetWindowRgn copies into a region that must already exist, hence the empty one created first. It
// returns ERROR when the window has no region, which is what tells "taken off" from "kept".
BOOL FramesHasRegion(CWnd& wnd)
{
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    return wnd.GetWindowRgn(HRGN(region.GetSafeHandle())) != ERROR;
}

void FramesSetRegion(CWnd& wnd)
{
    wnd.SetWindowRgn(::CreateRectRgn(0, 0, 50, 50), FALSE);  // the window owns the region
}

// A theme that says whether it uses the desktop's composition, whatever the desktop does.
class CompositionTheme : public CZUVIVisualManager
{
public:
    // Overriding this answer alone is not enough to reach the composed path: the region test also
    // asks ZUVIGlobalData whether the desktop is composed.
    explicit CompositionTheme(BOOL bUsed) : CZUVIVisualManager(TRUE), m_bUsed(bUsed) {}
    BOOL IsDwmCompositionUsed() override { return m_bUsed; }

private:
    BOOL m_bUsed;
};

class WhiteDialogTheme : public CZUVIVisualManager
{
public:
    WhiteDialogTheme() : CZUVIVisualManager(TRUE) {}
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
    // The states are passed as raw numbers. State 2048 separates the two rules: it fills the item
    // and its arrow but not the left arrow, while 1 and 64 fill all three and 32 and 0 fill none.
    const Case cases[] = {{1, true, true}, {64, true, true}, {2048, true, false}, {32, false, false}, {0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nState);
        DibDC dib(30, 10);
        dib.Fill(kFramesPaper);
        // The bitmap is split into three 10-pixel columns, one for each call, so one row of
        // samples covers them all. The arrow gets kNoColor and must fall back to the system
        // highlight colour; the other two must use the colour given.
        theme.OnFillBreadcrumbItem(&dib.Cdc(), nullptr, nullptr, CRect(0, 0, 10, 10), c.nState, clrOwn);
        theme.OnFillBreadcrumbArrow(&dib.Cdc(), nullptr, nullptr, CRect(10, 0, 20, 10), c.nState, kNoColor);
        theme.OnFillBreadcrumbLeftArrow(&dib.Cdc(), nullptr, CRect(20, 0, 30, 10), c.nState, clrOwn);
        EXPECT_EQ(FramesSample(dib, 5, 5), c.itemAndArrow ? clrOwn : kFramesPaper);
        EXPECT_EQ(FramesSample(dib, 9, 5), kFramesPaper);  // the item's right edge stays free
        EXPECT_EQ(FramesSample(dib, 10, 5), kFramesPaper);  // and so does the arrow's left edge
        EXPECT_EQ(FramesSample(dib, 15, 5), c.itemAndArrow ? ::GetSysColor(COLOR_HIGHLIGHT) : kFramesPaper);
        EXPECT_EQ(FramesSample(dib, 25, 5), c.leftArrow ? clrOwn : kFramesPaper);
    }
}

TEST(VisualManagerFrames, BreadcrumbAreaTakesItsOwnBackgroundAndEnabledState)
{
    CZUVIVisualManager theme(TRUE);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    LiveBreadcrumb breadcrumb;
    ASSERT_NE(breadcrumb.GetSafeHwnd(), nullptr);
    DibDC dib(10, 10);

    // The return value is the text colour to use on the area, while the fill is checked through
    // the pixel. With no background set, the fill is the window colour.
    EXPECT_EQ(theme.OnFillBreadcrumbArea(&dib.Cdc(), &breadcrumb, CRect(0, 0, 10, 10)), g.windowTextColor);
    EXPECT_EQ(FramesSample(dib, 5, 5), g.windowColor);

    breadcrumb.SetBackgroundColor(RGB(1, 200, 3));
    breadcrumb.EnableWindow(FALSE);
    // Both changes show in one call: the fill takes the control's own background, and the disabled
    // window turns the answered text colour grey.
    EXPECT_EQ(theme.OnFillBreadcrumbArea(&dib.Cdc(), &breadcrumb, CRect(0, 0, 10, 10)), g.grayTextColor);
    EXPECT_EQ(FramesSample(dib, 5, 5), RGB(1, 200, 3));
}

TEST(VisualManagerFrames, BreadcrumbProgressWithoutVisualStylesIsAHighlightBar)
{
    CZUVIVisualManager theme(TRUE);
    // Closing the theme handles first forces the drawing that does without visual styles;
    // otherwise the pixels would depend on the system's theme.
    theme.CloseThemeHandles();
    DibDC dib(40, 10);
    dib.Fill(kFramesPaper);
    // The bar fills the second rectangle, columns 0 to 9, so x = 5 is highlighted and x = 20 is
    // still paper.
    theme.OnDrawBreadcrumbProgress(&dib.Cdc(), nullptr, CRect(0, 0, 40, 10), CRect(0, 0, 10, 10), 25);
    EXPECT_EQ(FramesSample(dib, 5, 5), ZUVIGlobalData.highlightColor);
    EXPECT_EQ(FramesSample(dib, 20, 5), kFramesPaper);
}

TEST(VisualManagerFrames, BreadcrumbItemTextTakesTheLabelAndStateColour)
{
    CZUVIVisualManager theme(TRUE);
    LiveBreadcrumb breadcrumb;
    CZUVIGridItem item;
    breadcrumb.SetItemText(&item, L"WWWW");
    struct Case
    {
        BOOL bEnabled;
        int nState;
        COLORREF clrGiven, ink;
    };
    // Precedence, weakest first: the state picks the system colour, a given colour replaces it,
    // and a disabled window overrides both. The last case passes RGB(200, 10, 10) and still
    // expects grey.
    const Case cases[] = {
        {TRUE, 64, kNoColor, ::GetSysColor(COLOR_HIGHLIGHTTEXT)},
        {TRUE, 32, kNoColor, ::GetSysColor(COLOR_WINDOWTEXT)},
        {TRUE, 32, RGB(200, 10, 10), RGB(200, 10, 10)},
        {FALSE, 32, RGB(200, 10, 10), ZUVIGlobalData.grayTextColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.nState << " enabled " << c.bEnabled);
        breadcrumb.EnableWindow(c.bEnabled);
        DibDC dib(80, 20);
        dib.Fill(kFramesPaper);
        // In opaque mode text output would also fill the cells behind the letters with the DC's
        // background colour.
        dib.Cdc().SetBkMode(TRANSPARENT);
        EXPECT_GT(theme.OnDrawBreadcrumbItemText(&dib.Cdc(), &breadcrumb, &item, CRect(0, 0, 80, 20), c.nState,
                                                 c.clrGiven),
                  0);
        EXPECT_GT(FramesCountInk(dib, c.ink), 0);
        // The label keeps 2 pixels free at each side.
        for (int y = 0; y < 20; ++y) {
            EXPECT_EQ(FramesSample(dib, 0, y), kFramesPaper);
            EXPECT_EQ(FramesSample(dib, 79, y), kFramesPaper);
        }
    }
}

TEST(VisualManagerFrames, BreadcrumbArrowPointsDownOnlyWhenPressed)
{
    CZUVIVisualManager theme(TRUE);
    // The glyph's size follows the display scaling, so the sampled points are computed from g.
    // With g at 3 and the centre at (15, 15), downCorner is (12, 14) and rightCorner is (14, 12).
    const int g = ZUVIGlobalUtils.ScaleForDpi(3);
    const COLORREF ink = RGB(0, 0, 200);
    const CRect rect(0, 0, 30, 30);
    const CPoint c(15, 15);

    // The downward triangle's left corner and the rightward one's top corner belong to one shape each.
    const CPoint downCorner(c.x - g, c.y - 1);
    const CPoint rightCorner(c.x - g + 2, c.y - g);
    DibDC down(30, 30);
    down.Fill(kFramesPaper);
    theme.OnDrawBreadcrumbArrow(&down.Cdc(), nullptr, nullptr, rect, 1, ink);
    EXPECT_EQ(FramesSample(down, downCorner.x, downCorner.y), ink);
    EXPECT_EQ(FramesSample(down, rightCorner.x, rightCorner.y), kFramesPaper);

    DibDC right(30, 30);
    right.Fill(kFramesPaper);
    theme.OnDrawBreadcrumbArrow(&right.Cdc(), nullptr, nullptr, rect, 32, ink);
    EXPECT_EQ(FramesSample(right, rightCorner.x, rightCorner.y), ink);
    EXPECT_EQ(FramesSample(right, downCorner.x, downCorner.y), kFramesPaper);

    DibDC chevrons(30, 30);
    chevrons.Fill(kFramesPaper);
    theme.OnDrawBreadcrumbLeftArrow(&chevrons.Cdc(), nullptr, rect, 32, kNoColor);
    // The chevrons are centred 2 pixels left and right of the middle, and each has its tip s2
    // further left. With s2 at 2 the samples are at x = 11 and x = 15. The kNoColor argument falls
    // back to the window text colour.
    const int s2 = ZUVIGlobalUtils.ScaleForDpi(2);
    for (const int x : {c.x - 2, c.x + 2})
        EXPECT_EQ(FramesSample(chevrons, x - s2, c.y), ::GetSysColor(COLOR_WINDOWTEXT)) << x;
}

TEST(VisualManagerFrames, DialogHeaderAndFooter)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIVisualManager theme(TRUE);
    DibDC header(20, 10);
    theme.OnDrawDialogHeader(&header.Cdc(), nullptr, CRect(0, 0, 20, 10));
    EXPECT_EQ(FramesSample(header, 5, 0), g.barDarkShadowColor);
    EXPECT_EQ(FramesSample(header, 5, 5), g.barShadowColor);

    // The colour depth is global, so it is saved here and restored on the last line. The checks in
    // between are EXPECTs, which carry on after a failure and so reach the restore.
    const int bits = ZUVIGlobalData.bitsPerPixel;
    ZUVIGlobalData.bitsPerPixel = 32;
    WhiteDialogTheme white;
    DibDC footer(20, 10);
    white.OnDrawDialogFooter(&footer.Cdc(), nullptr, CRect(0, 0, 20, 10));
    // The footer is derived from the theme's dialog brush: white gives 242 for the body and a
    // darker 229 for the line along the top.
    EXPECT_EQ(FramesSample(footer, 5, 5), RGB(242, 242, 242));
    EXPECT_EQ(FramesSample(footer, 5, 0), RGB(229, 229, 229));

    // Few colours: no footer at all.
    ZUVIGlobalData.bitsPerPixel = 8;
    footer.Fill(kFramesPaper);
    white.OnDrawDialogFooter(&footer.Cdc(), nullptr, CRect(0, 0, 20, 10));
    EXPECT_EQ(FramesSample(footer, 5, 5), kFramesPaper);
    ZUVIGlobalData.bitsPerPixel = bits;
}

TEST(VisualManagerFrames, FrameActiveStateDefaultsToActive)
{
    CZUVIVisualManager theme(TRUE);
    CWnd frame;
    frame.Attach(::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr));
    // A window the theme has no record of counts as active. Reset records it as inactive, while
    // Remove forgets it and so brings the default back. A null frame answers FALSE.
    EXPECT_TRUE(theme.GetFrameActiveState(&frame));
    theme.SetFrameActiveState(&frame, TRUE);
    theme.ResetFrameActiveState(&frame);
    EXPECT_FALSE(theme.GetFrameActiveState(&frame));
    theme.RemoveFrameActiveState(&frame);
    EXPECT_TRUE(theme.GetFrameActiveState(&frame));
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
    // Looking into the map matters here: GetFrameActiveState would answer TRUE for an unrecorded
    // frame too, so it could not show that nothing was stored.
    EXPECT_FALSE(plain.m_mapActiveFrames.Lookup(frame.GetSafeHwnd(), state));

    RibbonCaptionTheme ribbon(TRUE);
    EXPECT_TRUE(ribbon.OnNcActivateFrame(&frame, TRUE));
    EXPECT_TRUE(ribbon.GetFrameActiveState(&frame));
    frame.EnableWindow(FALSE);  // a disabled frame always looks inactive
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
    CDialog dialog;
    dialog.Attach(::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr));

    struct Case
    {
        CZUVIVisualManager* pTheme;
        CWnd* pWnd;
        int nBits;
        BOOL bRegionKept;
    };
    // Only the last case meets both conditions, a system-drawn frame and 8 bits per pixel; each of
    // the others drops one of them.
    const Case cases[] = {
        {&plain, &dialog, 8, TRUE},
        {&plain, pFrame, 32, TRUE},
        {&plain, pFrame, 8, FALSE},
    };
    const BOOL bComposed = ZUVIGlobalData.DwmIsCompositionEnabled();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pWnd->GetRuntimeClass()->m_lpszClassName << " " << c.nBits);
        ZUVIGlobalData.bitsPerPixel = c.nBits;
        // The region is set again for each case, since an earlier call may have taken it off.
        FramesSetRegion(*c.pWnd);
        EXPECT_FALSE(c.pTheme->OnSetWindowRegion(c.pWnd, 100, 100));
        EXPECT_EQ(FramesHasRegion(*c.pWnd), c.bRegionKept);
    }
    // On a composed desktop a theme that uses the composition leaves frames alone.
    if (bComposed) {
        // bitsPerPixel is still 8 from the last case, the setting that cost this frame its region
        // under the plain theme. Only the composition can keep it now, so a new last case with
        // another depth would weaken this check.
        FramesSetRegion(*pFrame);
        EXPECT_FALSE(composed.OnSetWindowRegion(pFrame, 100, 100));
        EXPECT_TRUE(FramesHasRegion(*pFrame));
    }
    ZUVIGlobalData.bitsPerPixel = bits;

    EXPECT_EQ(plain.GetFrameRibbonBar(pFrame), nullptr);  // a frame without a ribbon
    // This frame object never gets a window, so the lookup must cope with a missing handle as well
    // as with a missing ribbon.
    CZUVIFrameWnd unborn;
    EXPECT_EQ(plain.GetFrameRibbonBar(&unborn), nullptr);
    pFrame->DestroyWindow();
    dialog.DestroyWindow();
}
