// SVG documents rendered through the graphics factory into bitmaps: pixels sampled in the colour
// and alpha channels (premultiplied), the export sizes and offsets, the cached drawing, the colour
// operations, copies, and documents built to make rendering recurse or grow.
#include "uilib/graphics/ZUVISVGImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
// The pixels of a rendered bitmap, read once; the bitmap is deleted.
struct Pixels
{
    explicit Pixels(HBITMAP bitmap)
    {
        BITMAP description{};
        if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof(description), &description) == 0)
            return;
        width = description.bmWidth;
        height = description.bmHeight;
        bitsPerPixel = description.bmBitsPixel;
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
        data.resize(size_t(width) * size_t(height));
        HDC dc = ::GetDC(nullptr);
        ::GetDIBits(dc, bitmap, 0, UINT(height), data.data(), &info, DIB_RGB_COLORS);
        ::ReleaseDC(nullptr, dc);
        ::DeleteObject(bitmap);
    }
    bool Valid() const { return width > 0; }
    COLORREF Color(int x, int y) const
    {
        const DWORD p = data[size_t(y) * size_t(width) + size_t(x)];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    int Alpha(int x, int y) const { return int(data[size_t(y) * size_t(width) + size_t(x)] >> 24); }

    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::vector<DWORD> data;
};

bool ColorNear(COLORREF actual, COLORREF expected, int tolerance = 3)
{
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

class SvgRender : public ::testing::Test
{
protected:
    void SetUp() override { ::CoInitialize(nullptr); }
    void TearDown() override { ::CoUninitialize(); }

    BOOL Load(const std::string& text)
    {
        return m_image.LoadFromString(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size()));
    }
    // The document at its own size, transparent.
    Pixels Render(const std::string& text, double scale = 1.)
    {
        EXPECT_TRUE(Load(text));
        return Pixels(m_image.ExportToBitmap(scale));
    }

    CZUVISVGImage m_image;
};

std::string Document(const std::string& body, int size = 20)
{
    const std::string n = std::to_string(size);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n + "\" height=\"" + n + "\">" + body + "</svg>";
}
}  // namespace

TEST_F(SvgRender, RectanglePaintsInsideAndLeavesTheRestTransparent)
{
    const Pixels pixels = Render(Document("<rect x='5' y='5' width='10' height='10' fill='#FF0000'/>"));
    ASSERT_TRUE(pixels.Valid());
    EXPECT_EQ(pixels.width, 20);
    EXPECT_EQ(pixels.bitsPerPixel, 32);
    EXPECT_TRUE(ColorNear(pixels.Color(10, 10), RGB(255, 0, 0))) << std::hex << pixels.Color(10, 10);
    EXPECT_EQ(pixels.Alpha(10, 10), 255);
    EXPECT_EQ(pixels.Alpha(2, 2), 0);
    EXPECT_EQ(pixels.Color(2, 2), RGB(0, 0, 0));
}
