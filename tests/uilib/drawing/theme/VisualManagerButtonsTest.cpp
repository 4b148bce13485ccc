// The base look of check boxes, radio buttons, borders, auto-hide buttons and the calculator.

#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/buttons/ZUVIStateButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/docking/panes/ZUVIAppBarWnd.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Draws parts of the visual manager's base look into small in-memory bitmaps and checks the
// results by sampling single pixels against the global colours. The usual path is to fill the
// bitmap with the paper colour, draw, then read points chosen to fall on a frame, inside a face or
// just outside the shape; a point that still shows paper was left alone. Repeated draws share one
// bitmap, so a test refills it wherever leftovers could affect the next reading. Other tests need
// no pixels and ask the manager directly for text colours, brushes or sizes.
BOOL ButtonsPaperAt(const DibDC& dib, int x, int y)
{
    // The mask drops the top byte, so a pixel whose red, green and blue still match counts as
    // paper whatever that byte holds.
    return (dib.Pixel(x, y) & 0xFFFFFF) == kThemePaper;
}
}  // namespace

// Googletest builds a new fixture for every test, so a setting changed on the theme or paint left
// in the bitmap does not reach the next one.
class VisualManagerButtons : public ::testing::Test
{
protected:
    VisualManagerButtons() { dib.Fill(kThemePaper); }
    // Must stay ahead of the two members below, which are initialised from it. Members are
    // destroyed in reverse order, so the DC check also ends while the bitmap still exists.
    DibDC dib{24, 24};
    CDC& dc = dib.Cdc();
    DcStateCheckAtEnd dcCheck{dib.Dc()};
    CZUVIVisualManager theme{TRUE};
    // A reference, not a copy, so colours are read from the live global data at the moment of each
    // comparison.
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(VisualManagerButtons, CheckBoxOnAWideRectIsASquareInTheMiddle)
{
    // The side is the shorter dimension, 12, and the spare width is split evenly: (20 - 12) / 2 =
    // 4. Columns 3 and 16 are therefore the nearest ones outside the box.
    theme.OnDrawCheckBoxEx(&dc, CRect(0, 0, 20, 12), 0, FALSE, FALSE, TRUE);
    EXPECT_TRUE(ButtonsPaperAt(dib, 3, 6));  // left of the 12 x 12 box at x 4..15
    EXPECT_TRUE(ButtonsPaperAt(dib, 16, 6));
    EXPECT_EQ(SampleColor(dib, 5, 6), g.barDarkShadowColor);  // the outer frame, one pixel in
    EXPECT_EQ(SampleColor(dib, 10, 6), g.barWindowColor);
}

TEST_F(VisualManagerButtons, IndeterminateCheckBoxIsCheckered)
{
    // State 2 is the indeterminate one. The two sampled pixels are neighbours in one row, which a
    // checkered fill must paint differently and a solid fill would paint alike.
    theme.OnDrawCheckBoxEx(&dc, CRect(0, 0, 16, 16), 2, FALSE, FALSE, TRUE);
    EXPECT_NE(SampleColor(dib, 7, 7), SampleColor(dib, 8, 7));
}

TEST_F(VisualManagerButtons, VectorCheckMarkDrawsInTheDarkShadow)
{
    // Has to be set before the draw, which is the call it influences.
    theme.m_nVectorCheckMark = 1;
    theme.OnDrawCheckBoxEx(&dc, CRect(0, 0, 16, 16), 1, FALSE, FALSE, TRUE);
    int mark = 0;
    // Covers only the inner 6 x 6 pixels, x and y from 5 to 10, to keep the frame out of the
    // count. Any pixel that is not the window colour counts as part of the mark, so its exact
    // shape is left open.
    for (int y = 5; y < 11; ++y)
        for (int x = 5; x < 11; ++x)
            mark += SampleColor(dib, x, y) != g.barWindowColor;
    EXPECT_GT(mark, 0);
}

TEST_F(VisualManagerButtons, RadioButtonDotOnlyWhenOn)
{
    theme.OnDrawRadioButton(&dc, CRect(0, 0, 14, 14), FALSE, FALSE, FALSE, TRUE);
    EXPECT_EQ(SampleColor(dib, 6, 6), g.barHighlightColor);
    // Drawn over the first button without a refill: the centre pixel has to turn from highlight to
    // shadow, so the dot must really be painted.
    theme.OnDrawRadioButton(&dc, CRect(0, 0, 14, 14), TRUE, FALSE, FALSE, TRUE);
    EXPECT_EQ(SampleColor(dib, 6, 6), g.barShadowColor);
}

TEST_F(VisualManagerButtons, AutoHideBorderOnlyOnSidesWithASize)
{
    // The second rectangle holds four side widths, not a position. Only the bottom is set, to 2,
    // so on a height of 24 the border takes rows 22 and 23, while row 21 and the left and top
    // edges stay paper.
    theme.OnDrawAutoHideButtonBorder(&dc, CRect(0, 0, 24, 24), CRect(0, 0, 0, 2), nullptr);
    EXPECT_EQ(SampleColor(dib, 10, 22), g.barShadowColor);
    EXPECT_EQ(SampleColor(dib, 10, 23), g.barShadowColor);
    EXPECT_TRUE(ButtonsPaperAt(dib, 10, 21));
    EXPECT_TRUE(ButtonsPaperAt(dib, 0, 10));
    EXPECT_TRUE(ButtonsPaperAt(dib, 10, 0));
}

TEST_F(VisualManagerButtons, CalculatorColoursByCommand)
{
    // The fixed colours below are expected only outside high contrast mode.
    if (g.IsHighContrastMode())
        GTEST_SKIP();
    // A COLORREF stores blue in the high byte and red in the low one, so 0xFF0000 is blue,
    // 0x0000FF is red and 0xFF00FF is magenta.
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(FALSE, 11), 0xFF0000u);
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(FALSE, 0), 0xFF0000u);
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(FALSE, 5), 0x0000FFu);
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(TRUE, 5), 0xFF00FFu);
}

TEST_F(VisualManagerButtons, ThemedBorderNeedsABorderStyle)
{
    CWnd plain;
    // WS_POPUP matters: Windows gives a top-level window with neither the popup nor the child
    // style a caption, and with it a border, which would defeat the point of a borderless window.
    plain.Attach(::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(theme.OnDrawThemedControlBorder(&plain, 0xFF000000, 0xFF000000));
    plain.DestroyWindow();
}

TEST_F(VisualManagerButtons, GlyphSizes)
{
    // The expected sizes go through the same DPI scaling as the results, so the comparisons are
    // not tied to one display setting.
    EXPECT_EQ(theme.GetStdGlyphSizeForRect(CSize(100, 100)), ZUVIGlobalUtils.ScaleForDpi(CSize(18, 18)));
    EXPECT_EQ(theme.GetStdGlyphSizeForRect(CSize(20, 100)), ZUVIGlobalUtils.ScaleForDpi(CSize(12, 12)));
    EXPECT_EQ(theme.GetSwitchSize(), ZUVIGlobalUtils.ScaleForDpi(CSize(34, 14)));
    const CSize check = theme.GetCheckRadioDefaultSize();
    EXPECT_GT(check.cx, 0);
    EXPECT_GT(check.cy, 0);
}

TEST_F(VisualManagerButtons, SwitchOnShowsTheAccentTrackAndOffTheLightTrack)
{
    // The switch is 34 pixels wide and would not fit the fixture's 24 x 24 bitmap. The extra
    // columns also give a place to check that nothing spills to the right.
    DibDC wide(48, 20);
    wide.Fill(kThemePaper);
    theme.OnDrawSwitch(&wide.Cdc(), CRect(0, 0, 34, 14), TRUE, FALSE, TRUE);
    EXPECT_FALSE(ButtonsPaperAt(wide, 8, 7));  // the track
    EXPECT_TRUE(ButtonsPaperAt(wide, 40, 7));  // nothing outside the rect
    // Must be read before the next call paints the off state over the same rectangle.
    const COLORREF onTrack = SampleColor(wide, 8, 7);
    theme.OnDrawSwitch(&wide.Cdc(), CRect(0, 0, 34, 14), FALSE, FALSE, TRUE);
    EXPECT_NE(SampleColor(wide, 17, 7), onTrack);
    EXPECT_EQ(SampleColor(wide, 17, 7), ZUVIGlobalData.barHighlightColor);
    EXPECT_TRUE(ButtonsPaperAt(wide, 0, 0));  // the rounded corner stays clear
}

TEST_F(VisualManagerButtons, DisabledSwitchLetsThePaperThrough)
{
    DibDC wide(48, 20);
    // Black makes see-through drawing measurable: the more of it that shows, the lower the red
    // value of a light track.
    wide.Fill(0);
    theme.OnDrawSwitch(&wide.Cdc(), CRect(0, 0, 34, 14), FALSE, FALSE, TRUE);
    const COLORREF enabled = SampleColor(wide, 17, 7);
    // Without this refill the disabled switch would blend with the enabled one already there
    // instead of with black.
    wide.Fill(0);
    theme.OnDrawSwitch(&wide.Cdc(), CRect(0, 0, 34, 14), FALSE, FALSE, FALSE);
    EXPECT_LT(GetRValue(SampleColor(wide, 17, 7)), GetRValue(enabled));
}

TEST_F(VisualManagerButtons, NumericBadges)
{
    DibDC large(40, 40);
    large.Fill(kThemePaper);
    // The colour 0xFF000000 asks for the default: the later checks with the same value expect
    // s_clrDefaultBadge.
    theme.OnDrawNumericBadge(&large.Cdc(), CRect(0, 0, 40, 40), 0, 0xFF000000);
    EXPECT_TRUE(ButtonsPaperAt(large, 20, 20));  // nothing below one

    theme.OnDrawNumericBadge(&large.Cdc(), CRect(0, 0, 40, 40), 150, 0xFF000000);
    int red = 0, white = 0;
    // Scans the central 18 x 18 block, 324 pixels. Near matches count as badge colour, but only
    // pure white counts as text, so smoothed edge pixels may fall in neither count.
    for (int y = 11; y < 29; ++y)
        for (int x = 11; x < 29; ++x)
        {
            const COLORREF c = SampleColor(large, x, y);
            red += ColorNear(c, CZUVIVisualManager::s_clrDefaultBadge, 4);
            white += c == RGB(255, 255, 255);
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 0);  // the "..." over the disc
    EXPECT_TRUE(ButtonsPaperAt(large, 2, 2));

    // A small rect shows a ready-made image; more than nine is image 10, not image 9.
    DibDC more(14, 14), nine(14, 14);
    more.Fill(kThemePaper);
    nine.Fill(kThemePaper);
    theme.OnDrawNumericBadge(&more.Cdc(), CRect(0, 0, 14, 14), 12, 0xFF000000);
    theme.OnDrawNumericBadge(&nine.Cdc(), CRect(0, 0, 14, 14), 9, 0xFF000000);
    EXPECT_TRUE(ColorNear(SampleColor(more, 7, 2), CZUVIVisualManager::s_clrDefaultBadge, 4));  // above the figures
    int differ = 0;
    // Compares the whole images, because a count of 12 drawn with the image for 9 would give
    // identical bitmaps.
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
            differ += more.Pixel(x, y) != nine.Pixel(x, y);
    EXPECT_GT(differ, 0);
}

// More than 99 on a large badge: three separate white dots on the disc's middle row, centred, in
// the default and a requested colour.
TEST_F(VisualManagerButtons, ALargeBadgesEllipsisStandsOnTheDiscsMiddleRow)
{
    // The cast gives both list entries the type COLORREF, which the braced list needs to deduce a
    // single element type.
    for (const COLORREF colour : {COLORREF(0xFF000000), RGB(0, 0, 200)})
    {
        DibDC large(30, 30);
        large.Fill(kThemePaper);
        theme.OnDrawNumericBadge(&large.Cdc(), CRect(0, 0, 30, 30), 150, colour);
        int runs = 0, first = -1, last = -1;
        BOOL bInRun = FALSE;
        for (int x = 0; x < 30; ++x)
        {
            const BOOL bWhite = SampleColor(large, x, 15) == RGB(255, 255, 255);
            // A run is counted only where white begins: for white, white, red, white the additions
            // are 1, 0, 0, 1. Dots that touch would merge and give fewer than three.
            runs += bWhite && !bInRun;
            bInRun = bWhite;
            if (bWhite)
            {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        EXPECT_EQ(runs, 3) << colour;
        // The sum of the ends is twice the centre, which avoids halves. Perfect centring on
        // columns 0 to 29 gives 29, for example 9 and 20, and the tolerance of 2 allows a shift of
        // about one pixel.
        EXPECT_LE(std::abs((first + last) - 30), 2) << first << ".." << last;
    }
}

// More than nine on a small badge: the "9+" image's plus is a sharp white cross on the disc.
TEST_F(VisualManagerButtons, ASmallBadgesPlusIsASharpCross)
{
    DibDC small(14, 14);
    small.Fill(kThemePaper);
    theme.OnDrawNumericBadge(&small.Cdc(), CRect(0, 0, 14, 14), 12, 0xFF000000);
    // The 12 x 12 image stands at (1, 1); its plus is centred on image pixel (8, 6).
    for (const CPoint arm : {CPoint(0, 0), CPoint(-1, 0), CPoint(1, 0), CPoint(0, -1), CPoint(0, 1)})
        EXPECT_EQ(SampleColor(small, 9 + arm.x, 7 + arm.y), RGB(255, 255, 255)) << arm.x << "," << arm.y;
    // The diagonal neighbours must still be disc colour. A blurred or smoothed plus would bleed
    // white into them, even if its centre and arms were right.
    for (const CPoint corner : {CPoint(-1, -1), CPoint(1, -1), CPoint(-1, 1), CPoint(1, 1)})
        EXPECT_TRUE(ColorNear(SampleColor(small, 9 + corner.x, 7 + corner.y), CZUVIVisualManager::s_clrDefaultBadge, 4))
            << corner.x << "," << corner.y;
}

TEST_F(VisualManagerButtons, ColouredBadgeFollowsTheRequestedColour)
{
    DibDC small(14, 14);
    // Two different colours show that the disc follows the argument. The sample at (7, 2) lies
    // above the figure, so the digit cannot disturb it.
    for (const COLORREF colour : {RGB(0, 128, 0), RGB(0, 0, 200)})
    {
        small.Fill(kThemePaper);
        theme.OnDrawNumericBadge(&small.Cdc(), CRect(0, 0, 14, 14), 3, colour);
        EXPECT_TRUE(ColorNear(SampleColor(small, 7, 2), colour, 4));
    }
}

TEST_F(VisualManagerButtons, SpinButtonsSinkTheOneTheStateNames)
{
    const COLORREF hil = g.barHighlightColor;
    const COLORREF sh = g.barShadowColor;
    struct Case
    {
        const char* name;
        // Bit 1 sinks the first button and bit 2 the second. The disabled case is 0x12, that is
        // 0x10 plus 2, and expects the same corners as plain 2.
        int state;
        BOOL horizontal;
        // Upright, the first button is the upper one. In a horizontal pair it is the right one, so
        // the two points swap sides.
        CPoint first;  // top-left corner of the first button
        CPoint second;
        // The top-left corner tells the bevel's direction: highlight for a raised button, shadow
        // for a sunken one.
        COLORREF firstCorner;
        COLORREF secondCorner;
    };
    const Case cases[] = {
        {"none pressed", 0, FALSE, {1, 1}, {1, 13}, hil, hil},
        {"up pressed", 1, FALSE, {1, 1}, {1, 13}, sh, hil},
        {"down pressed", 2, FALSE, {1, 1}, {1, 13}, hil, sh},
        {"right pressed", 1, TRUE, {12, 1}, {1, 1}, sh, hil},
        {"disabled, down pressed", 0x12, FALSE, {1, 1}, {1, 13}, hil, sh},
    };
    for (const Case& c : cases)
    {
        dib.Fill(kThemePaper);
        EXPECT_TRUE(theme.OnDrawSpinButtons(&dc, CRect(0, 0, 24, 24), c.state, c.horizontal, nullptr)) << c.name;
        EXPECT_EQ(SampleColor(dib, c.first.x, c.first.y), c.firstCorner) << c.name;
        EXPECT_EQ(SampleColor(dib, c.second.x, c.second.y), c.secondCorner) << c.name;
        EXPECT_TRUE(ButtonsPaperAt(dib, 0, 0)) << c.name;
    }
    dib.Fill(kThemePaper);
    // Stays alive to the end of the test, so the draw below runs with it in effect. The same
    // button must sink as off glass.
    CZUVIDrawOnGlass glass;
    theme.OnDrawSpinButtons(&dc, CRect(0, 0, 24, 24), 1, FALSE, nullptr);
    EXPECT_EQ(SampleColor(dib, 1, 1), sh);
    EXPECT_EQ(SampleColor(dib, 2, 2), g.barFaceColor);
    EXPECT_EQ(SampleColor(dib, 1, 13), hil);
}

TEST_F(VisualManagerButtons, AppBarBorderIsFaceOutsideAndLightInside)
{
    // A reference filled with the light brush alone. Comparing raw pixels at equal coordinates
    // also works if the brush has a pattern, where one expected colour would not.
    DibDC light(24, 24);
    light.Cdc().FillRect(CRect(0, 0, 24, 24), &ZUVIGlobalData.lightBrush);
    theme.OnDrawAppBarBorder(&dc, nullptr, CRect(0, 0, 24, 24), CRect(4, 4, 4, 4));
    EXPECT_EQ(SampleColor(dib, 0, 10), g.buttonFaceColor);
    EXPECT_EQ(SampleColor(dib, 10, 0), g.buttonFaceColor);
    EXPECT_EQ(dib.Pixel(5, 10), light.Pixel(5, 10));    // left strip, two in and six wide
    EXPECT_EQ(dib.Pixel(21, 10), light.Pixel(21, 10));  // right strip, two wide
    EXPECT_EQ(SampleColor(dib, 22, 10), g.buttonFaceColor);
    EXPECT_EQ(SampleColor(dib, 2, 2), g.buttonFaceColor);  // the light strips stop short of the corner
    // The area inside the border is not painted, so whatever was there before remains.
    EXPECT_TRUE(ButtonsPaperAt(dib, 12, 12));
}

TEST_F(VisualManagerButtons, EditClearButtonSinksOnlyWhenPressedUnderTheMouse)
{
    struct Case
    {
        const char* name;
        BOOL pressed;
        BOOL hot;
        BOOL glass;
        COLORREF corner;  // (0, 0) on glass, (1, 1) off it
    };
    // Pressed or hot alone keeps the resting corner; only both together sink the button. On glass
    // the expected colours come from the bar set instead of the button set.
    const Case cases[] = {
        {"at rest", FALSE, FALSE, FALSE, g.buttonHighlightColor},
        {"pressed, mouse away", TRUE, FALSE, FALSE, g.buttonHighlightColor},
        {"pressed", TRUE, TRUE, FALSE, g.buttonDarkShadowColor},
        {"glass at rest", FALSE, TRUE, TRUE, g.barShadowColor},
        {"glass pressed", TRUE, TRUE, TRUE, g.barDarkShadowColor},
    };
    for (const Case& c : cases)
    {
        dib.Fill(kThemePaper);
        CZUVIEdit edit;
        // The edit has no window here; the two flags set on the object are what the drawing
        // depends on.
        edit.SetButtonState(c.pressed, c.hot);
        CZUVIDrawOnGlass glass(c.glass);
        theme.OnDrawEditClearButton(&dc, &edit, CRect(0, 0, 24, 24));
        const int at = c.glass ? 0 : 1;
        EXPECT_EQ(SampleColor(dib, at, at), c.corner) << c.name;
    }
}

TEST_F(VisualManagerButtons, BrowseButtonOfAGlassEditIsAnOutlinedRectangle)
{
    CZUVIEdit edit;
    // Here the glass look comes from the edit's own flag, with no glass object in scope as in the
    // other tests.
    edit.SetOnGlass(TRUE);
    COLORREF clrText = RGB(1, 2, 3);
    // State 1 fills the inside with the shadow colour and state 0, drawn over it below, with the
    // face colour. The text colour passed in must survive both calls.
    EXPECT_TRUE(theme.OnDrawBrowseButton(&dc, CRect(0, 0, 24, 24), &edit, 1, clrText));
    EXPECT_EQ(SampleColor(dib, 0, 0), g.buttonTextColor);
    EXPECT_EQ(SampleColor(dib, 10, 10), g.buttonShadowColor);
    EXPECT_TRUE(theme.OnDrawBrowseButton(&dc, CRect(0, 0, 24, 24), &edit, 0, clrText));
    EXPECT_EQ(clrText, RGB(1, 2, 3));
    EXPECT_EQ(SampleColor(dib, 10, 10), g.buttonFaceColor);
}

TEST_F(VisualManagerButtons, ReadOnlyAndDisabledEditsShowTheDialogBackground)
{
    // The test compares brush handles, so an equal-coloured but different brush would not pass.
    const HBRUSH window = static_cast<HBRUSH>(ZUVIGlobalData.windowBrush.GetSafeHandle());
    const HBRUSH dialog = theme.GetDialogBackgroundBrush(nullptr);
    EXPECT_EQ(theme.GetEditBackgroundBrush(nullptr), window);
    struct Case
    {
        const char* name;
        DWORD style;
        BOOL enabled;
        HBRUSH expected;
    };
    const Case cases[] = {
        {"writable", 0, TRUE, window},
        {"read-only", ES_READONLY, TRUE, dialog},
        {"disabled", 0, FALSE, dialog},
    };
    for (const Case& c : cases)
    {
        CZUVIEdit edit;
        // A real window is created because read-only is a window style and enabling acts on a
        // window. The assertion ends the test if creation fails, since the remaining steps need
        // the handle.
        ASSERT_TRUE(edit.CreateEx(0, L"EDIT", L"", WS_POPUP | c.style, CRect(0, 0, 60, 20), nullptr, 0)) << c.name;
        edit.EnableWindow(c.enabled);
        EXPECT_EQ(theme.GetEditBackgroundBrush(&edit), c.expected) << c.name;
        edit.DestroyWindow();
    }
}

TEST_F(VisualManagerButtons, CheckBoxOnGlassIsADrawManagerBox)
{
    // Applies to both draws below. The second goes over the first, so the shadow fill has to
    // replace the window colour in the middle.
    CZUVIDrawOnGlass glass;
    theme.OnDrawCheckBoxEx(&dc, CRect(0, 0, 24, 24), 0, FALSE, FALSE, TRUE);
    EXPECT_EQ(SampleColor(dib, 1, 1), g.barDarkShadowColor);
    EXPECT_EQ(SampleColor(dib, 12, 12), g.barWindowColor);
    theme.OnDrawCheckBoxEx(&dc, CRect(0, 0, 24, 24), 2, FALSE, FALSE, TRUE);
    EXPECT_EQ(SampleColor(dib, 2, 2), g.barShadowColor);  // indeterminate: filled, not checkered
    EXPECT_EQ(SampleColor(dib, 12, 12), g.barShadowColor);
    EXPECT_EQ(SampleColor(dib, 13, 12), g.barShadowColor);
}

TEST_F(VisualManagerButtons, ExpandButtonIsARoundFaceWithAChevron)
{
    theme.CloseThemeHandles();  // the classic look whether or not the system's visual styles are on
    EXPECT_TRUE(theme.OnDrawExpandButton(&dc, CRect(0, 0, 24, 24), FALSE, FALSE, FALSE, TRUE));
    EXPECT_TRUE(ButtonsPaperAt(dib, 0, 0));  // outside the circle
    // The check above holds in either mode, but the face colours below are expected only outside
    // high contrast, so the skip comes after it.
    if (g.IsHighContrastMode())
        GTEST_SKIP() << "high contrast";
    // A point inside the circle near its top edge, so it reads the face and not the chevron.
    EXPECT_EQ(SampleColor(dib, 12, 3), g.barHighlightColor);
    dib.Fill(kThemePaper);
    theme.OnDrawExpandButton(&dc, CRect(0, 0, 24, 24), TRUE, TRUE, FALSE, FALSE);
    EXPECT_EQ(SampleColor(dib, 12, 3), g.barFaceColor);  // disabled
}

TEST_F(VisualManagerButtons, DockedAppBarHasABorderOnlyOnItsInnerEdge)
{
    CZUVIAppBarWnd appBar;
    appBar.SetSideValue(CZUVIAppBarWnd::SideLeft);
    CRect sizes;
    appBar.GetBorderSize(sizes);
    // The rectangle carries one width per side. Docked at the left, the bar borders the work area
    // on its right, so only that member is non-zero.
    EXPECT_EQ(sizes, CRect(0, 0, ::GetSystemMetrics(SM_CXFRAME), 0));
    // The sizes from the bar feed straight into the drawing: zero widths leave the left and top
    // edges as paper, and only the right edge is painted.
    theme.OnDrawAppBarBorder(&dc, &appBar, CRect(0, 0, 24, 24), sizes);
    EXPECT_TRUE(ButtonsPaperAt(dib, 0, 10));
    EXPECT_TRUE(ButtonsPaperAt(dib, 10, 0));
    EXPECT_FALSE(ButtonsPaperAt(dib, 23, 10));

    // A floating bar has no screen edge to rest on, so the left and bottom sides now get a frame
    // width too.
    appBar.SetSideValue(CZUVIAppBarWnd::SideFloating);
    appBar.GetBorderSize(sizes);
    EXPECT_EQ(sizes.left, ::GetSystemMetrics(SM_CXFRAME));
    EXPECT_EQ(sizes.bottom, ::GetSystemMetrics(SM_CYFRAME));
}

TEST_F(VisualManagerButtons, StateButtonLooksFollowItsFlags)
{
    const BOOL hc = g.IsHighContrastMode();
    struct Case
    {
        const char* name;
        // The flags stand in the order hot, pressed, selected, disabled, as the cases show; empty
        // braces leave them all off.
        CZUVIStateButton state;
        BOOL filled;
        COLORREF frameTopLeft;  // kNoColor: no frame
        COLORREF text;
    };
    // Only pressed and selected together fill the face. Hot gives a raised frame, pressed a sunken
    // one, and the normal and disabled states have none.
    const Case cases[] = {
        {"normal", {}, FALSE, kNoColor, g.windowTextColor},
        {"hot", {TRUE, FALSE, FALSE, FALSE}, FALSE, g.barHighlightColor, g.windowTextColor},
        {"pressed", {TRUE, TRUE, FALSE, FALSE}, FALSE, g.barShadowColor, g.windowTextColor},
        {"pressed and selected",
         {FALSE, TRUE, TRUE, FALSE},
         TRUE,
         g.barShadowColor,
         hc ? g.highlightTextColor : g.windowTextColor},
        {"disabled", {FALSE, FALSE, FALSE, TRUE}, FALSE, kNoColor, g.grayTextColor},
    };
    for (const Case& c : cases)
    {
        dib.Fill(kThemePaper);
        // The cases are const, so the calls get a modifiable copy.
        CZUVIStateButton state = c.state;
        EXPECT_TRUE(theme.OnFillStateButton(&dc, CRect(0, 0, 24, 24), &state)) << c.name;
        // The two values must be opposites: an unfilled case leaves the centre as paper, a filled
        // one covers it.
        EXPECT_NE(ButtonsPaperAt(dib, 12, 12), c.filled) << c.name;
        // Drawn after the fill on the same bitmap, so the frame wins at the corner of a filled
        // button.
        EXPECT_TRUE(theme.OnDrawStateButtonBorder(&dc, CRect(0, 0, 24, 24), &state)) << c.name;
        if (c.frameTopLeft == kNoColor)
            EXPECT_TRUE(ButtonsPaperAt(dib, 0, 0)) << c.name;
        else
            EXPECT_EQ(SampleColor(dib, 0, 0), c.frameTopLeft) << c.name;
        EXPECT_EQ(theme.GetStateButtonTextColor(&state), c.text) << c.name;
    }
    // Without a button the text colour falls back to that of the normal state.
    EXPECT_EQ(theme.GetStateButtonTextColor(nullptr), g.windowTextColor);
}
