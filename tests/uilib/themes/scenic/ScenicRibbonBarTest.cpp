// The Scenic theme around the ribbon's own parts with the shipped style: the frame skin behind a
// tab row on glass, the line between panels stacked from top to bottom, checked status-bar panes,
// and, in the flat look, highlighted menu items whose text shows on their fill.

#include "tests/uilib/themes/RibbonGlassAccess.h"
#include "tests/uilib/themes/ScenicTestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonQuickAccessToolbar.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace scenicribbonbar
{
class ScenicRibbonBarTest : public scenictest::ScenicSheetTest<96, 48>
{
protected:
    void PutOnGlass(BOOL bGlass, BOOL bTabRow, int nCaptionHeight)
    {
        ribbonglass::PutOnGlass(bar, bGlass, bTabRow, nCaptionHeight);
    }
    BOOL Untouched() const { return CountColor(dib, kThemePaperColor) == 96 * 48; }

    CZUVIRibbonBar bar;
};

// The frame skin shows only where glass covers the tab row as well, and reaches up over the caption.
TEST_F(ScenicRibbonBarTest, TheFrameSkinFillsBehindATabRowOnGlassFromTheCaptionDown)
{
    ASSERT_GT(theme.m_rndRibbonCategoryTabFrame.GetImageCount(), 0);
    const CRect tabRow(0, 20, 96, 44);
    const struct
    {
        const char* name;
        BOOL glass, tabRow;
    } bare[] = {{"no glass", FALSE, FALSE}, {"glass over the caption only", TRUE, FALSE}};
    for (const auto& c : bare)
    {
        SCOPED_TRACE(c.name);
        Clear();
        PutOnGlass(c.glass, c.tabRow, 16);
        theme.OnFillRibbonBarFrameBackground(&dc, &bar, tabRow);
        EXPECT_TRUE(Untouched());
    }

    Clear();
    PutOnGlass(TRUE, TRUE, 16);
    theme.OnFillRibbonBarFrameBackground(&dc, &bar, tabRow);
    theme.m_rndRibbonCategoryTabFrame.Draw(&expectedDC, CRect(0, 4, 96, 44), 0);
    EXPECT_TRUE(SamePixels(dib, expected));
    EXPECT_FALSE(Untouched());
    EXPECT_EQ(SampleColor(dib, 48, 2), kThemePaperColor);
    EXPECT_EQ(SampleColor(dib, 48, 46), kThemePaperColor);

    // Without the skin in force the theme leaves the frame to the system.
    Clear();
    theme.m_bStyleLoaded = FALSE;
    theme.OnFillRibbonBarFrameBackground(&dc, &bar, tabRow);
    theme.m_bStyleLoaded = TRUE;
    EXPECT_TRUE(Untouched());
    theme.OnFillRibbonBarFrameBackground(&dc, nullptr, tabRow);
    EXPECT_TRUE(Untouched());
}

// Panels stacked from top to bottom are parted by a bar-shadow line along their bottom, which the
// panel's back leaves showing, in place of the separator strip at their right edge.
TEST_F(ScenicRibbonBarTest, PanelsStackedDownwardsArePartedByALineAlongTheirBottom)
{
    CZUVIRibbonCategory category;
    category.SetVertical(TRUE);
    CZUVIRibbonPanel panel(L"Clipboard");
    panel.SetParentCategory(&category);
    ASSERT_TRUE(panel.HasHorizontalSeparator());
    const CRect rect(0, 0, 96, 40);
    theme.OnDrawRibbonPanel(&dc, &panel, rect, CRect());
    CZUVIBitmapCache cache;
    CZUVIRibbonButtonSkin::DrawThroughCache(&expectedDC, theme.m_rndRibbonPanelBack, cache, CRect(0, 0, 96, 39), 0,
                                            TRUE);
    expectedDC.FillSolidRect(CRect(0, 39, 96, 40), ZUVIGlobalData.barShadowColor);
    EXPECT_TRUE(SamePixels(dib, expected));

    // Side by side, the panel keeps its separator strip and draws no line.
    category.SetVertical(FALSE);
    EXPECT_FALSE(panel.HasHorizontalSeparator());
    Clear();
    theme.OnDrawRibbonPanel(&dc, &panel, rect, CRect());
    EXPECT_LT(CountColor(dib, ZUVIGlobalData.barShadowColor, CRect(0, 39, 96, 40)), 96);
}

// A checked pane keeps its pressed look when the mouse is away; hot it shows the hot row.
TEST_F(ScenicRibbonBarTest, CheckedStatusPanesShowThePressedRowUntilHot)
{
    const CRect rect(10, 4, 80, 30);
    const CRect inner(11, 5, 79, 29);
    const struct
    {
        const char* name;
        BOOL checked, hot, pressed;
        int row;
    } cases[] = {{"checked", TRUE, FALSE, FALSE, 1},
                 {"checked and hot", TRUE, TRUE, FALSE, 0},
                 {"checked, hot and pressed", TRUE, TRUE, TRUE, 1},
                 {"hot", FALSE, TRUE, FALSE, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clear();
        CZUVIStatusBarPaneInfo pane;
        pane.rect = rect;
        pane.bChecked = c.checked;
        pane.bHighlighted = c.hot;
        pane.bPressed = c.pressed;
        EXPECT_EQ(theme.OnDrawRibbonStatusBarPane(&dc, nullptr, &pane), kNoColor);
        theme.m_rndRibbonBtnStatusPane.Draw(&expectedDC, inner, c.row);
        EXPECT_TRUE(SamePixels(dib, expected));
    }
}

// The quick-access toolbar gets the skin's back where it stands in the caption, above the ribbon,
// and none below it. The shipped style has no such back, so the test gives the skin a plain one.
TEST_F(ScenicRibbonBarTest, TheQuickAccessToolbarIsBackedOnlyAboveTheRibbon)
{
    TestDib back(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            back.SetPixel(x, y, Argb(255, 200, 40, 90));
    ASSERT_TRUE(theme.m_rndRibbonPanelQAT.Create(
        CZUVIControlRendererParams(back.Handle(), kNoColor, CRect(0, 0, 8, 8), CRect(0, 0, 0, 0))));
    CZUVIRibbonQuickAccessToolbar toolbar;
    toolbar.SetParentRibbonBar(&bar);
    const CRect rect(4, 4, 90, 30);
    for (const BOOL bOnTop : {TRUE, FALSE})
    {
        SCOPED_TRACE(bOnTop ? "above the ribbon" : "below the ribbon");
        Clear();
        bar.SetQuickAccessToolbarOnTop(bOnTop);
        ASSERT_EQ(bar.IsQuickAccessToolbarOnTop(), bOnTop);
        EXPECT_EQ(theme.OnDrawRibbonButtonsGroup(&dc, &toolbar, rect), kNoColor);
        if (bOnTop)
            theme.m_rndRibbonPanelQAT.Draw(&expectedDC, rect, 0);
        EXPECT_TRUE(SamePixels(dib, expected));
        EXPECT_EQ(CountColor(dib, RGB(200, 40, 90)) > 0, bOnTop);
    }
    theme.m_rndRibbonPanelQAT.CleanUp();
}

// How far apart two colours lie in brightness, 0 to 255.
int BrightnessGap(COLORREF first, COLORREF second)
{
    const auto brightness = [](COLORREF c) { return (GetRValue(c) * 3 + GetGValue(c) * 6 + GetBValue(c)) / 10; };
    return std::abs(brightness(first) - brightness(second));
}

// The flat look on Windows 10 fills a highlighted menu item with its own light highlight; the
// text the item is written in must stand out from that fill, however the system styles menus.
TEST(ScenicFlatLook, HighlightedMenuItemsAreWrittenInAColourThatShowsOnTheirFill)
{
    xptest::ScopedScheme scheme{xptest::kClassic};
    CZUVIScopedValue<int> style{CZUVIVisualManagerScenic::m_nStyle, CZUVIVisualManagerScenic::StyleWindows8};
    const BOOL bWin10 = ZUVIGlobalData.isWin10OrLater;
    ZUVIGlobalData.isWin10OrLater = TRUE;
    {
        CZUVIVisualManagerScenic theme{TRUE};
        ASSERT_FALSE(theme.m_bStyleLoaded);
        DibDC dib{64, 32};
        dib.Fill(kThemePaper);
        CZUVIToolbarMenuButton item;
        COLORREF text = kNoColor;
        theme.OnHighlightMenuItem(&dib.Cdc(), &item, CRect(0, 0, 64, 32), text);
        const COLORREF fill = SampleColor(dib, 32, 16);
        EXPECT_NE(fill, kThemePaperColor);
        EXPECT_GE(BrightnessGap(text, fill), 128) << std::hex << text << " on " << fill;
        EXPECT_EQ(theme.GetHighlightedMenuItemTextColor(&item), text);

        item.m_nStyle = CZUVIToolbarButton::StateDisabled;
        EXPECT_EQ(theme.GetHighlightedMenuItemTextColor(&item), ZUVIGlobalData.grayTextColor);
    }
    ZUVIGlobalData.isWin10OrLater = bWin10;
    ZUVIGlobalData.RefreshSystemColors();
}
}  // namespace scenicribbonbar
