// The paint buffer over a 32-bit memory target: what is drawn into it reaches the target when it
// ends, scaled results are stretched and the strips they leave are filled with the window colour.
#include "uilib/core/windows/ZUVIMemDC.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace
{
// A white 200 by 100 target.
class MemDCTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_target.CreateCompatibleDC(nullptr));
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), 200, -100, 1, 32, BI_RGB};
        void* bits = nullptr;
        ASSERT_TRUE(m_bitmap.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)));
        m_previous = m_target.SelectObject(&m_bitmap);
        m_target.FillSolidRect(0, 0, 200, 100, RGB(255, 255, 255));
    }
    void TearDown() override { m_target.SelectObject(m_previous); }

    COLORREF Pixel(int x, int y) { return m_target.GetPixel(x, y); }

    CDC m_target;
    CBitmap m_bitmap;
    CBitmap* m_previous = nullptr;
};

TEST_F(MemDCTest, DrawingReachesTheTargetOnlyAtTheEnd)
{
    {
        CZUVIMemDC buffer(m_target, CRect(0, 0, 100, 60));
        ASSERT_TRUE(buffer.IsMemDC());
        buffer.GetDC().FillSolidRect(0, 0, 100, 60, RGB(200, 0, 0));
        EXPECT_EQ(Pixel(10, 10), RGB(255, 255, 255));
    }
    EXPECT_EQ(Pixel(10, 10), RGB(200, 0, 0));
    EXPECT_EQ(Pixel(99, 59), RGB(200, 0, 0));
    EXPECT_EQ(Pixel(100, 10), RGB(255, 255, 255));
}

// A clipped target gets a buffer over its clip only; drawing stays in the target's coordinates.
TEST_F(MemDCTest, AClippedTargetReceivesTheDrawingInPlaceWithinItsClip)
{
    m_target.IntersectClipRect(40, 20, 90, 50);
    {
        CZUVIMemDC buffer(m_target, CRect(0, 0, 200, 100));
        ASSERT_TRUE(buffer.IsMemDC());
        buffer.GetDC().FillSolidRect(0, 0, 200, 100, RGB(0, 0, 200));
        buffer.GetDC().FillSolidRect(60, 30, 10, 10, RGB(200, 0, 0));
        // A clip region chosen in the target's coordinates lands where the drawing does.
        CZUVIClipSelector clip(buffer.GetDC());
        clip.SelectRect(CRect(75, 35, 85, 45));
        buffer.GetDC().FillSolidRect(0, 0, 200, 100, RGB(0, 200, 0));
    }
    m_target.SelectClipRgn(nullptr);
    EXPECT_EQ(Pixel(40, 20), RGB(0, 0, 200));
    EXPECT_EQ(Pixel(89, 49), RGB(0, 0, 200));
    EXPECT_EQ(Pixel(60, 30), RGB(200, 0, 0));
    EXPECT_EQ(Pixel(69, 39), RGB(200, 0, 0));
    EXPECT_EQ(Pixel(70, 39), RGB(0, 0, 200));
    EXPECT_EQ(Pixel(75, 35), RGB(0, 200, 0));
    EXPECT_EQ(Pixel(84, 44), RGB(0, 200, 0));
    EXPECT_EQ(Pixel(74, 35), RGB(0, 0, 200));
    EXPECT_EQ(Pixel(85, 44), RGB(0, 0, 200));
    EXPECT_EQ(Pixel(39, 20), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(90, 49), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(10, 10), RGB(255, 255, 255));
}

// Paints share one kept bitmap: each, larger or smaller than the last, shows only its own drawing,
// and what it leaves undrawn is black as in a new bitmap, never the last paint's picture.
TEST_F(MemDCTest, SuccessivePaintsOfOtherSizesShowOnlyTheirOwnDrawing)
{
    const struct
    {
        CRect rect;
        COLORREF fill;
    } paints[] = {{CRect(0, 0, 120, 80), RGB(200, 0, 0)},
                  {CRect(0, 0, 60, 40), RGB(0, 0, 200)},
                  {CRect(0, 0, 200, 100), RGB(0, 200, 0)}};
    for (const auto& paint : paints)
    {
        {
            CZUVIMemDC buffer(m_target, paint.rect);
            ASSERT_TRUE(buffer.IsMemDC());
            buffer.GetDC().FillSolidRect(0, 0, paint.rect.Width() / 2, paint.rect.Height(), paint.fill);
        }
        EXPECT_EQ(Pixel(0, 0), paint.fill);
        EXPECT_EQ(Pixel(paint.rect.Width() / 2 - 1, paint.rect.bottom - 1), paint.fill);
        EXPECT_EQ(Pixel(paint.rect.Width() / 2, 0), RGB(0, 0, 0));
        EXPECT_EQ(Pixel(paint.rect.right - 1, paint.rect.bottom - 1), RGB(0, 0, 0));
        m_target.FillSolidRect(0, 0, 200, 100, RGB(255, 255, 255));
    }
}

// A buffer made inside another's paint draws on a bitmap of its own: neither disturbs the other.
TEST_F(MemDCTest, ABufferInsideAnothersPaintKeepsBothPictures)
{
    CDC inner;
    CBitmap innerBitmap;
    ASSERT_TRUE(inner.CreateCompatibleDC(&m_target));
    ASSERT_TRUE(innerBitmap.CreateCompatibleBitmap(&m_target, 50, 50));
    CBitmap* pPrevious = inner.SelectObject(&innerBitmap);
    {
        CZUVIMemDC outer(m_target, CRect(0, 0, 100, 60));
        outer.GetDC().FillSolidRect(0, 0, 100, 60, RGB(200, 0, 0));
        {
            CZUVIMemDC nested(inner, CRect(0, 0, 50, 50));
            ASSERT_TRUE(nested.IsMemDC());
            nested.GetDC().FillSolidRect(0, 0, 50, 50, RGB(0, 0, 200));
        }
        outer.GetDC().BitBlt(10, 10, 20, 20, &inner, 0, 0, SRCCOPY);
    }
    inner.SelectObject(pPrevious);
    EXPECT_EQ(Pixel(5, 5), RGB(200, 0, 0));
    EXPECT_EQ(Pixel(15, 15), RGB(0, 0, 200));
    EXPECT_EQ(Pixel(50, 50), RGB(200, 0, 0));
}

TEST_F(MemDCTest, HalfScaleStretchesAndFillsTheRest)
{
    {
        CZUVIMemDC buffer(m_target, CRect(0, 0, 100, 60), 0, 0.5);
        ASSERT_TRUE(buffer.IsMemDC());
        EXPECT_FALSE(buffer.IsBufferedPaint());  // buffered painting only at scale 1
        buffer.GetDC().FillSolidRect(0, 0, 100, 60, RGB(0, 0, 200));
    }
    const COLORREF window = ZUVIGlobalData.windowColor;
    EXPECT_EQ(Pixel(49, 29), RGB(0, 0, 200));
    EXPECT_EQ(Pixel(50, 10), window);
    EXPECT_EQ(Pixel(10, 30), window);
    EXPECT_EQ(Pixel(99, 59), window);
    EXPECT_EQ(Pixel(100, 10), RGB(255, 255, 255));
}

TEST_F(MemDCTest, ScaleRoundsTheDestination)
{
    {
        CZUVIMemDC buffer(m_target, CRect(0, 0, 101, 40), 0, 1.25);
        buffer.GetDC().FillSolidRect(0, 0, 101, 40, RGB(0, 150, 0));
    }
    EXPECT_EQ(Pixel(125, 10), RGB(0, 150, 0));  // 101 × 1.25 = 126.25, plus 0.5, truncated: 126
    EXPECT_EQ(Pixel(126, 10), RGB(255, 255, 255));
}

TEST_F(MemDCTest, PrintersAndSwitchedOffBuffersDrawStraightThrough)
{
    m_target.m_bPrinting = TRUE;
    {
        CZUVIMemDC buffer(m_target, CRect(0, 0, 50, 50));
        EXPECT_FALSE(buffer.IsBufferedPaint());
        EXPECT_TRUE(buffer.IsMemDC());
    }
    m_target.m_bPrinting = FALSE;

    CZUVIMemDC::useBufferedPaint = FALSE;
    CZUVIMemDC::useMemoryDC = FALSE;
    {
        CZUVIMemDC buffer(m_target, CRect(0, 0, 50, 50));
        EXPECT_FALSE(buffer.IsMemDC());
        EXPECT_EQ(&buffer.GetDC(), &m_target);
    }
    CZUVIMemDC::useBufferedPaint = TRUE;
    CZUVIMemDC::useMemoryDC = TRUE;
}
}  // namespace
