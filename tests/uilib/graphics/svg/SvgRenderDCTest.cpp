// The memory context of SVG renders: a thread's renders one after the other share one, a render
// inside another gets one of its own, and each render starts from a new context's state whatever
// the one before it left.
#include "uilib/graphics/svg/ZUVISVGRenderDC.h"

#include <gtest/gtest.h>

TEST(SvgRenderDC, RendersInTurnShareOneContextAndANestedRenderHasItsOwn)
{
    HDC first = nullptr;
    {
        CZUVISVGRenderDC outer;
        ASSERT_NE(outer.Get(), nullptr);
        first = outer.Get()->GetSafeHdc();
        CZUVISVGRenderDC nested;
        ASSERT_NE(nested.Get(), nullptr);
        EXPECT_NE(nested.Get()->GetSafeHdc(), first);
    }
    CZUVISVGRenderDC next;
    ASSERT_NE(next.Get(), nullptr);
    EXPECT_EQ(next.Get()->GetSafeHdc(), first);
}

TEST(SvgRenderDC, EachRenderStartsFromTheStateOfANewContext)
{
    void* pBits = nullptr;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 8, 8, 1, 32, BI_RGB};
    const HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    const HBRUSH brush = ::CreateSolidBrush(RGB(255, 0, 0));
    {
        CZUVISVGRenderDC render;
        ASSERT_NE(render.Get(), nullptr);
        const HDC dc = render.Get()->GetSafeHdc();
        // What a pass may leave behind: a selected bitmap and brush, modes, a transform and a clip.
        ::SelectObject(dc, bitmap);
        ::SelectObject(dc, brush);
        ::SetMapMode(dc, MM_LOMETRIC);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, RGB(0, 0, 255));
        ::SetGraphicsMode(dc, GM_ADVANCED);
        const XFORM shift{1.f, 0.f, 0.f, 1.f, 3.f, 4.f};
        ::SetWorldTransform(dc, &shift);
        ::IntersectClipRect(dc, 1, 1, 2, 2);
    }
    CZUVISVGRenderDC next;
    ASSERT_NE(next.Get(), nullptr);
    const HDC dc = next.Get()->GetSafeHdc();
    EXPECT_NE(::GetCurrentObject(dc, OBJ_BITMAP), bitmap);
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_BRUSH), ::GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(::GetMapMode(dc), MM_TEXT);
    EXPECT_EQ(::GetBkMode(dc), OPAQUE);
    EXPECT_EQ(::GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(::GetGraphicsMode(dc), GM_COMPATIBLE);
    XFORM world{};
    ASSERT_TRUE(::GetWorldTransform(dc, &world));
    EXPECT_EQ(world.eDx, 0.f);
    EXPECT_EQ(world.eDy, 0.f);
    HRGN clip = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(::GetClipRgn(dc, clip), 0);
    ::DeleteObject(clip);
    // The bitmap and brush are free again: deleted while still selected, they would stay.
    EXPECT_TRUE(::DeleteObject(bitmap));
    EXPECT_TRUE(::DeleteObject(brush));
}
