// The Office 2007 look's frame caption and non-client area: the skins the frame drawing loads, the
// caption buttons per state, the caption text in its two colours, the gradient caption of the Aqua
// scheme, and live ribbon frames under the four theme ids: rounded regions, a skinned caption and
// no GDI objects left behind when the ids are switched to and back.

#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "tests/uilib/drawing/DcStateCheck.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <algorithm>
#include <vector>

namespace
{
using namespace office2007test;

// The caption button test passes these numbers straight on as nState to OnDrawFrameCaptionButton,
// so they have to agree with the theme's own coding. Pressed comes before hot.
constexpr int kNormal = 0;
constexpr int kPressed = 1;
constexpr int kHot = 2;

// The using-declaration makes FillGradientCaption callable from a test, so the gradient can be
// drawn into a chosen rectangle without a frame window.
class FrameTheme : public CZUVIVisualManager2007
{
public:
    FrameTheme() : CZUVIVisualManager2007(TRUE) {}
    using CZUVIVisualManager2007::FillGradientCaption;
};

class Office2007FramePaper : public Office2007StyleTest
{
protected:
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }

    // The bitmap must stay declared before dc: members are initialised in declaration order, and
    // dc is a reference obtained from dib.
    DibDC dib{200, 40};
    CDC& dc = dib.Cdc();
};

TEST_F(Office2007FramePaper, EveryFrameSkinHoldsTheRowsTheDrawingUses)
{
    // The last value of each entry is the number of rows its skin is checked for: two for most,
    // but six for the application caption, which also serves captionless dialogs. The glyph images
    // are counted with GetCount instead, so they go through the lambda.
    ExpectEverySchemeHoldsTheRows(
        theme,
        {
            {"caption button back", theme.m_rndSysBtnBack[0], 2},
            {"small caption button back", theme.m_rndSysBtnBack[1], 2},
            {"main border", theme.m_rndMainBorder, 2},
            {"MDI child border", theme.m_rndMDIChildBorder, 2},
            {"dialog border", theme.m_rndDialogBorder, 2},
            {"caption", theme.m_rndMainBorderCaption, 2},
            {"application caption, captionless dialog rows", theme.m_rndMainBorderAppCaption, 6},
            {"status bar strip", theme.m_rndStatusBarBack, 2},
            {"status bar grip strip", theme.m_rndStatusBarBackExt, 2},
        },
        [&]
        {
            // Two sets of five glyph images, ten in all, are checked for at least four images
            // each. EXPECT rather than ASSERT lets the loop go on after a short one.
            for (int nSet = 0; nSet < 2; ++nSet)
                for (CZUVIToolBarImages* pGlyphs :
                     {&theme.m_imgSysBtnClose[nSet], &theme.m_imgSysBtnRestore[nSet], &theme.m_imgSysBtnMaximize[nSet],
                      &theme.m_imgSysBtnMinimize[nSet], &theme.m_imgSysBtnHelp[nSet]})
                    EXPECT_GE(pGlyphs->GetCount(), 4) << "glyph set " << nSet;
        });
}

// Normal, hot and pressed close buttons differ in their face; an inactive frame greys the glyph.
TEST_F(Office2007FramePaper, CaptionButtonStatesPaintTheirOwnRows)
{
    ASSERT_TRUE(LoadShippedScheme(theme, kSchemeDocuments[0]));
    const CRect button(0, 0, 40, 30);
    // Draws one close button on fresh paper and returns its pixels row by row, so pixel (x, y) is
    // found at index x + y * 40. Whole states can then be compared as vectors.
    const auto paint = [&](int nState, BOOL bActive)
    {
        // Without this refill the previous state would show through wherever the next one draws
        // nothing, and the comparisons below would mix two buttons.
        dib.Fill(kThemePaper);
        theme.OnDrawFrameCaptionButton(&dc, button, SC_CLOSE, nState, FALSE, bActive, FALSE, TRUE);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < button.Height(); ++y)
            for (int x = 0; x < button.Width(); ++x)
                pixels.push_back(At(x, y));
        return pixels;
    };
    const auto normal = paint(kNormal, TRUE);
    const auto hot = paint(kHot, TRUE);
    const auto pressed = paint(kPressed, TRUE);
    const auto inactive = paint(kNormal, FALSE);
    // Index 3 is pixel (3, 0) in the top row. The next check uses 3 + 15 * 40 = 603, which is
    // pixel (3, 15), halfway down near the left edge.
    EXPECT_EQ(normal[3], kThemePaperColor) << "a normal button has no face";
    EXPECT_NE(hot[3 + 15 * 40], kThemePaperColor) << "a hot button has its face";
    EXPECT_NE(hot, pressed);
    // Both were painted with kNormal, so the active flag alone accounts for the difference.
    EXPECT_NE(normal, inactive);
    // The count equals the vector's size only if nothing was painted at all. As a normal button
    // has no face, the painted pixels are the glyph's.
    EXPECT_NE(std::count(normal.begin(), normal.end(), kThemePaperColor), int(normal.size())) << "the glyph";
}

// With the document first (prefix style) the document name comes left of the title; each part in its own colour.
TEST_F(Office2007FramePaper, CaptionTextDrawsDocumentAndTitleInTheirOwnColours)
{
    ASSERT_TRUE(LoadShippedScheme(theme, kSchemeDocuments[0]));
    constexpr COLORREF kDocument = RGB(255, 0, 0);
    constexpr COLORREF kTitle = RGB(0, 0, 255);
    // Set after the scheme is loaded, so that loading cannot overwrite them. Pure red and pure
    // blue let columnsOf tell the two parts apart by exact match.
    theme.m_clrCaptionActiveText = kDocument;
    theme.m_clrCaptionActiveTitleText = kTitle;
    // Lists the columns holding at least one pixel of exactly this colour. The break enters a
    // column once and x only rises, so front() is the leftmost column and back() the rightmost.
    // Blended edge pixels of the glyphs do not match and are not counted.
    const auto columnsOf = [&](COLORREF color)
    {
        std::vector<int> columns;
        for (int x = 0; x < dib.Width(); ++x)
            for (int y = 0; y < dib.Height(); ++y)
                if (At(x, y) == color)
                {
                    columns.push_back(x);
                    break;
                }
        return columns;
    };
    CFont font;
    // The height is given in tenths of a point, so 100 means a 10 point font.
    font.CreatePointFont(100, L"Tahoma");
    for (BOOL bPrefix : {TRUE, FALSE})
    {
        SCOPED_TRACE(bPrefix);
        dib.Fill(0x00FFFFFF);
        {
            // The inner block ends the selector's life before the pixels are read and well before
            // the font itself is destroyed.
            CZUVIFontSelector select(dc, &font);
            theme.OnDrawFrameCaptionText(&dc, CRect(0, 0, 200, 40), L" - App", L"Doc", bPrefix, TRUE, FALSE, FALSE,
                                         FALSE, 0, kNoColor);
        }
        const auto document = columnsOf(kDocument);
        const auto title = columnsOf(kTitle);
        // Calling front() or back() on an empty vector is undefined, so both lists must be known
        // to hold something before the order is compared.
        ASSERT_FALSE(document.empty());
        ASSERT_FALSE(title.empty());
        if (bPrefix)
            EXPECT_LT(document.back(), title.front());
        else
            EXPECT_LT(title.back(), document.front());
    }
}

TEST_F(Office2007FramePaper, SplitCaptionKeepsTheSeparatorWithTheTitle)
{
    barstest::CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 300, 200)));
    // The split works from three things set here: the frame's own title, its title style bits and
    // the full window text.
    frame.SetTitle(L"App");
    frame.ModifyStyle(0, FWS_ADDTOTITLE | FWS_PREFIXTITLE);
    frame.SetWindowText(L"Report.txt - App");
    CString title, document;
    // With the prefix style the title is taken from the end: "Report.txt - App" has 16 characters,
    // the last 6 go to the title with its separator and the first 10 are the document. TRUE goes
    // with the document standing first.
    EXPECT_TRUE(CZUVIVisualManager2007::SplitFrameCaptionText(&frame, title, document));
    EXPECT_EQ(title, L" - App");
    EXPECT_EQ(document, L"Report.txt");

    // Only the prefix bit is cleared. The title is now taken from the front, again with the
    // separator, and the answer turns to FALSE.
    frame.ModifyStyle(FWS_PREFIXTITLE, 0);
    frame.SetWindowText(L"App - Report.txt");
    EXPECT_FALSE(CZUVIVisualManager2007::SplitFrameCaptionText(&frame, title, document));
    EXPECT_EQ(title, L"App - ");
    EXPECT_EQ(document, L"Report.txt");

    frame.SetWindowText(L"Ap");  // shorter than the frame title: not split
    // The document string still holds "Report.txt" from the previous call, so the empty check
    // below also proves that the output is reset.
    CZUVIVisualManager2007::SplitFrameCaptionText(&frame, title, document);
    EXPECT_EQ(title, L"Ap");
    EXPECT_TRUE(document.IsEmpty());
    frame.DestroyWindow();
}

// The Aqua scheme's caption: the start colour at both ends and the finish colour in the middle.
TEST_F(Office2007FramePaper, AquaCaptionIsASymmetricGradient)
{
    FrameTheme aqua;
    ASSERT_TRUE(LoadShippedScheme(aqua, kSchemeDocuments[CZUVIVisualManager2007::VS2007_Aqua]));
    // The expectations below are for a scheme with m_nType under 20, so the test stops here if the
    // document no longer gives one.
    ASSERT_LT(aqua.m_nType, 20);
    aqua.m_clrCaptionActiveStart = RGB(0, 0, 200);
    aqua.m_clrCaptionActiveFinish = RGB(200, 200, 0);
    dib.Fill(kThemePaper);
    aqua.FillGradientCaption(&dc, CRect(0, 0, 200, 40), TRUE);
    // The gradient lies between the skin's sides, so its ends are looked for at sides.left and at
    // 199 - sides.right, the last inner column of a caption 200 wide. The tolerance of 12 allows
    // for colour steps at the sampled columns.
    const CRect& sides = aqua.m_rndMainBorderCaption.GetParams().m_rectSides;
    EXPECT_TRUE(ColorNear(At(sides.left, 20), RGB(0, 0, 200), 12));
    EXPECT_TRUE(ColorNear(At(199 - sides.right, 20), RGB(0, 0, 200), 12));
    EXPECT_TRUE(ColorNear(At(100, 20), RGB(200, 200, 0), 12));
    EXPECT_EQ(At(100, 0), kThemePaperColor) << "the sides are left to the frame";
}

// --- live frames --------------------------------------------------------------------------------

COLORREF WindowPixel(CWnd& wnd, int x, int y)
{
    // A window DC covers the borders and the caption and has its origin at the window's top-left
    // corner; a client DC could not reach those pixels.
    HDC hdc = ::GetWindowDC(wnd.GetSafeHwnd());
    const COLORREF color = ::GetPixel(hdc, x, y);
    ::ReleaseDC(wnd.GetSafeHwnd(), hdc);
    return color;
}

class Office2007LiveFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings are deleted before and after each test, so a stored theme or layout cannot
        // carry over from one to the next.
        app.DeleteSettings();
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 360)));
        ASSERT_TRUE(ribbon.Create(&frame));
        frame.RecalcLayout();
        PumpFor(100);
    }
    void TearDown() override
    {
        // The ribbon is destroyed before the frame it was created on. The default manager is then
        // put back, so the next test does not start under an Office 2007 theme.
        ribbon.DestroyWindow();
        frame.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        app.DeleteSettings();
    }
    void Repaint()
    {
        // RDW_FRAME adds the non-client area and RDW_ALLCHILDREN the ribbon, while RDW_UPDATENOW
        // paints before the call returns. The pump afterwards handles messages still waiting.
        frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpFor(150);
    }
    CZUVIVisualManager2007* Theme()
    {
        // Gives null when the current manager is of another class, so callers assert on it first.
        // Ask again after each SetVisualTheme, as the answer is the manager current at that
        // moment.
        return DYNAMIC_DOWNCAST(CZUVIVisualManager2007, CZUVIVisualManager::GetCurrentManager());
    }

    themelive::CThemeTestApp app{L"Office2007FrameTest"};
    barstest::CBarsTestFrame frame;
    CZUVIRibbonBar ribbon;
};

constexpr int kOffice2007Ids[] = {CZUVIWinApp::ThemeOffice2007Blue, CZUVIWinApp::ThemeOffice2007Black,
                                  CZUVIWinApp::ThemeOffice2007Silver, CZUVIWinApp::ThemeOffice2007Aqua};

// The frame is skinned only without desktop composition; the region is tried with a theme that leaves
// composition alone, as the look does when the system has it off.
class NoCompositionTheme : public CZUVIVisualManager2007
{
public:
    NoCompositionTheme() : CZUVIVisualManager2007(TRUE) {}
    BOOL IsDwmCompositionUsed() override { return FALSE; }
};

TEST_F(Office2007LiveFrame, EveryIdSkinsTheFrameWithRoundedCorners)
{
    for (int nTheme : kOffice2007Ids)
    {
        SCOPED_TRACE(nTheme);
        app.SetVisualTheme(nTheme);
        CZUVIVisualManager2007* pTheme = Theme();
        ASSERT_NE(pTheme, nullptr);
        ASSERT_TRUE(pTheme->m_bStyleLoaded);
        // Either answer passes as long as it is the opposite of the desktop's composition state,
        // so the test runs with composition on or off.
        EXPECT_EQ(pTheme->IsFrameSkinned(), !ZUVIGlobalData.DwmIsCompositionEnabled());

        NoCompositionTheme theme;
        // GetStyle reflects the id just applied, so the second theme loads the same scheme
        // document as the live one.
        ASSERT_TRUE(LoadShippedScheme(theme, kSchemeDocuments[CZUVIVisualManager2007::GetStyle()]));
        CRect window;
        frame.GetWindowRect(window);
        ASSERT_TRUE(theme.OnSetWindowRegion(&frame, window.Width(), window.Height()));
        CRgn region;
        // GetWindowRgn copies into a region that must already exist, hence the empty one. It
        // returns ERROR when the window has no region set.
        region.CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(::GetWindowRgn(frame.GetSafeHwnd(), region), ERROR);
        EXPECT_FALSE(region.PtInRegion(0, 0)) << "the top-left corner is cut";
        // Region points are relative to the window. For a frame of 500 by 300 the points are (250,
        // 0) and (0, 150): the edges reach the border, so only the corner is cut.
        EXPECT_TRUE(region.PtInRegion(window.Width() / 2, 0));
        EXPECT_TRUE(region.PtInRegion(0, window.Height() / 2));
        EXPECT_FALSE(theme.OnSetWindowRegion(&ribbon, 100, 100)) << "a ribbon bar gets no region";
    }
}

TEST_F(Office2007LiveFrame, NonClientPaintDrawsTheBorderSkinAndAnswersFalseWithoutAWindow)
{
    app.SetVisualTheme(CZUVIWinApp::ThemeOffice2007Blue);
    CZUVIVisualManager2007* pTheme = Theme();
    ASSERT_NE(pTheme, nullptr);
    CRect window;
    frame.GetWindowRect(window);
    const int y = window.Height() / 2;
    // Plants a marker pixel in the left border, halfway down. The paint call must replace it,
    // which shows that the border was really drawn and not just reported as drawn.
    HDC hdc = ::GetWindowDC(frame.GetSafeHwnd());
    ::SetPixel(hdc, 1, y, RGB(254, 0, 254));
    ::ReleaseDC(frame.GetSafeHwnd(), hdc);
    EXPECT_TRUE(pTheme->OnNcPaint(&frame, nullptr, CRect(0, 0, 0, 0)));
    EXPECT_NE(WindowPixel(frame, 1, y), RGB(254, 0, 254)) << "the left border is painted";
    EXPECT_FALSE(pTheme->OnNcPaint(nullptr, nullptr, CRect(0, 0, 0, 0)));
    // A CWnd object without a window handle must be turned down just like a null pointer.
    CWnd unborn;
    EXPECT_FALSE(pTheme->OnNcPaint(&unborn, nullptr, CRect(0, 0, 0, 0)));
}

TEST_F(Office2007LiveFrame, SwitchingEachIdToAndBackLeavesNoGdiObjects)
{
    for (int nTheme : kOffice2007Ids)
    {
        SCOPED_TRACE(nTheme);
        // The theme is applied and painted once before anything is counted, so objects made on
        // first use and then kept are not taken for leftovers.
        app.SetVisualTheme(nTheme);
        Repaint();
        EXPECT_EQ(themelive::GdiObjectsLeftByRoundTrips(app, {nTheme}, [this] { Repaint(); }), 0);
    }
}
}  // namespace
