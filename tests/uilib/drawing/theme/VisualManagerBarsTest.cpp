// The base look of bars, menus, the status bar, combo boxes and toolbar buttons, sampled in a DIB.

#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "platform/mfc/MfcImageList.h"
#include "uilib/bars/buttons/ZUVIOutlookButton.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menus/ZUVIShowAllButton.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/controls/basic/ZUVIProgressCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/panes/ZUVIDialogBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/frames/outlook/ZUVIOutlookBarPane.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Looks at colour only and stops at the first pixel that isn't paper. It serves both ways: to show
// that a call drew nothing, and negated to show that it drew something.
BOOL BarsUntouched(const DibDC& dib)
{
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            if ((dib.Pixel(x, y) & 0xFFFFFF) != kThemePaper)
                return FALSE;
    return TRUE;
}

// A bar that floats alone in its own frame.
class BarsFloatingBar : public CZUVIBaseControlBar
{
public:
    // Answers as a floating bar without a window or a frame, so that the border code can be tested
    // on the floating case alone.
    BOOL IsDocked() const override { return FALSE; }
};

// Where a sample must be: a colour, or the paper when nothing may be drawn there.
struct BarsSpot
{
    int x;
    int y;
    COLORREF color;
};
// The top byte is set, which RGB() never does, so this marker can't collide with a real colour in
// a table of spots, black included.
constexpr COLORREF kBarsNothing = 0xFF000000;

void ExpectBarsSpots(const DibDC& dib, const std::vector<BarsSpot>& spots, const char* name)
{
    for (const BarsSpot& spot : spots)
    {
        // Paper is compared as the raw DIB pixel and the rest through SampleColor, since the
        // expected values are COLORREFs with red and blue in the opposite order.
        if (spot.color == kBarsNothing)
            EXPECT_EQ(dib.Pixel(spot.x, spot.y) & 0xFFFFFF, kThemePaper) << name << " at " << spot.x << "," << spot.y;
        else
            EXPECT_EQ(SampleColor(dib, spot.x, spot.y), spot.color) << name << " at " << spot.x << "," << spot.y;
    }
}
}  // namespace

// Puts the bars in customize mode for one scope.
class BarsCustomizeMode
{
public:
    // The mode is static and would otherwise leak into later tests; tied to a scope, it is also
    // switched off when a test returns early.
    BarsCustomizeMode() { CZUVIToolBar::SetCustomizeMode(TRUE); }
    ~BarsCustomizeMode() { CZUVIToolBar::SetCustomizeMode(FALSE); }
    // Copying is forbidden because the copy's destructor would end the mode while the first object
    // is still in scope.
    BarsCustomizeMode(const BarsCustomizeMode&) = delete;
    BarsCustomizeMode& operator=(const BarsCustomizeMode&) = delete;
};

// Gives each test a fresh 40 x 24 bitmap filled with paper and a theme of its own, so a test may
// change theme members without putting them back. Static settings such as customize mode are not
// covered and have to be reset by the test.
class VisualManagerBars : public ::testing::Test
{
protected:
    VisualManagerBars() { dib.Fill(kThemePaper); }
    DibDC dib{40, 24};
    CDC& dc = dib.Cdc();
    // The order of the members matters: they are destroyed from the bottom up, so this check goes
    // after the theme but before dib, while the DC it was given still exists. dc refers into dib
    // and needs dib declared first as well.
    DcStateCheckAtEnd dcCheck{dib.Dc()};
    CZUVIVisualManager theme{TRUE};
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(VisualManagerBars, MenuBorderIsTwoThreeDFrames)
{
    // Two one-pixel frames, one inside the other: (0, 0) and (39, 23) lie on the outer frame, (1,
    // 1) and (38, 22) on the inner one, and the paper begins at (2, 2). Light colours are on the
    // top left and dark ones on the bottom right, which makes the menu look raised.
    theme.OnDrawMenuBorder(&dc, nullptr, CRect(0, 0, 40, 24));
    EXPECT_EQ(SampleColor(dib, 0, 0), g.barLightColor);
    EXPECT_EQ(SampleColor(dib, 39, 23), g.barDarkShadowColor);
    EXPECT_EQ(SampleColor(dib, 1, 1), g.barHighlightColor);
    EXPECT_EQ(SampleColor(dib, 38, 22), g.barShadowColor);
    EXPECT_EQ(dib.Pixel(2, 2) & 0xFFFFFF, kThemePaper);
}

TEST_F(VisualManagerBars, StatusBarProgressFillsItsShareAndNothingWithoutATotal)
{
    // The total comes before the position. A total of 0 would mean a division by zero, so neither
    // a fill nor the percentage text may appear, although text is asked for here.
    theme.OnDrawStatusBarProgress(&dc, nullptr, CRect(0, 0, 40, 24), 0, 3, RGB(255, 0, 0), kNoColor, kNoColor, TRUE);
    EXPECT_TRUE(BarsUntouched(dib));
    theme.OnDrawStatusBarProgress(&dc, nullptr, CRect(0, 0, 40, 24), -4, -2, RGB(255, 0, 0), kNoColor, kNoColor, TRUE);
    EXPECT_TRUE(BarsUntouched(dib)) << "a negative range is no progress either";

    // 1 of 4 over 40 pixels is 40 x 1 / 4 = 10, so columns 0 to 9 are filled and column 10 is
    // still paper.
    theme.OnDrawStatusBarProgress(&dc, nullptr, CRect(0, 0, 40, 24), 4, 1, RGB(255, 0, 0), kNoColor, kNoColor, FALSE);
    EXPECT_EQ(SampleColor(dib, 0, 12), RGB(255, 0, 0));
    EXPECT_EQ(SampleColor(dib, 9, 12), RGB(255, 0, 0));
    EXPECT_EQ(dib.Pixel(10, 12) & 0xFFFFFF, kThemePaper);
}

TEST_F(VisualManagerBars, StatusBarProgressTextIsDrawnOverTheWholeBar)
{
    // At 5 of 5 the whole bar is filled with blue, so a pixel of another colour can only come from
    // the text.
    theme.OnDrawStatusBarProgress(&dc, nullptr, CRect(0, 0, 40, 24), 5, 5, RGB(0, 0, 255), kNoColor, RGB(255, 255, 0),
                                  TRUE);
    int textPixels = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x)
            textPixels += SampleColor(dib, x, y) != RGB(0, 0, 255);
    EXPECT_GT(textPixels, 0);  // "100%" in the filled part
}

TEST_F(VisualManagerBars, SeparatorIsAnEtchedPairAtTheCentre)
{
    // The middle of columns 10 to 20 is 15: the shadow line is at 14 and the highlight directly
    // right of it at 15, with nothing on either side.
    theme.OnDrawSeparator(&dc, nullptr, CRect(10, 0, 20, 24), TRUE);
    EXPECT_EQ(SampleColor(dib, 14, 5), g.barShadowColor);
    EXPECT_EQ(SampleColor(dib, 15, 5), g.barHighlightColor);
    EXPECT_EQ(dib.Pixel(13, 5) & 0xFFFFFF, kThemePaper);
    EXPECT_EQ(dib.Pixel(16, 5) & 0xFFFFFF, kThemePaper);
}

TEST_F(VisualManagerBars, StatusBarPaneBordersFollowThePaneStyle)
{
    // Bit 0x100 suppresses the border, 0x200 draws it raised with the highlight at the top left,
    // and 0 draws it sunken with the two colours exchanged. The last two draws share one bitmap
    // without a refill, which works because each overwrites both sampled corners.
    theme.OnDrawStatusBarPaneBorder(&dc, nullptr, CRect(0, 0, 40, 24), 0, 0x100);
    EXPECT_TRUE(BarsUntouched(dib));
    theme.OnDrawStatusBarPaneBorder(&dc, nullptr, CRect(0, 0, 40, 24), 0, 0x200);
    EXPECT_EQ(SampleColor(dib, 0, 0), g.barHighlightColor);
    EXPECT_EQ(SampleColor(dib, 39, 23), g.barShadowColor);
    theme.OnDrawStatusBarPaneBorder(&dc, nullptr, CRect(0, 0, 40, 24), 0, 0);
    EXPECT_EQ(SampleColor(dib, 0, 0), g.barShadowColor);
    EXPECT_EQ(SampleColor(dib, 39, 23), g.barHighlightColor);
}

TEST_F(VisualManagerBars, MenuSystemButtonsKnowOnlyTheirThreeCommands)
{
    // An unknown command must return FALSE and leave the bitmap alone, so that the caller can tell
    // that nothing was drawn.
    EXPECT_FALSE(theme.OnDrawMenuSystemButton(&dc, CRect(0, 0, 16, 16), SC_MAXIMIZE, 0, FALSE));
    EXPECT_TRUE(BarsUntouched(dib));
    EXPECT_TRUE(theme.OnDrawMenuSystemButton(&dc, CRect(0, 0, 16, 16), SC_CLOSE, 0, FALSE));
    EXPECT_FALSE(BarsUntouched(dib));
}

TEST_F(VisualManagerBars, ButtonBordersOnlyWhenPressedOrHighlighted)
{
    // State 0 is a button at rest, 1 a pressed one with the shadow at the top left, and 2 a
    // highlighted one with the highlight there instead. The check at rest stands before the high
    // contrast skip, because it holds in that mode too.
    theme.OnDrawButtonBorder(&dc, nullptr, CRect(0, 0, 40, 24), 0);
    EXPECT_TRUE(BarsUntouched(dib));
    if (g.IsHighContrastMode())
        GTEST_SKIP() << "high contrast";
    theme.OnDrawButtonBorder(&dc, nullptr, CRect(0, 0, 40, 24), 1);
    EXPECT_EQ(SampleColor(dib, 0, 0), g.barShadowColor);
    theme.OnDrawButtonBorder(&dc, nullptr, CRect(0, 0, 40, 24), 2);
    EXPECT_EQ(SampleColor(dib, 0, 0), g.barHighlightColor);
    EXPECT_EQ(SampleColor(dib, 39, 23), g.barShadowColor);
}

TEST_F(VisualManagerBars, ResizeGripperBarHasSevenCells)
{
    theme.OnDrawMenuResizeGripper(&dc, CRect(0, 0, 40, 8), 0, RGB(1, 2, 3));
    int cells = 0;
    // Counts where a cell begins: a coloured pixel whose left neighbour isn't coloured. The test
    // for x == 0 comes first so that column -1 is never read. Row 4 is the middle of the 8-pixel
    // gripper.
    for (int x = 0; x < 40; ++x)
        cells += SampleColor(dib, x, 4) == RGB(1, 2, 3) && (x == 0 || SampleColor(dib, x - 1, 4) != RGB(1, 2, 3));
    EXPECT_EQ(cells, 7);
}

TEST_F(VisualManagerBars, PlainAnswers)
{
    struct Case
    {
        const char* name;
        COLORREF actual;
        COLORREF expected;
    };
    // The controls are passed as null, so these are the answers that depend on the flags and the
    // global colours alone. A disabled item that is highlighted gets the button face colour
    // instead of the usual grey.
    const Case cases[] = {
        {"combo text", theme.GetComboBoxTextColor(nullptr, FALSE), g.windowTextColor},
        {"disabled combo text", theme.GetComboBoxTextColor(nullptr, TRUE), g.grayTextColor},
        {"menu item", theme.GetMenuItemTextColor(nullptr, FALSE, FALSE), g.windowTextColor},
        {"disabled menu item", theme.GetMenuItemTextColor(nullptr, FALSE, TRUE), g.grayTextColor},
        {"highlighted menu item", theme.GetMenuItemTextColor(nullptr, TRUE, FALSE), g.highlightTextColor},
        {"highlighted disabled menu item", theme.GetMenuItemTextColor(nullptr, TRUE, TRUE), g.buttonFaceColor},
        {"progress fill", theme.GetProgressBarFillColor(nullptr), RGB(0, 128, 0)},
        {"control text", theme.GetControlTextColor(nullptr), 0xFF000000},
        {"disabled image", theme.GetToolbarDisabledImageColor(), kNoColor},
        {"separator", theme.GetSeparatorColor(), g.barShadowColor},
        {"window background", theme.GetWindowBkColor(), g.barWindowColor},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
    EXPECT_EQ(theme.GetNcFrameBorderSize(), CSize(3, 3));
    EXPECT_FALSE(theme.IsOwnerDrawCaptionActive());  // the base theme does not draw captions
}

TEST_F(VisualManagerBars, CheckBoxImageListTakesOneImagePerState)
{
    CImageList images;
    ASSERT_TRUE(images.Create(13, 13, ILC_COLOR32, 0, 4));
    CArray<int, int> states;
    // With no states there is nothing to draw, and the call reports FALSE instead of leaving an
    // empty strip behind as a success.
    EXPECT_FALSE(theme.PrepareCheckBoxImageList(&images, kNoColor, states, FALSE));
    states.Add(0);
    states.Add(1);
    states.Add(2);
    EXPECT_TRUE(theme.PrepareCheckBoxImageList(&images, 0xFF000000, states, FALSE));
    EXPECT_EQ(images.GetImageCount(), 3);
    EXPECT_TRUE(theme.PrepareCheckBoxImageList(&images, kNoColor, states, TRUE));
    EXPECT_EQ(images.GetImageCount(), 3);  // the old strip is replaced, not extended
}

TEST_F(VisualManagerBars, MenuMarksAndDropArrowsComeFromTheGlyphSet)
{
    theme.OnDrawMenuCheck(&dc, nullptr, CRect(0, 0, 20, 24), FALSE, FALSE);
    EXPECT_FALSE(BarsUntouched(dib));

    // Refilled because the check mark from the first half would otherwise count as ink of the drop
    // arrow.
    dib.Fill(kThemePaper);
    theme.OnDrawComboDropButton(&dc, CRect(0, 0, 20, 24), FALSE, FALSE, FALSE, nullptr);
    int ink = 0;  // the arrow, darker than the bar face it sits on
    // Leaves out two pixels at each edge of the 20 x 24 button, where the border differs from the
    // bar face and would count as ink even without an arrow.
    for (int y = 2; y < 22; ++y)
        for (int x = 2; x < 18; ++x)
            ink += SampleColor(dib, x, y) != g.barFaceColor;
    EXPECT_GT(ink, 0);
}

// Systems from Windows 8 on have no glass, so no glow; older ones get a light glow in the middle
// that fades out toward the edges.
TEST_F(VisualManagerBars, TextGlowOnlyBeforeWindows8)
{
    // Black instead of paper, so that the light glow can be measured by its red channel alone, and
    // its absence by a pixel that is still 0.
    dib.Fill(0);
    theme.OnDrawTextGlow(&dc, CRect(0, 0, 40, 24));
    if (g.isWin8OrLater)
    {
        EXPECT_EQ(dib.Pixel(20, 12) & 0xFFFFFF, 0u);
        return;
    }
    const COLORREF middle = SampleColor(dib, 20, 12);
    EXPECT_GT(GetRValue(middle), 128);
    EXPECT_LT(GetRValue(SampleColor(dib, 0, 0)), GetRValue(middle));
}

TEST_F(VisualManagerBars, BarBorderDrawsAndTrimsOnlyTheSidesInItsStyle)
{
    using Bar = CZUVIBaseControlBar;
    const COLORREF hil = g.barHighlightColor;
    const COLORREF sh = g.barShadowColor;
    struct Case
    {
        const char* name;
        DWORD style;
        BOOL canFloat;
        BOOL floating;
        // The rectangle after the call. It is passed by reference and loses one pixel for each
        // side in the style: left and bottom turn (0, 0, 40, 24) into (1, 0, 40, 23). A floating
        // bar keeps it whole even with all border bits set. A bar that can't float gets an etched
        // pair of lines in rows 0 and 1, yet only one pixel is taken off the top.
        CRect trimmed;
        std::vector<BarsSpot> spots;
    };
    const Case cases[] = {
        {"left and bottom",
         Bar::BorderLeft | Bar::BorderBottom,
         TRUE,
         FALSE,
         CRect(1, 0, 40, 23),
         {{0, 5, hil}, {5, 23, sh}, {39, 5, kBarsNothing}, {5, 0, kBarsNothing}}},
        {"all sides",
         Bar::BorderAny,
         TRUE,
         FALSE,
         CRect(1, 1, 39, 23),
         {{5, 0, hil}, {0, 5, hil}, {39, 5, sh}, {5, 23, sh}}},
        {"no border bits", 0, TRUE, FALSE, CRect(0, 0, 40, 24), {{0, 0, kBarsNothing}, {39, 23, kBarsNothing}}},
        {"floating", Bar::BorderAny, TRUE, TRUE, CRect(0, 0, 40, 24), {{0, 5, kBarsNothing}, {5, 0, kBarsNothing}}},
        {"cannot float",
         Bar::BorderTop,
         FALSE,
         FALSE,
         CRect(0, 1, 40, 24),
         {{5, 0, sh}, {5, 1, hil}, {5, 2, kBarsNothing}}},
    };
    for (const Case& c : cases)
    {
        dib.Fill(kThemePaper);
        // New bars for each case, so that no style bits are carried over from the one before.
        CZUVIBaseControlBar docked;
        BarsFloatingBar floating;
        CZUVIBaseControlBar& bar = c.floating ? floating : docked;
        bar.SetBarStyle(c.style | Bar::AlignTop);
        bar.SetControlBarStyle(c.canFloat ? Bar::CanFloatBit : 0);
        // Set up again for each case, because OnDrawBarBorder shrinks it.
        CRect rect(0, 0, 40, 24);
        theme.OnDrawBarBorder(&dc, &bar, rect);
        EXPECT_EQ(rect, c.trimmed) << c.name;
        ExpectBarsSpots(dib, c.spots, c.name);
    }
}

TEST_F(VisualManagerBars, BarBorderOnGlassIsBlack)
{
    CZUVIBaseControlBar bar;
    bar.SetBarStyle(CZUVIBaseControlBar::BorderLeft | CZUVIBaseControlBar::BorderRight);
    bar.SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
    // Drawing counts as on glass for as long as this object lives, so it has to exist before the
    // border is drawn. Without it the left line would be the highlight colour and the right one
    // the shadow colour.
    CZUVIDrawOnGlass glass;
    CRect rect(0, 0, 40, 24);
    theme.OnDrawBarBorder(&dc, &bar, rect);
    EXPECT_EQ(SampleColor(dib, 0, 5), RGB(0, 0, 0));
    EXPECT_EQ(SampleColor(dib, 39, 5), RGB(0, 0, 0));
}

TEST_F(VisualManagerBars, BarBackgroundIsBlackOnGlassAndTheBarFaceElsewhere)
{
    CZUVIBaseControlBar bar;
    theme.OnFillBarBackground(&dc, &bar, CRect(0, 0, 40, 24), CRect(0, 0, 20, 24), FALSE);
    EXPECT_EQ(SampleColor(dib, 5, 5), g.barFaceColor);
    EXPECT_EQ(dib.Pixel(30, 5) & 0xFFFFFF, kThemePaper);  // only the clip rect

    // Here glass is a property of the bar itself, not the drawing scope used in the border test.
    // The clip still ends at column 20, so black at column 30 shows that the clip was ignored.
    bar.SetOnGlass(TRUE);
    theme.OnFillBarBackground(&dc, &bar, CRect(0, 0, 40, 24), CRect(0, 0, 20, 24), FALSE);
    EXPECT_EQ(SampleColor(dib, 30, 5), RGB(0, 0, 0));  // glass covers the whole client area
}

TEST_F(VisualManagerBars, CaptionBarBackgroundIsTheShadowColour)
{
    if (g.IsHighContrastMode())
        GTEST_SKIP() << "high contrast";
    CZUVICaptionBar bar;
    // The clip rectangle is empty, and the caption bar must be filled all the same.
    theme.OnFillBarBackground(&dc, &bar, CRect(0, 0, 40, 24), CRect(), FALSE);
    EXPECT_EQ(SampleColor(dib, 30, 5), g.barShadowColor);
}

TEST_F(VisualManagerBars, ChildOfABarIsFilledLikeTheBar)
{
    CZUVIBaseControlBar bar;
    // Real windows are needed here, because the theme has to find the bar through the child's
    // parent window. The second pair has the same layout but a plain CWnd as parent, so only the
    // parent's type differs.
    ASSERT_TRUE(bar.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 60, 40), nullptr, 0));
    CWnd onBar;
    ASSERT_TRUE(onBar.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(10, 10, 30, 30), &bar, 1));
    CWnd plainParent;
    ASSERT_TRUE(plainParent.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 60, 40), nullptr, 0));
    CWnd onPlain;
    ASSERT_TRUE(onPlain.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(10, 10, 30, 30), &plainParent, 1));

    // The refused case is tried first, while the bitmap is still paper; after the successful fill
    // it could no longer be shown that nothing was drawn.
    EXPECT_FALSE(theme.OnFillParentBarBackground(&onPlain, &dc));
    EXPECT_TRUE(BarsUntouched(dib));
    EXPECT_TRUE(theme.OnFillParentBarBackground(&onBar, &dc));
    EXPECT_EQ(SampleColor(dib, 5, 5), g.barFaceColor);
    // Children go before their parents, because destroying a parent window destroys its children
    // with it.
    onPlain.DestroyWindow();
    plainParent.DestroyWindow();
    onBar.DestroyWindow();
    bar.DestroyWindow();
}

TEST_F(VisualManagerBars, SeparatorOnGlassIsOneShadowLine)
{
    CZUVIDrawOnGlass glass;
    // Same rectangle as in the test of the etched pair: only the line at the centre, column 15,
    // remains, and column 14, which held the shadow there, stays paper.
    theme.OnDrawSeparator(&dc, nullptr, CRect(10, 0, 20, 24), TRUE);
    EXPECT_EQ(SampleColor(dib, 15, 5), g.barShadowColor);
    EXPECT_EQ(dib.Pixel(14, 5) & 0xFFFFFF, kThemePaper);
    EXPECT_EQ(dib.Pixel(16, 5) & 0xFFFFFF, kThemePaper);
}

TEST_F(VisualManagerBars, CaptionButtonFrameFollowsItsState)
{
    struct Case
    {
        const char* name;
        BOOL look2000;
        // Pushed alone isn't enough for the sunken frame: the mouse must be over the button as
        // well, so one that is held down while the mouse has moved away looks normal again.
        BOOL pushed;
        BOOL hot;
        BOOL disabled;
        COLORREF outer;  // top-left corner
        COLORREF inner;  // one pixel in
    };
    const Case cases[] = {
        {"normal", FALSE, FALSE, FALSE, FALSE, g.barLightColor, g.barHighlightColor},
        {"pushed under the mouse", FALSE, TRUE, TRUE, FALSE, g.barDarkShadowColor, g.barDarkShadowColor},
        {"pushed, mouse elsewhere", FALSE, TRUE, FALSE, FALSE, g.barLightColor, g.barHighlightColor},
        {"disabled", FALSE, FALSE, FALSE, TRUE, kBarsNothing, g.barFaceColor},
        {"flat, at rest", TRUE, FALSE, FALSE, FALSE, kBarsNothing, g.barFaceColor},
        {"flat, hot", TRUE, FALSE, TRUE, FALSE, g.barHighlightColor, g.barFaceColor},
    };
    for (const Case& c : cases)
    {
        dib.Fill(kThemePaper);
        // In this look the button has no outer frame until the mouse is over it, though the face
        // is still filled one pixel in, which is why the inner sample is the bar face in both flat
        // cases.
        theme.m_bLook2000 = c.look2000;
        CZUVICaptionButton button(19, 0);
        button.m_bPushed = c.pushed;
        // The hot state is read from this member; the disabled state is an argument of the draw
        // call instead.
        button.m_bFocused = c.hot;
        theme.OnDrawCaptionButton(&dc, &button, TRUE, FALSE, FALSE, c.disabled, -1);
        ExpectBarsSpots(dib, {{0, 0, c.outer}, {1, 1, c.inner}}, c.name);
    }
}

TEST_F(VisualManagerBars, StatusBarPaneTextColours)
{
    CZUVIStatusBarPaneInfo plain;
    CZUVIStatusBarPaneInfo own;
    own.clrText = RGB(1, 2, 3);
    CZUVIStatusBarPaneInfo disabled;
    // A disabled pane ignores its own clrText and takes grey, unless clrTextDisabled is set. That
    // is why both disabled panes carry RGB(1, 2, 3), which must not come back.
    disabled.nStyle = CZUVIStatusBarPaneInfo::StyleDisabled;
    disabled.clrText = RGB(1, 2, 3);
    // Copied after the style and text colour are set, so the two panes differ in the disabled
    // colour only.
    CZUVIStatusBarPaneInfo disabledOwn = disabled;
    disabledOwn.clrTextDisabled = RGB(4, 5, 6);
    EXPECT_EQ(theme.GetStatusBarPaneTextColor(nullptr, nullptr), g.buttonTextColor);
    EXPECT_EQ(theme.GetStatusBarPaneTextColor(nullptr, &plain), g.buttonTextColor);
    EXPECT_EQ(theme.GetStatusBarPaneTextColor(nullptr, &own), RGB(1, 2, 3));
    EXPECT_EQ(theme.GetStatusBarPaneTextColor(nullptr, &disabled), g.grayTextColor);
    EXPECT_EQ(theme.GetStatusBarPaneTextColor(nullptr, &disabledOwn), RGB(4, 5, 6));
}

TEST_F(VisualManagerBars, ProgressFillTakesTheControlsColour)
{
    struct Case
    {
        const char* name;
        // A colour set on the control wins over both other sources, on glass too. With kNoColor
        // the visual manager style decides between the library's highlight colour and the one from
        // GetSysColor.
        COLORREF own;
        BOOL libraryColours;
        BOOL onGlass;
        COLORREF expected;
    };
    const Case cases[] = {
        {"system", kNoColor, FALSE, FALSE, ::GetSysColor(COLOR_HIGHLIGHT)},
        {"library", kNoColor, TRUE, FALSE, g.highlightColor},
        {"own", RGB(200, 10, 10), TRUE, FALSE, RGB(200, 10, 10)},
        {"own on glass", RGB(200, 10, 10), FALSE, TRUE, RGB(200, 10, 10)},
    };
    for (const Case& c : cases)
    {
        dib.Fill(kThemePaper);
        CZUVIProgressCtrl progress;
        progress.SetBarColor(c.own);
        progress.SetVisualManagerStyle(c.libraryColours);
        progress.SetOnGlass(c.onGlass);
        theme.OnFillProgressBar(&dc, &progress, CRect(0, 0, 20, 24));
        EXPECT_EQ(SampleColor(dib, 10, 10), c.expected) << c.name;
        // The fill must stay within its 20-pixel rectangle.
        EXPECT_EQ(dib.Pixel(30, 10) & 0xFFFFFF, kThemePaper) << c.name;
    }
}

TEST_F(VisualManagerBars, ToolbarButtonStateBitsDecideColoursAndHighlight)
{
    using B = CZUVIToolbarButton;
    struct Case
    {
        const char* name;
        UINT style;
        // Checked and indeterminate buttons may not have their image highlighted, but their text
        // colours are those of a normal button. Disabled is the reverse: the image may be
        // highlighted, while the text is grey even in a highlighted menu item.
        BOOL canHighlightImage;
        COLORREF text;
        COLORREF highlightedMenuText;
    };
    const Case cases[] = {
        {"normal", 0, TRUE, g.barTextColor, g.highlightTextColor},
        {"checked", B::StateChecked, FALSE, g.barTextColor, g.highlightTextColor},
        {"indeterminate", B::StateIndeterminate, FALSE, g.barTextColor, g.highlightTextColor},
        {"disabled", B::StateDisabled, TRUE, g.grayTextColor, g.grayTextColor},
    };
    for (const Case& c : cases)
    {
        B button;
        button.m_nID = 1;
        button.m_nStyle = c.style;
        EXPECT_EQ(theme.CanHighlightButtonImage(&button), c.canHighlightImage) << c.name;
        EXPECT_EQ(theme.GetToolbarButtonTextColor(&button, 0), c.text) << c.name;
        EXPECT_EQ(theme.GetHighlightedMenuItemTextColor(&button), c.highlightedMenuText) << c.name;
    }
}

TEST_F(VisualManagerBars, CheckedButtonInteriorIsDitheredUnlessHighlighted)
{
    CZUVIToolbarButton normal;
    normal.m_nID = 1;
    theme.OnFillButtonInterior(&dc, &normal, CRect(0, 0, 20, 24), 0);
    EXPECT_TRUE(BarsUntouched(dib));
    CZUVIToolbarButton checked;
    checked.m_nID = 1;
    checked.m_nStyle = CZUVIToolbarButton::StateChecked;
    // State 2 is the highlighted one and suppresses the dither, although the button is checked.
    theme.OnFillButtonInterior(&dc, &checked, CRect(0, 0, 20, 24), 2);
    EXPECT_TRUE(BarsUntouched(dib));

    // The interior is a dither of more than one colour, so the test below asks only that the pixel
    // is no longer paper.
    theme.OnFillButtonInterior(&dc, &checked, CRect(0, 0, 20, 24), 1);
    EXPECT_EQ(dib.Pixel(0, 0) & 0xFFFFFF, kThemePaper);  // the border stays clear
    EXPECT_NE(dib.Pixel(10, 10) & 0xFFFFFF, kThemePaper);
}

TEST_F(VisualManagerBars, MovingABarToAnotherSideKeepsItsBorders)
{
    using Bar = CZUVIBaseControlBar;
    Bar bar;
    bar.SetBarStyle(Bar::AlignTop | Bar::BorderBottom | Bar::StyleGripper);
    // Sets where the bar may dock, which is kept apart from where it is now: the move to the left
    // below must leave this at AlignAny.
    bar.EnableDocking(Bar::AlignAny);
    EXPECT_TRUE(bar.IsHorizontal());
    EXPECT_EQ(bar.GetCurrentAlignment(), Bar::AlignTop);
    bar.SetCurrentAlignment(Bar::AlignLeft);
    EXPECT_FALSE(bar.IsHorizontal());
    // Only the alignment bit is exchanged. The border stays on the bottom and isn't turned along
    // with the bar.
    EXPECT_EQ(bar.GetBarStyle(), Bar::AlignLeft | Bar::BorderBottom | Bar::StyleGripper);
    EXPECT_EQ(bar.GetEnabledAlignment(), Bar::AlignAny);
}

TEST_F(VisualManagerBars, StatusBarProgressShareIsCutDownNotRounded)
{
    // Rounding to the nearest pixel would give 27 and paint column 26 as well.
    theme.OnDrawStatusBarProgress(&dc, nullptr, CRect(0, 0, 40, 24), 3, 2, RGB(255, 0, 0), kNoColor, kNoColor, FALSE);
    EXPECT_EQ(SampleColor(dib, 25, 12), RGB(255, 0, 0));  // 40 x 2 / 3 = 26.7 pixels
    EXPECT_EQ(dib.Pixel(26, 12) & 0xFFFFFF, kThemePaper);
}

TEST_F(VisualManagerBars, StatusBarProgressOfHugeOrStrayPositionsDrawsAsItsFraction)
{
    const CRect rect(0, 0, 100, 24);
    // Each case pairs a total and position with a small pair that stands for the same fraction.
    // The small pair can't overflow, so its picture serves as the expected one.
    for (const ProgressFractionCase& c : kProgressFractionCases)
    {
        DibDC huge(100, 24);
        DibDC small(100, 24);
        for (DibDC* pDib : {&huge, &small})
            pDib->Fill(kThemePaper);
        theme.OnDrawStatusBarProgress(&huge.Cdc(), nullptr, rect, c.total, c.position, RGB(255, 0, 0), kNoColor,
                                      kNoColor, TRUE);
        theme.OnDrawStatusBarProgress(&small.Cdc(), nullptr, rect, c.smallTotal, c.smallPosition, RGB(255, 0, 0),
                                      kNoColor, kNoColor, TRUE);
        // The text is drawn in both bitmaps, so this compares the percentage as well as the filled
        // width.
        EXPECT_TRUE(SamePixels(huge, small)) << c.name;
        // These cases are half full: 100 x 1 / 2 = 50, so column 49 is the last filled one.
        // Without this check two equally wrong pictures would pass. Row 1 is used because the text
        // could cover a sample in the middle.
        if (c.smallTotal == 2)
        {
            EXPECT_EQ(SampleColor(huge, 49, 1), RGB(255, 0, 0)) << "above the text";
            EXPECT_EQ(SampleColor(huge, 50, 1), kThemePaperColor);
        }
    }
}

TEST_F(VisualManagerBars, BarBackgroundFollowsTheKindOfBar)
{
    if (g.IsHighContrastMode())
        GTEST_SKIP() << "high contrast";
    CZUVIOutlookBarPane outlookPane;
    CZUVIPopupMenuBar windowMenuBar;
    // The two popup menu bars differ in this setting alone: with it the menu is painted in the
    // window colour, without it in the bar face.
    windowMenuBar.SetPaintWindowBackground(TRUE);
    CZUVIPopupMenuBar plainMenuBar;
    struct Case
    {
        const char* name;
        CZUVIBaseControlBar* pBar;
        COLORREF expected;
    };
    const Case cases[] = {
        {"Outlook pane", &outlookPane, g.buttonShadowColor},
        {"popup menu bar on the window colour", &windowMenuBar, g.windowColor},
        {"plain popup menu bar", &plainMenuBar, g.barFaceColor},
    };
    for (const Case& c : cases)
    {
        dib.Fill(kThemePaper);
        theme.OnFillBarBackground(&dc, c.pBar, CRect(0, 0, 40, 24), CRect(0, 0, 20, 24), FALSE);
        EXPECT_EQ(SampleColor(dib, 5, 5), c.expected) << c.name;
    }
    // The Outlook pane fills its whole client area, whatever the clip.
    EXPECT_EQ(dib.Pixel(30, 5) & 0xFFFFFF, kThemePaper);
    // The plain menu bar drawn last stopped at the clip's edge, so column 30 is still paper here.
    // The Outlook pane gets the same clip and must paint that column.
    theme.OnFillBarBackground(&dc, &outlookPane, CRect(0, 0, 40, 24), CRect(0, 0, 20, 24), FALSE);
    EXPECT_EQ(SampleColor(dib, 30, 5), g.buttonShadowColor);
}

TEST_F(VisualManagerBars, DialogBarThatPaintsItselfIsNotFilledForItsChildren)
{
    CZUVIDialogBar bar;
    ASSERT_TRUE(bar.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 60, 40), nullptr, 0));
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(10, 10, 30, 30), &bar, 1));
    // While the bar paints itself the theme must refuse and draw nothing. The same two windows are
    // then used with the setting off, which shows that the setting decides and not the bar's type.
    bar.SetPaintsOwnBackground(TRUE);
    EXPECT_FALSE(theme.OnFillParentBarBackground(&child, &dc));
    EXPECT_TRUE(BarsUntouched(dib));
    bar.SetPaintsOwnBackground(FALSE);
    EXPECT_TRUE(theme.OnFillParentBarBackground(&child, &dc));
    EXPECT_EQ(SampleColor(dib, 5, 5), g.barFaceColor);
    child.DestroyWindow();
    bar.DestroyWindow();
}

TEST_F(VisualManagerBars, BarInAFloatingFrameThatHoldsItHasNoBorder)
{
    CZUVIMiniFrameWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 60, 40), nullptr, 0));
    CZUVIBaseControlBar bar;
    // A child window of the frame, so GetParentMiniFrame finds the frame by the window tree alone.
    // That isn't enough to float: the frame must also name this bar as the one it holds.
    ASSERT_TRUE(bar.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 40, 24), &frame, 1));
    bar.SetBarStyle(CZUVIBaseControlBar::BorderAny | CZUVIBaseControlBar::AlignTop);
    bar.SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
    EXPECT_EQ(bar.GetParentMiniFrame(), &frame);
    EXPECT_TRUE(bar.IsDocked());  // the frame does not hold a bar yet

    // From here on IsFloating is true, and the border is dropped although all border bits are set.
    // The bar's window must exist before this, since the link is made by its handle.
    frame.SetBarWindow(bar.GetSafeHwnd());
    EXPECT_TRUE(bar.IsFloating());
    CRect rect(0, 0, 40, 24);
    theme.OnDrawBarBorder(&dc, &bar, rect);
    EXPECT_TRUE(BarsUntouched(dib));
    bar.DestroyWindow();
    frame.DestroyWindow();
}

TEST_F(VisualManagerBars, ButtonInteriorFollowsTheKindOfButton)
{
    using B = CZUVIToolbarButton;
    CZUVIPopupMenuBar menuBar;
    CZUVIToolBar toolBar;
    struct Case
    {
        const char* name;
        B* pButton;
        CWnd* pParent;
        int state;
        // Decides whether checked buttons on a toolbar are filled. Items of a popup menu are
        // painted even with it off, and customize mode leaves the toolbar button unpainted even
        // with it on.
        BOOL fillToolbarButtons;
        BOOL customizing;
        // The show-all button is painted when hot but not in state 1, even if checked, and the
        // Outlook button isn't painted in spite of its checked style.
        BOOL painted;
    };
    CZUVIShowAllButton showAll;
    CZUVIShowAllButton showAllChecked;
    showAllChecked.m_nStyle = B::StateChecked;
    CZUVIOutlookButton outlook(1, B::StateChecked);
    // This button and the next are made alike; only the parent set in the loop makes one a menu
    // item and the other a toolbar button.
    CZUVIToolbarMenuButton menuItem(1, B::StateChecked);
    CZUVIToolbarMenuButton toolbarMenuButton(1, B::StateChecked);
    B checked;
    checked.m_nID = 1;
    checked.m_nStyle = B::StateChecked;
    const Case cases[] = {
        {"show-all, hot", &showAll, &menuBar, 2, TRUE, FALSE, TRUE},
        {"show-all, checked", &showAllChecked, &menuBar, 1, TRUE, FALSE, FALSE},
        {"Outlook button, checked", &outlook, nullptr, 1, TRUE, FALSE, FALSE},
        {"checked, customizing", &checked, &toolBar, 1, TRUE, TRUE, FALSE},
        {"checked, toolbar fill off", &checked, &toolBar, 1, FALSE, FALSE, FALSE},
        {"checked menu button on a toolbar, fill off", &toolbarMenuButton, &toolBar, 1, FALSE, FALSE, FALSE},
        {"checked menu item, fill off", &menuItem, &menuBar, 1, FALSE, FALSE, TRUE},
    };
    for (const Case& c : cases)
    {
        dib.Fill(kThemePaper);
        // Has to come before the fill, because the parent bar decides which rule applies.
        c.pButton->OnChangeParent(c.pParent);
        theme.m_bFillToolbarButtons = c.fillToolbarButtons;
        {
            // Holds customize mode only for the cases that ask for it. The inner block ends it
            // right after the fill, before the bitmap is examined and the next case begins.
            std::unique_ptr<BarsCustomizeMode> customize;
            if (c.customizing)
                customize = std::make_unique<BarsCustomizeMode>();
            theme.OnFillButtonInterior(&dc, c.pButton, CRect(0, 0, 20, 24), c.state);
        }
        EXPECT_EQ(!BarsUntouched(dib), c.painted) << c.name;
    }
}

TEST_F(VisualManagerBars, OutlookButtonBorderAndMenuItemBorderInTheFlatLook)
{
    if (g.IsHighContrastMode())
        GTEST_SKIP() << "high contrast";
    CZUVIOutlookButton outlook(1, 0);
    theme.OnDrawButtonBorder(&dc, &outlook, CRect(0, 0, 20, 24), 2);
    // An Outlook button has the dark shadow at its bottom right, where a plain highlighted button
    // has the normal bar shadow.
    EXPECT_EQ(SampleColor(dib, 19, 23), g.barDarkShadowColor);

    CZUVIPopupMenuBar menuBar;
    CZUVIToolbarMenuButton item(1, 0);
    item.OnChangeParent(&menuBar);
    theme.m_bMenuFlatLook = TRUE;
    dib.Fill(kThemePaper);
    theme.OnDrawMenuButtonBorder(&dc, &item, CRect(0, 0, 20, 24), 2);
    // In the flat look an item inside a popup menu has no border even when highlighted.
    EXPECT_TRUE(BarsUntouched(dib));
    // The same item without a menu as parent gets the ordinary border again, so the flat look
    // depends on both the setting and the parent.
    item.OnChangeParent(nullptr);
    theme.OnDrawMenuButtonBorder(&dc, &item, CRect(0, 0, 20, 24), 2);
    EXPECT_EQ(SampleColor(dib, 19, 23), g.barShadowColor);
}

TEST_F(VisualManagerBars, ToolbarButtonTextColourFollowsKindHotColourAndCustomizeMode)
{
    using B = CZUVIToolbarButton;
    const COLORREF hot = RGB(1, 2, 3);
    // The Outlook button's expected colours differ in high contrast, so this test picks them by
    // mode instead of being skipped.
    const BOOL hc = g.IsHighContrastMode();
    struct Case
    {
        const char* name;
        B* pButton;
        int state;
        // Used for highlighted buttons only: in state 2 an own colour replaces the button text
        // colour, while in state 0 the same setting is ignored.
        COLORREF hotColor;
        // In customize mode a disabled button shows its normal text colour, as it can still be
        // moved around. A button with a framework command is grey instead, although its style
        // isn't disabled.
        BOOL customizing;
        COLORREF expected;
    };
    B plain;
    plain.m_nID = 100;
    B disabled;
    disabled.m_nID = 100;
    disabled.m_nStyle = B::StateDisabled;
    B reserved;
    reserved.m_nID = 0xF060;  // a framework command: the window menu's Close
    CZUVIOutlookButton outlook(100, 0);
    CZUVIOutlookButton outlookDisabled(100, B::StateDisabled);
    const Case cases[] = {
        {"hot, default colour", &plain, 2, kNoColor, FALSE, g.buttonTextColor},
        {"hot, own colour", &plain, 2, hot, FALSE, hot},
        {"normal", &plain, 0, hot, FALSE, g.barTextColor},
        {"customizing a disabled button", &disabled, 0, kNoColor, TRUE, g.barTextColor},
        {"customizing a framework command", &reserved, 0, kNoColor, TRUE, g.grayTextColor},
        {"Outlook button", &outlook, 0, kNoColor, FALSE, hc ? g.windowTextColor : g.barWindowColor},
        {"disabled Outlook button", &outlookDisabled, 0, kNoColor, FALSE, hc ? g.grayTextColor : g.buttonFaceColor},
    };
    for (const Case& c : cases)
    {
        CZUVIToolBar::SetHotTextColor(c.hotColor);
        // Lives until the end of this pass of the loop, so the mode is still on while the colour
        // is read and off again before the next case.
        std::unique_ptr<BarsCustomizeMode> customize;
        if (c.customizing)
            customize = std::make_unique<BarsCustomizeMode>();
        EXPECT_EQ(theme.GetToolbarButtonTextColor(c.pButton, c.state), c.expected) << c.name;
    }
    // The hot colour is static, so it goes back to the default for the tests that follow. The loop
    // uses only EXPECT, so this line is reached after a failed case too.
    CZUVIToolBar::SetHotTextColor(kNoColor);
}
