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
