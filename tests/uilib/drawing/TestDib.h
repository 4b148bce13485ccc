#pragma once
// A 32- or 24-bit DIB section for tests, with direct access to its pixels in top-down order. A
// negative height makes a top-down section, as buffered window paints use.

#include <windows.h>

#include <cstring>

// What GDI reports of a bitmap: BITMAP, or DIBSECTION for a DIB section's header and bits.
template <typename Description = BITMAP>
Description DescribeBitmap(HBITMAP bitmap)
{
    Description description{};
    GetObjectW(bitmap, sizeof(description), &description);
    return description;
}

// Pixel (x, y) from the top of a bottom-up 32-bit strip.
inline DWORD StripPixel(HBITMAP strip, int x, int y)
{
    const BITMAP d = DescribeBitmap(strip);
    return *reinterpret_cast<const DWORD*>(static_cast<const BYTE*>(d.bmBits) + (d.bmHeight - 1 - y) * d.bmWidthBytes +
                                           x * 4);
}

class TestDib
{
public:
    TestDib(int width, int height, int bitsPerPixel = 32)
        : m_width(width), m_height(height < 0 ? -height : height), m_topDown(height < 0), m_bits(bitsPerPixel)
    {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, WORD(bitsPerPixel), BI_RGB};
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &m_pixels, nullptr, 0);
    }
    ~TestDib()
    {
        if (m_dc != nullptr)
        {
            SelectObject(m_dc, m_old);
            DeleteDC(m_dc);
        }
        if (m_bitmap != nullptr)
            DeleteObject(m_bitmap);
    }
    TestDib(const TestDib&) = delete;
    TestDib& operator=(const TestDib&) = delete;

    HBITMAP Handle() const { return m_bitmap; }
    HBITMAP Release()
    {
        HBITMAP bitmap = m_bitmap;
        m_bitmap = nullptr;
        return bitmap;
    }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // A memory device context with the DIB selected, made on first use.
    HDC Dc()
    {
        if (m_dc == nullptr)
        {
            m_dc = CreateCompatibleDC(nullptr);
            m_old = SelectObject(m_dc, m_bitmap);
        }
        return m_dc;
    }

    BYTE* At(int x, int y) const
    {
        const int stride = (m_width * m_bits / 8 + 3) & ~3;
        const int row = m_topDown ? y : m_height - 1 - y;
        return static_cast<BYTE*>(m_pixels) + row * stride + x * m_bits / 8;
    }
    // The pixel as a word: blue in the low byte, alpha in the high byte (0 for 24 bits).
    DWORD Pixel(int x, int y) const
    {
        GdiFlush();
        DWORD value = 0;
        std::memcpy(&value, At(x, y), m_bits / 8);
        return value;
    }
    void SetPixel(int x, int y, DWORD value) { std::memcpy(At(x, y), &value, m_bits / 8); }
    void Fill(DWORD value)
    {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                SetPixel(x, y, value);
    }

private:
    int m_width;
    int m_height;
    bool m_topDown;
    int m_bits;
    void* m_pixels = nullptr;
    HBITMAP m_bitmap = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
};

// A pixel word from its four channels.
constexpr DWORD Argb(BYTE a, BYTE r, BYTE g, BYTE b)
{
    return DWORD(a) << 24 | DWORD(r) << 16 | DWORD(g) << 8 | b;
}

#include "platform/mfc/Mfc.h"

// A framework device context over a TestDib, for the draw manager.
class DibDC : public TestDib
{
public:
    using TestDib::TestDib;
    ~DibDC()
    {
        if (m_attached)
            m_cdc.Detach();
    }
    CDC& Cdc()
    {
        if (!m_attached)
            m_attached = m_cdc.Attach(Dc());
        return m_cdc;
    }

private:
    CDC m_cdc;
    bool m_attached = false;
};
