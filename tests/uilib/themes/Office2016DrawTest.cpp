// The Office 2013 to 2019 themes drawing on paper: popup menu items that read on what they are drawn
// on in the application's four styles.

#include "Office2016TestSupport.h"
#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/bars/ZUVIToolbarButton.h"

#include <gtest/gtest.h>

namespace office2016draw
{
using namespace office2016test;
using O16 = CZUVIVisualManager2016;
using Office2016Paper = OfficePaperTest<200, 60>;

constexpr int kReadable = 100;

// A menu drawn the way a popup menu and the showcase draw one: background, image column over the
// whole inside, a plain item and one under the mouse.
TEST_F(Office2016Paper, MenuItemTextReadsOnItsBackgroundInEveryStyle)
{
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::White, O16::Black})
    {
        O16& t = Use<O16>(nStyle);
        const CRect menu(0, 0, 200, 60);
        dc.FillSolidRect(menu, t.GetMenuBkColor());
        t.OnFillMenuImageMargin(&dc, CRect(2, 2, 198, 58));
        EXPECT_EQ(At(6, 10), ZUVIGlobalData.barShadowColor) << nStyle << ": the image column";

        const COLORREF plainText = t.GetMenuItemTextColor(nullptr, FALSE, FALSE);
        const COLORREF plainBack = At(120, 10);
        EXPECT_EQ(plainBack, t.GetMenuBkColor()) << nStyle << ": the text part keeps the menu background";
        EXPECT_GE(std::abs(Luma(plainText) - Luma(plainBack)), kReadable) << nStyle;

        CZUVIToolbarButton item;
        COLORREF hotText = ZUVIGlobalData.barTextColor;
        t.OnHighlightMenuItem(&dc, &item, CRect(2, 30, 198, 52), hotText);
        const COLORREF hotBack = At(120, 40);
        EXPECT_NE(hotBack, plainBack) << nStyle;
        EXPECT_GE(std::abs(Luma(hotText) - Luma(hotBack)), kReadable) << nStyle;
    }
}
}  // namespace office2016draw
