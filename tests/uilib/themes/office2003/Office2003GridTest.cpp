// The Office 2003 theme's grid parts: the even-sided gradient expand box with its sign, the
// select-all marker's triangle, row header and selection frames, and the colour set's lines.

#include "tests/uilib/themes/Office2003TestSupport.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <gtest/gtest.h>

namespace office2003grid
{
using Theme = CZUVIVisualManager2003;

// Each test has the theme draw one grid part onto paper-coloured bitmap pixels, then reads single
// pixels back and compares them with colours from the theme, the global data or the draw manager's
// scaling. The fixture's constructor selects the blue scheme first, so the bottom-line colour is
// already set when DarkPen and LightPen derive the expand box's two line colours from it. A test
// that draws twice refills the paper in between, so that pixels left by the first drawing cannot
// answer for the second. The colour set test draws nothing and checks the filled structure
// instead.
class Office2003GridTest : public office2003test::Office2003PaperTest<60, 60>
{
protected:
    Office2003GridTest() { UseScheme(Theme::SchemeBlue); }
    COLORREF DarkPen() const { return CZUVIDrawManager::ScaleColor(theme.m_clrToolBarBottomLine, 75); }
    COLORREF LightPen() const { return CZUVIDrawManager::ScaleColor(theme.m_clrToolBarBottomLine, 210); }
};

TEST_F(Office2003GridTest, ANineByNineExpandBoxIsDrawnTenByTenWithoutItsCorners)
{
    // The right and bottom of 19 grow to 20 and the outline lies on that coordinate itself. The
    // box then runs from 10 to 20, which gives it a whole-pixel centre at (10 + 20) / 2 = 15.
    theme.OnDrawGridExpandingBox(&dc, CRect(10, 10, 19, 19), FALSE, kNoColor);
    for (const CPoint corner : {CPoint(10, 10), CPoint(20, 10), CPoint(10, 20), CPoint(20, 20)})
        EXPECT_EQ(At(corner.x, corner.y), kThemePaperColor) << corner.x << "," << corner.y;
    EXPECT_EQ(At(15, 10), LightPen());
    EXPECT_EQ(At(10, 15), LightPen());
    EXPECT_EQ(At(12, 20), DarkPen()) << "the box grew by one pixel";
    EXPECT_EQ(At(20, 12), DarkPen());
    EXPECT_EQ(At(21, 15), kThemePaperColor);
    EXPECT_TRUE(ColorNear(At(11, 11), RGB(255, 255, 255), 24)) << "white at the top left";
    EXPECT_TRUE(ColorNear(At(19, 19), theme.m_clrToolBarGradientDark, 24));
    // the plus reaches two pixels each side of the centre (15, 15)
    for (int d = -2; d <= 2; ++d)
    {
        EXPECT_EQ(At(15 + d, 15), DarkPen()) << d;
        EXPECT_EQ(At(15, 15 + d), DarkPen()) << d;
    }
    // The arms cover 13 to 17, so 12 and 18 are the first pixels past their ends.
    EXPECT_NE(At(12, 15), DarkPen());
    EXPECT_NE(At(15, 18), DarkPen());

    dib.Fill(kThemePaper);
    theme.OnDrawGridExpandingBox(&dc, CRect(10, 10, 19, 19), TRUE, kNoColor);
    EXPECT_EQ(At(13, 15), DarkPen());
    EXPECT_NE(At(15, 13), DarkPen()) << "an opened box shows a minus";
}

TEST_F(Office2003GridTest, TheSelectAllMarkerCoversOnlyTheLowerRightTriangle)
{
    const CRect rect(10, 10, 40, 40);
    for (const BOOL pressed : {FALSE, TRUE})
    {
        dib.Fill(kThemePaper);
        theme.OnDrawGridSelectAllMarkerEx(nullptr, &dc, rect, 3, pressed);
        const COLORREF fill = pressed ? theme.m_clrGridSelectAllMarker : theme.m_clrSeparator;
        // The point (38, 12) sits in the upper right corner and is filled all the same. That tells
        // a triangle along the diagonal from a fill of just the lower right quarter.
        EXPECT_EQ(At(35, 35), fill);
        EXPECT_EQ(At(38, 12), fill);
        EXPECT_EQ(At(15, 15), kThemePaperColor);
        EXPECT_EQ(At(12, 20), kThemePaperColor);
    }
}

TEST_F(Office2003GridTest, RowHeadersAndSelectionsGetTheirFrames)
{
    EXPECT_TRUE(theme.OnDrawGridRowHeaderItemBorder(nullptr, &dc, CRect(10, 10, 40, 30), TRUE));
    const COLORREF shadow = ZUVIGlobalData.barShadowColor;
    EXPECT_EQ(At(10, 20), shadow);
    EXPECT_EQ(At(39, 20), shadow);
    EXPECT_EQ(At(25, 10), shadow);
    // The rectangle's right and bottom are exclusive, so its last column is 39 and its last row is
    // 29.
    EXPECT_EQ(At(25, 29), kThemePaperColor) << "open at the bottom";

    dib.Fill(kThemePaper);
    theme.OnDrawGridSelectionBorder(nullptr, &dc, CRect(10, 10, 40, 30));
    EXPECT_EQ(At(10, 20), theme.m_clrHighlightGradientDark);
    EXPECT_EQ(At(11, 20), theme.m_clrHighlightGradientDark);
    EXPECT_EQ(At(12, 20), kThemePaperColor);
    // The frame is two pixels thick, so on the far sides (38, 28) belongs to its inner ring.
    EXPECT_EQ(At(38, 28), theme.m_clrHighlightGradientDark);
}

TEST_F(Office2003GridTest, TheColourSetDrawsItsLinesInShadesOfItsBackground)
{
    CZUVIGridColorSet colors;
    theme.OnFillGridColorSet(nullptr, colors, RGB(200, 100, 50));
    // The lines are compared with the background read back from the filled set, not with the
    // colour passed in, so the test holds whatever background the theme picks.
    EXPECT_EQ(colors.m_clrLine, CZUVIDrawManager::ScaleColor(colors.m_clrBackground, 85));
    EXPECT_EQ(colors.m_clrLineLight, CZUVIDrawManager::ScaleColor(colors.m_clrBackground, 95));
    EXPECT_EQ(colors.m_clrSelection, ZUVIGlobalData.highlightColor);
    EXPECT_EQ(theme.GetGridHorzLineColor(nullptr), theme.m_clrSeparator);
}
}  // namespace office2003grid
