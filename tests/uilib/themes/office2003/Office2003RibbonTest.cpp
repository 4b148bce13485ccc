// The Office 2003 theme's ribbon parts: category tabs with their separator and inner outline, context
// captions, framed buttons groups (never on the plain ribbon bar), separators, slider colours and the
// colours of checked document tabs in the caption.

#include "tests/uilib/themes/Office2003TestSupport.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITab.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"

#include <gtest/gtest.h>

namespace office2003ribbon
{
using Theme = CZUVIVisualManager2003;

// GoogleTest builds a new fixture object for each test, so the blue scheme is chosen again before
// every test body. The sheet is 60 by 40 pixels, and a pixel still in the paper colour counts as
// one the theme did not touch.
class Office2003RibbonTest : public office2003test::Office2003PaperTest<60, 40>
{
protected:
    Office2003RibbonTest() { UseScheme(Theme::SchemeBlue); }
    // A reference, bound before the constructor body chooses the scheme. The tests therefore read
    // the global colours as they stand at the moment of each check, not a copy from before the
    // switch.
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(Office2003RibbonTest, AnIdleTabDrawsOnlyItsSeparatorDarkeningAsTheTabsSqueeze)
{
    struct SeparatorCase
    {
        int value;
        int percent;
    };
    // The expected percentages fit 100 minus half the separator value, never below 10: 2 gives 99,
    // 60 gives 70, 180 gives 10, and 400 would go negative but stays at 10.
    for (const SeparatorCase& c :
         {SeparatorCase{2, 99}, SeparatorCase{60, 70}, SeparatorCase{180, 10}, SeparatorCase{400, 10}})
    {
        SCOPED_TRACE(c.value);
        dib.Fill(kThemePaper);
        CZUVIRibbonBar bar;
        bar.SetTabSeparatorValue(c.value);
        // Declared after the bar, so it is destroyed before the bar whose address its tab is
        // given.
        CZUVIRibbonCategory category;
        CZUVIRibbonTab& tab = category.GetTab();
        tab.SetParentRibbonBar(&bar);
        tab.SetRect(CRect(4, 4, 40, 30));
        EXPECT_EQ(theme.OnDrawRibbonCategoryTab(&dc, &tab, FALSE), g.barTextColor);
        const COLORREF separator = CZUVIDrawManager::ScaleColor(g.barShadowColor, c.percent);
        EXPECT_TRUE(ColorNear(At(39, 29), separator, 3));
        EXPECT_TRUE(ColorNear(At(39, 7), CZUVIDrawManager::ScaleColor(separator, 120), 3));
        EXPECT_EQ(At(39, 6), kThemePaperColor) << "the tab starts three pixels down";
        // Exactly one column may change: x = 39 from row 7 to row 29, which is 23 pixels. Any fill
        // or outline on the idle tab would break the count.
        EXPECT_EQ(CountColor(dib, kThemePaperColor), 60 * 40 - 23);
    }
}

TEST_F(Office2003RibbonTest, AHotActiveTabHasAnInnerOutlineUnlessItHasTheFocus)
{
    CZUVIRibbonCategory category;
    CZUVIRibbonTab& tab = category.GetTab();
    tab.SetRect(CRect(4, 4, 40, 30));
    tab.SetHighlighted(TRUE);
    theme.OnDrawRibbonCategoryTab(&dc, &tab, TRUE);
    EXPECT_EQ(At(5, 18), g.barShadowColor) << "the outline";
    EXPECT_EQ(At(6, 18), theme.m_clrHighlightGradientDark) << "the inner outline";
    EXPECT_TRUE(ColorNear(At(20, 28), g.barFaceColor, 10));
    EXPECT_EQ(At(4, 8), kThemePaperColor) << "the cut corner";

    // Without fresh paper the inner outline of the first drawing could still lie at (6, 18) and
    // decide the last check. The tab stays highlighted, so the focus is the only difference
    // between the two drawings.
    dib.Fill(kThemePaper);
    tab.SetFocused(TRUE);
    theme.OnDrawRibbonCategoryTab(&dc, &tab, TRUE);
    EXPECT_EQ(At(5, 18), g.barShadowColor);
    EXPECT_NE(At(6, 18), theme.m_clrHighlightGradientDark);
}

TEST_F(Office2003RibbonTest, AContextCaptionFadesFromItsColourUpToTheBarFace)
{
    CZUVIRibbonContextCaption caption;
    caption.SetRect(CRect(4, 4, 40, 30));
    EXPECT_EQ(theme.OnDrawRibbonContextCaption(&dc, &caption), g.barTextColor);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 60 * 40) << "no context colour: nothing drawn";

    caption.SetContextColor(3);
    theme.OnDrawRibbonContextCaption(&dc, &caption);
    // Row 29 is the last one inside the rectangle and row 4 the first, so the two samples catch
    // the ends of the fade. The tolerance of 8 leaves room for the gradient's steps.
    EXPECT_TRUE(ColorNear(At(20, 29), theme.GetRibbonContextColor(3), 8));
    EXPECT_TRUE(ColorNear(At(20, 4), g.barFaceColor, 8));
}

TEST_F(Office2003RibbonTest, ButtonsGroupsAreFramedOnlyOutsideThePlainRibbonBar)
{
    CZUVIRibbonButtonsGroup group;
    group.AddButton(new CZUVIRibbonButton(1, L""));
    group.SetRect(CRect(4, 4, 50, 30));
    group.OnAfterChangeRect(&dc);
    EXPECT_EQ(theme.OnDrawRibbonButtonsGroup(&dc, &group, CRect(4, 4, 50, 30)), kNoColor);
    EXPECT_EQ(At(5, 18), theme.m_clrToolBarGradientDark) << "a group of no ribbon bar keeps its frame";
    EXPECT_EQ(At(4, 18), kThemePaperColor);

    dib.Fill(kThemePaper);
    CZUVIRibbonBar bar;
    // The parent bar is the only thing that changes from the first half. The layout step runs
    // again, and now no pixel may differ from the paper.
    group.SetParentRibbonBar(&bar);
    group.OnAfterChangeRect(&dc);
    EXPECT_EQ(theme.OnDrawRibbonButtonsGroup(&dc, &group, CRect(4, 4, 50, 30)), kNoColor);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 60 * 40);
}

TEST_F(Office2003RibbonTest, SeparatorsAreADarkAndALightLineSideBySide)
{
    // The rectangle's middle is (10 + 14) / 2 = 12, so the dark line runs down x = 12 and the
    // light one beside it at x = 13.
    theme.OnDrawRibbonSeparator(&dc, 0, CRect(10, 5, 14, 35), FALSE);
    // The expected colour comes from the pen itself through GDI, so the check holds whichever
    // colour the scheme gave that pen.
    LOGPEN separatorPen{};
    ::GetObject(theme.m_penSeparator.GetSafeHandle(), sizeof(separatorPen), &separatorPen);
    EXPECT_EQ(At(12, 5), separatorPen.lopnColor);
    EXPECT_EQ(At(12, 33), separatorPen.lopnColor);
    EXPECT_EQ(At(12, 34), kThemePaperColor) << "the dark line ends one pixel early";
    EXPECT_EQ(At(13, 5), kThemePaperColor) << "the light one starts one pixel late";
    EXPECT_EQ(At(13, 34), g.barHighlightColor);
}

TEST_F(Office2003RibbonTest, SliderAndCheckedDocumentTabColours)
{
    COLORREF pen = 0, brush = 0;
    theme.GetRibbonSliderColors(nullptr, FALSE, FALSE, TRUE, pen, brush);
    EXPECT_EQ(pen, g.buttonDarkShadowColor);
    EXPECT_EQ(brush, g.barFaceColor);
    theme.GetRibbonSliderColors(nullptr, TRUE, FALSE, FALSE, pen, brush);
    EXPECT_EQ(pen, g.barDarkShadowColor);
    EXPECT_EQ(brush, theme.m_clrHighlightDnGradientDark);
    theme.GetRibbonSliderColors(nullptr, TRUE, TRUE, FALSE, pen, brush);
    EXPECT_EQ(brush, theme.m_clrHighlightDnGradientLight);

    CZUVIRibbonCaptionMDITab tab;
    tab.SetChecked(TRUE);
    EXPECT_EQ(theme.GetRibbonCaptionMDITabColor(&tab), theme.m_clrBarGradientDark);
    // The checked tab was just seen to take this colour, so a known dark value here makes white
    // the expected text whatever the scheme supplies.
    theme.m_clrBarGradientDark = RGB(20, 40, 60);
    EXPECT_EQ(theme.GetRibbonCaptionMDITabTextColor(&tab), RGB(255, 255, 255));
}
}  // namespace office2003ribbon
