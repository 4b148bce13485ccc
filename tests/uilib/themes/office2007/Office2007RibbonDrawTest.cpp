// The Office 2007 look's ribbon drawing: the skins it loads with their rows, category tabs per state
// and the context records their colours come from, button fills per state with the text colours they
// answer, panels drawn through their caches, and key tips.

#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/elements/ZUVIRibbonProgressBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonTab.h"
#include "uilib/bars/status/ZUVIStatusBar.h"

#include <set>
#include <vector>

namespace
{
using namespace office2007test;

// Paints ribbon parts into a small off-screen bitmap and judges them by sampled pixels, by
// comparison with a second bitmap painted straight from the skin, and by the text colour a draw
// call returns. The fixture loads the first shipped scheme and covers the bitmap with a paper
// colour, so a pixel still in that colour was not painted. Tests that draw several states refill
// the paper between them, because the bitmap and its device context are shared through the whole
// test. Some tests overwrite theme colours with distinctive values, so that an answer shows which
// member it came from.
class Office2007RibbonPaper : public Office2007StyleTest
{
protected:
    void SetUp() override
    {
        // A failed load leaves SetUp here, and the framework then skips the test body, so no test
        // draws with a half-loaded theme.
        ASSERT_TRUE(LoadShippedScheme(theme, kSchemeDocuments[0]));
        dib.Fill(kThemePaper);
    }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }

    // Must stay declared before dc: members are built in declaration order, and dc is a reference
    // obtained from this object.
    DibDC dib{80, 40};
    CDC& dc = dib.Cdc();
};

TEST_F(Office2007RibbonPaper, EveryRibbonSkinTheDrawingUsesHoldsItsRows)
{
    // Each number is the row count the skin needs, while draw calls count rows from zero. The
    // split command part needs 6 because an open split button draws its row 5. The launch icon is
    // an image list and not a row skin, so the closing callback checks its count separately.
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
    CZUVIRibbonBar bar;
    CZUVIRibbonCategory category;
    // The tab belongs to the category, so this reference is good only while the local category
    // lives.
    CZUVIRibbonTab& tab = category.GetTab();
    tab.SetParentRibbonBar(&bar);
    tab.SetRect(CRect(0, 0, 60, 24));
    // Each entry is the full pixel list of one state. Two states that look alike collapse into one
    // entry, so the set's size is the number of distinct looks.
    std::set<std::vector<COLORREF>> looks;
    for (BOOL bActive : {FALSE, TRUE})
        for (BOOL bHot : {FALSE, TRUE})
        {
            // Without a fresh sheet, a state that paints less than the one before would keep its
            // leftovers and could pass as a different look.
            dib.Fill(kThemePaper);
            tab.SetHighlighted(bHot);
            theme.OnDrawRibbonCategoryTab(&dc, &tab, bActive);
            std::vector<COLORREF> pixels;
            // The tab ends at y = 24, so 25 lines take in one line below it, and a change just
            // under the tab counts too. That gives 60 * 25 = 1500 samples per state.
            for (int y = 0; y < 25; ++y)
                for (int x = 0; x < 60; ++x)
                    pixels.push_back(At(x, y));
            looks.insert(pixels);
        }
    EXPECT_EQ(looks.size(), 4u) << "normal, hot, active and active-hot differ";

    // All three text colours of a record get the same value, with ten times the index as red. The
    // returned colour then names the record, whichever of the three was picked: red 60 is record
    // 6, red 10 is record 1.
    for (int i = 0; i < CZUVIVisualManager2007::kContextCategoryColors; ++i)
        theme.m_ctxCategory[i].clrText = theme.m_ctxCategory[i].clrTextHighlighted =
            theme.m_ctxCategory[i].clrTextActive = RGB(10 * i, 20, 30);
    // Tab colours count from one and records from zero, so colour 7 reads record 6 and answers red
    // 60. Colour 0, set further down, means the tab has no context.
    tab.SetContextColor(7);
    tab.SetHighlighted(FALSE);
    EXPECT_EQ(theme.OnDrawRibbonCategoryTab(&dc, &tab, FALSE), RGB(60, 20, 30)) << "violet";
    // The tab is still violet here, so an answer from record 1 shows that focus outranks the tab's
    // own context record.
    tab.SetFocused(TRUE);
    EXPECT_EQ(theme.OnDrawRibbonCategoryTab(&dc, &tab, FALSE), RGB(10, 20, 30)) << "focused: orange";
    // Focus is taken away first, so that the orange answer below can come only from the tab being
    // active and hot together.
    tab.SetFocused(FALSE);
    tab.SetHighlighted(TRUE);
    EXPECT_EQ(theme.OnDrawRibbonCategoryTab(&dc, &tab, TRUE), RGB(10, 20, 30)) << "active and hot: orange";
    // Even with no context colour, focus alone leads to record 1. The highlight is cleared so that
    // it plays no part in the answer.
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
    // The sheet has 80 * 40 = 3200 pixels and SetUp filled them all, so an unchanged count means
    // that not one was painted.
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 80 * 40) << "an idle button is not filled";

    button.SetHighlighted(TRUE);
    EXPECT_EQ(theme.OnFillRibbonButton(&dc, &button), theme.m_clrRibbonPanelBtnTextHighlighted);
    const COLORREF hot = At(20, 11);
    EXPECT_NE(hot, kThemePaperColor);

    // The paper is not refilled here. If the pressed state drew nothing, the hot pixel would still
    // be there and the comparison below would fail.
    button.SetPressed(TRUE);
    theme.OnFillRibbonButton(&dc, &button);
    EXPECT_NE(At(20, 11), hot) << "pressed and hot is its own row";

    button.SetPressed(FALSE);
    // The button is still highlighted, so this also checks that disabled wins over hot, both for
    // the fill and for the text colour.
    button.SetDisabled(TRUE);
    dib.Fill(kThemePaper);
    EXPECT_EQ(theme.OnFillRibbonButton(&dc, &button), theme.m_clrRibbonPanelBtnTextDisabled);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 80 * 40) << "a disabled button is not filled";
}

// An open split button draws command row 5 and menu row 2 in the image styles.
TEST_F(Office2007RibbonPaper, OpenSplitButtonDrawsItsOpenRowsAndAnswersDefaultText)
{
    CZUVIRibbonButton button(1, L"Split");
    // The two parts meet at x = 40 and together cover the 54 pixels of the whole button, so the
    // expected picture can be put together from two separate draws.
    button.SetCommandRect(CRect(0, 0, 40, 22));
    button.SetMenuRect(CRect(40, 0, 54, 22));
    button.SetRect(CRect(0, 0, 54, 22));
    button.SetDroppedDown(TRUE);
    EXPECT_EQ(theme.OnFillRibbonButton(&dc, &button), kNoColor);

    // Same size and same paper as the fixture's bitmap, so the comparison also catches painting
    // outside the button.
    DibDC expected{80, 40};
    expected.Fill(kThemePaper);
    theme.m_rndRibbonBtnMenu_H[0].Draw(&expected.Cdc(), CRect(0, 0, 40, 22), 5);
    theme.m_rndRibbonBtnMenu_H[1].Draw(&expected.Cdc(), CRect(40, 0, 54, 22), 2);
    EXPECT_TRUE(SamePixels(dib, expected));
}

TEST_F(Office2007RibbonPaper, PanelCaptionStripIsDrawnThroughItsBoundedCache)
{
    CZUVIRibbonPanel panel(L"Panel");
    // Runs through three times as many panel heights as a cache may hold. The caption strip stays
    // 70 by 16 throughout, while the part above it grows by a pixel each time.
    for (int nHeight = 60; nHeight < 60 + 3 * CZUVIBitmapCache::kMaxItems; ++nHeight)
    {
        DibDC tall{80, nHeight};
        theme.OnDrawRibbonPanel(&tall.Cdc(), &panel, CRect(0, 0, 70, nHeight), CRect(0, nHeight - 16, 70, nHeight));
    }
    EXPECT_LE(theme.m_cacheRibbonPanelBack_B.GetCount(), CZUVIBitmapCache::kMaxItems);
    EXPECT_LE(theme.m_cacheRibbonPanelBack_T.GetCount(), CZUVIBitmapCache::kMaxItems);
    // An empty cache would meet both upper limits, so this shows that the panel really was drawn
    // through it.
    EXPECT_GT(theme.m_cacheRibbonPanelBack_T.GetCount(), 0);
}

TEST_F(Office2007RibbonPaper, KeyTipTakesTheDisabledColourOfADisabledElement)
{
    CZUVIRibbonButton button(1, L"Go");
    // Black and pure red cannot be confused, so red pixels prove that the disabled colour was
    // used.
    theme.m_clrRibbonKeyTipText = RGB(0, 0, 0);
    theme.m_clrRibbonKeyTipTextDisabled = RGB(255, 0, 0);
    button.SetDisabled(TRUE);
    CFont font;
    // The height is in tenths of a point, so 140 is 14 points. The font is declared before the
    // selector and therefore outlives it, as locals are destroyed in reverse order.
    font.CreatePointFont(140, L"Tahoma");
    CZUVIFontSelector select(dc, &font);
    const COLORREF before = dc.GetTextColor();
    theme.OnDrawRibbonKeyTip(&dc, &button, CRect(0, 0, 40, 30), L"w");
    EXPECT_GT(CountColor(dib, RGB(255, 0, 0)), 0);
    EXPECT_EQ(dc.GetTextColor(), before) << "the text colour is restored";
}
// A read-only edit keeps the plain background when the cursor is over it; one that takes input lights up.
TEST_F(Office2007RibbonPaper, AReadOnlyRibbonEditStaysPlainUnderTheMouse)
{
    // Makes the base class's EnsureEditCtrl callable from the test, which has to create the inner
    // edit control itself.
    struct CHostedEdit : CZUVIRibbonEdit
    {
        CHostedEdit() : CZUVIRibbonEdit(1, 40) {}
        using CZUVIRibbonEdit::EnsureEditCtrl;
    };
    editstest::CHostWnd host;
    ASSERT_TRUE(host.CreateHost(CRect(100, 100, 300, 200), RGB(0xF0, 0xE0, 0xD0)));
    for (const BOOL bReadOnly : {FALSE, TRUE})
    {
        CHostedEdit edit;
        edit.SetReadOnly(bReadOnly);
        ASSERT_TRUE(edit.EnsureEditCtrl(&host));
        edit.SetRect(CRect(4, 4, 76, 26));
        edit.SetEditRect(CRect(30, 4, 70, 26));
        // Both passes are highlighted, so the read-only flag is the only difference between them.
        edit.SetHighlighted(TRUE);
        dib.Fill(kThemePaper);
        theme.OnFillRibbonButton(&dc, &edit);
        // The point (60, 15) lies well inside the edit rectangle, 30 to 70 across and 4 to 26
        // down, away from its borders.
        EXPECT_EQ(At(60, 15), bReadOnly ? theme.m_clrRibbonEdit : theme.m_clrRibbonEditHighlighted) << bReadOnly;
    }
    // Each edit went out of scope at the end of its pass, so none is left when its host window
    // goes.
    host.DestroyWindow();
}
// A status bar pane shows the pane skin while lit or checked: the second row when held down under the
// mouse or checked at rest; a disabled pane in the extended area takes that area's grey.
TEST_F(Office2007RibbonPaper, StatusBarPanesShowTheirRowWhenLitOrChecked)
{
    const CRect rect(0, 0, 60, 22);
    // Gives the centre pixel of one skin row, drawn one pixel inside the pane on every side, from
    // a sheet of its own so that the bitmap under test is untouched.
    const auto rowPixel = [&](int nRow)
    {
        DibDC sheet(80, 40);
        sheet.Fill(kThemePaper);
        theme.m_rndRibbonBtnStatusPane.Draw(&sheet.Cdc(), CRect(1, 1, 59, 21), nRow);
        return SampleColor(sheet, 30, 11);
    };
    // Being checked reverses the effect of the mouse: an unchecked pane goes from nothing to row 0
    // when hot and to row 1 when also pressed, while a checked pane rests in row 1 and falls back
    // to row 0 when hot or pressed.
    const struct
    {
        BOOL bHot, bPressed, bChecked;
        int nRow;  // -1: nothing drawn
    } cases[] = {{FALSE, FALSE, FALSE, -1}, {TRUE, FALSE, FALSE, 0}, {TRUE, TRUE, FALSE, 1},
                 {FALSE, FALSE, TRUE, 1},   {TRUE, FALSE, TRUE, 0},  {FALSE, TRUE, TRUE, 0}};
    for (const auto& c : cases)
    {
        CZUVIStatusBarPaneInfo pane;
        pane.rect = rect;
        pane.bHighlighted = c.bHot;
        pane.bPressed = c.bPressed;
        pane.bChecked = c.bChecked;
        dib.Fill(kThemePaper);
        theme.OnDrawRibbonStatusBarPane(&dc, nullptr, &pane);
        EXPECT_EQ(At(30, 11), c.nRow < 0 ? kThemePaperColor : rowPixel(c.nRow)) << c.bHot << c.bPressed << c.bChecked;
    }
    CZUVIStatusBarPaneInfo disabled;
    disabled.nStyle = CZUVIStatusBarPaneInfo::StyleDisabled;
    theme.m_clrStatusBarTextDisabled = RGB(1, 2, 3);
    theme.m_clrStatusBarTextExtendedDisabled = RGB(4, 5, 6);
    EXPECT_EQ(theme.OnDrawRibbonStatusBarPane(&dc, nullptr, &disabled), RGB(1, 2, 3));
    disabled.bExtended = TRUE;
    EXPECT_EQ(theme.OnDrawRibbonStatusBarPane(&dc, nullptr, &disabled), RGB(4, 5, 6));
}
// An endless bar shows the frame of its element's position in its range, whatever rectangle it fills.
TEST_F(Office2007RibbonPaper, AnEndlessProgressBarShowsTheFrameOfItsPosition)
{
    // With a single frame every position would show frame 0, and the comparison below would prove
    // nothing.
    ASSERT_GT(RendererRows(theme.m_rndRibbonProgressInfinity), 1);
    CZUVIRibbonProgressBar progress(1, 60);
    progress.SetRange(0, 100);
    // Position 0 in a range of 0 to 100 is the very start, which must give frame 0.
    progress.SetPos(0, FALSE);
    const CRect rect(4, 10, 64, 26);
    theme.OnDrawRibbonProgressBar(&dc, &progress, rect, rect, TRUE);

    DibDC expected{80, 40};
    expected.Fill(kThemePaper);
    theme.m_rndRibbonProgressBack.Draw(&expected.Cdc(), rect, 0);
    const CRect& corners = theme.m_rndRibbonProgressBack.GetParams().m_rectCorners;
    // The background fills the whole rectangle and the moving frame only what its corner margins
    // leave. With margins of 1, for example, (4, 10, 64, 26) would shrink to (5, 11, 63, 25).
    const CRect inner(rect.left + corners.left, rect.top + corners.top, rect.right - corners.right,
                      rect.bottom - corners.bottom);
    theme.m_rndRibbonProgressInfinity.Draw(&expected.Cdc(), inner, 0);
    EXPECT_TRUE(SamePixels(dib, expected)) << "the first frame at the start of the range";
}
}  // namespace
