// A solid fill puts exactly the pixels of an opaque text background, on every kind of target and
// mapping, one fill alone or many in a row, and leaves the context's brush and colours as they were.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/mfc/Mfc.h"

namespace
{
constexpr int kWidth = 24;
constexpr int kHeight = 16;
// Not a colour a 16-bit, 8-bit or 1-bit target holds: any dithering or rounding would show.
constexpr COLORREF kOdd = RGB(0x13, 0x57, 0x9B);

// A DIB section of the given depth in a memory context of its own, filled with a stripe pattern.
class Target
{
public:
    explicit Target(int bitCount)
    {
        struct
        {
            BITMAPINFOHEADER header;
            RGBQUAD colours[256];
        } info = {};
        info.header.biSize = sizeof info.header;
        info.header.biWidth = kWidth;
        info.header.biHeight = -kHeight;
        info.header.biPlanes = 1;
        info.header.biBitCount = WORD(bitCount);
        for (int i = 0; i < 256; ++i)
            info.colours[i] = RGBQUAD{BYTE(i), BYTE(255 - i), BYTE(i * 7), 0};
        m_dc.CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        m_bitmap = ::CreateDIBSection(m_dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
        m_previous = ::SelectObject(m_dc, m_bitmap);
        for (int y = 0; y < kHeight; ++y)
            ::PatBlt(m_dc, 0, y, kWidth, 1, y % 2 == 0 ? WHITENESS : BLACKNESS);
    }
    ~Target()
    {
        ::SelectObject(m_dc, m_previous);
        m_dc.DeleteDC();
        ::DeleteObject(m_bitmap);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    CDC& DC() { return m_dc; }
    // Pixel by pixel: the padding at the end of a row is no pixel.
    std::vector<COLORREF> Pixels()
    {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels.push_back(::GetPixel(m_dc, x, y));
        return pixels;
    }

private:
    CDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
};

struct FillCase
{
    const char* name;
    int bitCount;
    CRect rect;
    std::function<void(CDC&)> prepare;
};

void NoChange(CDC&) {}

// Every kind of target and mapping a fill may meet.
const std::vector<FillCase>& FillCases()
{
    static const std::vector<FillCase> cases = {
        {"32-bit", 32, CRect(3, 2, 17, 9), NoChange},
        {"32-bit, rectangle given right to left and bottom up", 32, CRect(17, 9, 3, 2), NoChange},
        {"32-bit, one-pixel line of negative width", 32, CRect(12, 1, 11, 14), NoChange},
        {"32-bit, empty rectangle", 32, CRect(5, 5, 5, 12), NoChange},
        {"24-bit", 24, CRect(1, 1, 23, 15), NoChange},
        {"16-bit", 16, CRect(2, 3, 20, 13), NoChange},
        {"8-bit", 8, CRect(2, 3, 20, 13), NoChange},
        {"1-bit", 1, CRect(2, 3, 20, 13), NoChange},
        {"32-bit, clipped", 32, CRect(0, 0, kWidth, kHeight), [](CDC& dc) { ::IntersectClipRect(dc, 4, 4, 10, 20); }},
        {"32-bit, moved origin", 32, CRect(0, 0, 8, 8), [](CDC& dc) { ::SetViewportOrgEx(dc, 5, 3, nullptr); }},
        {"32-bit, mapping mirrored left to right", 32, CRect(2, 2, 9, 7),
         [](CDC& dc)
         {
             ::SetMapMode(dc, MM_ANISOTROPIC);
             ::SetWindowExtEx(dc, 1, 1, nullptr);
             ::SetViewportExtEx(dc, -1, 1, nullptr);
             ::SetViewportOrgEx(dc, kWidth, 0, nullptr);
         }},
        {"32-bit, world transform scaled and turned over", 32, CRect(2, 2, 9, 7),
         [](CDC& dc)
         {
             ::SetGraphicsMode(dc, GM_ADVANCED);
             const XFORM flip{-2.f, 0.f, 0.f, 1.f, float(kWidth), 0.f};
             ::SetWorldTransform(dc, &flip);
         }},
        {"32-bit, right-to-left layout", 32, CRect(2, 2, 9, 7), [](CDC& dc) { ::SetLayout(dc, LAYOUT_RTL); }},
    };
    return cases;
}

// An opaque text background: what a solid fill must give.
void FillAsTextBackground(CDC& dc, const CRect& rect, COLORREF clr)
{
    ::SetBkColor(dc, clr);
    ::ExtTextOut(dc, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

TEST(GdiFillTest, SolidFillMatchesAnOpaqueTextBackground)
{
    const std::vector<FillCase>& cases = FillCases();
    for (const FillCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Target filled(c.bitCount);
        Target reference(c.bitCount);
        // read back in the plain mapping
        const int savedFilled = filled.DC().SaveDC();
        const int savedReference = reference.DC().SaveDC();
        c.prepare(filled.DC());
        c.prepare(reference.DC());
        filled.DC().FillSolidRect(c.rect, kOdd);
        FillAsTextBackground(reference.DC(), c.rect, kOdd);
        filled.DC().RestoreDC(savedFilled);
        reference.DC().RestoreDC(savedReference);
        const std::vector<COLORREF> pixels = filled.Pixels();
        EXPECT_EQ(pixels, reference.Pixels());
        CRect area = c.rect;
        area.NormalizeRect();
        if (!area.IsRectEmpty())
        {
            EXPECT_NE(pixels, Target(c.bitCount).Pixels()) << "something was filled";
        }
    }
}

// One object's fills in a row, colours repeated and changed, and the edges of a frame: each gives
// the pixels of its own opaque text background, in turn.
TEST(GdiFillTest, FillsInARowMatchOpaqueTextBackgroundsOneByOne)
{
    constexpr COLORREF kOther = RGB(0xE1, 0x2D, 0x69);
    for (const FillCase& c : FillCases())
    {
        SCOPED_TRACE(c.name);
        Target filled(c.bitCount);
        Target reference(c.bitCount);
        const int savedFilled = filled.DC().SaveDC();
        const int savedReference = reference.DC().SaveDC();
        c.prepare(filled.DC());
        c.prepare(reference.DC());
        const CRect inner(c.rect.left + 2, c.rect.top + 1, c.rect.right - 3, c.rect.bottom - 2);
        const CRect moved = c.rect + CPoint(3, 2);
        const int x = moved.left, y = moved.top, cx = moved.Width(), cy = moved.Height();
        {
            CSolidFills fills(filled.DC());
            fills.Fill(c.rect, kOdd);
            fills.Fill(inner, kOther);
            fills.Fill(inner + CPoint(1, 1), kOther);
            fills.Fill(x, y, cx, cy, kOdd);
            fills.Frame(c.rect, kOther, kOdd);
        }
        FillAsTextBackground(reference.DC(), c.rect, kOdd);
        FillAsTextBackground(reference.DC(), inner, kOther);
        FillAsTextBackground(reference.DC(), inner + CPoint(1, 1), kOther);
        FillAsTextBackground(reference.DC(), moved, kOdd);
        // a frame: the top and left edges but for their last pixel, then the right and bottom ones
        const CRect& f = c.rect;
        FillAsTextBackground(reference.DC(), CRect(f.left, f.top, f.right - 1, f.top + 1), kOther);
        FillAsTextBackground(reference.DC(), CRect(f.left, f.top, f.left + 1, f.bottom - 1), kOther);
        FillAsTextBackground(reference.DC(), CRect(f.right, f.top, f.right - 1, f.bottom), kOdd);
        FillAsTextBackground(reference.DC(), CRect(f.left, f.bottom, f.right, f.bottom - 1), kOdd);
        filled.DC().RestoreDC(savedFilled);
        reference.DC().RestoreDC(savedReference);
        EXPECT_EQ(filled.Pixels(), reference.Pixels());
    }
}

TEST(GdiFillTest, SolidFillLeavesTheBrushAndColoursAsTheyWere)
{
    for (const int bitCount : {32, 8})
    {
        SCOPED_TRACE(bitCount);
        Target target(bitCount);
        CDC& dc = target.DC();
        const HGDIOBJ brush = ::SelectObject(dc, ::GetStockObject(GRAY_BRUSH));
        ::SetBkColor(dc, RGB(1, 2, 3));
        ::SetDCBrushColor(dc, RGB(4, 5, 6));
        dc.FillSolidRect(CRect(1, 1, 9, 9), kOdd);
        dc.Draw3dRect(CRect(2, 2, 12, 12), RGB(200, 0, 0), RGB(0, 200, 0));
        {
            CSolidFills fills(dc);
            fills.Fill(CRect(1, 1, 5, 5), kOdd);
            fills.Frame(CRect(2, 2, 12, 12), RGB(200, 0, 0), RGB(0, 200, 0));
        }
        EXPECT_EQ(::GetCurrentObject(dc, OBJ_BRUSH), ::GetStockObject(GRAY_BRUSH));
        EXPECT_EQ(::GetBkColor(dc), RGB(1, 2, 3));
        EXPECT_EQ(::GetDCBrushColor(dc), RGB(4, 5, 6));
        ::SelectObject(dc, brush);
    }
}
}  // namespace
