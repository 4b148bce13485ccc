// The Office 2007 look's ribbon drawing: the skins it loads with their rows, category tabs per state
// and the context records their colours come from, button fills per state with the text colours they
// answer, panels drawn through their caches, and key tips.

#include "Office2007TestSupport.h"
#include "ThemeTestSupport.h"
#include "uilib/ribbon/ZUVIRibbonBar.h"
#include "uilib/ribbon/ZUVIRibbonButton.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/ribbon/ZUVIRibbonCategory.h"
#include "uilib/ribbon/ZUVIRibbonPanel.h"
#include "uilib/ribbon/ZUVIRibbonTab.h"

#include <set>
#include <vector>

namespace
{
using namespace office2007test;

// Draws the theme's ribbon parts into an 80 by 40 memory sheet without a window and judges them by
// the pixels left, the text colours answered and the cache counts. SetUp loads the first shipped
// scheme and then paints the sheet with paper, so a pixel still in the paper colour was not drawn
// on. Tests overwrite theme colours freely, because the base fixture builds a new theme for each
// test. Several tests draw repeatedly on the same sheet, so the order of drawing and repainting
// matters to what they prove.
class Office2007RibbonPaper : public Office2007StyleTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test draws with a theme
        // that has no skins.
        ASSERT_TRUE(LoadShippedScheme(theme, kSchemeDocuments[0]));
        dib.Fill(kThemePaper);
    }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }

    DibDC dib{80, 40};
    // Refers into dib, which therefore has to be declared before it.
    CDC& dc = dib.Cdc();
};

TEST_F(Office2007RibbonPaper, EveryRibbonSkinTheDrawingUsesHoldsItsRows)
{
    // The list holds references to the theme's renderers, so the one list sees the new images
    // after each of the four schemes is loaded. The numbers are minimums and rows count from zero:
    // an open split button draws row 5 of its command part, which therefore needs 6. A renderer
    // without images counts as 0 rows and fails.
    ExpectEverySchemeHoldsTheRows(theme,
                                  {
                                      {"category tab", theme.m_rndRibbonCategoryTab, 5},
                                      {"tab scroll button", theme.m_rndRibbonBtnPage[0], 3},
                                      {"panel top", theme.m_rndRibbonPanelBack_T, 2},
                                      {"panel caption", theme.m_rndRibbonPanelBack_B, 2},
                                      {"context panel top", theme.m_rndRibbonContextPanelBack_T, 2},
                                      {"launch button", theme.m_rndRibbonBtnLaunch, 3},
                                      {"application button", theme.m_rndRibbonBtnMain, 3},
                                      {"collapsed panel", theme.m_rndRibbonBtnDefault, 3},
                                      {"collapsed panel on the toolbar", theme.m_rndRibbonBtnDefaultQAT, 3},
                                      {"small button", theme.m_rndRibbonBtnNormal_S, 4},
                                      {"small grouped button", theme.m_rndRibbonBtnGroup_S, 5},
                                      {"large button", theme.m_rndRibbonBtnNormal_B, 4},
                                      {"split command part", theme.m_rndRibbonBtnMenu_H[0], 6},
                                      {"split menu part", theme.m_rndRibbonBtnMenu_H[1], 5},
                                      {"split command part, upright", theme.m_rndRibbonBtnMenu_V[0], 6},
                                      {"split menu part, upright", theme.m_rndRibbonBtnMenu_V[1], 5},
                                      {"command list button", theme.m_rndRibbonBtnPush, 3},
                                      {"gallery buttons", theme.m_rndRibbonBtnPalette[1], 4},
                                      {"status pane", theme.m_rndRibbonBtnStatusPane, 2},
                                      {"slider thumb", theme.m_rndRibbonSliderThumb, 4},
                                      {"zoom plus", theme.m_rndRibbonSliderBtnPlus, 4},
                                      {"zoom minus", theme.m_rndRibbonSliderBtnMinus, 4},
                                      {"application menu button", theme.m_rndRibbonBtnMainPanel, 2},
                                      {"checked image frame", theme.m_rndMenuItemBack, 1},
                                      {"context tab, orange", theme.m_ctxCategory[1].rndTab, 5},
                                      {"context collapsed panel, violet", theme.m_ctxCategory[6].rndBtnDefault, 3},
                                  },
                                  [&] { EXPECT_GE(theme.m_imgRibbonBtnLaunchIcon.GetCount(), 3); });
}

// Normal, hot, active and active-hot tabs draw distinct rows; a violet context tab takes its own
// record's text, a focused one or an active-hot one the orange record's.
TEST_F(Office2007RibbonPaper, TabsDrawTheirStateRowsAndTakeTheirContextRecordsText)
{
    // Declared before the category so that it outlives the tab, which is given a pointer to it.
    CZUVIRibbonBar bar;
    CZUVIRibbonCategory category;
    CZUVIRibbonTab& tab = category.GetTab();
    tab.SetParentRibbonBar(&bar);
    tab.SetRect(CRect(0, 0, 60, 24));
    // Each look is the full list of sampled pixels. Equal pictures collapse into one entry, so a
    // size of 4 proves that every pair of states differs.
    std::set<std::vector<COLORREF>> looks;
    for (BOOL bActive : {FALSE, TRUE})
        for (BOOL bHot : {FALSE, TRUE})
        {
            // Without fresh paper, pixels of the previous state could remain where this one paints
            // nothing, and looks could differ by their history alone.
            dib.Fill(kThemePaper);
            tab.SetHighlighted(bHot);
            theme.OnDrawRibbonCategoryTab(&dc, &tab, bActive);
            std::vector<COLORREF> pixels;
            // Takes in one row below the 24 pixel tab, so anything drawn just under it counts as
            // part of the look.
            for (int y = 0; y < 25; ++y)
                for (int x = 0; x < 60; ++x)
                    pixels.push_back(At(x, y));
            looks.insert(pixels);
        }
    EXPECT_EQ(looks.size(), 4u) << "normal, hot, active and active-hot differ";

    // All three text colours of a record get the same value, so the answer tells which record was
    // used whatever the state. The red part carries the index: record 6 answers RGB(60, 20, 30).
    for (int i = 0; i < CZUVIVisualManager2007::kContextCategoryColors; ++i)
        theme.m_ctxCategory[i].clrText = theme.m_ctxCategory[i].clrTextHighlighted =
            theme.m_ctxCategory[i].clrTextActive = RGB(10 * i, 20, 30);
    // Context colours count from one above the record index here: 7 leads to record 6, and 0 means
    // a plain tab.
    tab.SetContextColor(7);
    tab.SetHighlighted(FALSE);
    EXPECT_EQ(theme.OnDrawRibbonCategoryTab(&dc, &tab, FALSE), RGB(60, 20, 30)) << "violet";
    tab.SetFocused(TRUE);
    EXPECT_EQ(theme.OnDrawRibbonCategoryTab(&dc, &tab, FALSE), RGB(10, 20, 30)) << "focused: orange";
    tab.SetFocused(FALSE);
    tab.SetHighlighted(TRUE);
    EXPECT_EQ(theme.OnDrawRibbonCategoryTab(&dc, &tab, TRUE), RGB(10, 20, 30)) << "active and hot: orange";
    // Even without a context colour, focus alone leads to record 1, hence red 10 again.
    tab.SetContextColor(0);
    tab.SetFocused(TRUE);
    tab.SetHighlighted(FALSE);
    EXPECT_EQ(theme.OnDrawRibbonCategoryTab(&dc, &tab, FALSE), RGB(10, 20, 30)) << "focused plain tab: orange";
}

TEST_F(Office2007RibbonPaper, PlainButtonFillsOnlyWhenLitAndAnswersItsTextColour)
{
    CZUVIRibbonButton button(1, L"Go");
    button.SetRect(CRect(0, 0, 40, 22));
    EXPECT_EQ(theme.OnFillRibbonButton(&dc, &button), theme.m_clrRibbonPanelBtnText);
    // The whole sheet is counted, 3200 pixels, so a stray mark outside the button would fail too.
    // This has to come before the lit fills.
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 80 * 40) << "an idle button is not filled";

    button.SetHighlighted(TRUE);
    EXPECT_EQ(theme.OnFillRibbonButton(&dc, &button), theme.m_clrRibbonPanelBtnTextHighlighted);
    const COLORREF hot = At(20, 11);
    EXPECT_NE(hot, kThemePaperColor);

    // The sheet keeps the hot fill on purpose: if the pressed fill drew nothing, the sample would
    // still equal hot and the check would fail.
    button.SetPressed(TRUE);
    theme.OnFillRibbonButton(&dc, &button);
    EXPECT_NE(At(20, 11), hot) << "pressed and hot is its own row";

    button.SetPressed(FALSE);
    // The button is still highlighted here, so this also shows that disabled wins over hot. The
    // paper is renewed because the earlier fills are still on the sheet.
    button.SetDisabled(TRUE);
    dib.Fill(kThemePaper);
    EXPECT_EQ(theme.OnFillRibbonButton(&dc, &button), theme.m_clrRibbonPanelBtnTextDisabled);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 80 * 40) << "a disabled button is not filled";
}

// An open split button draws command row 5 and menu row 2 in the image styles.
TEST_F(Office2007RibbonPaper, OpenSplitButtonDrawsItsOpenRowsAndAnswersDefaultText)
{
    CZUVIRibbonButton button(1, L"Split");
    // The command and menu parts meet at x = 40, and the button's own rectangle spans both.
    button.SetCommandRect(CRect(0, 0, 40, 22));
    button.SetMenuRect(CRect(40, 0, 54, 22));
    button.SetRect(CRect(0, 0, 54, 22));
    button.SetDroppedDown(TRUE);
    EXPECT_EQ(theme.OnFillRibbonButton(&dc, &button), kNoColor);

    // The expected picture is made by drawing the two rows directly. Whole sheets are compared, so
    // drawing outside the two parts, or an additional layer over them, would fail.
    DibDC expected{80, 40};
    expected.Fill(kThemePaper);
    theme.m_rndRibbonBtnMenu_H[0].Draw(&expected.Cdc(), CRect(0, 0, 40, 22), 5);
    theme.m_rndRibbonBtnMenu_H[1].Draw(&expected.Cdc(), CRect(40, 0, 54, 22), 2);
    EXPECT_TRUE(SamePixels(dib, expected));
}

TEST_F(Office2007RibbonPaper, PanelCaptionStripIsDrawnThroughItsBoundedCache)
{
    CZUVIRibbonPanel panel(L"Panel");
    // Every pass uses a new panel height, three times as many as a cache may hold, which would
    // overfill a cache that kept an entry per height. The caption strip stays 70 by 16 throughout.
    for (int nHeight = 60; nHeight < 60 + 3 * CZUVIBitmapCache::kMaxItems; ++nHeight)
    {
        DibDC tall{80, nHeight};
        theme.OnDrawRibbonPanel(&tall.Cdc(), &panel, CRect(0, 0, 70, nHeight), CRect(0, nHeight - 16, 70, nHeight));
    }
    EXPECT_LE(theme.m_cacheRibbonPanelBack_B.GetCount(), CZUVIBitmapCache::kMaxItems);
    EXPECT_LE(theme.m_cacheRibbonPanelBack_T.GetCount(), CZUVIBitmapCache::kMaxItems);
    // Without this the upper limits would also pass if the drawing never used the cache.
    EXPECT_GT(theme.m_cacheRibbonPanelBack_T.GetCount(), 0);
}

TEST_F(Office2007RibbonPaper, KeyTipTakesTheDisabledColourOfADisabledElement)
{
    CZUVIRibbonButton button(1, L"Go");
    // Set after SetUp has loaded the scheme, which would otherwise replace them. Red and black
    // cannot be mistaken for each other when the pixels are counted.
    theme.m_clrRibbonKeyTipText = RGB(0, 0, 0);
    theme.m_clrRibbonKeyTipTextDisabled = RGB(255, 0, 0);
    button.SetDisabled(TRUE);
    CFont font;
    // The size is in tenths of a point, so this is 14 points.
    font.CreatePointFont(140, L"Tahoma");
    // Declared after the font, so the selector is gone before the font it selected is destroyed.
    CZUVIFontSelector select(dc, &font);
    const COLORREF before = dc.GetTextColor();
    theme.OnDrawRibbonKeyTip(&dc, &button, CRect(0, 0, 40, 30), L"w");
    EXPECT_GT(CountColor(dib, RGB(255, 0, 0)), 0);
    EXPECT_EQ(dc.GetTextColor(), before) << "the text colour is restored";
}
}  // namespace
