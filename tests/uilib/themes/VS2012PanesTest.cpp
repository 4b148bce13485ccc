// The Visual Studio 2012 family's smaller windows: popup windows framed and linked in the accent,
// caption bar buttons whose text reads on their highlight, and the Outlook bar's page buttons.

#include "VS2012PaintTestSupport.h"
#include "uilib/frames/ZUVIPopupWindow.h"

#include <gtest/gtest.h>

namespace
{
using vs2012test::Palette;
using PanesPaper = vs2012test::VS2012PaperTest<120, 60>;

TEST_F(PanesPaper, PopupWindowsAreFramedAndLinkedInTheAccent)
{
    theme.OnDrawPopupWindowBorder(&dc, CRect(0, 0, 120, 60));
    EXPECT_EQ(At(0, 30), vs2012test::kAccent);
    EXPECT_EQ(At(60, 59), vs2012test::kAccent);
    EXPECT_EQ(At(60, 30), kThemePaperColor);
    EXPECT_EQ(theme.GetPopupWindowBorderColor(), vs2012test::kAccent);
    EXPECT_EQ(theme.GetPopupWindowLinkTextColor(nullptr, FALSE), vs2012test::kAccent);
    EXPECT_EQ(theme.GetPopupWindowLinkTextColor(nullptr, TRUE), vs2012test::kAccentText);
}

TEST_F(PanesPaper, CaptionBarButtonTextReadsOnItsHighlight)
{
    const CRect rect(10, 10, 50, 30);
    // the default accent is pressed: its red channel is 100 or less
    EXPECT_EQ(theme.OnFillCaptionBarButton(&dc, nullptr, rect, TRUE, TRUE, FALSE), RGB(255, 255, 255));
    EXPECT_EQ(At(20, 20), vs2012test::kAccent);
    // the light palette highlight is near white
    EXPECT_EQ(theme.OnFillCaptionBarButton(&dc, nullptr, rect, FALSE, TRUE, FALSE), RGB(0, 0, 0));
    EXPECT_EQ(theme.OnFillCaptionBarButton(&dc, nullptr, rect, FALSE, FALSE, TRUE), kNoColor) << "disabled";
}

TEST_F(PanesPaper, OutlookPageButtonsFillPressedWithTheAccentOnePixelShortOnTheRight)
{
    COLORREF text = 0;
    theme.OnFillOutlookPageButton(&dc, CRect(10, 10, 50, 30), FALSE, TRUE, text);
    EXPECT_EQ(At(48, 20), vs2012test::kAccent);
    EXPECT_EQ(At(49, 20), kThemePaperColor);
    EXPECT_EQ(text, RGB(255, 255, 255)) << "a dark accent";
    theme.OnFillOutlookPageButton(&dc, CRect(10, 10, 50, 30), FALSE, FALSE, text);
    EXPECT_EQ(At(20, 20), vs2012test::kLightFace);
    EXPECT_EQ(text, vs2012test::kLightText);
}

TEST_F(PanesPaper, APopupCaptionIsTheDialogBackgroundWithAccentGripDots)
{
    CZUVIPopupWindow popup;
    popup.SetSmallCaption(TRUE, TRUE);
    const CRect caption(0, 0, 120, 8);
    EXPECT_EQ(theme.OnDrawPopupWindowCaption(&dc, caption, &popup), vs2012test::kLightText);
    EXPECT_EQ(At(2, 4), theme.m_clrDialogBack);
    EXPECT_GT(Count(vs2012test::kAccent, caption), 6) << "six dots";
    EXPECT_EQ(Count(vs2012test::kAccent, CRect(0, 0, 30, 8)), 0) << "only around the centre";
}
}  // namespace
