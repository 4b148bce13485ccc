// The base look of popup windows, text editors and the planner.

#include "TestDib.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <gtest/gtest.h>

namespace
{
// Checks the base theme's answers for editors, the planner, popup buttons, grids, menus and the
// ribbon, most of them with null for the control concerned. Each test builds its own theme, and
// those that draw sample a bitmap through this function, which turns the bitmap's red-high pixel
// into a red-low COLORREF. Most expected colours are read from ZUVIGlobalData, so they follow the
// user's colour scheme; literals stand where the theme's answer is fixed. Where colour depth or
// high contrast changes the answer, the test reads that setting and adapts its expectation.
COLORREF PopupsSample(const DibDC& dib, int x, int y)
{
    const DWORD p = dib.Pixel(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}
}  // namespace

TEST(VisualManagerPopups, EditorSelectionUsesTheLighterPairWithoutFocus)
{
    CZUVIVisualManager theme(TRUE);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    EXPECT_EQ(theme.GetTextEditorSelectionBkColor(nullptr, TRUE), g.highlightColor);
    EXPECT_EQ(theme.GetTextEditorSelectionTextColor(nullptr, TRUE), g.highlightTextColor);
    // Without focus the background comes from the theme's own field instead of the system
    // highlight colour.
    EXPECT_EQ(theme.GetTextEditorSelectionBkColor(nullptr, FALSE), theme.m_clrEditorSelectionBk);
    EXPECT_EQ(theme.GetPlannerWorkColor(), RGB(255, 255, 0));
    EXPECT_EQ(theme.GetPlannerCellColor(nullptr, TRUE, FALSE), RGB(128, 128, 128));
    EXPECT_EQ(theme.GetTextEditorLineColor(nullptr), RGB(128, 128, 128));
}

TEST(VisualManagerPopups, HighlightedPlannerCaptionTextSitsOnAHighlightBox)
{
    DibDC dib(60, 20);
    dib.Fill(0x00FE00FE);
    CZUVIVisualManager theme(TRUE);
    CDC& dc = dib.Cdc();
    // A text colour unlike the one passed in makes two things visible: the call returns the DC's
    // colour rather than RGB(9, 9, 9), and it puts that colour back after drawing the highlighted
    // text.
    dc.SetTextColor(RGB(1, 2, 3));
    EXPECT_EQ(COLORREF(theme.OnDrawPlannerCaptionText(&dc, nullptr, CRect(0, 0, 60, 20), L"12", RGB(9, 9, 9), DT_LEFT,
                                                      TRUE)),
              RGB(1, 2, 3));
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));  // restored
    EXPECT_EQ(PopupsSample(dib, 1, 1), ZUVIGlobalData.highlightColor);
    EXPECT_EQ(PopupsSample(dib, 50, 10), RGB(0xFE, 0, 0xFE));  // the box is only as wide as the text
}

TEST(VisualManagerPopups, PopupButtonBorderIsRaised)
{
    DibDC dib(20, 20);
    CZUVIVisualManager theme(TRUE);
    theme.OnDrawPopupWindowButtonBorder(&dib.Cdc(), CRect(0, 0, 20, 20), nullptr);
    // A raised edge has two rings. The outer one is light at the top left and dark at the bottom
    // right, and the inner one begins with the highlight colour at (1, 1).
    EXPECT_EQ(PopupsSample(dib, 0, 0), ZUVIGlobalData.barLightColor);
    EXPECT_EQ(PopupsSample(dib, 19, 19), ZUVIGlobalData.barDarkShadowColor);
    EXPECT_EQ(PopupsSample(dib, 1, 1), ZUVIGlobalData.barHighlightColor);
}

TEST(VisualManagerGrid, PlainAnswersAndFrames)
{
    CZUVIVisualManager theme(TRUE);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // The three are output parameters, started at 0 so that the expected values can only come from
    // the call. They are COLORREFs with red in the low byte: 0x9695FA is red 0xFA, green 0x95,
    // blue 0x96.
    COLORREF low = 0, middle = 0, high = 0;
    theme.GetGridColorScaleColors(nullptr, low, middle, high);
    EXPECT_EQ(low, 0x9695FAu);
    EXPECT_EQ(middle, 0x84EBFFu);
    EXPECT_EQ(high, 0x7BBE63u);
    EXPECT_EQ(theme.GetItemTextColorByState(TRUE), g.hotLightColor);
    EXPECT_EQ(theme.GetItemTextColorByState(FALSE), g.barTextColor);

    DibDC dib(20, 20);
    dib.Fill(0x00FE00FE);
    EXPECT_EQ(theme.OnDrawGridColumnChooserItem(nullptr, &dib.Cdc(), CRect(0, 0, 20, 20), FALSE), kNoColor);
    theme.OnDrawGridSelectionBorder(nullptr, &dib.Cdc(), CRect(0, 0, 20, 20));
    // Two samples along the diagonal show that the border is at least 2 pixels thick.
    EXPECT_EQ(PopupsSample(dib, 0, 0), g.buttonDarkShadowColor);
    EXPECT_EQ(PopupsSample(dib, 1, 1), g.buttonDarkShadowColor);
}

TEST(VisualManagerControls, MenuMetricsAndFrameActiveState)
{
    CZUVIVisualManager theme(TRUE);
    CRect padding;
    EXPECT_EQ(theme.GetMenuItemPadding(padding), CRect(2, 1, 0, 2));
    EXPECT_EQ(theme.GetPopupMenuBorderSize(), 2);
    EXPECT_EQ(theme.GetFrameShadowColor(TRUE), kNoColor);
    EXPECT_TRUE(theme.IsCustomizeDialogOptionShown());
    EXPECT_EQ(theme.GetNavigationButtonImageIndex(TRUE, FALSE), 5);
    EXPECT_EQ(theme.GetNavigationButtonImageIndex(FALSE, TRUE), 1);

    CWnd frame;
    frame.Attach(::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr));
    theme.SetFrameActiveState(&frame, TRUE);
    int state = 0;
    EXPECT_TRUE(theme.m_mapActiveFrames.Lookup(frame.GetSafeHwnd(), state));
    EXPECT_EQ(state, TRUE);
    theme.ResetFrameActiveState(&frame);
    // Reset keeps the entry and stores 0, so the lookup still succeeds; Remove deletes the entry.
    // The difference matters because GetFrameActiveState treats a window without an entry as
    // active.
    EXPECT_TRUE(theme.m_mapActiveFrames.Lookup(frame.GetSafeHwnd(), state));
    EXPECT_EQ(state, 0);
    theme.RemoveFrameActiveState(&frame);
    EXPECT_FALSE(theme.m_mapActiveFrames.Lookup(frame.GetSafeHwnd(), state));
    frame.DestroyWindow();
}

TEST(VisualManagerRibbon, PlainAnswersAndFills)
{
    CZUVIVisualManager theme(TRUE);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    CSize size(5, 5);
    EXPECT_EQ(theme.GetRibbonCaptionQuickAccessOffset(size, nullptr), CSize(0, 0));
    // The margins grow with the display scaling, so the expected value goes through the same
    // scaling and the test holds at any DPI.
    EXPECT_EQ(theme.GetRibbonContextCaptionMargins(size), ZUVIGlobalUtils.ScaleForDpi(CSize(14, 5)));
    EXPECT_EQ(theme.GetRibbonQuickAccessToolBarSpacing(TRUE), 1);
    EXPECT_EQ(theme.GetRibbonQuickAccessToolBarSpacing(FALSE), 3);
    EXPECT_EQ(theme.GetRibbonButtonTextColor(TRUE), g.grayTextColor);
    EXPECT_EQ(theme.GetRibbonButtonTextColor(FALSE), kNoColor);
    EXPECT_TRUE(theme.IsDialogBackgroundWhite());

    DibDC dib(20, 20);
    dib.Fill(0x00FE00FE);
    EXPECT_EQ(theme.OnFillRibbonArea(&dib.Cdc(), CRect(0, 0, 20, 20)), g.barTextColor);
    EXPECT_EQ(PopupsSample(dib, 10, 10), g.barFaceColor);
    // This draws over the ribbon fill on the same bitmap. The corner must change from the face
    // colour to the shadow colour, which shows the box's edge.
    theme.OnDrawColorBox(&dib.Cdc(), nullptr, nullptr, CRect(0, 0, 20, 20), FALSE, TRUE);
    EXPECT_EQ(PopupsSample(dib, 0, 0), g.barShadowColor);
    // A panel background under a white-dialog theme is white.
    if (!g.IsHighContrastMode())
    {
        theme.OnFillPanelBackground(&dib.Cdc(), nullptr, CRect(0, 0, 20, 20));
        EXPECT_EQ(PopupsSample(dib, 10, 10), RGB(255, 255, 255));
    }
}

TEST(VisualManagerRibbon, ContextColoursByNumber)
{
    CZUVIVisualManager theme(TRUE);
    // The softer colours need more than 8 bits per pixel and no high contrast; otherwise the pure
    // ones are used. Number 1, for example, is 0xA0A0FF, a light red, or 0x0000FF, pure red.
    const BOOL soft = ZUVIGlobalData.bitsPerPixel > 8 && !ZUVIGlobalData.IsHighContrastMode();
    EXPECT_EQ(theme.GetRibbonContextColor(1), soft ? 0xA0A0FFu : 0x0000FFu);
    EXPECT_EQ(theme.GetRibbonContextColor(7), soft ? 0xD1B2D6u : 0xFF00FFu);
    // 0 and 8 lie just outside the numbers that have a colour, and both must give kNoColor rather
    // than wrap round or read past the end.
    EXPECT_EQ(theme.GetRibbonContextColor(0), kNoColor);
    EXPECT_EQ(theme.GetRibbonContextColor(8), kNoColor);
}
