// More of the Visual Studio 2012 family's ribbon over real elements on paper: the application
// button's accent face per state, category scroll buttons, collapsed panel buttons and the ribbon
// progress bar; with the 2013 grid expand box and the planner's header parts beside them.

#include "tests/uilib/themes/VS2012PaintTestSupport.h"
#include "uilib/controls/basic/ZUVIProgressCtrl.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategoryScroll.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/elements/ZUVIRibbonProgressBar.h"

#include <gtest/gtest.h>

namespace vs2012ribbonparts
{
using namespace vs2012paint;
using VS2012 = CZUVIVisualManagerVS2012;
using VS2012RibbonPartsPaper = PaintTest<60, 40>;

// The button goes through four states on one sheet of paper that is not refilled in between, so
// each later check relies on the new face covering the old one. A state is taken back before the
// next is set, or both would be in force at the draw.
TEST_F(VS2012RibbonPartsPaper, TheApplicationButtonIsAnAccentFaceLighterWhenActive)
{
    // The lighter active face expected below belongs to a dark accent. A light one is darkened
    // instead, as the next test shows, so this test stops here if its premise fails.
    ASSERT_FALSE(theme.m_bIsAccentLight);
    CZUVIRibbonMainButton button;
    button.SetRect(CRect(0, 0, 40, 30));
    theme.OnFillRibbonButton(&dc, &button);
    // two pixels off the top and the right
    EXPECT_EQ(At(20, 1), kThemePaperColor);
    // On the 40 by 30 button the face starts at row 2 and ends at column 37: the right edge 40 is
    // exclusive, and columns 38 and 39 are left out.
    EXPECT_EQ(At(20, 2), theme.m_clrAccent);
    EXPECT_EQ(At(37, 15), theme.m_clrAccent);
    EXPECT_EQ(At(38, 15), kThemePaperColor);

    button.SetHighlighted(TRUE);
    theme.OnFillRibbonButton(&dc, &button);
    EXPECT_EQ(At(20, 15), theme.m_clrAccentLight);

    button.SetHighlighted(FALSE);
    button.SetFocused(TRUE);
    theme.OnFillRibbonButton(&dc, &button);
    EXPECT_EQ(At(1, 15), theme.m_clrAccentHilite) << "a focused button is framed one pixel in";
    EXPECT_EQ(At(20, 15), theme.m_clrAccentLight);

    button.SetFocused(FALSE);
    button.SetDisabled(TRUE);
    theme.OnFillRibbonButton(&dc, &button);
    EXPECT_EQ(At(20, 15), ZUVIGlobalData.barShadowColor);
}

TEST_F(VS2012RibbonPartsPaper, ALightAccentDarkensTheActiveApplicationButton)
{
    // The accent lives in static members, so scoped values put the old ones back when the test
    // ends. The theme works out its shades from them in OnUpdateSystemColors, which therefore runs
    // after both are set.
    CZUVIScopedValue<COLORREF> accent{VS2012::m_clrAccent, RGB(255, 200, 60)};
    CZUVIScopedValue<int> index{VS2012::m_nAccentIndex, INT_MAX};
    theme.OnUpdateSystemColors();
    ASSERT_TRUE(theme.m_bIsAccentLight);
    CZUVIRibbonMainButton button;
    button.SetRect(CRect(0, 0, 40, 30));
    // Dropped down counts as active, just as highlighted does in the test above; here that gives a
    // face a tenth darker than the accent.
    button.SetDroppedDown(TRUE);
    theme.OnFillRibbonButton(&dc, &button);
    EXPECT_EQ(At(20, 15), CZUVIDrawManager::ColorMakeDarker(RGB(255, 200, 60), 0.1));
}

TEST_F(VS2012RibbonPartsPaper, CategoryScrollButtonsAreFramedInTheMenuBorderAndTheAccentWhenHot)
{
    CZUVIRibbonCategoryScroll left;
    left.SetLeftScroll(TRUE);
    left.SetRect(CRect(0, 0, 14, 40));
    CZUVIRibbonCategoryScroll right;
    // This one is not marked as a left scroll. It begins 26 pixels to the right of where the first
    // ends, so both can be drawn on the same paper and sampled apart.
    right.SetRect(CRect(40, 0, 54, 40));
    right.SetHighlighted(TRUE);
    theme.OnDrawRibbonCategoryScroll(&dc, &left);
    theme.OnDrawRibbonCategoryScroll(&dc, &right);
    EXPECT_EQ(At(0, 2), theme.m_clrMenuBorder);
    EXPECT_EQ(At(2, 2), ZUVIGlobalData.barFaceColor);
    EXPECT_EQ(At(2, 39), kThemePaperColor) << "the bottom row stays";
    EXPECT_EQ(At(40, 2), theme.m_clrAccentLight);
    EXPECT_EQ(At(42, 2), theme.m_clrHighlight);
    // The glyph's exact pixels are left open. It is enough that some pixel near its grey lies
    // inside the frame, in columns 1 to 12 and rows 1 to 37.
    EXPECT_GT(vs2012test::CountNear(dib, RGB(113, 113, 113), CRect(1, 1, 13, 38)), 0) << "a normal glyph";
}

TEST_F(VS2012RibbonPartsPaper, ACollapsedPanelButtonShowsAnImageBoxAndShadesWhenDropped)
{
    CZUVIRibbonButton button;
    button.SetRect(CRect(0, 0, 50, 40));
    theme.OnDrawRibbonDefaultPaneButton(&dc, &button);
    const CSize image = button.GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall);
    // The box is centred on the button's middle column, 25, and reaches 5 pixels past the image:
    // an image 16 pixels wide would put its left side at 25 - 8 - 5 = 12. The width is asked of
    // the button, so the check follows the image size.
    const int nBoxLeft = 25 - image.cx / 2 - 5;
    EXPECT_EQ(At(nBoxLeft, 12), theme.m_clrMenuBorder);
    EXPECT_EQ(At(nBoxLeft, 5), theme.m_clrMenuBorder) << "the box starts 10 pixels down, grown by 5";
    EXPECT_EQ(At(nBoxLeft + 1, 6), ZUVIGlobalData.barFaceColor);
    EXPECT_EQ(At(2, 2), kThemePaperColor);

    // Fresh paper, so that nothing left by the first draw can pass for the shading of the second.
    dib.Fill(kThemePaper);
    button.SetDroppedDown(TRUE);
    theme.OnDrawRibbonDefaultPaneButton(&dc, &button);
    EXPECT_EQ(At(2, 2), ZUVIGlobalData.barShadowColor);
    EXPECT_EQ(At(49, 2), kThemePaperColor) << "less its right column";
}

TEST_F(VS2012RibbonPartsPaper, TheRibbonProgressBarIsTheFlatAccentBar)
{
    // No progress bar element is given, and the frame is drawn all the same. The done part ends
    // before column 20, so column 10 lies in the accent and column 40 in the bare rest.
    theme.OnDrawRibbonProgressBar(&dc, nullptr, CRect(0, 0, 60, 12), CRect(0, 0, 20, 12), FALSE);
    EXPECT_EQ(At(0, 6), ZUVIGlobalData.buttonDarkShadowColor);
    EXPECT_EQ(At(10, 6), theme.m_clrAccent);
    EXPECT_EQ(At(40, 6), kThemePaperColor);
    // The flag is a member of the theme and would carry over into later draws if the call left it
    // set.
    EXPECT_FALSE(theme.m_bIsRibbonProgressBar);
}

// A bar on the quick access toolbar has no frame: its fill reaches its edge.
TEST_F(VS2012RibbonPartsPaper, AQuickAccessProgressBarHasNoFrame)
{
    for (const BOOL bQATCopy : {FALSE, TRUE})
    {
        SCOPED_TRACE(bQATCopy);
        dib.Fill(kThemePaper);
        CZUVIRibbonProgressBar progress(1, 60);
        progress.SetQATCopy(bQATCopy);
        theme.OnDrawRibbonProgressBar(&dc, &progress, CRect(0, 0, 60, 12), CRect(0, 0, 20, 12), FALSE);
        // Both edge samples lie within the 20 filled columns: without a frame the accent reaches
        // them, with one they show its dark shadow.
        const COLORREF clrEdge = bQATCopy ? theme.m_clrAccent : ZUVIGlobalData.buttonDarkShadowColor;
        EXPECT_EQ(At(0, 6), clrEdge);
        EXPECT_EQ(At(10, 0), clrEdge);
        EXPECT_EQ(At(10, 6), theme.m_clrAccent);
    }
}

TEST_F(VS2012RibbonPartsPaper, PlannerHeaderParts)
{
    theme.OnDrawPlannerHeader(&dc, nullptr, CRect(0, 0, 20, 10));
    EXPECT_EQ(At(10, 5), theme.GetPlannerHourLineColor(nullptr));

    // The rectangle covers rows 20 to 29, so rows 19 and 30, where today's frame is looked for,
    // are the first ones outside it.
    theme.OnDrawPlannerHeaderAllDayItem(&dc, nullptr, CRect(0, 20, 30, 30), TRUE, TRUE);
    EXPECT_EQ(At(10, 25), theme.m_clrAccent);
    EXPECT_EQ(At(0, 19), theme.m_clrPlannerTodayBorder) << "today's frame reaches a pixel above";
    EXPECT_EQ(At(0, 30), theme.m_clrPlannerTodayBorder) << "and below";
}
}  // namespace vs2012ribbonparts
