// The Visual Studio 2012 family's ribbon drawn over real ribbon elements on paper: the caption
// buttons of a frame caption bar, category tabs and their separators, the category frame, the panel
// separators, the status
// bar's panes and parts under the default and a custom accent, split and checked buttons, the
// application button's text case per class, and the answers that take no display test.

#include "tests/uilib/themes/VS2012PaintTestSupport.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/caption/ZUVIRibbonFrameCaptionBar.h"
#include "uilib/ribbon/elements/ZUVIRibbonLabel.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/categories/ZUVIRibbonTab.h"

#include <gtest/gtest.h>

namespace vs2012ribbon
{
using namespace vs2012paint;
using VS2012 = CZUVIVisualManagerVS2012;
using VS2012RibbonPaper = PaintTest<60, 40>;

// Compares colour by colour and stops at the first difference. The loops take their bounds from a
// alone, so b has to be at least as large.
BOOL SameBits(const TestDib& a, const TestDib& b)
{
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (SampleColor(a, x, y) != SampleColor(b, x, y))
                return FALSE;
    return TRUE;
}

COLORREF Scale(COLORREF color, int nPercent)
{
    return CZUVIDrawManager::ScaleColor(color, nPercent);
}

TEST_F(VS2012RibbonPaper, CaptionButtonsOfAFrameCaptionBarAreTheFrameCaptionsAndOthersTheBaseLook)
{
    // The blue palette's hot caption button is paler than its hot ribbon button.
    UsePalette(VS2012::Blue);
    // If the two hot colours were equal, the check below could not tell a frame caption button
    // from one in the base look.
    ASSERT_NE(theme.m_clrCaptionButtonHot, theme.m_clrHighlight);
    CZUVIRibbonFrameCaptionBar captionBar;
    CZUVIRibbonBar ribbon;
    const CRect rect(10, 5, 50, 35);
    // The cast gives both entries of the list one pointer type. Each pass sets up its button in
    // the same way, so the parent bar is the sole difference and the look has to follow from it.
    for (CZUVIRibbonBar* pBar : {static_cast<CZUVIRibbonBar*>(&captionBar), &ribbon})
    {
        const BOOL bCaptionBar = pBar == &captionBar;
        SCOPED_TRACE(bCaptionBar ? "frame caption bar" : "ribbon");
        dib.Fill(kThemePaper);
        CZUVIRibbonCaptionButton button(SC_CLOSE);
        button.SetParentRibbonBar(pBar);
        button.SetRect(rect);
        button.SetHighlighted(TRUE);
        theme.OnDrawRibbonCaptionButton(&dc, &button);
        // One comparison serves both passes: the pixel must have the caption colour under the
        // caption bar and must not have it under the ribbon. What the ribbon's button looks like
        // instead is left open.
        EXPECT_EQ(bCaptionBar, At(rect.left + 1, rect.top + 1) == theme.m_clrCaptionButtonHot);
        EXPECT_EQ(bCaptionBar, At(rect.left, rect.top) == theme.m_clrHighlightBorder) << "the blue outline";
    }
}

TEST_F(VS2012RibbonPaper, TabSeparatorStrengthensWithTheSqueezeAndSaturates)
{
    const struct
    {
        Palette palette;
        int nStrength;
        // A function and not a value, because the bar colours it scales are globals that follow
        // the palette. It has to be evaluated after UsePalette has run, not while the table is
        // built.
        COLORREF (*expected)();
    } cases[] = {
        {VS2012::Dark, 40, [] { return Scale(ZUVIGlobalData.barTextColor, 70); }},
        {VS2012::Dark, 400, [] { return Scale(ZUVIGlobalData.barTextColor, 150); }},
        {VS2012::Light, 40, [] { return Scale(ZUVIGlobalData.barFaceColor, 80); }},
        {VS2012::Light, 400, [] { return Scale(ZUVIGlobalData.barFaceColor, 10); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.palette << " " << c.nStrength);
        UsePalette(c.palette);
        CZUVIRibbonBar bar;
        // A higher value gives a stronger line in both palettes, but in opposite directions: the
        // dark one raises the text colour from 70 to 150 percent, the light one lowers the bar
        // face from 80 to 10 percent.
        bar.SetTabSeparatorValue(c.nStrength);
        CZUVIRibbonCategory category;
        CZUVIRibbonTab& tab = category.GetTab();
        tab.SetParentRibbonBar(&bar);
        tab.SetRect(CRect(4, 4, 40, 30));
        EXPECT_EQ(g.barTextColor, theme.OnDrawRibbonCategoryTab(&dc, &tab, FALSE));
        // The separator stands in the tab's last column: the rectangle runs from 4 to 40 with the
        // end exclusive, which makes it column 39.
        EXPECT_EQ(c.expected(), At(39, 20));
        EXPECT_EQ(kThemePaperColor, At(20, 20)) << "an idle tab is not filled";
    }
}

TEST_F(VS2012RibbonPaper, ActiveTabJoinsItsCategoryAndTakesTheAccentOrContextText)
{
    CZUVIRibbonBar bar;
    CZUVIRibbonCategory category;
    CZUVIRibbonTab& tab = category.GetTab();
    tab.SetParentRibbonBar(&bar);
    const CRect tabRect(10, 0, 40, 20);
    tab.SetRect(tabRect);
    // The call paints the tab and answers the colour for its text. An active tab gets the accent
    // text, and further down a tab that is merely hot gets the same.
    EXPECT_EQ(theme.m_clrAccentText, theme.OnDrawRibbonCategoryTab(&dc, &tab, TRUE));
    EXPECT_EQ(theme.m_clrRibbonBack, At(25, 10));
    EXPECT_EQ(theme.m_clrSeparator, At(tabRect.left, 10)) << "left side";
    EXPECT_EQ(theme.m_clrSeparator, At(25, tabRect.top + 3)) << "top, three pixels down";
    EXPECT_EQ(theme.m_clrSeparator, At(tabRect.right - 2, 10)) << "right side, two pixels in";
    EXPECT_EQ(kThemePaperColor, At(25, tabRect.top + 1));

    tab.SetHighlighted(TRUE);
    EXPECT_EQ(theme.m_clrAccentText, theme.OnDrawRibbonCategoryTab(&dc, &tab, FALSE)) << "hot";
    // A context colour outranks the accent text, although the tab is still highlighted from the
    // step before. For the text it is darkened by 0.4.
    category.SetContextColor(4);
    const COLORREF context = theme.GetRibbonContextColor(4);
    // Without a real context colour the expected value in the next check would be worked out from
    // the marker for no colour.
    ASSERT_NE(kNoColor, context);
    EXPECT_EQ(CZUVIDrawManager::ColorMakeDarker(context, 0.4), theme.OnDrawRibbonCategoryTab(&dc, &tab, TRUE));

    // The category below: ribbon back, framed by separators, open under the tab.
    dib.Fill(kThemePaper);
    // The tab keeps its rectangle, columns 10 to 39, and the opening in the category's top line
    // lies there: column 5 of row 20 shows the separator, column 25 the ribbon back.
    theme.OnDrawRibbonCategory(&dc, &category, CRect(2, 20, 58, 38));
    EXPECT_EQ(theme.m_clrRibbonBack, At(30, 30));
    EXPECT_EQ(theme.m_clrSeparator, At(5, 20));
    EXPECT_EQ(theme.m_clrSeparator, At(2, 30));
    EXPECT_EQ(theme.m_clrSeparator, At(57, 30));
    EXPECT_EQ(theme.m_clrSeparator, At(30, 37));
    EXPECT_EQ(theme.m_clrRibbonBack, At(25, 20)) << "the gap under the tab";
}

// Panels side by side are parted at their right edge, panels stacked downwards along their bottom.
TEST_F(VS2012RibbonPaper, PanelSeparatorFollowsTheWayThePanelsAreStacked)
{
    CZUVIRibbonCategory category;
    CZUVIRibbonPanel panel(L"Clipboard");
    panel.SetParentCategory(&category);
    const CRect rect(2, 2, 50, 30);
    const struct
    {
        BOOL bVertical;
        // In the rectangle 2, 2, 50, 30 the last column is 49 and the last row 29. Each case
        // checks a point on its own line and, as clear, the point where the other case has its
        // line, so separators on both sides at once would fail.
        CPoint line, clear;
    } cases[] = {{FALSE, CPoint(49, 15), CPoint(25, 29)}, {TRUE, CPoint(25, 29), CPoint(49, 15)}};
    for (const auto& c : cases)
    {
        // The direction belongs to the category. The panel itself stays unchanged, and the theme
        // has to reach the setting through the panel's parent.
        category.SetVertical(c.bVertical);
        dib.Fill(kThemePaper);
        EXPECT_EQ(g.barTextColor, theme.OnDrawRibbonPanel(&dc, &panel, rect, CRect()));
        EXPECT_EQ(theme.m_clrSeparator, At(c.line.x, c.line.y)) << c.bVertical;
        EXPECT_EQ(kThemePaperColor, At(c.clear.x, c.clear.y)) << c.bVertical;
        EXPECT_EQ(kThemePaperColor, At(25, 15)) << "no fill";
    }
}

TEST_F(VS2012RibbonPaper, StatusBarPaneTextFollowsTheAccentsLuma)
{
    // A new pane info is enabled and has no text colour of its own, and the first answer depends
    // on both.
    CZUVIStatusBarPaneInfo pane;
    EXPECT_EQ(RGB(255, 255, 255), theme.GetStatusBarPaneTextColor(nullptr, &pane)) << "default accent is dark";
    pane.nStyle = CZUVIStatusBarPaneInfo::StyleDisabled;
    const COLORREF pale = CZUVIDrawManager::ColorMakeLighter(kAccent, 0.8);
    // The expected colour is the accent lightened by 0.8, unless the result counts as very light;
    // then the accent lightened by 0.2 is expected instead.
    EXPECT_EQ(CZUVIDrawManager::IsVeryLightColor(pale) ? CZUVIDrawManager::ColorMakeLighter(kAccent, 0.2) : pale,
              theme.GetStatusBarPaneTextColor(nullptr, &pane));

    // The index is set to INT_MAX along with the colour before the theme recomputes. The assertion
    // after the update confirms that the custom colour is still in force and was not replaced by a
    // stock accent.
    VS2012::m_clrAccent = RGB(250, 220, 120);
    VS2012::m_nAccentIndex = INT_MAX;
    theme.OnUpdateSystemColors();
    ASSERT_EQ(RGB(250, 220, 120), theme.GetAccentColor());
    // The pane is still disabled from above. On a light accent the theme's own disabled text is
    // used in place of a shade of the accent.
    EXPECT_EQ(theme.m_clrTextDisabled, theme.GetStatusBarPaneTextColor(nullptr, &pane));
    pane.nStyle = 0;
    EXPECT_EQ(RGB(0, 0, 0), theme.GetStatusBarPaneTextColor(nullptr, &pane));
    pane.clrText = RGB(1, 2, 3);
    // Just the inequality is checked: a pane with its own text colour no longer gets the black
    // chosen to stand out on the accent.
    EXPECT_NE(RGB(0, 0, 0), theme.GetStatusBarPaneTextColor(nullptr, &pane)) << "its own colour: the older answer";
}

TEST_F(VS2012RibbonPaper, StatusBarPartsTakeTheCustomAccentWhenThereIsOne)
{
    const CRect rect(10, 10, 40, 30);
    const struct
    {
        BOOL bHighlighted, bPressed;
        // kNoColor here means that there is no custom accent, so the shades come from the theme's
        // own accent.
        COLORREF custom;
        // kNoColor in this column marks a fill that is read from the theme in the loop, as the
        // table does not hold it.
        COLORREF fill;
    } cases[] = {
        {TRUE, TRUE, kNoColor, kAccentText},
        {TRUE, FALSE, kNoColor, kNoColor},  // the accent's light variant, read from the theme below
        {TRUE, TRUE, RGB(200, 40, 40), CZUVIDrawManager::ColorMakeDarker(RGB(200, 40, 40), 0.1)},
        {TRUE, FALSE, RGB(200, 40, 40), CZUVIDrawManager::ColorMakeLighter(RGB(200, 40, 40), 0.2)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bHighlighted << c.bPressed << " " << c.custom);
        // The custom accent is read while drawing, so no OnUpdateSystemColors follows the change,
        // unlike the change of the main accent in the test above.
        VS2012::m_clrCustomAccent = c.custom;
        dib.Fill(kThemePaper);
        CZUVIStatusBarPaneInfo pane;
        pane.rect = rect;
        pane.bHighlighted = c.bHighlighted;
        pane.bPressed = c.bPressed;
        const COLORREF fill = c.fill != kNoColor ? c.fill : theme.m_clrAccentLight;
        // The text colour is the contrast to the fill that was painted, so both have to come from
        // the same accent. With a custom accent of 200, 40, 40 a pressed part is a tenth darker
        // and a hot one 0.2 lighter.
        EXPECT_EQ(CZUVIDrawManager::GetContrastColor(fill, kNoColor),
                  theme.OnDrawRibbonStatusBarPane(&dc, nullptr, &pane));
        EXPECT_EQ(fill, At(20, 20));
    }
    // An idle part is not filled; its text reads on the status bar: white on a dark accent.
    dib.Fill(kThemePaper);
    CZUVIStatusBarPaneInfo idle;
    idle.rect = rect;
    VS2012::m_clrCustomAccent = kNoColor;
    EXPECT_EQ(RGB(255, 255, 255), theme.OnDrawRibbonStatusBarPane(&dc, nullptr, &idle));
    // A pale custom accent is enough to turn the idle text nearly black, although the theme's own
    // accent is still dark.
    VS2012::m_clrCustomAccent = RGB(250, 230, 150);
    EXPECT_EQ(RGB(10, 10, 10), theme.OnDrawRibbonStatusBarPane(&dc, nullptr, &idle));
    EXPECT_EQ(kThemePaperColor, At(20, 20));
}

TEST_F(VS2012RibbonPaper, CheckedSplitButtonWithItsCommandPartPressedFillsBothPartsDark)
{
    CZUVIRibbonBar bar;
    CZUVIRibbonButton button;
    button.SetParentRibbonBar(&bar);
    button.SetRect(CRect(4, 4, 56, 36));
    // The two parts meet at column 40 without overlapping: the command part covers columns 4 to 39
    // and the menu part 40 to 55. Column 20 therefore samples the first and column 48 the second.
    button.SetCommandRect(CRect(4, 4, 40, 36));
    button.SetMenuRect(CRect(40, 4, 56, 36));
    button.SetHighlighted(TRUE);
    button.SetCommandPartHighlighted(TRUE);
    button.SetPressed(TRUE);
    button.SetChecked(TRUE);
    EXPECT_EQ(theme.m_clrPressedText, theme.OnFillRibbonButton(&dc, &button));
    EXPECT_EQ(theme.m_clrHighlightDn, At(48, 20)) << "menu part";
    EXPECT_EQ(theme.m_clrHighlightDn, At(40, 4)) << "menu part frame";
    // The command part has to be painted, but its exact shade is left open.
    EXPECT_NE(kThemePaperColor, At(20, 20)) << "command part";

    // Hot, neither checked nor pressed: the hot fill and no text colour of its own.
    dib.Fill(kThemePaper);
    CZUVIRibbonButton plain;
    // This button gets no command or menu rectangle, so it is filled as one piece.
    plain.SetParentRibbonBar(&bar);
    plain.SetRect(CRect(4, 4, 56, 36));
    plain.SetHighlighted(TRUE);
    EXPECT_EQ(kNoColor, theme.OnFillRibbonButton(&dc, &plain));
    EXPECT_EQ(theme.m_clrHighlight, At(20, 20));
    // Pressed is added to highlighted and wins over it, in the fill and in the text colour. The
    // paper needs no refill, as the new fill covers the sampled point.
    plain.SetPressed(TRUE);
    EXPECT_EQ(theme.m_clrPressedText, theme.OnFillRibbonButton(&dc, &plain));
    EXPECT_EQ(theme.m_clrHighlightDn, At(20, 20));
}

// The application button's caption as the two classes write it.
template <class Theme>
class ApplicationButtonText : public PaintTest<80, 30, Theme>
{
protected:
    // The target is a parameter so that a test can draw the same button on the fixture's paper and
    // on a second sheet and then compare the two.
    void Draw(CDC& target, LPCTSTR lpszText)
    {
        CZUVIRibbonMainButton button;
        button.SetRect(CRect(0, 0, 80, 30));
        CZUVIRibbonLabel label;
        label.SetText(lpszText);
        // In transparent mode text leaves the pixels between its strokes alone, so the button's
        // face shows through behind the caption.
        CZUVIBkModeSelector transparent(target, TRANSPARENT);
        // The theme is a member of a base class that depends on the template parameter. It has to
        // be reached through this, as the bare name would not be looked up there.
        this->theme.OnDrawRibbonApplicationButton(&target, &button, CRect(0, 0, 80, 30), &label);
    }
};
using VS2012AppButton = ApplicationButtonText<CZUVIVisualManagerVS2012>;
using VS2013AppButton = ApplicationButtonText<CZUVIVisualManagerVS2013>;

TEST_F(VS2012AppButton, CaptionIsShownInUpperCase)
{
    Draw(dc, _T("File"));
    // The second sheet has the size and paper of the first, so a difference between them can come
    // from the caption alone.
    DibDC upper(80, 30);
    upper.Fill(kThemePaper);
    Draw(upper.Cdc(), _T("FILE"));
    // Some pixels of the caption's colour have to be there first: two sheets on which no text was
    // drawn would be equal as well.
    EXPECT_GT(CountColor(dib, RGB(253, 253, 253), CRect(0, 0, 80, 30)), 0);
    EXPECT_TRUE(SameBits(dib, upper));
}

TEST_F(VS2013AppButton, CaptionKeepsItsCase)
{
    Draw(dc, _T("File"));
    DibDC upper(80, 30);
    upper.Fill(kThemePaper);
    Draw(upper.Cdc(), _T("FILE"));
    // The same two captions as in the 2012 test with the opposite result: if this class changed
    // the case too, both sheets would show the same letters.
    EXPECT_FALSE(SameBits(dib, upper));
}

// On a poor display a status pane and a ribbon edit's text are the older theme's, not the accent's.
TEST_F(VS2012RibbonPaper, StatusPanesAndEditTextFallBackOnAPoorDisplay)
{
    CZUVIStatusBarPaneInfo pane;
    pane.rect = CRect(4, 4, 50, 30);
    pane.bHighlighted = TRUE;
    // Eight bits per pixel is what sends the theme to its fallback. The scoped value puts the real
    // depth back at the end of the test.
    const CZUVIScopedValue<int> bits(ZUVIGlobalData.bitsPerPixel, 8);
    DibDC older(60, 40);
    older.Fill(kThemePaper);
    // The qualified name calls the 2010 class's version on the same theme object, past the virtual
    // override. It draws on a sheet of its own, so the pixels can be compared as well as the
    // returned text colour.
    const COLORREF olderText = theme.CZUVIVisualManagerVS2010::OnDrawRibbonStatusBarPane(&older.Cdc(), nullptr, &pane);
    EXPECT_EQ(olderText, theme.OnDrawRibbonStatusBarPane(&dc, nullptr, &pane));
    EXPECT_TRUE(SameBits(older, dib));
    for (const BOOL bDisabled : {FALSE, TRUE})
        EXPECT_EQ(theme.CZUVIVisualManagerVS2010::GetRibbonEditTextColor(nullptr, FALSE, bDisabled),
                  theme.GetRibbonEditTextColor(nullptr, FALSE, bDisabled))
            << bDisabled;
}

TEST_F(VS2012RibbonPaper, AnswersWithoutADisplayTestHoldOnFewColoursAndInHighContrast)
{
    CZUVIRibbonMainButton button;
    for (const BOOL bHighContrast : {FALSE, TRUE})
    {
        // Two kinds of poor display: 8 bits without high contrast, then high contrast at the full
        // 32 bits. The scheme object lives for one pass of the loop.
        xptest::ScopedScheme poor(xptest::kClassic, bHighContrast ? 32 : 8, bHighContrast);
        SCOPED_TRACE(bHighContrast);
        // The button outlives the pass and is left disabled at its end, so each pass has to enable
        // it again.
        button.SetDisabled(FALSE);
        EXPECT_EQ(RGB(253, 253, 253), theme.GetRibbonApplicationButtonTextColor(&button));
        button.SetDisabled(TRUE);
        EXPECT_EQ(RGB(128, 128, 128), theme.GetRibbonApplicationButtonTextColor(&button));
        EXPECT_TRUE(theme.IsRibbonCaptionOnGlass()) << "no accent colour in use";
    }
}
}  // namespace vs2012ribbon
