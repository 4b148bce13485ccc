/*
 * Draws nine-part skins and shadows into in-memory bitmaps and reads single pixels back to see
 * which part landed where. A small skin with one colour for each kind of part is loaded into a
 * renderer, drawn at a larger size, and sampled in the corners, sides, interior and just outside.
 * The copy, scale, rotate and mirror steps are judged by the rectangles and flags the renderer
 * reports. The shadow tests read the alpha byte instead of colour, and one of them changes a
 * static mirror setting that has to be reset before the test can return.
 */
#include "tests/uilib/drawing/TestDib.h"

#include "uilib/drawing/theme/ZUVIControlRenderer.h"
#include "uilib/drawing/painting/ZUVIShadowRenderer.h"

#include <gtest/gtest.h>

namespace
{

constexpr DWORD kCornerRed = 0xFFFF0000;
constexpr DWORD kSideGreen = 0xFF00FF00;
constexpr DWORD kInsideBlue = 0xFF0000FF;
constexpr DWORD kSecondState = 0xFFFFFF00;

// A 9 x 9 skin of 3-pixel corners, sides and a 3 x 3 interior, with a second state stacked below
// it in one colour.
HBITMAP MakeSkin(TestDib& skin)
{
    for (int y = 0; y < 18; ++y)
    {
        for (int x = 0; x < 9; ++x)
        {
            // Columns 0 to 2 and 6 to 8 are edges, likewise the rows: (1, 1) is a corner, (4, 1) a
            // side and (4, 4) the interior.
            const bool edgeX = x < 3 || x >= 6;
            const bool edgeY = y < 3 || y >= 6;
            DWORD color = edgeX && edgeY ? kCornerRed : (edgeX || edgeY ? kSideGreen : kInsideBlue);
            skin.SetPixel(x, y, y >= 9 ? kSecondState : color);
        }
    }
    return skin.Handle();
}

// Drops the top byte, so that samples compare by colour alone whatever alpha the drawing left.
DWORD Rgb(const TestDib& dib, int x, int y)
{
    return dib.Pixel(x, y) & 0xFFFFFF;
}

}  // namespace

TEST(ControlRenderer, DrawsNinePartsOfEachState)
{
    TestDib skin(9, 18);
    CZUVIControlRenderer renderer;
    ASSERT_TRUE(
        renderer.Create(CZUVIControlRendererParams(MakeSkin(skin), 0xFF000000, CRect(0, 0, 9, 9), CRect(3, 3, 3, 3))));
    // empty sides and interior come from the corners
    EXPECT_EQ(renderer.GetParams().m_rectSides, CRect(3, 3, 3, 3));
    // The interior is a rectangle in the image, not four widths: right and bottom are 9 - 3 = 6.
    EXPECT_EQ(renderer.GetParams().m_rectInter, CRect(3, 3, 6, 6));

    // In the 30 x 20 rectangle the corners keep their 3 pixels (columns 10 to 12 and 37 to 39) and
    // the rest is stretched. Right and bottom are exclusive, so (39, 29) is painted and (40, 30)
    // is not.
    DibDC target(50, 40);
    ASSERT_TRUE(renderer.Draw(&target.Cdc(), CRect(10, 10, 40, 30)));
    const struct
    {
        int x, y;
        DWORD color;
    } samples[] = {{10, 10, kCornerRed},
                   {12, 12, kCornerRed},
                   {39, 29, kCornerRed},
                   {37, 10, kCornerRed},
                   {20, 11, kSideGreen},
                   {11, 20, kSideGreen},
                   {38, 20, kSideGreen},
                   {25, 28, kSideGreen},
                   {20, 20, kInsideBlue},
                   {36, 26, kInsideBlue},
                   {9, 9, 0},
                   {40, 30, 0}};
    for (const auto& s : samples)
        EXPECT_EQ(Rgb(target, s.x, s.y), s.color & 0xFFFFFF) << s.x << "," << s.y;

    // State 1 is read 9 rows further down the skin. The target still holds state 0, so a draw that
    // did nothing would leave red and blue here.
    ASSERT_TRUE(renderer.Draw(&target.Cdc(), CRect(10, 10, 40, 30), 1));
    EXPECT_EQ(Rgb(target, 10, 10), kSecondState & 0xFFFFFF);
    EXPECT_EQ(Rgb(target, 20, 20), kSecondState & 0xFFFFFF);
}

TEST(ControlRenderer, CopiesScalesAndRotates)
{
    TestDib skin(9, 18);
    CZUVIControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(CZUVIControlRendererParams(MakeSkin(skin), 0xFF000000, CRect(0, 0, 9, 9),
                                                           CRect(1, 2, 3, 4), CRect(1, 1, 1, 1))));
    CZUVIControlRenderer copy;
    EXPECT_FALSE(renderer.CopyTo(renderer));
    ASSERT_TRUE(renderer.CopyTo(copy));
    EXPECT_EQ(copy.GetParams().m_rectCorners, CRect(1, 2, 3, 4));
    EXPECT_EQ(copy.GetImages().GetCount(), 1);

    EXPECT_FALSE(copy.SmoothResize(1.0));
    ASSERT_TRUE(copy.SmoothResize(2.0));
    EXPECT_EQ(copy.GetParams().m_rectImage, CRect(0, 0, 18, 18));
    // Unscaled, the interior is (1, 2, 9 - 3, 9 - 4) = (1, 2, 6, 5). It doubles with the image,
    // while the corner widths stay as they were given.
    EXPECT_EQ(copy.GetParams().m_rectInter, CRect(2, 4, 12, 10));
    EXPECT_EQ(copy.GetParams().m_rectCorners, CRect(1, 2, 3, 4));
    EXPECT_TRUE(copy.IsScaled());

    renderer.Rotate(TRUE);
    // A clockwise quarter turn: the old bottom width 4 becomes the left one, left 1 the top, top 2
    // the right and right 3 the bottom.
    EXPECT_EQ(renderer.GetParams().m_rectCorners, CRect(4, 1, 2, 3));
    EXPECT_EQ(renderer.GetParams().m_rectImage, CRect(0, 0, 9, 9));
    EXPECT_EQ(renderer.GetImages().GetImageSize().cx, 9);

    EXPECT_TRUE(renderer.Mirror());
    EXPECT_TRUE(renderer.IsMirror());
    renderer.CleanUp();
    EXPECT_FALSE(renderer.IsMirror());
    EXPECT_EQ(renderer.GetImages().GetCount(), 0);
    EXPECT_FALSE(renderer.Draw(&DibDC(4, 4).Cdc(), CRect(0, 0, 4, 4)));
}

TEST(ShadowRenderer, BuildsItsImageAndDrawsRightAndBottom)
{
    CZUVIShadowRenderer shadow;
    EXPECT_FALSE(shadow.Create(CZUVIControlRendererParams()));
    EXPECT_FALSE(shadow.Create(0, RGB(0, 0, 0)));
    ASSERT_TRUE(shadow.Create(1, RGB(0, 0, 0), 0, 100, FALSE));
    EXPECT_EQ(shadow.GetParams().m_rectImage, CRect(0, 0, 5, 5));
    EXPECT_EQ(shadow.GetImages().GetImageSize().cx, 5);

    ASSERT_TRUE(shadow.Create(4, RGB(0, 0, 0), 0, 100, FALSE));
    // The side is 2 x 4 + 1 = 9, leaving one interior pixel; depth 1 above gives 5, not 3.
    EXPECT_EQ(shadow.GetParams().m_rectImage, CRect(0, 0, 9, 9));
    EXPECT_EQ(shadow.GetParams().m_rectInter, CRect(4, 4, 5, 5));
    EXPECT_EQ(shadow.GetSideFlags(), CZUVIControlRenderer::SideRight | CZUVIControlRenderer::SideBottom);

    DibDC target(60, 60);
    target.Fill(0);
    ASSERT_TRUE(shadow.Draw(&target.Cdc(), CRect(10, 10, 50, 50)));
    const auto alphaAt = [&](int x, int y) { return target.Pixel(x, y) >> 24; };
    EXPECT_EQ(alphaAt(11, 11), 0u);  // top-left corner: never drawn
    EXPECT_GT(alphaAt(48, 12), 0u);  // top-right corner
    EXPECT_GT(alphaAt(12, 48), 0u);  // bottom-left corner
    EXPECT_GT(alphaAt(48, 30), 0u);  // right side
    EXPECT_EQ(alphaAt(11, 30), 0u);  // no left side
    EXPECT_GT(alphaAt(44, 44), 0u);  // an opaque shadow fills the square inside its drawn corner
    // deeper into the shadow is darker: opacity falls toward the outer edge
    EXPECT_GT(alphaAt(46, 30), alphaAt(49, 30));

    target.Fill(0);
    ASSERT_TRUE(shadow.Draw(&target.Cdc(), CRect(10, 10, 50, 50), 0, 127));
    EXPECT_EQ(alphaAt(44, 44), 0u);

    CZUVIShadowRenderer copy;
    CZUVIControlRenderer plain;
    EXPECT_FALSE(shadow.CopyTo(plain));
    ASSERT_TRUE(shadow.CopyTo(copy));
    EXPECT_EQ(copy.GetDepth(), 4);
}

TEST(ShadowRenderer, FallsOnTheOtherSideRightToLeft)
{
    CZUVIToolBarImages::SetMirrorOnLoad(TRUE);
    CZUVIShadowRenderer shadow;
    // The results are kept and asserted only after the static setting is back, because a failing
    // ASSERT returns at once and would leave it on for later tests.
    const BOOL created = shadow.Create(4, RGB(0, 0, 0), 0, 100, FALSE);
    DibDC target(60, 60);
    target.Fill(0);
    const BOOL drawn = shadow.Draw(&target.Cdc(), CRect(10, 10, 50, 50));
    CZUVIToolBarImages::SetMirrorOnLoad(FALSE);
    ASSERT_TRUE(created && drawn);
    EXPECT_FALSE(shadow.IsMirror());
    const auto alphaAt = [&](int x, int y) { return target.Pixel(x, y) >> 24; };
    EXPECT_GT(alphaAt(11, 30), 0u);  // left side
    EXPECT_EQ(alphaAt(48, 30), 0u);  // no right side
    EXPECT_GT(alphaAt(11, 48), 0u);  // bottom-left corner
    EXPECT_EQ(alphaAt(48, 11), 0u);  // no top-right corner
    EXPECT_GT(alphaAt(16, 44), 0u);  // the filled square moved to the left
    EXPECT_GT(alphaAt(30, 48), 0u);  // bottom side
}
